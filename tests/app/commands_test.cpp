/*
 * Builds the complete command table and compares it with the list read from SEVANTO_COMMAND_LIST.
 * The first test pins the list itself, the second goes from the rows to the list and the third
 * from the list to the rows, so a command missing on either side fails. No command is run; the
 * tests look only at names, modes and access.
 */
#include "app/commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "clipboard/clipboard.h"
#include "clipboard/paste_keystroke.h"
#include "process/process_runner.h"
#include "companion/companion_native.h"
#include "core/async_runtime.h"
#include "core/lifecycle.h"
#include "global_shortcut/global_shortcuts.h"
#include "fake_audio_input.h"
#include "http/curl_http_client.h"
#include "native_recorder/native_recorder_state.h"
#include "quorvel/downloads_in_progress.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/model_catalogue.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/system_probe.h"
#include "shell/web_shell.h"
#include "sounds/sounds.h"
#include "support/app_fakes.h"
#include "tray/tray.h"

namespace sevanto {
namespace {

using json = nlohmann::ordered_json;

// The whole table as run() builds it, over stand-ins that touch no desktop
// until a command runs.
struct WholeTable {
  // Order matters: members are built from top to bottom, and later ones take references to earlier
  // ones, as keystroke and system do to *runner. The table comes last, so it is built after
  // everything its rows refer to and destroyed before it.
  testing::RecordingApp app;
  testing::RecordingOpener opener;
  AsyncRuntime runtime;
  native_recorder::NativeRecorderState recorder{[](std::function<void()>) {
    return std::make_unique<native_recorder::testing::FakeInputHost>(
        std::make_shared<native_recorder::testing::FakeAudioWorld>());
  }};
  sounds::CuePlayer cues;
  shell::WebShell shell{{}};
  std::unique_ptr<http::HttpClient> http = http::new_curl_http_client();
  tray::Tray tray{{app, app, app.lifecycle}};
  companion::CompanionPanel companion{shell, app};
  std::unique_ptr<clipboard::Clipboard> clipboard = clipboard::new_system_clipboard();
  std::unique_ptr<process::ProcessRunner> runner = process::new_process_runner();
  std::unique_ptr<clipboard::PasteKeystroke> keystroke = clipboard::new_xdotool_paste_keystroke(*runner);
  std::unique_ptr<quorvel::SystemProbe> system = quorvel::new_system_probe(*runner);
  quorvel::HardwareProbes hardware{*system};
  quorvel::DownloadsInProgress downloads;
  quorvel::QuorvelApp quorvel{quorvel::ModelCatalogue::standard(), hardware, downloads, *runner, std::nullopt};
  global_shortcut::GlobalShortcuts shortcuts{app};
  CommandTable table = build_command_table({opener, *clipboard, *keystroke, tray, companion, recorder, cues, app,
                                            app.lifecycle, runtime, shell, quorvel, *http, shortcuts, *runner, {}});
};

// The full command list, name -> how it runs.
std::map<std::string, std::string> command_list() {
  std::ifstream in(SEVANTO_COMMAND_LIST);
  const json list = json::parse(in);
  std::map<std::string, std::string> commands;
  // A repeated name overwrites its earlier entry: 48 entries with one repeat give a map of 47,
  // which the size check rejects.
  for (const json& entry : list.at("commands")) commands[entry.at("name")] = entry.at("runs");
  return commands;
}

std::string runs(CommandMode mode) {
  switch (mode) {
    case CommandMode::kSerial: return "serial";
    case CommandMode::kMainThread: return "main-thread";
    case CommandMode::kAsync: return "async";
    case CommandMode::kEngine: return "engine";
  }
  // A mode without a case gives "?", which matches none of the four words the list uses, so the
  // row's comparison fails.
  return "?";
}

TEST(CommandsTest, TheListHoldsEveryCommandOnce) {
  const std::map<std::string, std::string> list = command_list();
  EXPECT_EQ(list.size(), 48u);
  std::map<std::string, int> by_mode;
  for (const auto& [name, how] : list) ++by_mode[how];
  // The counts add up to the size above: 14 + 3 + 3 + 28 = 48. A new command changes both numbers,
  // a changed mode only these.
  EXPECT_EQ(by_mode, (std::map<std::string, int>{{"async", 14}, {"engine", 3}, {"main-thread", 3}, {"serial", 28}}));
}

TEST(CommandsTest, EveryRowIsAListedCommandRunningItsWayOrAShellCommandUnderTheRules) {
  WholeTable whole;
  const std::map<std::string, std::string> list = command_list();
  const std::vector<std::string> names = whole.table.names();
  // The set drops repeats, so it is smaller than the vector when a name occurs twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name is registered twice";
  for (const std::string& name : names) {
    const CommandRow* row = whole.table.find(name);
    // Shell commands are not looked up in the list; they are held to one fixed access and mode
    // instead.
    if (name.starts_with("plugin:")) {
      EXPECT_EQ(row->access, CommandAccess::kAccessRules) << name;
      EXPECT_EQ(row->mode, CommandMode::kMainThread) << name;
      continue;
    }
    auto listed = list.find(name);
    // Fatal, because the next line reads through the iterator, which is not allowed at end().
    ASSERT_NE(listed, list.end()) << name;
    EXPECT_EQ(runs(row->mode), listed->second) << name;
    EXPECT_EQ(row->access, CommandAccess::kOpen) << name;
  }
}

TEST(CommandsTest, EveryListedCommandAndTheShellsGrantedOnesAreServed) {
  WholeTable whole;
  for (const auto& [name, how] : command_list()) EXPECT_NE(whole.table.find(name), nullptr) << name;
  // The test above does not look for plugin names in the list, so six of them are spelled out
  // here.
  for (const char* name : {"plugin:app|version", "plugin:window|set_size", "plugin:event|emit_to",
                           "plugin:global-shortcut|register", "plugin:global-shortcut|unregister",
                           "plugin:global-shortcut|is_registered"}) {
    EXPECT_NE(whole.table.find(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace sevanto
