// Where Sevanto keeps data on this machine, as shown under Settings ›
// Privacy. Only reports paths: creates, opens and reads nothing.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "base/result.h"

namespace sevanto::data_folder {

// Paths as text, invalid UTF-8 replaced by U+FFFD; none is empty.
struct DataLocations {
  std::string data_dir;     // the application data folder (follows SEVANTO_DATA_DIR)
  std::string history_db;   // the history database file (never follows it)
  std::string models_root;  // model files of the first engine data root
  std::string work_dir;     // scratch folder of the first engine data root
  std::string cache_dir;    // per-application folder: backend profile, speed tiers
  std::string web_view_dir;  // the web view's storage: <cache_dir>/webview
};

// The six locations from the resolvers their owners use, or the first error
// met, asking in this order: cache folder, data folder, history database,
// models, scratch folder. Thread-safe as long as nothing changes the
// environment meanwhile.
Result<DataLocations> data_locations();

// {"dataDir", "historyDb", "modelsRoot", "workDir", "cacheDir", "webViewDir"}, in this order.
nlohmann::ordered_json to_json(const DataLocations& locations);

}  // namespace sevanto::data_folder
