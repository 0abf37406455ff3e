// The release manifest "latest.json": what the newest release is and where
// its archive for this platform lies. Pure functions; thread-safe.
//
//   {"version": "0.4.0", "notes": "...", "pub_date": "2026-01-02T03:04:05Z",
//    "platforms": {"linux-x86_64": {"url": "https://...", "signature": "<base64 .minisig>"}}}
//
// `url` and `signature` may instead stand at the top level, beside
// `version`; they then serve every platform.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace sevanto::updater {

// This build's entry in the manifest's `platforms`.
inline constexpr std::string_view kPlatformKey = "linux-x86_64";

struct ReleaseManifest {
  std::string version;
  std::string notes;     // empty when the manifest gives none
  std::string pub_date;  // RFC 3339 as given; empty when absent or not RFC 3339
  std::string archive_url;
  std::string signature;  // base64 of the archive's minisign signature file
};

// Reads a manifest body. Failures (kInvalidArgument) name what is wrong:
// "the manifest is not a JSON object.", "the manifest has no version.",
// "the manifest has no archive for linux-x86_64.".
Result<ReleaseManifest> parse_release_manifest(std::string_view body);

// Whether `text` is an RFC 3339 date-time ("2026-01-02T03:04:05Z",
// "2026-01-02T03:04:05.5+01:00").
bool is_rfc3339_date_time(std::string_view text);

}  // namespace sevanto::updater
