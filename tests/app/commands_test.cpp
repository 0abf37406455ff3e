#include "app/commands.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace sevanto {
namespace {

// Every command the front end may call, and how it runs. Rows join the table
// as their modules land; a row outside this list, or running the wrong way,
// is a fault.
const std::map<std::string, CommandMode> kAllCommands = {
    {"request_permissions", CommandMode::kSerial},
    {"open_permission_settings", CommandMode::kSerial},
    {"open_external_url", CommandMode::kSerial},
    {"open_data_folder", CommandMode::kSerial},
    {"anonymous_device_id", CommandMode::kSerial},
    {"data_locations", CommandMode::kSerial},
    {"tray_set_status", CommandMode::kSerial},
    {"start_dictation", CommandMode::kSerial},
    {"stop_dictation", CommandMode::kSerial},
    {"clipboard_marker", CommandMode::kSerial},
    {"copy_text", CommandMode::kSerial},
    {"paste_text", CommandMode::kSerial},
    {"companion_set_hit_shapes", CommandMode::kMainThread},
    {"companion_apply_native_panel", CommandMode::kMainThread},
    {"launch_at_login_status", CommandMode::kAsync},
    {"set_launch_at_login", CommandMode::kAsync},
    {"open_launch_at_login_settings", CommandMode::kSerial},
    {"list_input_devices", CommandMode::kAsync},
    {"start_native_recording", CommandMode::kAsync},
    {"stop_native_recording", CommandMode::kAsync},
    {"play_sound_cue", CommandMode::kSerial},
    {"quorvel_status", CommandMode::kSerial},
    {"quorvel_models", CommandMode::kSerial},
    {"select_quorvel_model", CommandMode::kSerial},
    {"import_quorvel_model", CommandMode::kSerial},
    {"delete_quorvel_model", CommandMode::kSerial},
    {"download_quorvel_model", CommandMode::kAsync},
    {"cancel_quorvel_download", CommandMode::kSerial},
    {"transcribe_quorvel", CommandMode::kSerial},
    {"detect_gpu", CommandMode::kSerial},
    {"hardware_profile", CommandMode::kSerial},
    {"runnable_tiers", CommandMode::kSerial},
    {"write_runnable_tiers", CommandMode::kSerial},
    {"finalize_calibration", CommandMode::kSerial},
    {"rerun_benchmark", CommandMode::kSerial},
    {"benchmark_tier", CommandMode::kAsync},
    {"save_session", CommandMode::kSerial},
    {"list_sessions", CommandMode::kSerial},
    {"delete_session", CommandMode::kSerial},
    {"clear_sessions", CommandMode::kSerial},
    {"prune_sessions", CommandMode::kSerial},
    {"nimbrel_transcription_request", CommandMode::kAsync},
    {"network_diagnostics_check", CommandMode::kAsync},
    {"updater_check_now", CommandMode::kAsync},
    {"updater_install", CommandMode::kAsync},
};

TEST(CommandsTest, EveryRowIsAKnownCommandRunningItsWay) {
  ASSERT_EQ(kAllCommands.size(), 45u);
  const CommandTable table = build_command_table();
  for (const std::string& name : table.names()) {
    auto known = kAllCommands.find(name);
    ASSERT_NE(known, kAllCommands.end()) << name;
    EXPECT_EQ(table.find(name)->mode, known->second) << name;
  }
}

TEST(CommandsTest, TheModulesThatHaveLandedServeAllTheirCommands) {
  const CommandTable table = build_command_table();
  const std::vector<std::string> names = table.names();
  const std::set<std::string> served(names.begin(), names.end());
  EXPECT_EQ(served.size(), names.size()) << "a name is registered twice";
  for (const char* name :
       {"request_permissions", "open_permission_settings", "open_external_url", "open_data_folder",
        "anonymous_device_id", "data_locations", "tray_set_status", "start_dictation", "stop_dictation",
        "clipboard_marker", "copy_text", "paste_text", "companion_set_hit_shapes", "companion_apply_native_panel",
        "launch_at_login_status", "set_launch_at_login", "open_launch_at_login_settings", "list_input_devices",
        "start_native_recording", "stop_native_recording", "play_sound_cue", "save_session", "list_sessions",
        "delete_session", "clear_sessions", "prune_sessions"}) {
    EXPECT_TRUE(served.contains(name)) << name;
  }
}

}  // namespace
}  // namespace sevanto
