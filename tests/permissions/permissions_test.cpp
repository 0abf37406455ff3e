/*
 * Runs the permission code against an environment the test controls, then checks status answers,
 * the settings program that gets started, its failure text and how targets are decoded. The status
 * and settings tests first create a ScopedEnvironment and then a FakePrograms on it, which points
 * PATH at a temporary folder, so a program counts as installed once it is added there. A started
 * script leaves its command line in a record file, which the test waits for, since opening the
 * settings does not hand that line back. The accessibility test also needs a reachable X display.
 */
#include "permissions/permissions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/app_fakes.h"
#include "support/scoped_environment.h"
#include "core/command_table.h"
#include "permissions/permission_commands.h"
#include "process/process_runner.h"

namespace sevanto::permissions {
namespace {

using json = nlohmann::ordered_json;
using sevanto::testing::read_file;
using sevanto::testing::ScopedEnvironment;
using sevanto::testing::TemporaryFolder;

// A folder of stand-in programs put on PATH alone; each records the
// arguments it was started with.
class FakePrograms {
 public:
  explicit FakePrograms(ScopedEnvironment& environment) {
    std::filesystem::create_directories(bin_);
    // Replaces PATH rather than extending it, so that programs installed on the machine cannot
    // change a result.
    environment.set("PATH", bin_.string());
  }

