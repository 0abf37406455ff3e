// Small text helpers for paths and the little files the core keeps: Unicode
// white-space trimming, UTF-8 checks, unsigned decimal numbers, the lossy
// path-to-text conversion used wherever a path crosses to the front end, and
// file URIs. Thread-safe.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto::paths {

// `text` without leading and trailing Unicode white space (the White_Space
// property: ASCII blanks and controls \t..\r, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000). Bytes that are
// not valid UTF-8 count as text.
std::string_view trim_white_space(std::string_view text);

bool is_valid_utf8(std::string_view text);

// An optional "+" and then nothing but decimal digits whose value fits 64
// bits ("+42" is 42); none for anything else ("", "+", "-1", " 7", "1e3").
std::optional<std::uint64_t> parse_unsigned_decimal(std::string_view text);

// The path's bytes as UTF-8 text, every invalid sequence replaced by U+FFFD.
std::string path_to_text(const std::filesystem::path& path);

// A "file://" URI for `path`; a relative path is taken from the working
// folder. Fails with the system's or GLib's error text.
Result<std::string> file_uri(const std::filesystem::path& path);

}  // namespace sevanto::paths
