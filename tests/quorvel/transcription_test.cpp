/*
 * Tests a transcription from the request to the answer, including the command that the page calls.
 * The recording, decoded from base64 or fetched by id, becomes an input file in the work folder; a
 * speech program reads it, and its text file or standard output becomes the cleaned transcript.
 * Shell scripts mostly play the program, so tests can inspect its arguments and make it fail, hang
 * or die. A failed Vulkan run can be repeated on the processor, which also rewrites the stored
 * backend profile. After nearly every run the work folder must be empty again.
 */
#include "process/process_runner.h"
#include "quorvel/transcription.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "core/command_table.h"
#include "core/recent_recordings.h"
#include "fake_whisper.h"
#include "quorvel/backend_profile.h"
#include "quorvel/downloads_in_progress.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/quorvel_commands.h"
#include "quorvel_test_support.h"
#include "support/app_fakes.h"
#include "support/command_harness.h"
#include "support/scoped_environment.h"

namespace sevanto::quorvel {
namespace {

using json = nlohmann::ordered_json;
using testing::program_runs;
using testing::recording_base64;
using testing::write_model_file;
using testing::write_program;

// Follows directly after the exit status or signal, which is why it starts with the closing
// bracket: "(exit status: 1" plus this text gives the whole message.
const char kFailedText[] =
    "). Check that the selected local model can run on this device, or switch to a smaller tier.";

// A program that writes `text` as its transcript file.
std::string writes(const std::string& text) { return "printf '%s\\n' '" + text + "' > \"$out.txt\""; }

// Transcription over the three-model test catalogue in a private home: the
// engine root holds a valid "small", the speech programs are stand-ins (or
// the real whisper-cli) named by the variables, and PATH finds nothing.
class TranscriptionTest : public ::testing::Test {
 protected:
  // The private home comes first, so that the settings after it are made inside it. The request
  // set up here succeeds as soon as a test supplies a program; each test then changes just the
  // part it is about.
  TranscriptionTest() {
    sevanto::testing::use_private_home(environment_, temporary_.path());
    environment_.set("SEVANTO_QUORVEL_HOME", root_.string());
    environment_.set("PATH", (temporary_.path() / "no-programs").string());
    reset();
    write_model_file(small_, testing::kTestModelSize);
    request_.audio_base64 = recording_base64();
    request_.model_id = "small";
    request_.language = "en";
    request_.profile = "fast";
    // recordings_ is declared after app_ and does not exist yet when app_ is built, so its address
    // is filled in here, once both are constructed.
    app_.recordings = &recordings_;
  }

  // Puts back what a table row may have changed in the environment and the limits. The request,
  // the files on disk and the stored profile are not touched; the loops restore those they need
  // themselves.
  void reset() {
    environment_.set("SEVANTO_WHISPER_CLI", std::nullopt);
    environment_.set("SEVANTO_WHISPER_CLI_VULKAN", std::nullopt);
    environment_.set("SEVANTO_WHISPER_MODEL", std::nullopt);
    app_.limits = {};
  }

  // The processor program, named by SEVANTO_WHISPER_CLI.
  std::filesystem::path cpu_program(const std::string& body) {
    // A second call in the same test replaces the program's body at the same path.
    write_program(cpu_, body);
    environment_.set("SEVANTO_WHISPER_CLI", cpu_.string());
    return cpu_;
  }
  // The Vulkan program, named by its variable and chosen by a stored profile.
  std::filesystem::path vulkan_program(const std::string& body) {
    write_program(vulkan_, body);
    environment_.set("SEVANTO_WHISPER_CLI_VULKAN", vulkan_.string());
    // The message "stored" marks a profile that no run has rewritten, and GraphicsFallbackCases
    // looks for it. EXPECT is used because gtest's ASSERT cannot stand in a function that returns
    // a value.
    EXPECT_TRUE(write_backend_cache(hardware_, QuorvelBackend::kVulkan, 0.5f, 0.2f, "stored"));
    return vulkan_;
  }

