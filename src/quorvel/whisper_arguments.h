// What the speech program (whisper.cpp's command-line program) is told: the
// decoding profile, the language code, the initial prompt built from the
// user's dictionary terms, and the complete argument lists of a
// transcription and of a calibration attempt. Pure functions; thread-safe.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sevanto::quorvel {

enum class DecodingProfile { kFast, kBalanced, kQuality };

// kQuality for exactly "quality", kBalanced for exactly "balanced", kFast for
// everything else (letter case matters, nothing is trimmed).
DecodingProfile decoding_profile_from(std::string_view profile);

// The code passed with "-l": "zh", "ja", "es", "it", "nl", "pt", "fr", "de",
// "ko", "vi" and "auto" as they are; everything else (also "en-US", "DE")
// gives "en".
std::string whisper_language(std::string_view language);

// The "--prompt" text: none for the language "auto" or when no term is
// left. Terms are trimmed of Unicode white space; empty ones and repeats
// (compared by their Unicode lower-case form, the first form met wins) are
// skipped; the kept ones are joined by ", " and end with "." ("、" and "。"
// for "zh" and "ja"). The first term that would make the prompt longer than
// 300 characters (Unicode scalar values, terminator included) ends it, as
// does the 30th term kept.
std::optional<std::string> build_initial_prompt(std::string_view language, const std::vector<std::string>& terms);

struct TranscriptionCommand {
  std::filesystem::path program;
  std::filesystem::path model;
  std::filesystem::path input_wav;
  std::filesystem::path output_base;  // the program adds ".txt"
  std::string language_code;          // whisper_language's answer
  DecodingProfile profile = DecodingProfile::kFast;
  std::optional<std::string> prompt;
  bool no_gpu = true;  // "-ng": keep the program off the graphics adapter
};

// program, "-m" model, "-f" input, "-l" code, "-otxt", "-of" base, "-np",
// "-nt", "--temperature" "0", "--suppress-nst", then "-ng" when no_gpu, then
// the profile's search arguments (quality: "-bo" "5" "-bs" "5" "-mc" "224"
// "-sow" "-ml" "96"; balanced: "-bo" "3" "-bs" "3" "-mc" "160" "-sow" "-ml"
// "80"; fast: "-bo" "1" "-bs" "1"), then "--prompt" and the prompt when
// there is one, followed for quality by "--carry-initial-prompt".
std::vector<std::string> transcription_arguments(const TranscriptionCommand& command);

// A calibration attempt with the program's default decoding: program, "-m"
// model, "-f" clip, "-l" "en", "-otxt", "-of" base, "--no-prints", and "-ng"
// when no_gpu.
std::vector<std::string> benchmark_arguments(const std::filesystem::path& program, const std::filesystem::path& model,
                                             const std::filesystem::path& clip,
                                             const std::filesystem::path& output_base, bool no_gpu);

// How a path is passed as argv[0]: a bare name ("whisper-cli" in the working
// folder) gets "./", so that it is not looked up on PATH instead.
std::string program_argument(const std::filesystem::path& program);

}  // namespace sevanto::quorvel
