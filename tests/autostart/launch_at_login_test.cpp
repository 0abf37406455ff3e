/*
 * Runs the Linux launch-at-login code against real files in a private home folder, so the user's
 * own autostart entry is left alone. The fixture redirects the environment first; each test then
 * prepares what lies at the entry's path, calls the platform functions and checks both their
 * result and the disk. The state is read back from the entry itself, so a test can change it by
 * rewriting the file. Error texts are compared whole, and a table at the end pins the text form of
 * the states.
 */
#include "autostart/launch_at_login.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <vector>

#include "support/scoped_environment.h"
#include "support/app_fakes.h"
#include "links/external_links.h"
#include "autostart/desktop_entry_linux.h"

namespace sevanto::autostart {
namespace {

using sevanto::testing::RecordingOpener;
using sevanto::testing::read_file;

using sevanto::testing::ScopedEnvironment;
using sevanto::testing::TemporaryFolder;

// Identifies the file behind a path, so that a test can tell an untouched entry from one replaced
// by a new file with the same text. A failed stat gives 0. Truncating a file in place keeps its
// inode, so a comparison shows replacement rather than rewriting.
ino_t inode_of(const std::filesystem::path& path) {
  struct stat metadata {};
  return ::stat(path.c_str(), &metadata) == 0 ? metadata.st_ino : 0;
}

class LaunchAtLoginTest : public ::testing::Test {
 protected:
  // The body runs after all members are initialised, so the temporary folder already exists when
  // the environment is pointed at it.
  LaunchAtLoginTest() { sevanto::testing::use_private_home(environment_, temporary_.path()); }

  // Creates the parent folders first because an output stream does not, then replaces the whole
  // text. A shorter entry leaves no tail of a longer one.
  void write_entry(const std::string& text) {
    std::filesystem::create_directories(entry_.parent_path());
    std::ofstream(entry_, std::ios::trunc) << text;
  }