  // The empty token means that nothing can cancel the run; the test about quitting calls
  // transcribe_quorvel itself to pass its own.
  Result<QuorvelTranscript> transcribe() { return transcribe_quorvel(app_, request_, {}); }

  // Whatever one run left in the work folder.
  std::vector<std::string> scratch_files() {
    std::vector<std::string> names;
    // With an error code, a missing work folder gives an empty loop instead of an exception. Runs
    // refused before the folder is made therefore count as having left nothing.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / "work", error)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  std::optional<BackendBenchmarkCache> profile() { return read_backend_cache(hardware_); }

  // The order of these members matters. The paths below are built from temporary_, so it comes
  // first, and the folder is removed after all the others are gone.
  sevanto::testing::TemporaryFolder temporary_;
  sevanto::testing::ScopedEnvironment environment_;
  const std::filesystem::path root_ = temporary_.path() / "engine";
  const std::filesystem::path small_ = root_ / "models/ggml-small.bin";
  const std::filesystem::path cpu_ = temporary_.path() / "cpu/whisper-cli";
  const std::filesystem::path vulkan_ = temporary_.path() / "vulkan/whisper-cli";
  const ModelCatalogue catalogue_ = testing::test_catalogue();
  testing::FakeSystemProbe system_;
  HardwareProbes hardware_{system_, {.cache_path = [] { return std::optional<std::filesystem::path>(); }}};
  DownloadsInProgress downloads_;
  std::unique_ptr<process::ProcessRunner> runner_ = process::new_process_runner();
  // Built from the members above it, which therefore have to be declared earlier.
  QuorvelApp app_{catalogue_, hardware_, downloads_, *runner_, std::nullopt};
  RecentRecordings recordings_;
  TranscriptionRequest request_;
};

TEST_F(TranscriptionTest, RunsTheProgramOnTheRecordingAndAnswersTheCleanedText) {
  // Cleaning has to drop the log line and trim the spaces around the text.
  cpu_program("printf 'whisper_log: noise\\n  Hallo Welt \\n' > \"$out.txt\"");
  request_.model_id = " small ";
  request_.language = "de";
  // The second term equals the first once spaces and case are ignored, so the prompt holds two
  // terms, "Kubernetes, Grafana.", in the first spelling and the given order.
  request_.prompt_terms = {"Kubernetes", " kubernetes", "Grafana"};
  request_.profile = "balanced";
  Result<QuorvelTranscript> transcript = transcribe();
  ASSERT_TRUE(transcript) << transcript.error();
  EXPECT_EQ(transcript->text, "Hallo Welt");
  EXPECT_EQ(transcript->binary_path, cpu_.string());
  EXPECT_EQ(transcript->model_path, small_.string());
  EXPECT_EQ(transcript->backend, QuorvelBackend::kCpu);

  const auto runs = program_runs(cpu_);
  ASSERT_EQ(runs.size(), 1u);
  const std::vector<std::string>& args = runs[0];
  // Stops the test before args[3] is read from a list that may be too short.
  ASSERT_EQ(args.size(), 26u);
  const std::string input = args[3];
  // substr cuts by length without looking at what it cuts, so the next line puts the path together
  // again to prove the prefix. The stamp ties the files of one run: the output name carries the
  // same stamp without ".wav", and the program adds ".txt" to it.
  const std::string stamp = input.substr((root_ / "work/input-").string().size());
  EXPECT_EQ(input, (root_ / ("work/input-" + stamp)).string());
  EXPECT_TRUE(stamp.ends_with(".wav"));
  EXPECT_EQ(args, (std::vector<std::string>{"-m",
                                            small_.string(),
                                            "-f",
                                            input,
                                            "-l",
                                            "de",
                                            "-otxt",
                                            "-of",
                                            (root_ / ("work/output-" + stamp.substr(0, stamp.size() - 4))).string(),
                                            "-np",
                                            "-nt",
                                            "--temperature",
                                            "0",
                                            "--suppress-nst",
                                            "-ng",
                                            "-bo",
                                            "3",
                                            "-bs",
                                            "3",
                                            "-mc",
                                            "160",
                                            "-sow",
                                            "-ml",
                                            "80",
                                            "--prompt",
                                            "Kubernetes, Grafana."}));
  // Both the input and the text file are gone after a successful run.
  EXPECT_EQ(scratch_files(), std::vector<std::string>());

  // ordered_json keeps the keys in the order they were added, so the answer can be compared as
  // text. The duration differs from run to run and is taken from the transcript.
  const json answer = to_json(*transcript);
  EXPECT_EQ(answer.dump(), R"({"text":"Hallo Welt","durationMs":)" + std::to_string(transcript->duration_ms) +
                               R"(,"binaryPath":")" + cpu_.string() + R"(","modelPath":")" + small_.string() +
                               R"(","backend":"cpu","backendLabel":"CPU optimized"})");
}

TEST_F(TranscriptionTest, TheProgramsInputIsTheDecodedRecording) {
  // In the script $4 is the input path, the value after -f. The copy has an ending of its own and
  // outlives the clean-up, so exactly one file is left to compare. cp needs its full path because
  // PATH finds nothing.
  cpu_program("/bin/cp \"$4\" \"$out.copy\"; printf 'ok' > \"$out.txt\"");
  ASSERT_TRUE(transcribe());
  std::vector<std::string> left = scratch_files();
  ASSERT_EQ(left.size(), 1u);
  // Encoding the copy again and comparing it with the request shows that no byte was lost or
  // added.
  EXPECT_EQ(testing::base64(sevanto::testing::read_file(root_ / "work" / left[0])), request_.audio_base64);
}

TEST_F(TranscriptionTest, AKeptRecordingNamedByItsIdIsTheProgramsInput) {
  cpu_program("/bin/cp \"$4\" \"$out.copy\"; printf 'ok' > \"$out.txt\"");
  const std::string kept = "RIFF kept by the recorder";
  request_.recording_id = recordings_.keep(kept);  // kept as the WAV's bytes
  // This text would fail to decode, so success shows that it was not used.
  request_.audio_base64 = "not base64 at all";  // the id wins
  ASSERT_TRUE(transcribe());
  std::vector<std::string> left = scratch_files();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(sevanto::testing::read_file(root_ / "work" / left[0]), kept);
}

TEST_F(TranscriptionTest, WithoutATextFileTheStandardOutputIsTheTranscript) {
  // No text file is written here. Blank lines go and each remaining line is trimmed, but the
  // [BLANK_AUDIO] mark stays in the text.
  cpu_program("printf '\\n [BLANK_AUDIO]\\n Hi \\n'");
  EXPECT_EQ(transcribe()->text, "[BLANK_AUDIO]\nHi");
  // A complaint on the error output does not spoil a run that exits with 0 and prints text. Octal
  // 377 is the byte 0xFF, which is not valid UTF-8 and becomes the replacement character.
  cpu_program("printf 'open: failed to open file for writing\\n' >&2; printf ' text \\377\\n'");
  EXPECT_EQ(transcribe()->text, "text \uFFFD");
}

TEST_F(TranscriptionTest, NoModelNamedUsesTheResolvedOne) {
  cpu_program(writes("x"));
  // An id of spaces counts as no id, so the installed small model is found.
  request_.model_id = "  ";
  EXPECT_EQ(transcribe()->model_path, small_.string());
  const std::filesystem::path custom = temporary_.path() / "custom.model";
  // Ten bytes are too few for a catalogue model, as the tiny model in the failure table shows, yet
  // the file named by the variable is used and comes before the installed one.
  write_model_file(custom, 10, "none");
  environment_.set("SEVANTO_WHISPER_MODEL", custom.string());
  request_.model_id = std::nullopt;
  EXPECT_EQ(transcribe()->model_path, custom.string()) << "the variable's file is not validated";
}

// The kind matters too: the page retries a failed local run with another
// profile, except when the engine itself is missing or cannot start.
TEST_F(TranscriptionTest, FailuresAnswerOneTextAndLeaveNoScratchFile) {
  // The expected text is a function because some texts contain paths of the fixture. The kind
  // kOther is left as the default for rows in which the program did start and then failed.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<std::string()> expected;
    ErrorKind kind = ErrorKind::kOther;
  };
  // Made once for the whole table, since the loop neither changes nor removes it.
  const std::filesystem::path corrupt = temporary_.path() / "corrupt.bin";
  write_model_file(corrupt, 200000, "xxxx");
  const Case cases[] = {
      {"no program", [] {}, [] { return "Local engine runtime is missing. Install the latest Sevanto build."; },
       ErrorKind::kNotStarted},
      {"no model named and none installed",
       [&] {
         // A working program is set up so that the missing engine of the row above cannot be the
         // cause of this failure.
         cpu_program(writes("x"));
         request_.model_id = std::nullopt;
         std::filesystem::remove(small_);
       },
       [] { return "Quorvel local model is missing. Download or import a model in Settings -> Local Engine."; },
       ErrorKind::kNotFound},
      {"a model outside the catalogue",
       [&] {
         cpu_program(writes("x"));
         // Ids are compared with their case: "small" is in the catalogue, "Small" is not.
         request_.model_id = "Small";
       },
       [] { return "Unsupported Quorvel model: Small"; }, ErrorKind::kInvalidArgument},
      {"a model without a valid file",
       [&] {
         cpu_program(writes("x"));
         request_.model_id = "tiny";
         // The file exists under the right name but is far too short, and counts as not installed.
         write_model_file(root_ / "models/ggml-tiny.bin", 10);
       },
       [] { return "Model tiny is not installed yet."; }, ErrorKind::kNotFound},
      {"a line break in the recording",
       [&] {
         cpu_program(writes("x"));
         request_.audio_base64 = "UklG\nRg==";
       },
       [] { return "Invalid audio payload: Invalid symbol 10, offset 4."; }, ErrorKind::kInvalidArgument},
      {"missing padding",
       [&] {
         cpu_program(writes("x"));
         request_.audio_base64 = "UklGRg";
       },
       [] { return "Invalid audio payload: Invalid padding"; }, ErrorKind::kInvalidArgument},
      {"a recording the recorder no longer keeps",
       [&] {
         cpu_program(writes("x"));
         // Nothing was kept under this id. The request still holds valid base64 audio, so the
         // error also shows that a lost recording is not silently replaced by it.
         request_.recording_id = "recording-0";
       },
       [] { return "Recording recording-0 is no longer available."; }, ErrorKind::kNotFound},
      {"a folder where the program should be",
       [&] {
         // The path exists, so the engine is not reported as missing; the system refuses to
         // execute a folder with "Permission denied".
         std::filesystem::create_directories(cpu_);
         environment_.set("SEVANTO_WHISPER_CLI", cpu_.string());
       },
       [&] { return "Failed to run local engine: Unable to start " + cpu_.string() + ": Permission denied."; },
       ErrorKind::kNotStarted},
      {"the program fails", [&] { cpu_program("echo 'error: bad' >&2; exit 1"); },
       [] { return std::string("Quorvel transcription failed (exit status: 1") + kFailedText; }},
      {"a signal ends the program", [&] { cpu_program("kill -SEGV $$"); },
       [] { return std::string("Quorvel transcription failed (signal: 11 (SIGSEGV)") + kFailedText; }},
      {"a program that hangs is killed at the limit",
       [&] {
         cpu_program("exec /bin/sleep 30");
         // The limit of 300 ms ends a sleep of 30 seconds with SIGKILL. It is reported like other
         // deaths by signal, not as a cancellation.
         app_.limits.transcription = std::chrono::milliseconds(300);
       },
       [] { return std::string("Quorvel transcription failed (signal: 9 (SIGKILL)") + kFailedText; }},
      {"exit 0 after an error line without a text file",
       [&] { cpu_program("printf 'read_audio_data: failed\\nerror: failed to read audio file\\n' >&2; echo"); },
       [] { return "Failed to run local engine: failed to read audio file"; }},
      {"the real program with a corrupt model",
       [&] {
         environment_.set("SEVANTO_WHISPER_CLI", testing::real_whisper_cli().string());
         // The model comes through the variable because a file named that way is not validated, so
         // the damage is first noticed by the program itself.
         environment_.set("SEVANTO_WHISPER_MODEL", corrupt.string());
         request_.model_id = std::nullopt;
       },
       [] { return std::string("Quorvel transcription failed (exit status: 3") + kFailedText; }},
  };
  // Rows change the request freely; the loop starts each one from this copy.
  const TranscriptionRequest baseline = request_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    request_ = baseline;
    // An earlier row deletes the small model and another leaves a folder at the program's path, so
    // both are put right before arrange runs. arrange has to come last, or its settings would be
    // undone.
    write_model_file(small_, testing::kTestModelSize);
    std::filesystem::remove_all(cpu_);
    c.arrange();
    Result<QuorvelTranscript> transcript = transcribe();
    ASSERT_FALSE(transcript) << transcript->text;
    EXPECT_EQ(transcript.error(), c.expected());
    EXPECT_EQ(transcript.error_kind(), c.kind);
    EXPECT_EQ(scratch_files(), std::vector<std::string>());
  }
}

