// On-device transcription of one recording: the recording (a base64 WAV, or
// the WAV bytes of one the recorder keeps) is written to a scratch file, the
// speech program runs on it with a model file, and its text is read back and
// cleaned up. A program that fails on the graphics adapter is replaced by the
// processor program once, and the backend profile then says "cpu" for every
// later run.
//
// Thread-safe in the sense that two transcriptions (or a transcription and
// a calibration) may run at once: their scratch files differ, and backend
// profile writes are last-writer-wins. Blocks the calling thread while the
// program runs.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "core/cancellation.h"
#include "quorvel/backend.h"

namespace sevanto::quorvel {

struct QuorvelApp;

struct TranscriptionRequest {
  std::string audio_base64;             // the recording: a WAV file in standard base64
  std::optional<std::string> model_id;  // none or blank: the model a request without one uses
  std::string language;                 // "auto" or a language code
  std::vector<std::string> prompt_terms;
  std::string profile;  // "quality", "balanced", anything else is fast
  // A recording the recorder keeps, in place of audio_base64 (which it wins over).
  std::optional<std::string> recording_id;
};

struct QuorvelTranscript {
  std::string text;               // cleaned up; may be empty
  std::uint64_t duration_ms = 0;  // from just before the first run to the end of the clean-up
  std::string binary_path;        // the program that produced the text, as text
  std::string model_path;
  QuorvelBackend backend = QuorvelBackend::kCpu;  // the backend that produced the text
};

// {text, durationMs, binaryPath, modelPath, backend, backendLabel}.
nlohmann::ordered_json to_json(const QuorvelTranscript& transcript);

// Transcribes the request. The program is the stored profile's backend's
// (else the processor's); the model is the named one (trimmed; it must be in
// the catalogue and have a valid file) or, without a name,
// resolve_model_path's. The scratch files "work/input-{ns}.wav" and
// "work/output-{ns}.txt" of the first engine data root are removed on every
// way out once the input is written. The run is killed when `cancellation`
// is cancelled (Sevanto quits) or at app.limits.transcription.
//
// Fails with, in the order of the work:
// "Local engine runtime is missing. Install the latest Sevanto build.";
// "Quorvel local model is missing. Download or import a model in Settings ->
// Local Engine.", "Unsupported Quorvel model: {id}", "Model {id} is not
// installed yet."; "Unable to resolve Quorvel data directory." or the work
// folder's error text; "Recording {id} is no longer available." (kNotFound)
// or "Invalid audio payload: {decoder's text}"; the input
// file's write error; "Failed to run local engine: {error}" (the program
// could not be started, or it exited 0 without a text file after printing
// an "error:" line, whose text follows); "CPU fallback engine is missing.";
// "Failed to run local engine CPU fallback: {error}"; "Quorvel
// transcription failed ({how it ended}). Check that the selected local
// model can run on this device, or switch to a smaller tier."; and the
// runner's kCancelled text when cancelled.
Result<QuorvelTranscript> transcribe_quorvel(QuorvelApp& app, const TranscriptionRequest& request,
                                             const CancellationToken& cancellation);

}  // namespace sevanto::quorvel
