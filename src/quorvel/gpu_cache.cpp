/*
 * Stores the list of probed graphics adapters in a small JSON file, tied to a key made of
 * application version and system build. read loads and parses the file and yields a result only
 * for a matching key and a non-empty list; write formats the list with the time and replaces the
 * file atomically. Problems with the file come back as an absent result, not as an error.
 */
#include "quorvel/gpu_cache.h"

#include "paths/data_folder.h"
#include "paths/small_files.h"
#include "quorvel/strict_json.h"

namespace sevanto::quorvel::gpu_cache {
namespace {

using json = nlohmann::ordered_json;

std::optional<std::vector<quorvel::GpuInfo>> gpus_from_json(const json& value) {
  if (!value.is_array()) return std::nullopt;
  std::vector<quorvel::GpuInfo> gpus;
  for (const json& item : value) {
    std::optional<quorvel::GpuInfo> gpu = quorvel::gpu_info_from_json(item);
    // One unreadable entry rejects the whole list, so a partial set of adapters is never returned.
    if (!gpu) return std::nullopt;
    gpus.push_back(std::move(*gpu));
  }
  return gpus;
}

std::uint64_t unix_seconds(std::chrono::system_clock::time_point now) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  // A clock set before 1970 is stored as 0, since the field is unsigned.
  return seconds > 0 ? static_cast<std::uint64_t>(seconds) : 0;
}

}  // namespace

std::optional<std::filesystem::path> cache_path() {
  Result<std::filesystem::path> folder = paths::sevanto_data_dir();
  if (!folder) return std::nullopt;
  return *folder / kCacheFileName;
}

std::string current_key(std::string_view app_version, std::string_view system_build) {
  // Version "1.4.0" and build "22631" give "1.4.0|22631"; a change in either makes read ignore the
  // stored list.
  return std::string(app_version) + "|" + std::string(system_build);
}

std::optional<CacheFile> parse_cache_file(std::string_view text) {
  std::optional<json> parsed = quorvel::parse_strict_json(text);
  if (!parsed) return std::nullopt;
  // These point into parsed, which must outlive them; null means the member is absent.
  const json* key = nullptr;
  const json* gpus = nullptr;
  const json* probed_at = nullptr;
  if (parsed->is_object()) {
    if (auto found = parsed->find("key"); found != parsed->end()) key = &*found;
    if (auto found = parsed->find("gpus"); found != parsed->end()) gpus = &*found;
    if (auto found = parsed->find("probed_at"); found != parsed->end()) probed_at = &*found;
  } else if (parsed->is_array() && parsed->size() == 3) {
    // An array of exactly three is accepted too, its members taken by position.
    key = &(*parsed)[0];
    gpus = &(*parsed)[1];
    probed_at = &(*parsed)[2];
  }
  if (key == nullptr || !key->is_string() || gpus == nullptr) return std::nullopt;
  CacheFile file;
  file.key = key->get<std::string>();
  std::optional<std::vector<quorvel::GpuInfo>> list = gpus_from_json(*gpus);
  if (!list) return std::nullopt;
  file.gpus = std::move(*list);
  // The time may be missing, which leaves the field's default, but a value that is present must
  // convert or the file is rejected.
  if (probed_at != nullptr) {
    std::optional<std::uint64_t> seconds = quorvel::json_unsigned(*probed_at);
    if (!seconds) return std::nullopt;
    file.probed_at = *seconds;
  }
  return file;
}

std::string format_cache_file(const CacheFile& file) {
  json gpus = json::array();
  for (const quorvel::GpuInfo& gpu : file.gpus) gpus.push_back(quorvel::to_json(gpu));
  const json value = {{"key", file.key}, {"gpus", std::move(gpus)}, {"probed_at", file.probed_at}};
  // Writes compact text; the replace handler substitutes invalid UTF-8 in names, where the default
  // handler would throw.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<StoredProbe> read(const std::filesystem::path& path, std::string_view key) {
  Result<std::string> content = paths::read_whole_file(path);
  if (!content) return std::nullopt;
  std::optional<CacheFile> file = parse_cache_file(*content);
  if (!file || file->key != key || file->gpus.empty()) return std::nullopt;
  return StoredProbe{std::move(file->gpus), file->probed_at};
}

void write(const std::filesystem::path& path, std::string_view key, const std::vector<quorvel::GpuInfo>& gpus,
           std::chrono::system_clock::time_point now) {
  // An empty list is not stored, and a file already there stays as it is; read would ignore an
  // empty list anyway.
  if (gpus.empty()) return;
  const CacheFile file{std::string(key), gpus, unix_seconds(now)};
  // A failed write only costs the next launch a probe.
  [[maybe_unused]] Result<void> written = paths::write_file_atomically(path, format_cache_file(file));
}

}  // namespace sevanto::quorvel::gpu_cache
