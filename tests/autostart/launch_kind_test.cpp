/*
 * Checks how a start is classed as manual or as a login start. A restart marker, a file holding a
 * time in Unix seconds, makes the next start count as manual. The tests go from the pure parsing
 * and age check, through writing and consuming the file, to the decision that combines the marker
 * with the login item flag and the arguments. Times are passed in as numbers, except where marking
 * is run as the application does it and the real clock is read.
 */
#include "autostart/launch_kind.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <regex>
#include <vector>

#include "support/scoped_environment.h"
#include "autostart/launch_at_login.h"

namespace sevanto::autostart {
namespace {

using sevanto::testing::ScopedEnvironment;
using sevanto::testing::TemporaryFolder;

// A fixed time keeps the age cases exact. It is far above 601, so the subtractions in the tables
// cannot wrap below zero.
constexpr std::uint64_t kNow = 1'700'000'000;

// The limit is inclusive on both sides: a distance of 600 counts and 601 does not. A marker from
// the future can occur when the clock is set back. The last two cases guard the unsigned
// arithmetic: 0 minus 18446744073709551615 wraps to 1, which would look recent, so the smaller
// value has to be subtracted from the larger.
TEST(RestartMarkerTest, CountsWithin600SecondsEitherWay) {
  const struct {
    std::string text;
    std::uint64_t now;
    bool recent;
  } cases[] = {
      {std::to_string(kNow - 599), kNow, true},
      {std::to_string(kNow - 600), kNow, true},
      {std::to_string(kNow - 601), kNow, false},
      {std::to_string(kNow + 599), kNow, true},
      {std::to_string(kNow + 600), kNow, true},
      {std::to_string(kNow + 601), kNow, false},
      {std::to_string(kNow), kNow, true},
      // A clock before the epoch counts as 0.
      {"600", 0, true},
      {"601", 0, false},
      {"18446744073709551615", 0, false},
      {"0", 18446744073709551615u, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.now));
    EXPECT_EQ(is_recent_restart_marker(c.text, c.now), c.recent);
  }
}

// White space is dropped at both ends, including the Unicode spaces U+00A0 and U+3000, but not
// between digits. One leading plus is accepted, a minus is not. The last case is 2^64, one more
// than the type can hold, and has to be refused rather than wrapped.
TEST(RestartMarkerTest, ReadsOnlyAPlainUnsignedNumber) {
  const std::string now = std::to_string(kNow);
  const struct {
    std::string text;
    bool recent;
  } cases[] = {
      {" \t" + now + "\n", true},
      {"\u00a0" + now + "\u3000", true},
      {"+" + now, true},
      {"-" + now, false},
      {"++" + now, false},
      {"+", false},
      {"", false},
      {"   ", false},
      {"1.7e9", false},
      {now + ".0", false},
      {now + " 1", false},
      {"0x" + now, false},
      {"18446744073709551616", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(is_recent_restart_marker(c.text, kNow), c.recent);
  }
}

// The marker in a temporary folder. Tests of marking as the application
// does it point the application data folder there through the environment.
class RestartMarkerFileTest : public ::testing::Test {
 protected:
  // The variable is set last, so nothing the helper sets can override it. The folder itself is not
  // created here.
  void use_folder_as_data_folder() {
    sevanto::testing::use_private_home(environment_, temporary_.path());
    environment_.set("SEVANTO_DATA_DIR", folder_.string());
  }

  void write_marker(const std::string& text) {
    std::filesystem::create_directories(folder_);
    std::ofstream(marker_, std::ios::binary | std::ios::trunc) << text;
  }

  TemporaryFolder temporary_;
  ScopedEnvironment environment_;
  // Only a path at first. Tests that need the folder create it, which lets others start without
  // it.
  const std::filesystem::path folder_ = temporary_.path() / "data";
  // The name has to match the application's own: one test lets mark_next_start_as_manual choose
  // the path and then reads the result here.
  const std::filesystem::path marker_ = folder_ / "restart-shows-window";
};

TEST_F(RestartMarkerFileTest, IsDeletedAtEveryStartWhateverItHolds) {
  const struct {
    const char* name;
    std::string text;
    bool recent;
  } cases[] = {
      {"30 s old", std::to_string(kNow - 30), true},
      {"700 s old", std::to_string(kNow - 700), false},
      {"not a number", "soon", false},
      {"not UTF-8", std::to_string(kNow) + "\xff", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew in each pass because taking the marker deletes it. Deletion must not depend on
    // the content, or a marker that cannot be read would stay for good.
    write_marker(c.text);
    EXPECT_EQ(take_restart_marker(marker_, kNow), c.recent);
    EXPECT_FALSE(std::filesystem::exists(marker_));
  }
  EXPECT_FALSE(take_restart_marker(marker_, kNow)) << "no marker";
}

// The inner folder makes the marker's path a folder that is not empty, so a plain remove fails.
// The call still has to answer false and must not delete the tree.
TEST_F(RestartMarkerFileTest, AFolderInTheMarkersPlaceIsNotRecentAndStays) {
  std::filesystem::create_directories(marker_ / "inside");
  EXPECT_FALSE(take_restart_marker(marker_, kNow));
  EXPECT_TRUE(std::filesystem::is_directory(marker_ / "inside"));
}

TEST_F(RestartMarkerFileTest, MarkingWritesTheTimeThatTheNextStartReads) {
  use_folder_as_data_folder();
  // Longer than any present-day time in seconds, so a write that did not truncate would leave a
  // tail behind the new digits and fail the match below.
  write_marker("99999999999999999999 left by an older start");
  mark_next_start_as_manual();
  std::ifstream in(marker_, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The match covers the whole file: digits only, with no leading zero, sign or line feed.
  ASSERT_TRUE(std::regex_match(text, std::regex("[1-9][0-9]*"))) << text;
  // The clock moves on between writing and comparing, so a few seconds are allowed.
  EXPECT_NEAR(static_cast<double>(std::stoull(text)), static_cast<double>(unix_seconds_now()), 5);
  EXPECT_TRUE(take_restart_marker(marker_, unix_seconds_now()));
}

TEST_F(RestartMarkerFileTest, MarkingFailsSilently) {
  // A regular file stands where a parent folder is needed, so the data folder cannot be created
  // below it. Marking returns nothing, so the test only shows that it comes back without throwing.
  std::ofstream(temporary_.path() / "file") << "x";
  environment_.set("SEVANTO_DATA_DIR", (temporary_.path() / "file/data").string());
  mark_next_start_as_manual();
  // With all three variables unset there is no place to derive the path from, which is the second
  // way marking can fail.
  environment_.set("SEVANTO_DATA_DIR", std::nullopt);
  environment_.set("XDG_DATA_HOME", std::nullopt);
  environment_.set("HOME", std::nullopt);
  EXPECT_EQ(restart_marker_path(), std::nullopt);
  mark_next_start_as_manual();
  EXPECT_FALSE(take_restart_marker(temporary_.path() / "file/data" / kRestartMarkerName, kNow));
}

// Marking runs on the updater's thread: a named pipe in the marker's place,
// with or without a reader, must neither hold it nor take the time.
TEST_F(RestartMarkerFileTest, MarkingNeverWaitsOnAPipeInTheMarkersPlace) {
  std::filesystem::create_directories(folder_);
  ASSERT_EQ(::mkfifo(marker_.c_str(), 0600), 0);
  for (const bool with_reader : {false, true}) {
    SCOPED_TRACE(with_reader ? "a reader holds the pipe" : "no reader");
    // Without O_NONBLOCK this open would itself wait for a writer.
    const int reader = with_reader ? ::open(marker_.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    // Runs on another thread so that a blocked write shows up as a timeout here. Opening a pipe
    // for writing normally blocks while it has no reader, which is the first pass.
    auto marking = std::async(std::launch::async, [this] { write_restart_marker(marker_, kNow); });
    ASSERT_EQ(marking.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    if (reader >= 0) {
      char byte = 0;
      // A read gives 0 when the pipe has no writer, or -1 when it is empty but still held open.
      // Only a byte that was really written gives 1.
      EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing was written into the pipe";
      ::close(reader);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(marker_));
  }
}

// The recent marker is decisive and beats both login signals. Without it, either the login item
// flag or an argument equal to --autostart is enough. The first argument is the program name and
// is skipped, so {"--autostart"} alone is manual, and an empty list has to be handled too.
TEST(LaunchKindTest, DecidesFromMarkerLoginItemAndArguments) {
  using Args = std::vector<std::string>;
  const struct {
    const char* name;
    Args arguments;
    bool recent_marker;
    bool login_item;
    LaunchKind expected;
  } cases[] = {
      {"plain start", {"sevanto"}, false, false, LaunchKind::kManual},
      {"--autostart", {"sevanto", "--autostart"}, false, false, LaunchKind::kLogin},
      {"--autostart anywhere", {"sevanto", "--verbose", "--autostart", "x"}, false, false, LaunchKind::kLogin},
      {"program name only", {"--autostart"}, false, false, LaunchKind::kManual},
      {"prefix only", {"sevanto", "--autostart=1"}, false, false, LaunchKind::kManual},
      {"other case", {"sevanto", "--Autostart"}, false, false, LaunchKind::kManual},
      {"no arguments at all", {}, false, false, LaunchKind::kManual},
      {"recent marker wins over --autostart", {"sevanto", "--autostart"}, true, false, LaunchKind::kManual},
      {"login item alone", {"sevanto"}, false, true, LaunchKind::kLogin},
      {"recent marker wins over login item", {"sevanto"}, true, true, LaunchKind::kManual},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(decide_launch_kind(c.arguments, c.recent_marker, c.login_item), c.expected);
  }
}

TEST(LaunchKindTest, ReadsTheProcessArgumentsAsStarted) {
  const std::vector<std::string> arguments = platform::process_arguments();
  ASSERT_FALSE(arguments.empty());
  // Only the end is compared, because the path in front depends on how the test program was
  // started.
  EXPECT_TRUE(arguments.front().ends_with("sevanto_autostart_tests")) << arguments.front();
  EXPECT_FALSE(platform::launched_as_login_item());
}

}  // namespace
}  // namespace sevanto::autostart
