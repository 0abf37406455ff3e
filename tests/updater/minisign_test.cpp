/*
 * Checks signature verification against real keys and signatures, which the fixture makes anew for
 * each test by running the minisign program. A check goes in two steps: the public key text is
 * parsed, then the archive on disk is verified with the signature text, and a failed parse is
 * returned in place of a verification result. The refusal tests spoil one thing at a time, such as
 * a byte of the file or the trusted comment, and look at the error text, so a refusal for some
 * other reason does not pass.
 */
#include "updater/minisign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "signing.h"
#include "support/scoped_environment.h"

namespace sevanto::updater {
namespace {

using testing::base64;
using testing::read_bytes;

// 1,048,576 bytes, far above the 70,014 bytes of the archive made in SetUp, so the limit plays no
// part except in the test that passes its own.
constexpr std::size_t kLimit = 1 << 20;

class MinisignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // sodium_init answers 0 the first time, 1 when the library is already initialised and -1 on
    // failure, so tests after the first in one process see 1 and must go on.
    ASSERT_GE(sodium_init(), 0);
    key_ = testing::make_signing_key(folder_.path(), "release");
    other_ = testing::make_signing_key(folder_.path(), "other");
    // make_signing_key returns an empty key when the program cannot be run; stopping here gives
    // that reason instead of a puzzling parse error later.
    ASSERT_FALSE(key_.public_key_base64.empty()) << "minisign could not make a key";
    archive_ = folder_.path() / "sevanto-0.4.0-linux-x86_64.tar.gz";
    // The unnamed stream is closed at the end of the statement, so the whole file is on disk
    // before a test signs it.
    std::ofstream(archive_, std::ios::binary) << std::string(70000, 'a') << "end of archive";
  }

  Result<void> verify(const std::string& signature, const std::string& public_key) {
    Result<MinisignPublicKey> parsed = parse_minisign_public_key(public_key);
    if (!parsed) return parsed.failure();
    return verify_minisign_file(archive_, signature, parsed.value(), kLimit);
  }