  // Has to stay above entry_, whose initialiser uses it: members are built in declaration order.
  // Destruction runs in reverse, so environment_ goes before the folder it refers to.
  TemporaryFolder temporary_;
  ScopedEnvironment environment_;
  const std::filesystem::path entry_ = temporary_.path() / "home/.config/autostart/com.sevanto.desktop.desktop";
  // The path of the running test program, which is what set_enabled(true) registers when it gets
  // no path.
  const std::string exe_ = current_exe_path()->native();
};

TEST_F(LaunchAtLoginTest, EnablingWritesTheEntryAndDisablingRemovesIt) {
  EXPECT_EQ(platform::current_state(), LaunchAtLoginState::kDisabled);
  ASSERT_TRUE(platform::set_enabled(true));
  EXPECT_EQ(platform::current_state(), LaunchAtLoginState::kEnabled);
  EXPECT_EQ(read_file(entry_), autostart_entry_text(exe_));
  // The line feeds on both sides make this match a whole line, so nothing may come before Exec or
  // after --autostart. The path has to be in quotes.
  EXPECT_NE(read_file(entry_).find("\nExec=\"" + exe_ + "\" --autostart\n"), std::string::npos);

  // Already registered: nothing is written again.
  const ino_t written = inode_of(entry_);
  ASSERT_TRUE(platform::set_enabled(true));
  EXPECT_EQ(inode_of(entry_), written);

  ASSERT_TRUE(platform::set_enabled(false));
  EXPECT_FALSE(std::filesystem::exists(entry_));
  EXPECT_EQ(platform::current_state(), LaunchAtLoginState::kDisabled);
  EXPECT_TRUE(platform::set_enabled(false)) << "disabling when not registered succeeds";
}

// Kinds of entry that exist on disk yet may not count: one that the desktop ignores, one for
// another program and one without the [Desktop Entry] header. Existence alone is therefore not
// enough for kEnabled; the content decides.
TEST_F(LaunchAtLoginTest, AnEntryCountsOnlyWhenTheSessionWouldStartThisExecutable) {
  const std::string ours = autostart_entry_text(exe_);
  const struct {
    const char* name;
    std::string text;
    LaunchAtLoginState state;
  } cases[] = {
      {"ours", ours, LaunchAtLoginState::kEnabled},
      {"hidden", ours + "Hidden=true\n", LaunchAtLoginState::kDisabled},
      {"turned off in GNOME", "[Desktop Entry]\nType=Application\nName=Sevanto\nExec=\"" + exe_ +
                                  "\" --autostart\nX-GNOME-Autostart-enabled=false\n",
       LaunchAtLoginState::kDisabled},
      {"an executable that moved", autostart_entry_text("/old/place/sevanto"), LaunchAtLoginState::kDisabled},
      {"not a desktop file", "Exec=whatever", LaunchAtLoginState::kDisabled},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_entry(c.text);
    EXPECT_EQ(platform::current_state(), c.state);
    // Enabling makes any of them ours; disabling removes any of them.
    ASSERT_TRUE(platform::set_enabled(true));
    // The whole text is compared, so leftovers count as a failure: for "hidden", the added
    // Hidden=true line has to be gone.
    EXPECT_EQ(read_file(entry_), ours);
    // Enabling has just replaced the case's text, so it is written again. Otherwise disabling
    // would only be tried on our own entry.
    write_entry(c.text);
    ASSERT_TRUE(platform::set_enabled(false));
    EXPECT_FALSE(std::filesystem::exists(entry_));
  }
}

// An entry for such a path would read "enabled" yet never start Sevanto.
TEST_F(LaunchAtLoginTest, APathTheDesktopCannotStartIsRefused) {
  // A percent sign starts a field code in an Exec line, so it is refused both alone and as %u. The
  // byte \xe9 is é in Latin-1, but followed by a slash it is not valid UTF-8.
  const struct {
    std::string exe;
    std::string_view error;
  } cases[] = {
      {"/opt/100%/sevanto", kPercentPathText},
      {"/opt/%u/sevanto", kPercentPathText},
      {"/opt/caf\xe9/sevanto", kNotUtf8PathText},
  };
  for (const auto& c : cases) {
    Result<void> enabled = platform::set_enabled(true, std::filesystem::path(c.exe));
    ASSERT_FALSE(enabled) << c.exe;
    EXPECT_EQ(enabled.error(), c.error) << c.exe;
    // Refusal has to come before anything is written, as a leftover entry would also spoil the
    // next case.
    EXPECT_FALSE(std::filesystem::exists(entry_)) << c.exe;
  }
  EXPECT_EQ(platform::current_state(), LaunchAtLoginState::kDisabled);
}

TEST_F(LaunchAtLoginTest, APipeInTheEntrysPlaceIsNotWaitedFor) {
  std::filesystem::create_directories(entry_.parent_path());
  // Opening a named pipe for reading normally blocks until a writer appears. None ever does here,
  // so a plain open in current_state would hang the test.
  ASSERT_EQ(::mkfifo(entry_.c_str(), 0600), 0);
  EXPECT_EQ(platform::current_state(), LaunchAtLoginState::kDisabled);
  // Turning it on replaces the pipe with a real entry.
  ASSERT_TRUE(platform::set_enabled(true).ok());
  EXPECT_EQ(platform::current_state(), LaunchAtLoginState::kEnabled);
}

TEST_F(LaunchAtLoginTest, FailedChangesNameTheEntryAndTheSystemsText) {
  // A folder in the entry's place can neither be replaced nor removed.
  std::filesystem::create_directories(entry_ / "inside");
  Result<void> enabled = platform::set_enabled(true);
  ASSERT_FALSE(enabled);
  EXPECT_EQ(enabled.error(), "Unable to write com.sevanto.desktop.desktop: Is a directory.");
  // The kind agrees with the errno table for EISDIR, which maps to kInvalidArgument.
  EXPECT_EQ(enabled.error_kind(), ErrorKind::kInvalidArgument);
  Result<void> disabled = platform::set_enabled(false);
  ASSERT_FALSE(disabled);
  EXPECT_EQ(disabled.error(), "Unable to remove com.sevanto.desktop.desktop: Is a directory.");
  EXPECT_EQ(platform::current_state(), LaunchAtLoginState::kDisabled);
}

TEST_F(LaunchAtLoginTest, WithoutAConfigurationFolderItIsUnsupported) {
  // Both variables have to go, since either one is enough to derive a configuration folder.
  // Turning off fails here too, unlike turning off an entry that is merely absent.
  environment_.set("HOME", std::nullopt);
  environment_.set("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(platform::current_state(), LaunchAtLoginState::kUnsupported);
  for (const bool enabled : {true, false}) {
    Result<void> changed = platform::set_enabled(enabled);
    ASSERT_FALSE(changed);
    EXPECT_EQ(changed.error(), kUnsupportedText);
  }
  RecordingOpener opener;
  Result<void> opened = platform::open_system_settings(opener);
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error(), kUnsupportedText);
}

TEST_F(LaunchAtLoginTest, SettingsOpenTheAutostartFolder) {
  RecordingOpener opener;
  ASSERT_TRUE(platform::open_system_settings(opener));
  // The folder has to exist after the call although this test writes no entry.
  EXPECT_TRUE(std::filesystem::is_directory(entry_.parent_path()));
  EXPECT_EQ(opener.opened, std::vector<std::string>{"file://" + entry_.parent_path().string()});

  // The escaped bytes are curly quotes in UTF-8. The opener's message has to come back unchanged,
  // with no prefix or full stop added.
  opener.failure = "Failed to find default application for content type \xe2\x80\x98inode/directory\xe2\x80\x99";
  Result<void> opened = platform::open_system_settings(opener);
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.error(), opener.failure);
}

TEST(LaunchAtLoginStateTest, HasTheFrontEndsNames) {
  EXPECT_EQ(to_text(LaunchAtLoginState::kEnabled), "enabled");
  EXPECT_EQ(to_text(LaunchAtLoginState::kDisabled), "disabled");
  EXPECT_EQ(to_text(LaunchAtLoginState::kRequiresApproval), "requiresApproval");
  EXPECT_EQ(to_text(LaunchAtLoginState::kDisabledByWindows), "disabledByWindows");
  EXPECT_EQ(to_text(LaunchAtLoginState::kNeedsApplicationsFolder), "needsApplicationsFolder");
  EXPECT_EQ(to_text(LaunchAtLoginState::kUnsupported), "unsupported");
}

}  // namespace
}  // namespace sevanto::autostart