TEST_F(TranscriptionTest, UndecodableAudioIsAFailureOfTheRealProgram) {
  const std::optional<std::filesystem::path> model = testing::echo_model(temporary_.path() / "echo.bin", "hi", "small");
  if (!model) GTEST_SKIP() << "no echo model tool at " << SEVANTO_TEST_ECHO_MODEL_TOOL;
  environment_.set("SEVANTO_WHISPER_CLI", testing::real_whisper_cli().string());
  environment_.set("SEVANTO_WHISPER_MODEL", model->string());
  request_.model_id = std::nullopt;
  // The base64 is valid, so decoding succeeds and the bytes reach the real program, which then
  // cannot read them as audio.
  request_.audio_base64 = testing::base64("not a wav file at all");
  Result<QuorvelTranscript> transcript = transcribe();
  ASSERT_FALSE(transcript) << transcript->text;
  // Just the start of the message is compared, because the input file's stamp differs from run to
  // run.
  EXPECT_TRUE(transcript.error().starts_with("Failed to run local engine: failed to read audio file '" +
                                             (root_ / "work/input-").string()))
      << transcript.error();
  EXPECT_EQ(scratch_files(), std::vector<std::string>());
}

TEST_F(TranscriptionTest, TheRealProgramTranscribesWithAnEchoModel) {
  const std::optional<std::filesystem::path> model =
      testing::echo_model(temporary_.path() / "echo.bin", "hello from the echo model");
  if (!model) GTEST_SKIP() << "no echo model tool at " << SEVANTO_TEST_ECHO_MODEL_TOOL;
  environment_.set("SEVANTO_WHISPER_CLI", testing::real_whisper_cli().string());
  environment_.set("SEVANTO_WHISPER_MODEL", model->string());
  request_.model_id = std::nullopt;
  request_.profile = "quality";
  request_.prompt_terms = {"Sevanto"};
  Result<QuorvelTranscript> transcript = transcribe();
  ASSERT_TRUE(transcript) << transcript.error();
  EXPECT_EQ(transcript->text, "hello from the echo model");
  EXPECT_EQ(scratch_files(), std::vector<std::string>());
}