  // The signature file's text with `edit` applied, in base64 again.
  static std::string edited(const std::string& signature_base64, const std::function<void(std::string&)>& edit) {
    // Base64 decodes to fewer bytes than its text has, so a buffer of the text's size is large
    // enough; length then gives the size to cut it to.
    std::string text(signature_base64.size(), '\0');
    std::size_t length = 0;
    sodium_base642bin(reinterpret_cast<unsigned char*>(text.data()), text.size(), signature_base64.data(),
                      signature_base64.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
    text.resize(length);
    edit(text);
    return base64(text);
  }

  sevanto::testing::TemporaryFolder folder_;
  testing::SigningKey key_;
  testing::SigningKey other_;
  std::filesystem::path archive_;
};

TEST_F(MinisignTest, AcceptsPrehashedAndLegacySignaturesOfTheFile) {
  for (bool legacy : {false, true}) {
    const std::string signature = testing::sign_file(key_, archive_, legacy);
    ASSERT_FALSE(signature.empty());
    Result<void> verified = verify(signature, key_.public_key_base64);
    EXPECT_TRUE(verified) << (legacy ? "legacy: " : "prehashed: ") << verified.error();
  }
}

TEST_F(MinisignTest, RefusesAFileChangedAfterSigning) {
  for (bool legacy : {false, true}) {
    const std::string signature = testing::sign_file(key_, archive_, legacy);
    std::string bytes = read_bytes(archive_);
    // Flips the lowest bit of one of the 'a' bytes. In the second round the file is signed in its
    // changed state and the same flip turns the byte back, which again differs from what was
    // signed.
    bytes[1234] ^= 0x01;
    std::ofstream(archive_, std::ios::binary | std::ios::trunc) << bytes;
    Result<void> verified = verify(signature, key_.public_key_base64);
    ASSERT_FALSE(verified);
    EXPECT_EQ(verified.error(), "the signature of sevanto-0.4.0-linux-x86_64.tar.gz does not match it.");
    EXPECT_EQ(verified.error_kind(), ErrorKind::kIntegrity);
  }
}

TEST_F(MinisignTest, RefusesASignatureOfAnotherKey) {
  Result<void> verified = verify(testing::sign_file(other_, archive_, false), key_.public_key_base64);
  ASSERT_FALSE(verified);
  EXPECT_EQ(verified.error(), "sevanto-0.4.0-linux-x86_64.tar.gz was signed with another key.");
}

// The key id is only a label: a signature that claims our key's id but was
// made with another key must still fail the signature itself.
TEST_F(MinisignTest, RefusesAnotherKeysSignatureCarryingOurKeyId) {
  const std::string theirs = testing::sign_file(other_, archive_, false);
  Result<MinisignPublicKey> key = parse_minisign_public_key(key_.public_key_base64);
  ASSERT_TRUE(key);
  const std::string forged = edited(theirs, [&](std::string& text) {
    // The first line is the untrusted comment; the second, from start up to end, is the base64 of
    // the signature itself.
    const std::size_t start = text.find('\n') + 1;
    const std::size_t end = text.find('\n', start);
    std::string binary(80, '\0');
    std::size_t length = 0;
    sodium_base642bin(reinterpret_cast<unsigned char*>(binary.data()), binary.size(), text.data() + start, end - start,
                      nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
    binary.resize(length);
    // Two bytes of algorithm mark come before the key id, so the id is overwritten from offset 2
    // and the signature bytes behind it stay the other key's.
    std::copy(key.value().key_id.begin(), key.value().key_id.end(), binary.begin() + 2);
    text.replace(start, end - start, base64(binary));
  });
  Result<void> verified = verify(forged, key_.public_key_base64);
  ASSERT_FALSE(verified);
  // Not the "signed with another key" message: the copied id matched, and the signature itself was
  // refused.
  EXPECT_EQ(verified.error(), "the signature of sevanto-0.4.0-linux-x86_64.tar.gz does not match it.");
}

TEST_F(MinisignTest, RefusesAnEditedTrustedComment) {
  const std::string signature = edited(testing::sign_file(key_, archive_, false), [](std::string& text) {
    // The text comes from sign_file's default trusted comment. The replacement has the same 11
    // characters, and the signature of the file stays intact, so only the check of the comment can
    // fail.
    const std::size_t at = text.find("file:update");
    text.replace(at, 11, "file:other!");
  });
  Result<void> verified = verify(signature, key_.public_key_base64);
  ASSERT_FALSE(verified);
  EXPECT_EQ(verified.error(),
            "the trusted comment of the signature of sevanto-0.4.0-linux-x86_64.tar.gz does not match it.");
}

TEST_F(MinisignTest, RefusesTextsThatAreNotBase64OrNotMinisign) {
  const std::string good = testing::sign_file(key_, archive_, false);
  struct Case {
    std::string signature;
    std::string error;
  };
  // The second text puts a "*", which is outside the base64 alphabet, in place of the fifth
  // character from the end. The third decodes well, but its signature line holds only three bytes.
  const Case cases[] = {
      {"not base64 at all!", "the signature of sevanto-0.4.0-linux-x86_64.tar.gz is not valid base64."},
      {good.substr(0, good.size() - 5) + "*" + good.substr(good.size() - 4),
       "the signature of sevanto-0.4.0-linux-x86_64.tar.gz is not valid base64."},
      {base64("untrusted comment: x\nAAAA\n"),
       "the signature of sevanto-0.4.0-linux-x86_64.tar.gz is not a minisign signature."},
      {"", "the signature of sevanto-0.4.0-linux-x86_64.tar.gz is not a minisign signature."},
  };
  for (const Case& c : cases) {
    Result<void> verified = verify(c.signature, key_.public_key_base64);
    ASSERT_FALSE(verified) << c.signature;
    EXPECT_EQ(verified.error(), c.error) << c.signature;
  }
  // In turn: not base64, a comment without a key line, and a key line of only two bytes. Unlike
  // for signatures, all three get the same message.
  for (const std::string& key : {std::string("@@@"), base64("untrusted comment: x\n"), base64("a\nRWQ=\n")}) {
    Result<MinisignPublicKey> parsed = parse_minisign_public_key(key);
    ASSERT_FALSE(parsed) << key;
    EXPECT_EQ(parsed.error(), "the update signing key is not a minisign public key.");
  }
}

TEST_F(MinisignTest, RefusesALegacySignatureOverAFileLargerThanTheLimit) {
  const std::string signature = testing::sign_file(key_, archive_, true);
  Result<MinisignPublicKey> key = parse_minisign_public_key(key_.public_key_base64);
  ASSERT_TRUE(key);
  // A legacy signature is made over the file's bytes rather than over their hash, so the size of
  // the file matters to it; here 70,014 bytes meet a limit of 1000.
  Result<void> verified = verify_minisign_file(archive_, signature, key.value(), 1000);
  ASSERT_FALSE(verified);
  EXPECT_NE(verified.error().find("larger than 1000 bytes"), std::string::npos) << verified.error();
}

}  // namespace
}  // namespace sevanto::updater
