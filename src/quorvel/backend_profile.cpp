/*
 * Keeps the result of a backend benchmark in a JSON cache file and chooses the engine program from
 * it. Writing stores the current hardware fingerprint with the result, and reading discards a
 * profile whose fingerprint no longer matches. A file that is missing, malformed or out of date
 * counts as no profile, and the choice then falls to the CPU backend. Writing, by contrast,
 * reports its failures to the caller.
 */
#include "quorvel/backend_profile.h"

#include "paths/small_files.h"
#include "quorvel/cache_dir.h"
#include "quorvel/engine_time.h"
#include "quorvel/float32_text.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/strict_json.h"

namespace sevanto::quorvel {
namespace {

using json = nlohmann::ordered_json;

// The pointer refers into `object`, so it must not be used after that object is changed or
// destroyed.
const json* member(const json& object, const char* key) {
  auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

std::optional<std::string> required_text(const json& object, const char* key) {
  const json* value = member(object, key);
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

// Absent or null: none; a number: that number as a float; else a failure.
bool read_rtf(const json& object, const char* key, std::optional<float>& out) {
  // `out` is written only for a number; the result tells a harmless absence (true) from a value of
  // the wrong type (false), which rejects the whole profile.
  const json* value = member(object, key);
  if (value == nullptr || value->is_null()) return true;
  if (!value->is_number()) return false;
  out = value->get<float>();
  return true;
}

std::string float_text(std::optional<float> value) { return value ? float32_text(*value) : "null"; }

}  // namespace

std::optional<BackendBenchmarkCache> parse_backend_profile(std::string_view text) {
  std::optional<json> parsed = parse_strict_json(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  BackendBenchmarkCache profile;
  // A file without the key counts as version 1, while write_backend_cache stamps 2. The number is
  // kept but selects no different parsing.
  profile.schema_version = 1;
  if (const json* version = member(*parsed, "schemaVersion")) {
    std::optional<std::uint64_t> number = json_unsigned(*version);
    // Checked before the narrowing cast, which would turn 4294967296 into 0.
    if (!number || *number > UINT32_MAX) return std::nullopt;
    profile.schema_version = static_cast<std::uint32_t>(*number);
  }
  std::optional<std::string> fingerprint = required_text(*parsed, "fingerprint");
  std::optional<std::string> backend_name = required_text(*parsed, "backend");
  std::optional<std::string> checked_at = required_text(*parsed, "checkedAt");
  std::optional<std::string> message = required_text(*parsed, "message");
  // Only a missing or non-string field fails here; an empty string passes.
  if (!fingerprint || !backend_name || !checked_at || !message) return std::nullopt;
  std::optional<QuorvelBackend> backend = backend_from_json_name(*backend_name);
  if (!backend) return std::nullopt;
  if (!read_rtf(*parsed, "cpuRtf", profile.cpu_rtf) || !read_rtf(*parsed, "gpuRtf", profile.gpu_rtf)) {
    return std::nullopt;
  }
  profile.fingerprint = std::move(*fingerprint);
  profile.backend = *backend;
  profile.checked_at = std::move(*checked_at);
  profile.message = std::move(*message);
  return profile;
}

std::string format_backend_profile(const BackendBenchmarkCache& profile) {
  // The text is assembled by hand, which fixes the key order and layout and lets float32_text
  // write the numbers. An unset number becomes null, which read_rtf takes back as none. Strings go
  // through json_string for their quoting, so a new text field must do the same.
  return "{\n  \"schemaVersion\": " + std::to_string(profile.schema_version) +
         ",\n  \"fingerprint\": " + json_string(profile.fingerprint) +
         ",\n  \"backend\": " + json_string(backend_json_name(profile.backend)) +
         ",\n  \"checkedAt\": " + json_string(profile.checked_at) + ",\n  \"cpuRtf\": " + float_text(profile.cpu_rtf) +
         ",\n  \"gpuRtf\": " + float_text(profile.gpu_rtf) + ",\n  \"message\": " + json_string(profile.message) +
         "\n}";
}

Result<std::filesystem::path> backend_cache_path() {
  return cache_file(kBackendProfileFileName);
}

std::optional<BackendBenchmarkCache> read_backend_cache(HardwareProbes& hardware) {
  Result<std::filesystem::path> path = backend_cache_path();
  if (!path) return std::nullopt;
  Result<std::string> content = paths::read_whole_file(*path);
  if (!content) return std::nullopt;
  std::optional<BackendBenchmarkCache> profile = parse_backend_profile(*content);
  // The fingerprint is asked for only once a profile has parsed, so a missing or malformed file
  // costs no hardware query.
  if (!profile || profile->fingerprint != hardware.current_fingerprint()) return std::nullopt;
  return profile;
}

Result<void> write_backend_cache(HardwareProbes& hardware, QuorvelBackend backend, std::optional<float> cpu_rtf,
                                 std::optional<float> gpu_rtf, std::string_view message) {
  // Filled by position: the values must follow the member order of BackendBenchmarkCache, and
  // swapping the two neighbouring floats would still compile.
  const BackendBenchmarkCache profile{
      2, hardware.current_fingerprint(), backend, chrono_like_now_iso(), cpu_rtf, gpu_rtf, std::string(message)};
  Result<std::filesystem::path> path = backend_cache_path();
  if (!path) return path.failure();
  return paths::write_file_atomically(*path, format_backend_profile(profile));
}

std::optional<ResolvedRuntime> resolve_profile_runtime(HardwareProbes& hardware,
                                                       const std::optional<std::filesystem::path>& resource_folder) {
  std::optional<BackendBenchmarkCache> profile = read_backend_cache(hardware);
  const QuorvelBackend wanted = profile ? profile->backend : QuorvelBackend::kCpu;
  std::optional<ResolvedRuntime> program = resolve_runtime_for_backend(resource_folder, wanted);
  // If the profile says Vulkan but no program resolves for it, the CPU program is tried next. When
  // CPU was already wanted, the same lookup is not repeated and the answer is none. The cache file
  // stays as it is either way.
  if (!program && wanted != QuorvelBackend::kCpu) {
    program = resolve_runtime_for_backend(resource_folder, QuorvelBackend::kCpu);
  }
  return program;
}

}  // namespace sevanto::quorvel
