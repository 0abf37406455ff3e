/*
 * Interprets a finished run of the speech program from its text, its way of ending and its error
 * stream. The text scans share split_lines, whose views point into the caller's buffer and must
 * not outlive it. ascii_lower and lossy_utf8 return new strings, so such a result needs a name
 * before it is split.
 */
#include "quorvel/whisper_output.h"

#include <glib.h>
#include <string.h>

#include <algorithm>
#include <array>
#include <vector>

#include "paths/text.h"

namespace sevanto::quorvel {
namespace {

// Split at line feeds; a carriage return that ends a line goes with the feed.
std::vector<std::string_view> split_lines(std::string_view text) {
  // Never empty on return: empty text gives one empty line, and "a\n" gives "a" and an empty line.
  std::vector<std::string_view> lines;
  for (;;) {
    const std::size_t feed = text.find('\n');
    std::string_view line = text.substr(0, feed);
    if (feed != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (feed == std::string_view::npos) return lines;
    text.remove_prefix(feed + 1);
  }
}

std::string ascii_lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

bool contains_any(std::string_view line, const auto& words) {
  return std::any_of(words.begin(), words.end(),
                     [line](std::string_view word) { return line.find(word) != std::string_view::npos; });
}

}  // namespace

std::string lossy_utf8(std::string_view bytes) {
  gchar* valid = g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size()));
  std::string text(valid);
  g_free(valid);
  return text;
}

std::string cleanup_whisper_output(std::string_view text) {
  std::vector<std::string_view> kept;
  bool bracketed = false;
  for (std::string_view line : split_lines(text)) {
    line = paths::trim_white_space(line);
    if (line.empty() || line.starts_with("whisper_")) continue;
    bracketed = bracketed || line.starts_with('[');
    kept.push_back(line);
  }
  // The separator is known only once all lines are read, hence a second pass: "hello" and
  // "[BLANK_AUDIO]" are joined by a line feed though the bracket comes last.
  std::string joined;
  for (std::string_view line : kept) {
    if (!joined.empty()) joined += bracketed ? '\n' : ' ';
    joined += line;
  }
  return joined;
}

std::string exit_description(const process::ProcessOutcome& outcome) {
  if (!outcome.signal) return "exit status: " + std::to_string(outcome.exit_status.value_or(-1));
  std::string text = "signal: " + std::to_string(*outcome.signal);
  // The name comes without its prefix: 11 gives "SEGV", hence "signal: 11 (SIGSEGV)"; null means
  // the number has no name.
  if (const char* name = ::sigabbrev_np(*outcome.signal); name != nullptr) text += " (SIG" + std::string(name) + ")";
  if (outcome.core_dumped) text += " (core dumped)";
  return text;
}

bool whisper_failure_looks_gpu_related(const process::ProcessOutcome& outcome) {
  static constexpr std::array<std::string_view, 10> kGraphicsWords = {
      "ggml_metal", "metal", "cuda", "cublas", "vulkan", "openvino", "sycl", "rocm", "hipblas", "gpu"};
  static constexpr std::array<std::string_view, 9> kFailureWords = {
      "error", "fail", "abort", "panic", "out of memory", "oom", "unsupported", "could not", "unable"};
  if (outcome.succeeded()) return false;
  if (outcome.signal) return true;
  // The line feed keeps the last line of one stream from merging with the first of the other,
  // which could pair a graphics word with an unrelated failure word.
  const std::string text = ascii_lower(lossy_utf8(outcome.standard_error) + "\n" + lossy_utf8(outcome.standard_output));
  for (std::string_view line : split_lines(text)) {
    if (contains_any(line, kGraphicsWords) && contains_any(line, kFailureWords)) return true;
  }
  return false;
}

std::optional<std::string> reported_error_line(std::string_view standard_error) {
  for (std::string_view line : split_lines(standard_error)) {
    if (!line.starts_with("error:")) continue;
    // 6 is the length of "error:"; a line with nothing after it yields an empty text, not nullopt.
    line.remove_prefix(6);
    while (line.starts_with(' ')) line.remove_prefix(1);
    return lossy_utf8(line);
  }
  return std::nullopt;
}

}  // namespace sevanto::quorvel
