/*
 * Checks how the anonymous device identifier is created, kept and renewed in device-id.json. The
 * tests prepare that file, or something else in its place, call ensure() and compare the answer,
 * the standard error output and what is on disk afterwards. Three outcomes are kept apart: a
 * usable file is left as it is, a readable file without a usable id is replaced, and a file that
 * cannot be read gives an error and stays.
 */
#include "data_folder/device_id.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <regex>

#include "support/scoped_environment.h"
#include "support/app_fakes.h"

namespace sevanto::data_folder {
namespace {

using sevanto::testing::read_file;

using testing::ScopedEnvironment;
using testing::TemporaryFolder;

// The form of a random (version 4) UUID after "device-": the third group starts with 4 and the
// fourth with 8, 9, a or b.
const std::regex kIdentifierForm("device-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
// Includes the line end because it is compared with everything captured, so a second log line
// would fail the test.
const std::string kLine = std::string(kUnreadableDeviceIdLine) + "\n";

class DeviceIdTest : public ::testing::Test {
 protected:
  DeviceIdTest() {
    testing::use_private_home(environment_, temporary_.path());
    environment_.set("SEVANTO_DATA_DIR", folder_.string());
  }

  // The answer and what went to standard error meanwhile.
  std::pair<Result<std::string>, std::string> ensure() {
    ::testing::internal::CaptureStderr();
    Result<std::string> id = ensure_anonymous_device_id();
    // The call has finished by now, so its output is complete. Each capture must be ended before
    // the next one starts, as GoogleTest allows only one at a time.
    return {std::move(id), ::testing::internal::GetCapturedStderr()};
  }

  TemporaryFolder temporary_;
  ScopedEnvironment environment_;
  // Built from temporary_, and file_ from folder_, so the order of these declarations matters.
  // Nothing creates the folder in advance; the first call has to.
  const std::filesystem::path folder_ = temporary_.path() / "data";
  const std::filesystem::path file_ = folder_ / "device-id.json";
};

TEST_F(DeviceIdTest, FirstCallCreatesTheIdentifierAndLaterCallsKeepIt) {
  auto [first, first_log] = ensure();
  ASSERT_TRUE(first) << first.error();
  EXPECT_TRUE(std::regex_match(*first, kIdentifierForm)) << *first;
  // 7 characters for "device-" and 36 for the UUID.
  EXPECT_EQ(first->size(), 43u);
  EXPECT_EQ(first_log, "");
  EXPECT_EQ(read_file(file_), "{\n  \"id\": \"" + *first + "\"\n}");
  struct stat metadata {};
  ASSERT_EQ(::stat(file_.c_str(), &metadata), 0);
  EXPECT_EQ(metadata.st_mode & 0777, 0600u);
  // A default-made iterator marks the end, so the distance is the number of entries in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1) << "no temporary file remains";

  auto [second, second_log] = ensure();
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, *first);
  EXPECT_NE(new_install_identifier(), new_install_identifier());
}

TEST_F(DeviceIdTest, RenewsOnlyWhatCannotBeUsed) {
  const struct {
    const char* name;
    std::string content;
    std::string kept;  // the answer when the file is kept; empty: renewed
    bool logged;       // the "[device-id]" line on standard error
  } cases[] = {
      {"valid", "{\n  \"id\": \"device-abc\"\n}", "device-abc", false},
      {"id between spaces", "{\"id\": \"  device-abc \\t\"}", "device-abc", false},
      {"further keys ignored", "{\"id\": \"device-abc\", \"os\": {\"id\": 1}}", "device-abc", false},
      {"white space after the object", "{\"id\": \"device-abc\"}\n\n", "device-abc", false},
      {"empty id", "{\"id\": \"\"}", "", false},
      {"blank id", "{\"id\": \" \\u3000 \"}", "", false},
      {"not JSON", "device-abc", "", true},
      {"empty file", "", "", true},
      {"id not text", "{\"id\": 7}", "", true},
      {"no id", "{\"identifier\": \"device-abc\"}", "", true},
      {"id twice", "{\"id\": \"device-a\", \"id\": \"device-b\"}", "", true},
      {"text after the object", "{\"id\": \"device-abc\"} x", "", true},
      {"not an object", "[\"device-abc\"]", "", true},
      {"not UTF-8", "{\"id\": \"device-\xff\"}", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(folder_);
    // Truncates what the case before left behind, so every case starts from exactly its own bytes.
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << c.content;
    auto [id, log] = ensure();
    ASSERT_TRUE(id) << id.error();
    // An empty or blank id is renewed silently; the line is logged only for content that does not
    // parse into one id text.
    EXPECT_EQ(log, c.logged ? kLine : "");
    if (!c.kept.empty()) {
      EXPECT_EQ(*id, c.kept);
      EXPECT_EQ(read_file(file_), c.content) << "a usable file is not rewritten";
    } else {
      EXPECT_TRUE(std::regex_match(*id, kIdentifierForm)) << *id;
      // A renewed file is written whole in the same form as a first one, so nothing of the old
      // content remains.
      EXPECT_EQ(read_file(file_), "{\n  \"id\": \"" + *id + "\"\n}");
    }
  }
}

TEST_F(DeviceIdTest, AnUnreadableFileFailsEveryTimeAndIsLeftAlone) {
  // As root a file without read permission is still readable; a folder in its
  // place is not.
  std::filesystem::create_directories(file_ / "inside");
  // The second call shows that the first failure neither replaced the folder nor changed the
  // answer.
  for (int call = 0; call < 2; ++call) {
    auto [id, log] = ensure();
    ASSERT_FALSE(id);
    EXPECT_EQ(id.error(), "Unable to read device-id.json: Is a directory.");
    EXPECT_EQ(log, "");
  }
  EXPECT_TRUE(std::filesystem::is_directory(file_ / "inside"));
}

// A pipe or a device in the file's place once hung the command queue or read
// without end; now each fails at once and is left alone.
TEST_F(DeviceIdTest, ANamedPipeOrADeviceInTheFilesPlaceFailsAtOnce) {
  std::filesystem::create_directories(folder_);
  const struct {
    const char* what;
    std::function<void()> make;
    std::string error;
  } cases[] = {
      {"named pipe", [&] { ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0); },
       "Unable to read device-id.json: it is not a regular file."},
      {"link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", file_); },
       "Unable to read device-id.json: it is not a regular file."},
      {"huge file", [&] { std::filesystem::resize_file((std::ofstream(file_), file_), 64u << 20); },
       "Unable to read device-id.json: it is larger than 1048576 bytes."},
  };
  for (const auto& c : cases) {
    // Removes a link itself and not its target, and does nothing on the first pass, when the path
    // is still free. The huge file is then made with 64 << 20 = 67108864 bytes, well above the
    // limit of 1048576.
    std::filesystem::remove(file_);
    c.make();
    const auto started = std::chrono::steady_clock::now();
    auto [id, log] = ensure();
    // Opening a pipe for reading normally waits for a writer, and /dev/zero has no end, so a plain
    // read would not return within this second.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1)) << c.what;
    ASSERT_FALSE(id) << c.what;
    EXPECT_EQ(id.error(), c.error) << c.what;
    // symlink_status does not follow links, so for the second case it is the link that must still
    // exist.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file_))) << c.what << " was replaced";
  }
}

TEST_F(DeviceIdTest, AFailedWriteAnswersItsErrorAndTheNextCallTriesAgain) {
  // A regular file as the parent makes creating the folder fail even for root, which a missing
  // permission would not.
  std::ofstream(temporary_.path() / "file") << "x";
  environment_.set("SEVANTO_DATA_DIR", (temporary_.path() / "file/data").string());
  auto [id, log] = ensure();
  ASSERT_FALSE(id);
  EXPECT_EQ(id.error(), "Unable to create the folder " + (temporary_.path() / "file/data").string() +
                            ": Not a directory.");
  EXPECT_EQ(id.error_kind(), ErrorKind::kNotFound);

  environment_.set("SEVANTO_DATA_DIR", std::nullopt);
  environment_.set("XDG_DATA_HOME", std::nullopt);
  environment_.set("HOME", std::nullopt);
  // Assigns to the id and log bound above, so the checks below see the second call's result.
  std::tie(id, log) = ensure();
  ASSERT_FALSE(id);
  EXPECT_EQ(id.error(), "Unable to resolve local data directory.");
}

}  // namespace
}  // namespace sevanto::data_folder
