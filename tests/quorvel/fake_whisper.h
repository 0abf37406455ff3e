// What the tests of transcription and calibration share: stand-in speech
// programs (shell scripts that record every argument list they are given,
// then do what the test wrote), the real whisper-cli the build stages and
// echo models made by the team's model tool, and recordings in the
// recorder's WAV form.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "process/process_runner.h"
#include "support/base64.h"

namespace sevanto::quorvel::testing {

// Writes an executable /bin/sh script at `path`. Before `body` runs, $out
// holds the value given with "-of" and the arguments have been appended to
// "{path}.runs", one per line, each run ending with a line "----". PATH
// may be empty: `body` names outside programs by absolute path.
inline void write_program(const std::filesystem::path& path, const std::string& body) {
  std::filesystem::create_directories(path.parent_path());
  {
    std::ofstream script(path, std::ios::binary | std::ios::trunc);
    script << "#!/bin/sh\n"
              "out=; prev=\n"
              "for arg in \"$@\"; do if [ \"$prev\" = \"-of\" ]; then out=$arg; fi; prev=$arg; done\n"
              "{ for arg in \"$@\"; do printf '%s\\n' \"$arg\"; done; echo ----; } >> \"$0.runs\"\n"
           << body << "\n";
  }
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// The argument lists the program at `path` was run with, in order.
inline std::vector<std::vector<std::string>> program_runs(const std::filesystem::path& path) {
  std::vector<std::vector<std::string>> runs(1);
  std::ifstream in(path.string() + ".runs");
  for (std::string line; std::getline(in, line);) {
    if (line == "----") {
      runs.emplace_back();
    } else {
      runs.back().push_back(line);
    }
  }
  runs.pop_back();
  return runs;
}

// The whisper-cli the build stages into share/sevanto/quorvel.
inline std::filesystem::path real_whisper_cli() { return SEVANTO_TEST_WHISPER_CLI; }

// The calibration clip of the sources.
inline std::filesystem::path benchmark_clip() { return SEVANTO_TEST_BENCHMARK_CLIP; }

// A ggml model whose decoder says `text` whatever it hears, made by the
// team's tool beside the repository; none when the tool is not there.
// `dims`: "tiny" (77 MB, clean text) or "small" (7.5 MB; the text may repeat).
inline std::optional<std::filesystem::path> echo_model(const std::filesystem::path& path, const std::string& text,
                                                       const std::string& dims = "tiny") {
  if (!std::filesystem::exists(SEVANTO_TEST_ECHO_MODEL_TOOL)) return std::nullopt;
  std::filesystem::create_directories(path.parent_path());
  Result<process::ProcessOutcome> made = process::new_process_runner()->run(
      {SEVANTO_TEST_PYTHON, SEVANTO_TEST_ECHO_MODEL_TOOL, path.string(), "--dims", dims, "--text", text}, {});
  if (!made || !made->succeeded()) return std::nullopt;
  return path;
}

inline std::string base64(const std::string& bytes) { return sevanto::testing::encode_base64(bytes); }

// A recording as the recorder answers it: 16 kHz mono 16-bit PCM with the
// 44-byte header, `samples` of a quiet saw tooth, base64.
inline std::string recording_base64(std::uint32_t samples = 16000) {
  std::string wav;
  const auto put32 = [&wav](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wav += static_cast<char>(v >> (8 * i));
  };
  const auto put16 = [&wav](std::uint16_t v) {
    wav += static_cast<char>(v);
    wav += static_cast<char>(v >> 8);
  };
  wav += "RIFF";
  put32(36 + 2 * samples);
  wav += "WAVEfmt ";
  put32(16);
  put16(1);
  put16(1);
  put32(16000);
  put32(32000);
  put16(2);
  put16(16);
  wav += "data";
  put32(2 * samples);
  for (std::uint32_t i = 0; i < samples; ++i) put16(static_cast<std::uint16_t>((i % 100) * 40));
  return base64(wav);
}

}  // namespace sevanto::quorvel::testing
