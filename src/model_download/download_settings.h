// Where model files are downloaded from and how patient a download is.
// Release builds use the build-time configuration only; test builds
// (SEVANTO_TEST_HOOKS) let environment variables point them at loopback
// servers with short limits.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "model_download/download_attempt.h"

namespace sevanto::quorvel {
class ModelCatalogue;
}

namespace sevanto::model_download {

struct DownloadSettings {
  std::string mirror_base_url;    // "/models/ggml-{id}.bin" is added
  std::string upstream_base_url;  // "/resolve/main/ggml-{id}.bin" is added
  TransferTiming timing;
  std::chrono::milliseconds retry_delay{2000};
  PartialWriterOptions writing;
};

// The download server and the model host of the build-time configuration.
DownloadSettings configured_download_settings();

// What the application uses: configured_download_settings(). In test builds
// only, each of these environment variables, when set and not empty,
// replaces its part, and either address allows plain http to loopback:
// SEVANTO_TEST_MODEL_MIRROR_URL, SEVANTO_TEST_MODEL_UPSTREAM_URL (base URLs),
// SEVANTO_TEST_DOWNLOAD_STALL_MS, SEVANTO_TEST_DOWNLOAD_RETRY_MS.
DownloadSettings download_settings();

// Test builds only: the catalogue in the JSON file named by
// SEVANTO_TEST_MODEL_CATALOGUE (an array of {id, label, sizeLabel,
// sizeBytes, sha256, exactSizeBytes}), so end-to-end tests can download
// files of their own. None in release builds, without the variable, or when
// the file is not such an array.
std::optional<quorvel::ModelCatalogue> test_model_catalogue();

}  // namespace sevanto::model_download
