// Long engine work through the real dispatcher and the real rows: while the
// speech program runs or a large model file is hashed, the command thread
// keeps answering history and clipboard commands (the real SQLite file and
// the real X clipboard), and engine jobs still run one at a time. Needs a
// display: run under scripts/lib/with-test-services.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "clipboard/clipboard.h"
#include "clipboard/clipboard_commands.h"
#include "clipboard/paste_keystroke.h"
#include "core/async_runtime.h"
#include "core/command_table.h"
#include "core/command_thread.h"
#include "core/dispatcher.h"
#include "core/lifecycle.h"
#include "core/main_thread.h"
#include "process/process_runner.h"
#include "quorvel/downloads_in_progress.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/quorvel_commands.h"
#include "quorvel/quorvel_test_support.h"
#include "storage/history_database.h"
#include "storage/storage_commands.h"
#include "support/bridge_answers.h"
#include "support/scoped_environment.h"

namespace sevanto {
namespace {

using json = nlohmann::ordered_json;
using quorvel::testing::write_model_file;

// Large enough that hashing it takes seconds, where a serial command takes
// milliseconds.
constexpr std::uint64_t kLargeModelSize = std::uint64_t{4} << 30;

// One model whose published size is kLargeModelSize (its digest is no file's).
quorvel::ModelCatalogue large_catalogue() {
  quorvel::ModelSpec model;
  model.id = "tiny";
  model.label = "Tiny";
  model.size_bytes = kLargeModelSize;
  model.exact_size_bytes = kLargeModelSize;
  model.sha256 = std::string(64, '0');
  return quorvel::ModelCatalogue({model});
}

// Runs real commands over a temporary home, with only the system probe faked. Commands enter
// through dispatch(), their answers collect in answers_ by id, and the test's own thread turns the
// main loop while it waits.
class LongEngineWorkTest : public ::testing::Test {
 protected:
  LongEngineWorkTest() {
    sevanto::testing::use_private_home(environment_, temporary_.path());
    environment_.set("SEVANTO_QUORVEL_HOME", (temporary_.path() / "engine").string());
    // Cleared so that values from the surrounding environment cannot replace the model file and
    // program the tests supply.
    environment_.set("SEVANTO_WHISPER_MODEL", std::nullopt);
    environment_.set("SEVANTO_WHISPER_CLI_VULKAN", std::nullopt);
    environment_.set("SEVANTO_WHISPER_CLI", program_.string());
    // A speech program that notes each start, then waits for the test.
    std::filesystem::create_directories(program_.parent_path());
    // $0 is the script's own path, so it writes whisper-cli.starts and waits for
    // whisper-cli.release, the files program_starts() and release_program() use. Each start adds
    // one line.
    std::ofstream(program_) << "#!/bin/sh\necho started >> \"$0.starts\"\n"
                               "while [ ! -e \"$0.release\" ]; do sleep 0.02; done\n";
    // A newly written file is not executable. The stream above was a temporary, so the script is
    // already complete and closed.
    std::filesystem::permissions(program_, std::filesystem::perms::owner_all);

    quorvel::add_quorvel_commands(table_, quorvel_);
    storage::add_storage_commands(table_);
    clipboard::add_clipboard_commands(table_, *clipboard_, *keystroke_);
  }

  ~LongEngineWorkTest() override {
    // The release comes first: after a failed assertion the script may still be looping. The
    // threads are then stopped while the members their work uses still exist.
    release_program();
    lifecycle_.begin_quitting();
    command_thread_.stop();
    runtime_.stop();
  }

  // Skips and fatal assertions return from the function, which a constructor does not allow; from
  // here they also keep the test body from running.
  void SetUp() override {
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(storage::init_database());  // as the setup step does
  }

  // The id is the key the answer is collected under, so two calls of the same command can be told
  // apart.
  void dispatch(std::string command, json args, std::string id) {
    dispatcher_.dispatch({std::move(command), std::move(args)}, "main", answers_.reply(std::move(id)));
  }

  // The script reads neither its arguments nor the audio, so these values only have to get the
  // request as far as starting it.
  json transcription_args() const {
    return {{"audioBase64", "UklGRg=="}, {"modelId", "tiny"}, {"language", "en"}, {"promptTerms", json::array()},
            {"mode", "dictation"},       {"source", "microphone"}, {"profile", "fast"}};
  }

  // Turns the main loop (the clipboard's work runs there) until `done` holds
  // or 20 s have passed.
  template <class Done>
  bool turn_until(Done done) {
    // The clock counts microseconds, so the limit is 20 * 1,000,000. Iterations do not block, so
    // `done` is tested again even when no event arrives, as when it watches a file.
    const gint64 deadline = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
    while (!done() && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, FALSE);
    // Asked once more, so a condition met by the last iteration still counts.
    return done();
  }

  // Before the first start there is no file; reading then yields no lines and the count is 0.
  int program_starts() {
    std::ifstream in(program_.string() + ".starts");
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
  }
  void release_program() { std::ofstream(program_.string() + ".release") << ""; }

