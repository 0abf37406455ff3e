// The scratch files of one transcription or calibration in the engine's
// work folder (the first engine data root's "work"): their names and their
// removal on every way out. Thread-safe; names differ between runs because
// each run takes its own nanosecond time.
#pragma once

#include <filesystem>
#include <string>

#include "base/result.h"

namespace sevanto::quorvel {

// quorvel_work_dir(), created with its missing parents (mode 0777 less the
// umask). Fails with "Unable to resolve Quorvel data directory." without
// engine data roots, or "Unable to create the folder {path}: {system's
// text}.".
Result<std::filesystem::path> prepare_work_dir();

// The current UTC time in nanoseconds since the Unix epoch, as decimal
// digits: the part every file name of one run shares.
std::string run_stamp();

// Removes a file, ignoring every failure (a file never written is simply
// not there).
void remove_quietly(const std::filesystem::path& path);

// The input WAV and the output text of one transcription. From the moment
// the input is written until the transcription answers, whatever the
// answer: destroying it removes the input, then the output text.
class TranscriptionArtifacts {
 public:
  TranscriptionArtifacts(std::filesystem::path input_wav, std::filesystem::path output_text)
      : input_wav_(std::move(input_wav)), output_text_(std::move(output_text)) {}
  ~TranscriptionArtifacts() {
    remove_quietly(input_wav_);
    remove_quietly(output_text_);
  }
  TranscriptionArtifacts(const TranscriptionArtifacts&) = delete;
  TranscriptionArtifacts& operator=(const TranscriptionArtifacts&) = delete;

 private:
  std::filesystem::path input_wav_;
  std::filesystem::path output_text_;
};

}  // namespace sevanto::quorvel