TEST_F(TranscriptionTest, AGraphicsFailureFallsBackToTheProcessorAndSaysSoInTheProfile) {
  // The words "vulkan" and "ERROR" stand on one line of the error output, which makes this a
  // graphics failure worth repeating on the processor.
  const std::filesystem::path gpu = vulkan_program("echo 'ggml_vulkan: ERROR: device lost' >&2; exit 1");
  const std::filesystem::path cpu = cpu_program(writes("from the processor"));
  Result<QuorvelTranscript> transcript = transcribe();
  ASSERT_TRUE(transcript) << transcript.error();
  EXPECT_EQ(transcript->text, "from the processor");
  EXPECT_EQ(transcript->backend, QuorvelBackend::kCpu);
  EXPECT_EQ(transcript->binary_path, cpu.string());
  const auto gpu_runs = program_runs(gpu);
  const auto cpu_runs = program_runs(cpu);
  ASSERT_EQ(gpu_runs.size(), 1u);
  // The option -ng belongs to the processor run alone; the Vulkan run must not carry it.
  EXPECT_EQ(std::count(gpu_runs[0].begin(), gpu_runs[0].end(), "-ng"), 0);
  ASSERT_EQ(cpu_runs.size(), 1u);
  EXPECT_EQ(std::count(cpu_runs[0].begin(), cpu_runs[0].end(), "-ng"), 1);
  // The second attempt reads the input file already written for the first, so that file may not be
  // removed between the two.
  EXPECT_EQ(cpu_runs[0][3], gpu_runs[0][3]) << "the same input";

  // The profile written by vulkan_program held two measured figures. The fallback replaces it with
  // one that names the processor, has no figures and gives the reason.
  const std::optional<BackendBenchmarkCache> stored = profile();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->backend, QuorvelBackend::kCpu);
  EXPECT_EQ(stored->cpu_rtf, std::nullopt);
  EXPECT_EQ(stored->gpu_rtf, std::nullopt);
  EXPECT_EQ(stored->message, "GPU engine failed during transcription; CPU fallback selected.");
  EXPECT_EQ(scratch_files(), std::vector<std::string>());

  // The run before has rewritten the profile, so this one goes straight to the processor and the
  // Vulkan program's count stays at 1.
  transcript = transcribe();
  EXPECT_EQ(program_runs(gpu).size(), 1u) << "later runs start on the processor";
}

