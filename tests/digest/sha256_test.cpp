#include "digest/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace sevanto::digest {
namespace {

// Published test vectors (FIPS 180-2 and the one-million "a" message).
TEST(Sha256Test, KnownDigestsWholeAndInPieces) {
  struct Case {
    std::string input;
    const char* digest;
  };
  const Case cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 20));
    EXPECT_EQ(Sha256::hex_of(c.input), c.digest);
    // Pieces that straddle the 64-byte blocks give the same digest.
    Sha256 hasher;
    for (std::size_t at = 0; at < c.input.size(); at += 37) hasher.update(std::string_view(c.input).substr(at, 37));
    EXPECT_EQ(hasher.finish_hex(), c.digest);
    // Finishing starts the hasher again from an empty input.
    EXPECT_EQ(hasher.finish_hex(), cases[0].digest);
  }
}

TEST(Sha256Test, ACopyContinuesFromTheSamePrefixIndependently) {
  Sha256 prefix;
  prefix.update("ab");
  Sha256 copy = prefix;
  prefix.update("c");
  copy.update("d");
  EXPECT_EQ(prefix.finish_hex(), Sha256::hex_of("abc"));
  EXPECT_EQ(copy.finish_hex(), Sha256::hex_of("abd"));

  Sha256 moved = std::move(copy);
  moved.update("abc");
  EXPECT_EQ(moved.finish_hex(), Sha256::hex_of("abc"));
}

}  // namespace
}  // namespace sevanto::digest
