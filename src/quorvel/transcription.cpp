/*
 * Turns one recording into text by running an outside speech program on scratch files.
 * transcribe_quorvel picks the program, the model and the work folder, writes the audio, and then
 * runs the program through ProgramRuns, which lets a second attempt reuse the same command with
 * the processor program. The text comes from the output file, or from standard output when that
 * file cannot be used, and is then cleaned up. Once the input is written, a TranscriptionArtifacts
 * object takes care of removing the scratch files, so it has to outlive the runs and the reading.
 */
#include "quorvel/transcription.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>

#include "core/recent_recordings.h"
#include "paths/small_files.h"
#include "paths/text.h"
#include "paths/write_all.h"
#include "process/process_runner.h"
#include "quorvel/backend_profile.h"
#include "quorvel/model_catalogue.h"
#include "quorvel/model_files.h"
#include "quorvel/model_selection.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/runtime_lookup.h"
#include "quorvel/strict_base64.h"
#include "quorvel/whisper_arguments.h"
#include "quorvel/whisper_output.h"
#include "quorvel/work_files.h"

namespace sevanto::quorvel {
namespace {

// A transcript far longer than any dictation; a bigger file is read from the
// program's standard output instead, which holds the same text.
constexpr std::size_t kTranscriptFileCap = std::size_t{64} << 20;

Result<std::filesystem::path> transcription_model(const ModelCatalogue& catalogue,
                                                  const std::optional<std::string>& model_id) {
  const std::string id(model_id ? paths::trim_white_space(*model_id) : std::string_view());
  if (id.empty()) {
    std::optional<std::filesystem::path> resolved = resolve_model_path(catalogue);
    if (!resolved) {
      return fail(ErrorKind::kNotFound,
                  "Quorvel local model is missing. Download or import a model in Settings -> Local Engine.");
    }
    return *resolved;
  }
  if (catalogue.model_spec(id) == nullptr) return unsupported_model(id);
  // The first candidate that passes validation wins. A damaged file is passed over, so if no other
  // is valid the model is reported as not installed.
  for (const std::filesystem::path& path : raw_model_paths_for_id(id)) {
    if (validate_model_file(catalogue, id, path)) return path;
  }
  return fail(ErrorKind::kNotFound, "Model " + id + " is not installed yet.");
}

// The recording stays private to the user, like every recording Sevanto keeps.
Result<void> write_input(const std::filesystem::path& path, std::string_view bytes) {
  const std::string what = "Unable to write " + paths::path_to_text(path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return errno_error(what, errno);
  if (Result<void> written = paths::write_all(fd, bytes, what); !written) {
    ::close(fd);
    return written;
  }
  // close can be the first to report a failed write, so its result counts too.
  if (::close(fd) != 0) return errno_error(what, errno);
  return {};
}

// The output text file as UTF-8, or none when it is missing, unreadable or
// not UTF-8.
std::optional<std::string> read_transcript_file(const std::filesystem::path& path) {
  Result<std::string> content = paths::read_whole_file(path, kTranscriptFileCap);
  if (!content || !paths::is_valid_utf8(*content)) return std::nullopt;
  return std::move(*content);
}

// The recording's WAV bytes: the kept recording the request names, as it is
// kept, else its own audio decoded.
Result<std::shared_ptr<const std::string>> request_audio(const QuorvelApp& app, const TranscriptionRequest& request) {
  // A named recording that is gone is an error; there is no falling back to audio_base64, even
  // when the request fills it.
  if (request.recording_id) {
    std::shared_ptr<const std::string> kept =
        app.recordings != nullptr ? app.recordings->find(*request.recording_id) : nullptr;
    if (!kept) return fail(ErrorKind::kNotFound, "Recording " + *request.recording_id + " is no longer available.");
    return kept;
  }
  Result<std::string> decoded = decode_standard_base64(request.audio_base64);
  if (!decoded) return fail(ErrorKind::kInvalidArgument, "Invalid audio payload: " + decoded.error());
  return std::make_shared<const std::string>(std::move(*decoded));
}

bool file_exists(const std::filesystem::path& path) { return ::access(path.c_str(), F_OK) == 0; }

// Keeps the command of one transcription so that a second run differs only in program and no_gpu:
// input, model, prompt and output name stay the same. The time limit applies to each run by
// itself, so with a fallback the whole can take about twice the limit. The runner is held by
// reference and must outlive this object.
class ProgramRuns {
 public:
  ProgramRuns(process::ProcessRunner& runner, TranscriptionCommand command, process::RunOptions options)
      : runner_(runner), command_(std::move(command)), options_(std::move(options)) {}

  Result<process::ProcessOutcome> run(const ResolvedRuntime& program) {
    command_.program = program.path;
    command_.no_gpu = program.no_gpu;
    return runner_.run(transcription_arguments(command_), options_);
  }

 private:
  process::ProcessRunner& runner_;
  TranscriptionCommand command_;
  process::RunOptions options_;
};

// A failed write is ignored: the transcription at hand goes on, and a later one may then try the
// graphics program again.
void select_cpu_backend(QuorvelApp& app, std::string_view message) {
  (void)write_backend_cache(app.hardware, QuorvelBackend::kCpu, std::nullopt, std::nullopt, message);
}

Error fallback_start_error(const Error& error) {
  // A cancellation keeps its kind and text, so that the caller can tell it from a failed start.
  if (error.kind == ErrorKind::kCancelled) return error;
  return fail(ErrorKind::kNotStarted, "Failed to run local engine CPU fallback: " + error.message);
}

}  // namespace

nlohmann::ordered_json to_json(const QuorvelTranscript& transcript) {
  nlohmann::ordered_json value;
  value["text"] = transcript.text;
  value["durationMs"] = transcript.duration_ms;
  value["binaryPath"] = transcript.binary_path;
  value["modelPath"] = transcript.model_path;
  value["backend"] = std::string(backend_json_name(transcript.backend));
  value["backendLabel"] = std::string(backend_label(transcript.backend));
  return value;
}

Result<QuorvelTranscript> transcribe_quorvel(QuorvelApp& app, const TranscriptionRequest& request,
                                             const CancellationToken& cancellation) {
  std::optional<ResolvedRuntime> program = resolve_profile_runtime(app.hardware, app.resource_folder);
  if (!program) {
    return fail(ErrorKind::kNotStarted, "Local engine runtime is missing. Install the latest Sevanto build.");
  }

  Result<std::filesystem::path> model = transcription_model(app.catalogue, request.model_id);
  if (!model) return model.failure();
  Result<std::filesystem::path> work = prepare_work_dir();
  if (!work) return work.failure();

  const std::string stamp = run_stamp();
  const std::filesystem::path input = *work / ("input-" + stamp + ".wav");
  // The program gets the name without its ending, while the text is looked for under the same name
  // with .txt: stamp 17 gives output-17 and output-17.txt.
  const std::filesystem::path output_base = *work / ("output-" + stamp);
  const std::filesystem::path output_text = *work / ("output-" + stamp + ".txt");

  // Fetched before any scratch file exists, so a failure here leaves nothing to remove.
  Result<std::shared_ptr<const std::string>> audio = request_audio(app, request);
  if (!audio) return audio.failure();
  if (Result<void> written = write_input(input, **audio); !written) {
    // The guard below does not exist yet, so a partly written input is removed by hand.
    remove_quietly(input);
    return written.failure();
  }
  const TranscriptionArtifacts artifacts(input, output_text);

  ProgramRuns runs(app.runner,
                   {.program = {},
                    .model = *model,
                    .input_wav = input,
                    .output_base = output_base,
                    .language_code = whisper_language(request.language),
                    .profile = decoding_profile_from(request.profile),
                    .prompt = build_initial_prompt(request.language, request.prompt_terms),
                    .no_gpu = true},
                   {.time_limit = app.limits.transcription, .cancellation = cancellation});
  const auto started = std::chrono::steady_clock::now();

  // Follows the program that ran last, so that the answer names the one that gave the text.
  ResolvedRuntime used = *program;
  Result<process::ProcessOutcome> ran = runs.run(used);
  if (!ran) {
    // Checked first, so that quitting is not taken for a graphics failure and written to the
    // profile.
    if (ran.error_kind() == ErrorKind::kCancelled) return ran.failure();
    const Error first = fail(ErrorKind::kNotStarted, "Failed to run local engine: " + ran.error());
    if (used.backend == QuorvelBackend::kCpu) return first;
    // The profile is switched before the processor program is looked up, so the switch stands even
    // when that program turns out to be missing.
    select_cpu_backend(app, "GPU engine could not start (" + ran.error() + "); CPU fallback selected.");
    std::optional<ResolvedRuntime> cpu = resolve_runtime_for_backend(app.resource_folder, QuorvelBackend::kCpu);
    if (!cpu) return first;
    used = *cpu;
    ran = runs.run(used);
    if (!ran) return fallback_start_error(ran.failure());
  } else if (used.backend != QuorvelBackend::kCpu && !ran->succeeded() && whisper_failure_looks_gpu_related(*ran)) {
    // Text left by the failed run would otherwise be read as the result if the second run wrote no
    // file.
    remove_quietly(output_text);
    select_cpu_backend(app, "GPU engine failed during transcription; CPU fallback selected.");
    std::optional<ResolvedRuntime> cpu = resolve_runtime_for_backend(app.resource_folder, QuorvelBackend::kCpu);
    if (!cpu) return fail(ErrorKind::kNotStarted, "CPU fallback engine is missing.");
    used = *cpu;
    ran = runs.run(used);
    if (!ran) return fallback_start_error(ran.failure());
  }

  const process::ProcessOutcome& outcome = *ran;
  if (!outcome.succeeded()) {
    return fail("Quorvel transcription failed (" + exit_description(outcome) +
                "). Check that the selected local model can run on this device, or switch to a smaller tier.");
  }
  std::optional<std::string> raw = read_transcript_file(output_text);
  if (!raw) {
    // The program gives up on audio it cannot decode (or a language or
    // argument it does not know) by printing "error: ..." and exiting 0
    // without a text file: that is no empty transcript. Without such a line
    // its standard output holds the text (an unwritable output folder).
    if (std::optional<std::string> reported = reported_error_line(outcome.standard_error);
        reported && !file_exists(output_text)) {
      return fail("Failed to run local engine: " + *reported);
    }
    // Also reached when the file exists but is not valid UTF-8, even if an error line was
    // reported.
    raw = lossy_utf8(outcome.standard_output);
  }

  QuorvelTranscript transcript;
  transcript.text = cleanup_whisper_output(*raw);
  // Counts a failed first run as well: 400 ms on the graphics program and 2100 ms on the processor
  // one give at least 2500. The steady clock is not moved by changes of the system time.
  transcript.duration_ms = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
  transcript.binary_path = paths::path_to_text(used.path);
  transcript.model_path = paths::path_to_text(*model);
  transcript.backend = used.backend;
  return transcript;
}

}  // namespace sevanto::quorvel