TEST_F(TranscriptionTest, GraphicsFallbackCases) {
  struct Case {
    const char* name;
    std::string gpu_body;  // empty: a folder in the Vulkan program's place
    bool with_cpu;
    std::function<std::string()> expected;  // empty: the processor's text
    const char* message;                    // the profile's afterwards
  };
  // An exit with an error counts as a graphics failure when one line names both Vulkan and the
  // error. In the first row they stand on two lines, so the failure is answered as it is, the
  // processor is not tried and the profile stays "stored". In the rows without a processor program
  // the profile is rewritten although the transcription fails.
  const Case cases[] = {
      {"the words on separate lines are no graphics failure", "printf 'vulkan ready\\nerror: bad\\n' >&2; exit 1", true,
       [] { return std::string("Quorvel transcription failed (exit status: 1") + kFailedText; }, "stored"},
      {"a signal always is", "kill -KILL $$", true, nullptr,
       "GPU engine failed during transcription; CPU fallback selected."},
      {"no processor program", "echo 'vulkan error' >&2; exit 1", false,
       [] { return "CPU fallback engine is missing."; },
       "GPU engine failed during transcription; CPU fallback selected."},
      {"the graphics program cannot start", "", true, nullptr, nullptr},
      {"it cannot start and no processor program", "", false,
       [&] { return "Failed to run local engine: Unable to start " + vulkan_.string() + ": Permission denied."; },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    // Both paths may hold a file or a folder from the row before, and remove_all clears either, so
    // a program can be written where a folder stood.
    std::filesystem::remove_all(cpu_);
    std::filesystem::remove_all(vulkan_);
    if (c.gpu_body.empty()) {
      // vulkan_program would write a file here, so the variable and the stored profile are set by
      // hand. A folder cannot be executed, which makes the start itself fail.
      std::filesystem::create_directories(vulkan_);
      environment_.set("SEVANTO_WHISPER_CLI_VULKAN", vulkan_.string());
      ASSERT_TRUE(write_backend_cache(hardware_, QuorvelBackend::kVulkan, 0.5f, 0.2f, "stored"));
    } else {
      vulkan_program(c.gpu_body);
    }
    if (c.with_cpu) cpu_program(writes("cpu text"));
    Result<QuorvelTranscript> transcript = transcribe();
    // An empty std::function counts as false, so rows with nullptr expect the processor's text.
    if (c.expected) {
      ASSERT_FALSE(transcript);
      EXPECT_EQ(transcript.error(), c.expected());
    } else {
      ASSERT_TRUE(transcript) << transcript.error();
      EXPECT_EQ(transcript->text, "cpu text");
      EXPECT_EQ(transcript->backend, QuorvelBackend::kCpu);
    }
    // Rows without a message expect the one about a failed start, which contains the path and so
    // cannot be a constant in the table.
    const std::string message = c.message != nullptr
                                    ? c.message
                                    : "GPU engine could not start (Unable to start " + vulkan_.string() +
                                          ": Permission denied.); CPU fallback selected.";
    EXPECT_EQ(profile()->message, message);
    EXPECT_EQ(scratch_files(), std::vector<std::string>());
  }
}

TEST_F(TranscriptionTest, QuittingKillsARunningTranscription) {
  cpu_program("exec /bin/sleep 30");
  app_.limits.transcription = std::chrono::seconds(20);  // a safety net only
  CancellationSource quitting;
  // The call below blocks, so another thread has to cancel it. The 200 ms give the program time to
  // start, so that a running process is killed and not one that is about to start.
  std::thread quit([&quitting] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    quitting.cancel();
  });
  Result<QuorvelTranscript> transcript = transcribe_quorvel(app_, request_, quitting.token());
  // The join comes before the assertions because a failing ASSERT leaves the function, and
  // destroying a thread that was not joined ends the whole test program. It also keeps quitting
  // alive while the thread uses it.
  quit.join();
  ASSERT_FALSE(transcript);
  // The kind tells quitting apart from the time limit, which also kills the program but answers
  // kOther.
  EXPECT_EQ(transcript.error_kind(), ErrorKind::kCancelled);
  EXPECT_EQ(scratch_files(), std::vector<std::string>());
}

