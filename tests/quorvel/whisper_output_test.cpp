/*
 * Checks how the result of a whisper run is interpreted: cleaning its text, describing how it
 * ended, judging whether a failure came from the graphics side, and finding the error it reported.
 * Two small builders make process outcomes by hand, one for a normal exit and one for a signal, so
 * no process has to be started.
 */
#include "quorvel/whisper_output.h"

#include <gtest/gtest.h>

#include <csignal>

namespace sevanto::quorvel {
namespace {

process::ProcessOutcome exited(int status, std::string output = "", std::string error = "") {
  process::ProcessOutcome outcome;
  outcome.exit_status = status;
  outcome.standard_output = std::move(output);
  outcome.standard_error = std::move(error);
  return outcome;
}

// Sets no exit status and no output, so whatever a test concludes from this outcome rests on the
// signal and the flags alone.
process::ProcessOutcome killed(int signal, bool core_dumped = false) {
  process::ProcessOutcome outcome;
  outcome.signal = signal;
  outcome.core_dumped = core_dumped;
  return outcome;
}

TEST(WhisperOutputTest, CleanupDropsLogLinesAndJoinsTheRest) {
  // Lines starting with whisper_ and blank lines vanish, and the rest are trimmed and joined with
  // one space. The [BLANK_AUDIO] line keeps its line break, while a bracket later in a line, as in
  // "text [laughs]", does not.
  const std::pair<std::string, std::string> cases[] = {
      {"whisper_init_from_file: loading\n  Hello world  \n", "Hello world"},
      {"[BLANK_AUDIO]\nHi\n", "[BLANK_AUDIO]\nHi"},
      {" first line\r\n\r\n second line \n", "first line second line"},
      {"\u3000全角\u3000\n", "全角"},
      {"whisper_only\n\n \n", ""},
      {"", ""},
      {"text [laughs]\nmore", "text [laughs] more"},
  };
  for (const auto& [raw, cleaned] : cases) EXPECT_EQ(cleanup_whisper_output(raw), cleaned) << raw;
}

TEST(WhisperOutputTest, DescribesHowTheProgramEnded) {
  EXPECT_EQ(exit_description(exited(3)), "exit status: 3");
  EXPECT_EQ(exit_description(killed(SIGKILL)), "signal: 9 (SIGKILL)");
  EXPECT_EQ(exit_description(killed(SIGABRT, true)), "signal: 6 (SIGABRT) (core dumped)");
  // Real-time signals get no name in the text, and SIGRTMIN may be known only at run time, so the
  // expected number is computed.
  EXPECT_EQ(exit_description(killed(SIGRTMIN + 2)), "signal: " + std::to_string(SIGRTMIN + 2));
}

TEST(WhisperOutputTest, AGraphicsFailureNamesTheGraphicsAndTheFailureOnOneLine) {
  struct Case {
    const char* name;
    process::ProcessOutcome outcome;
    bool graphics;
  };
  process::ProcessOutcome timed_out = killed(SIGKILL);
  timed_out.timed_out = true;
  // Exit status 0 is never a graphics failure and death by a signal always is here, even at the
  // time limit. Any other exit needs a graphics word and a failure word on the same line, in any
  // case. "the gpu room" qualifies because "room" contains "oom".
  const Case cases[] = {
      {"success", exited(0, "", "ggml_vulkan: error"), false},
      {"any signal", killed(SIGSEGV), true},
      {"killed at its time limit", timed_out, true},
      {"vulkan and error on one line", exited(1, "", "ggml_vulkan: ERROR device lost\n"), true},
      {"on standard output", exited(1, "Metal: failed to allocate", ""), true},
      {"out of memory", exited(2, "", "CUDA out of memory"), true},
      {"substrings count", exited(1, "", "the gpu room"), true},
      {"lines end at CRLF too", exited(1, "", "vulkan\r\nerror\r\n"), false},
      {"on separate lines", exited(1, "", "vulkan device found\nerror: bad model\n"), false},
      {"no graphics word", exited(1, "", "error: failed to read audio\n"), false},
      {"no failure word", exited(1, "", "using vulkan backend\n"), false},
      {"the two streams are separate lines", exited(1, "vulkan", "error"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(whisper_failure_looks_gpu_related(c.outcome), c.graphics) << c.name;
}

TEST(WhisperOutputTest, FindsTheFirstErrorLine) {
  // The prefix must open the line and is cut from the result. The first line mentions a failure
  // but lacks the prefix, so it is passed over, and the later "error: again" is ignored.
  EXPECT_EQ(reported_error_line("read_audio_data: failed\nerror: failed to read audio file 'x.wav'\nerror: again\n"),
            "failed to read audio file 'x.wav'");
  EXPECT_EQ(reported_error_line("whisper: error: not at the start\n"), std::nullopt);
  EXPECT_EQ(reported_error_line(""), std::nullopt);
}

TEST(WhisperOutputTest, InvalidUtf8BecomesReplacementCharacters) {
  // The literals are split because a hex escape takes in every hex digit that follows: without the
  // break, b would become part of \xFF.
  EXPECT_EQ(lossy_utf8("a\xFF"
                       "b"),
            "a\uFFFD"
            "b");
  EXPECT_EQ(lossy_utf8("ok é"), "ok é");
}

}  // namespace
}  // namespace sevanto::quorvel
