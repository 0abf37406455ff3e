/*
 * Turns settings into the argument lists for the command-line speech program. The first three
 * functions reduce free text to values a TranscriptionCommand can carry: a profile, a language
 * code and an optional prompt. transcription_arguments lays those out and copies the language code
 * and prompt unchecked, so unknown codes must be mapped beforehand. Both list builders pass the
 * program through program_argument, and each flag and each value is an element of its own.
 */
#include "quorvel/whisper_arguments.h"

#include <glib.h>

#include <array>
#include <set>

#include "paths/text.h"

namespace sevanto::quorvel {
namespace {

constexpr std::size_t kPromptCharacterLimit = 300;
constexpr std::size_t kPromptTermLimit = 30;

// Unicode scalar values in valid UTF-8 text: every byte that does not
// continue a sequence.
std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  // Continuation bytes have the top bits 10: "é" is C3 A9, where C3 & C0 is C0 and counts, while
  // A9 & C0 is 80 and does not, giving 1.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

std::string lower_case(std::string_view text) {
  // The view need not end in a zero byte, so its length is passed; the returned copy is ours to
  // free.
  gchar* lowered = g_utf8_strdown(text.data(), static_cast<gssize>(text.size()));
  std::string result(lowered);
  g_free(lowered);
  return result;
}

}  // namespace

DecodingProfile decoding_profile_from(std::string_view profile) {
  if (profile == "quality") return DecodingProfile::kQuality;
  if (profile == "balanced") return DecodingProfile::kBalanced;
  return DecodingProfile::kFast;
}

std::string whisper_language(std::string_view language) {
  static constexpr std::array<std::string_view, 11> kPassedOn = {"zh", "ja", "es", "it", "nl",  "pt",
                                                                 "fr", "de", "ko", "vi", "auto"};
  for (std::string_view code : kPassedOn) {
    if (language == code) return std::string(code);
  }
  return "en";
}

std::optional<std::string> build_initial_prompt(std::string_view language, const std::vector<std::string>& terms) {
  if (language == "auto") return std::nullopt;
  const bool cjk = language == "zh" || language == "ja";
  const std::string_view separator = cjk ? "\u3001" : ", ";
  const std::string_view terminator = cjk ? "\u3002" : ".";
  // 1 for either terminator, though "。" takes three bytes: the limit is in characters, not bytes.
  const std::size_t terminator_characters = character_count(terminator);

  std::string prompt;
  std::size_t prompt_characters = 0;
  std::size_t kept = 0;
  std::set<std::string> seen;
  for (const std::string& term : terms) {
    const std::string_view trimmed = paths::trim_white_space(term);
    if (trimmed.empty()) continue;
    if (!seen.insert(lower_case(trimmed)).second) continue;
    const std::string piece = prompt.empty() ? std::string(trimmed) : std::string(separator) + std::string(trimmed);
    const std::size_t piece_characters = character_count(piece);
    // The piece already includes its separator. At 290 characters, a 7-letter term adds 9 and the
    // terminator 1, exactly 300, and fits; 8 letters would end the loop, and shorter terms after
    // it are not tried. A first term over 299 characters leaves no prompt at all.
    if (prompt_characters + piece_characters + terminator_characters > kPromptCharacterLimit) break;
    prompt += piece;
    prompt_characters += piece_characters;
    // Counted after the append, so the thirtieth term is still in the prompt.
    if (++kept == kPromptTermLimit) break;
  }
  if (prompt.empty()) return std::nullopt;
  return prompt + std::string(terminator);
}

std::string program_argument(const std::filesystem::path& program) {
  const std::string& text = program.native();
  return text.find('/') == std::string::npos ? "./" + text : text;
}

std::vector<std::string> transcription_arguments(const TranscriptionCommand& command) {
  std::vector<std::string> argv = {program_argument(command.program),
                                   "-m",
                                   command.model.native(),
                                   "-f",
                                   command.input_wav.native(),
                                   "-l",
                                   command.language_code,
                                   "-otxt",
                                   "-of",
                                   command.output_base.native(),
                                   "-np",
                                   "-nt",
                                   "--temperature",
                                   "0",
                                   "--suppress-nst"};
  if (command.no_gpu) argv.emplace_back("-ng");
  switch (command.profile) {
    case DecodingProfile::kQuality:
      argv.insert(argv.end(), {"-bo", "5", "-bs", "5", "-mc", "224", "-sow", "-ml", "96"});
      break;
    case DecodingProfile::kBalanced:
      argv.insert(argv.end(), {"-bo", "3", "-bs", "3", "-mc", "160", "-sow", "-ml", "80"});
      break;
    case DecodingProfile::kFast:
      // No -mc, -sow or -ml here, so the program's own defaults apply to them.
      argv.insert(argv.end(), {"-bo", "1", "-bs", "1"});
      break;
  }
  // Tests presence, not length: an empty string would still be passed, but build_initial_prompt
  // never returns one.
  if (command.prompt) {
    argv.emplace_back("--prompt");
    argv.push_back(*command.prompt);
    if (command.profile == DecodingProfile::kQuality) argv.emplace_back("--carry-initial-prompt");
  }
  return argv;
}

std::vector<std::string> benchmark_arguments(const std::filesystem::path& program, const std::filesystem::path& model,
                                             const std::filesystem::path& clip,
                                             const std::filesystem::path& output_base, bool no_gpu) {
  std::vector<std::string> argv = {
      program_argument(program), "-m",         model.native(), "-f", clip.native(), "-l", "en", "-otxt", "-of",
      output_base.native(),      "--no-prints"};
  if (no_gpu) argv.emplace_back("-ng");
  return argv;
}

}  // namespace sevanto::quorvel