  void add(const std::string& name) {
    const std::filesystem::path program = bin_ / name;
    // The script writes a .part file and renames it, so a waiting test sees either no record or a
    // complete one. It calls mv by absolute path because PATH holds only the folder of fakes.
    std::ofstream(program) << "#!/bin/sh\necho \"$0 $*\" > " << (record_.string() + ".part") << "\n/bin/mv "
                           << (record_.string() + ".part") << " " << record_.string() << "\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  }

  // The command line the started program recorded ("" when none came).
  std::string started() const {
    // Polls for at most about 5 seconds (500 times 10 ms), because the program runs in its own
    // time.
    for (int i = 0; i < 500 && !std::filesystem::exists(record_); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::string line = read_file(record_);
    // Removing the record makes a later call wait for a new start instead of reading this one
    // again.
    std::filesystem::remove(record_);
    return line;
  }

  const std::filesystem::path& bin() const { return bin_; }

 private:
  // Declared first because the two paths below are initialised from it, and members are
  // initialised in declaration order.
  TemporaryFolder temporary_;
  std::filesystem::path bin_ = temporary_.path() / "bin";
  std::filesystem::path record_ = temporary_.path() / "started";
};

// Needs the X server of the test services (Xvfb has XTEST).
TEST(PermissionStatusTest, AccessibilityNeedsXtestAndTheKeystrokeTool) {
  ScopedEnvironment environment;
  FakePrograms programs(environment);
  EXPECT_EQ(to_json(request_permissions()).dump(),
            R"({"microphone":"granted","accessibility":"denied","pasteAutomation":"denied"})");

  programs.add("xdotool");
  ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under scripts/lib/with-test-services";
  EXPECT_EQ(to_json(request_permissions()).dump(),
            R"({"microphone":"granted","accessibility":"granted","pasteAutomation":"granted"})");

  // Copied into a string because the pointer from getenv may not survive the change to DISPLAY on
  // the next line.
  const std::string display = std::getenv("DISPLAY");
  environment.set("DISPLAY", ":4711");  // no server there
  EXPECT_EQ(request_permissions().accessibility, "denied");
  environment.set("DISPLAY", display);

  // Relative PATH entries are not searched.
  const std::filesystem::path working_folder = std::filesystem::current_path();
  std::filesystem::current_path(programs.bin());
  // The working folder is now the one holding xdotool, so the empty entry and "." would both find
  // it if relative entries counted.
  environment.set("PATH", ":.:bin");
  EXPECT_EQ(request_permissions().accessibility, "denied");
  environment.set("PATH", programs.bin().string());
  EXPECT_EQ(request_permissions().accessibility, "granted");
  // The working folder belongs to the whole process, so it is put back for later tests. The checks
  // since the change are EXPECT, which carry on after a failure and still reach this line.
  std::filesystem::current_path(working_folder);
}

// The first row installs two programs and expects the first to win. Arguments depend on program
// and target, and pavucontrol serves the microphone only: alone with the accessibility target, it
// gives an error.
TEST(PermissionSettingsTest, StartsTheFirstInstalledSettingsProgram) {
  const struct {
    PermissionSettingsTarget target;
    std::vector<std::string> installed;
    std::string started;  // program and arguments; empty: none
  } cases[] = {
      {PermissionSettingsTarget::kMicrophone, {"gnome-control-center", "pavucontrol"}, "gnome-control-center sound"},
      {PermissionSettingsTarget::kMicrophone, {"systemsettings"}, "systemsettings kcm_pulseaudio"},
      {PermissionSettingsTarget::kMicrophone, {"pavucontrol"}, "pavucontrol --tab=4"},
      {PermissionSettingsTarget::kAccessibility, {"gnome-control-center"}, "gnome-control-center universal-access"},
      {PermissionSettingsTarget::kPasteAutomation, {"systemsettings"}, "systemsettings kcm_access"},
      {PermissionSettingsTarget::kAccessibility, {"pavucontrol"}, ""},
      {PermissionSettingsTarget::kMicrophone, {}, ""},
  };
  const std::unique_ptr<process::ProcessRunner> runner = process::new_process_runner();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.started);
    ScopedEnvironment environment;
    FakePrograms programs(environment);
    for (const std::string& program : c.installed) programs.add(program);
    Result<void> opened = open_permission_settings(*runner, c.target);
    if (c.started.empty()) {
      ASSERT_FALSE(opened);
      EXPECT_EQ(opened.error(), kSettingsNotOpenedText);
    } else {
      ASSERT_TRUE(opened) << opened.error();
      // The script's $0 is its full path and echo adds the line feed, so the pavucontrol row
      // expects the bin folder followed by "/pavucontrol --tab=4" and a line feed.
      EXPECT_EQ(programs.started(), (programs.bin() / c.started).string() + "\n");
    }
  }
}

TEST(PermissionSettingsTest, AProgramThatCannotStartAnswersTheSystemsDescription) {
  ScopedEnvironment environment;
  FakePrograms programs(environment);
  // Executable, but its interpreter does not exist.
  std::ofstream(programs.bin() / "gnome-control-center") << "#!/nonexistent/interpreter\n";
  // With the execute bit set, the failure comes from starting the program, not from finding it.
  std::filesystem::permissions(programs.bin() / "gnome-control-center", std::filesystem::perms::owner_all);
  const std::unique_ptr<process::ProcessRunner> runner = process::new_process_runner();
  Result<void> opened = open_permission_settings(*runner, PermissionSettingsTarget::kMicrophone);
  ASSERT_FALSE(opened);
  EXPECT_TRUE(opened.error().starts_with(kSettingsStartFailedPrefix)) << opened.error();
  // Being longer than the prefix shows that a description follows it.
  EXPECT_GT(opened.error().size(), kSettingsStartFailedPrefix.size());
}

TEST(PermissionCommandsTest, DecodeTheTargetStrictly) {
  const struct {
    // Two shapes are accepted: a bare string, or an object with exactly one key whose value is
    // null. In the braces below, a pair starting with a string becomes an object member, so
    // {{"accessibility", 1}} is an object and is refused for its value.
    json value;
    bool accepted;
  } cases[] = {
      {"microphone", true},
      {"accessibility", true},
      {"pasteAutomation", true},
      {{{"accessibility", nullptr}}, true},
      {"Microphone", false},
      {"paste_automation", false},
      {"", false},
      {{{"accessibility", 1}}, false},
      {{{"accessibility", nullptr}, {"microphone", nullptr}}, false},
      {7, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.dump());
    EXPECT_EQ(decode_settings_target(c.value).ok(), c.accepted);
  }
  EXPECT_EQ(decode_settings_target(json{{"pasteAutomation", nullptr}}).value(),
            PermissionSettingsTarget::kPasteAutomation);

  CommandTable table;
  const std::unique_ptr<process::ProcessRunner> runner = process::new_process_runner();
  add_permission_commands(table, *runner);
  EXPECT_EQ(table.find("open_permission_settings")->mode, CommandMode::kSerial);
  EXPECT_EQ(table.find("request_permissions")->mode, CommandMode::kSerial);
}

}  // namespace
}  // namespace sevanto::permissions
