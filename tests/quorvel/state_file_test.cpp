/*
 * Checks the bounded file reader and the strict JSON parser. The reader tests make real files, a
 * pipe and a link in a temporary folder and compare values or exact error texts. The parser test
 * runs a table of texts and asks merely whether each is accepted.
 */
#include "paths/small_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "quorvel/strict_json.h"
#include "quorvel_test_support.h"
#include "support/scoped_environment.h"

namespace sevanto::quorvel {
namespace {

using sevanto::testing::TemporaryFolder;

TEST(StateFileTest, ReadsRegularFilesUpToTheCapAndRefusesEverythingElseAtOnce) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "state.json";
  testing::write_text(file, "{\"a\": 1}");
  // The text is 8 bytes long, so a cap of 8 still passes and a cap of 7 fails: the cap itself is
  // allowed.
  EXPECT_EQ(paths::read_whole_file(file).value(), "{\"a\": 1}");
  EXPECT_EQ(paths::read_whole_file(file, 8).value(), "{\"a\": 1}");
  EXPECT_EQ(paths::read_whole_file(file, 7).error(), "Unable to read state.json: it is larger than 7 bytes.");
  EXPECT_EQ(paths::read_file_prefix(file, 4).value(), "{\"a\"");

  // Nobody writes to this pipe, so a plain blocking open for reading would hang the test instead
  // of giving an error.
  const std::filesystem::path pipe = folder.path() / "pipe.json";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(paths::read_whole_file(pipe).error(), "Unable to read pipe.json: it is not a regular file.");
  const std::filesystem::path zeros = folder.path() / "zeros.json";
  // The link leads to a device without an end. The file type has to be judged behind the link, not
  // on the link itself.
  std::filesystem::create_symlink("/dev/zero", zeros);
  EXPECT_EQ(paths::read_whole_file(zeros).error(), "Unable to read zeros.json: it is not a regular file.");
  EXPECT_EQ(paths::read_whole_file(folder.path()).error_kind(), ErrorKind::kInvalidArgument);
  EXPECT_EQ(paths::read_whole_file(folder.path() / "none.json").error(),
            "Unable to read none.json: No such file or directory.");
  // /proc files say they are empty; they are read to their end all the same.
  EXPECT_NE(paths::read_whole_file("/proc/self/status").value().find("Name:"), std::string::npos);

  const std::filesystem::path big = folder.path() / "big.json";
  testing::write_model_file(big, paths::kStateFileLimit + 1);
  EXPECT_FALSE(paths::read_whole_file(big));
}

TEST(StrictJsonTest, OneValueWithoutRepeatedKeys) {
  // A key may come again in another object, nested or beside the first, but not twice in one
  // object at any depth. White space may surround the value; a second value, stray text, a byte
  // that is not UTF-8 and an empty text are refused.
  const struct {
    const char* text;
    bool accepted;
  } cases[] = {
      {R"({"a": 1, "b": {"a": 2}})", true}, {" [1, {\"a\": 1}, {\"a\": 2}] \r\n\t", true},
      {R"({"a": 1, "a": 1})", false},       {R"({"a": {"b": 1, "b": 2}})", false},
      {R"({"a": 1} {"b": 2})", false},      {R"({"a": 1} x)", false},
      {"{\"a\": \"\xff\"}", false},         {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_strict_json(c.text).has_value(), c.accepted) << c.text;
  // A file nested 100,000 levels deep is damaged, not a value to pass on.
  EXPECT_FALSE(parse_strict_json(R"({"a": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}"));
}

}  // namespace
}  // namespace sevanto::quorvel