TEST_F(TranscriptionTest, TheCommandReadsItsArguments) {
  cpu_program(writes("through the table"));
  CommandTable table;
  add_quorvel_commands(table, app_);
  sevanto::testing::CommandHarness harness(table);
  // The model id is null, which the command takes as no model named, so the installed one is
  // resolved.
  json args = {{"audioBase64", request_.audio_base64},
               {"modelId", nullptr},
               {"language", "en"},
               {"promptTerms", json::array()},
               {"mode", "dictation"},
               {"source", "microphone"},
               {"profile", "fast"}};
  Result<json> answer = harness.invoke("transcribe_quorvel", args);
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ((*answer)["text"], "through the table");
  EXPECT_EQ((*answer)["backendLabel"], "CPU optimized");
  // Starts from the full arguments and swaps the audio for an id, showing that either of the two
  // is enough.
  json by_id = args;
  by_id.erase("audioBase64");
  by_id["recordingId"] = recordings_.keep("RIFF");
  Result<json> named = harness.invoke("transcribe_quorvel", by_id);
  ASSERT_TRUE(named) << named.error();
  EXPECT_EQ((*named)["text"], "through the table");
  // With neither the audio nor an id, the call is refused and the error names audioBase64.
  by_id.erase("recordingId");
  Result<json> neither = harness.invoke("transcribe_quorvel", by_id);
  ASSERT_FALSE(neither);
  EXPECT_EQ(neither.error_kind(), ErrorKind::kInvalidArgument);
  EXPECT_NE(neither.error().find("audioBase64"), std::string::npos) << neither.error();
  // The audio is still present in args, so the refusal comes from the missing source alone.
  args.erase("source");
  EXPECT_EQ(harness.invoke("transcribe_quorvel", args).error_kind(), ErrorKind::kInvalidArgument);
  // Four calls were made, but the two refused ones did not start the program.
  EXPECT_EQ(program_runs(cpu_).size(), 2u);
}

}  // namespace
}  // namespace sevanto::quorvel