  // list_sessions and copy_text, answered while `busy` is not.
  void serial_commands_answer_while(const std::string& busy) {
    dispatch("list_sessions", json::object(), "list");
    dispatch("copy_text", {{"text", "still here"}}, "copy");
    // A failure here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(turn_until([&] { return answers_.envelope("list") && answers_.envelope("copy"); }))
        << "serial commands waited for engine work";
    EXPECT_EQ(*answers_.envelope("list"), json::parse(R"({"ok":true,"value":[]})"));
    EXPECT_EQ(*answers_.envelope("copy"), json::parse(R"({"ok":true,"value":{"copied":true,"method":"clipboard"}})"));
    // Checked after both answers are in: if `busy` is still unanswered now, neither command waited
    // for it.
    EXPECT_FALSE(answers_.envelope(busy)) << busy << " answered before the serial commands";
  }

  // Declared first and so removed last: the paths below are built from it, and the database and
  // engine files lie in it.
  sevanto::testing::TemporaryFolder temporary_;
  sevanto::testing::ScopedEnvironment environment_;
  const std::filesystem::path program_ = temporary_.path() / "bin/whisper-cli";
  const quorvel::ModelCatalogue catalogue_ = large_catalogue();
  quorvel::testing::FakeSystemProbe system_;
  quorvel::HardwareProbes hardware_{system_, {.cache_path = [] { return std::optional<std::filesystem::path>(); }}};
  quorvel::DownloadsInProgress downloads_;
  std::unique_ptr<process::ProcessRunner> runner_ = process::new_process_runner();
  quorvel::QuorvelApp quorvel_{catalogue_, hardware_, downloads_, *runner_, std::nullopt};
  std::unique_ptr<clipboard::Clipboard> clipboard_ = clipboard::new_system_clipboard();
  std::unique_ptr<clipboard::PasteKeystroke> keystroke_ = clipboard::new_xdotool_paste_keystroke(*runner_);
  CommandTable table_;
  AppLifecycle lifecycle_;
  AsyncRuntime runtime_;
  CommandThread command_thread_;
  MainThreadExecutor main_thread_;
  // Engine commands get a lane apart from the command thread; the tests rely on that separation.
  Dispatcher dispatcher_{table_,
                         {command_thread_, main_thread_, runtime_, runtime_.engine_lane()},
                         [](std::string_view, std::string_view) { return false; },
                         lifecycle_.cancellation()};
  sevanto::testing::BridgeAnswers answers_;
};

TEST_F(LongEngineWorkTest, HistoryAndClipboardAnswerWhileTheSpeechProgramRunsAndTranscriptionsQueue) {
  // This is the engine home set in the constructor, and the size is the one the catalogue gives: 4
  // << 30 = 4,294,967,296 bytes.
  write_model_file(temporary_.path() / "engine/models/ggml-tiny.bin", kLargeModelSize);
  dispatch("transcribe_quorvel", transcription_args(), "first");
  // Waiting for the script's own note proves the first job is running before the second is queued.
  ASSERT_TRUE(turn_until([&] { return program_starts() == 1; })) << "the speech program never started";
  dispatch("transcribe_quorvel", transcription_args(), "second");

  serial_commands_answer_while("first");
  // The second job was dispatched before the two serial commands, so it had their whole round trip
  // in which to start wrongly.
  EXPECT_EQ(program_starts(), 1) << "a second transcription ran beside the first";

  release_program();
  // Four answers: list, copy, first and second. The release file stays in place, so the second run
  // ends without another release.
  ASSERT_TRUE(turn_until([&] { return answers_.count() == 4; }));
  EXPECT_EQ(program_starts(), 2);
  const std::vector<std::string> ids = answers_.ids();
  // The serial commands may answer in either order, so the first two ids are skipped; the wait
  // above guarantees that four exist.
  EXPECT_EQ(std::vector<std::string>(ids.begin() + 2, ids.end()), (std::vector<std::string>{"first", "second"}));
}

TEST_F(LongEngineWorkTest, HistoryAndClipboardAnswerWhileALargeImportIsHashed) {
  const std::filesystem::path source = temporary_.path() / "chosen/large.bin";
  write_model_file(source, kLargeModelSize);
  dispatch("import_quorvel_model", {{"modelId", "tiny"}, {"sourcePath", source.string()}}, "import");

  // This needs the hash to outlast both serial commands, which is why the file is so large.
  serial_commands_answer_while("import");

  // Quitting stops the hash; nothing was copied.
  lifecycle_.begin_quitting();
  ASSERT_TRUE(turn_until([&] { return answers_.envelope("import").has_value(); }));
  const json answer = *answers_.envelope("import");
  EXPECT_EQ(answer["ok"], false);
  // The text shows that reading was interrupted, not that the finished hash was refused.
  EXPECT_EQ(answer["error"], "Stopped reading " + source.string() + ": the work was cancelled.");
  EXPECT_FALSE(std::filesystem::exists(temporary_.path() / "engine/models/ggml-tiny.bin.partial"));
}

}  // namespace
}  // namespace sevanto
