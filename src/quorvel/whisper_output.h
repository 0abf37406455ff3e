// Reading what the speech program left behind: the clean-up of its text,
// how it ended in words, whether a failed run looks like a graphics failure,
// and the "error:" line it prints when it gave up without failing. Pure
// functions; thread-safe.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "process/process_runner.h"

namespace sevanto::quorvel {

// Lines trimmed of Unicode white space (line feeds split them, a carriage
// return before one is dropped); empty lines and the program's log lines
// (beginning "whisper_") dropped; the rest joined by a line feed when any of
// them begins with "[" (bracketed markers such as "[BLANK_AUDIO]"), else by
// one space. No line left: the empty text.
std::string cleanup_whisper_output(std::string_view text);

// How the program ended, in the system's words: "exit status: {code}", or
// "signal: {number} ({NAME})" ("signal: {number}" for a signal without a
// name), followed by " (core dumped)" when a core file was written.
std::string exit_description(const process::ProcessOutcome& outcome);

// Whether a run that failed on a graphics backend should be retried on the
// processor: never for a success; always when a signal ended it; else when
// one line of standard error and output (letters lower-cased) names a
// graphics library or the GPU ("ggml_metal", "metal", "cuda", "cublas",
// "vulkan", "openvino", "sycl", "rocm", "hipblas", "gpu") together with a
// failure ("error", "fail", "abort", "panic", "out of memory", "oom",
// "unsupported", "could not", "unable"), all as substrings.
bool whisper_failure_looks_gpu_related(const process::ProcessOutcome& outcome);

// The first line of standard error that begins with "error:", without that
// prefix and the blanks after it; none without such a line. The program
// prints one and exits 0 when it refuses its audio, a language or an
// argument.
std::optional<std::string> reported_error_line(std::string_view standard_error);

// `bytes` as UTF-8 text, every invalid sequence replaced by U+FFFD.
std::string lossy_utf8(std::string_view bytes);

}  // namespace sevanto::quorvel
