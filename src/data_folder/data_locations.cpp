/*
 * Collects five paths from their resolvers, derives the web view's folder from the cache folder,
 * and converts the set to JSON under the page's key names. The first failure ends the collection,
 * so a caller gets a complete set or none.
 */
#include "data_folder/data_locations.h"

#include <filesystem>

#include "paths/data_folder.h"
#include "paths/text.h"
#include "quorvel/cache_dir.h"
#include "quorvel/engine_roots.h"
#include "storage/database_path.h"

namespace sevanto::data_folder {

Result<DataLocations> data_locations() {
  // The order of these calls decides which error is reported: if both the cache folder and the
  // history path fail, the cache folder's error is answered.
  Result<std::filesystem::path> cache = quorvel::cache_dir();
  if (!cache) return cache.failure();
  Result<std::filesystem::path> data = paths::sevanto_data_dir();
  if (!data) return data.failure();
  Result<std::filesystem::path> history = storage::database_path();
  if (!history) return history.failure();
  Result<std::filesystem::path> models = quorvel::quorvel_models_dir();
  if (!models) return models.failure();
  Result<std::filesystem::path> work = quorvel::quorvel_work_dir();
  if (!work) return work.failure();
  return DataLocations{
      .data_dir = paths::path_to_text(*data),
      .history_db = paths::path_to_text(*history),
      .models_root = paths::path_to_text(*models),
      .work_dir = paths::path_to_text(*work),
      .cache_dir = paths::path_to_text(*cache),
      .web_view_dir = paths::path_to_text(*cache / "webview"),
  };
}

nlohmann::ordered_json to_json(const DataLocations& locations) {
  // A braced list of pairs that each start with a text becomes a JSON object, and ordered_json
  // keeps the keys as written here instead of sorting them.
  return {
      {"dataDir", locations.data_dir},       {"historyDb", locations.history_db},
      {"modelsRoot", locations.models_root}, {"workDir", locations.work_dir},
      {"cacheDir", locations.cache_dir},     {"webViewDir", locations.web_view_dir},
  };
}

}  // namespace sevanto::data_folder
