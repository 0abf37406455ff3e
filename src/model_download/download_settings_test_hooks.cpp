// Test builds only: download addresses, limits and catalogue from the
// environment, so end-to-end tests reach loopback servers quickly.
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/environment.h"
#include "model_download/download_settings.h"
#include "quorvel/model_catalogue.h"

namespace sevanto::model_download {

// Starts from the configured values, so a variable that is not set leaves its part as it was.
DownloadSettings download_settings() {
  DownloadSettings settings = configured_download_settings();
  if (auto url = environment_text("SEVANTO_TEST_MODEL_MIRROR_URL")) {
    settings.mirror_base_url = *url;
    // One switch serves both sources: replacing either address allows loopback http for the other
    // too.
    settings.timing.allow_loopback_http = true;
  }
  if (auto url = environment_text("SEVANTO_TEST_MODEL_UPSTREAM_URL")) {
    settings.upstream_base_url = *url;
    settings.timing.allow_loopback_http = true;
  }
  // Covers the wait for the response head and the gaps between chunks; the connect limit keeps its
  // default.
  if (auto stall = environment_milliseconds("SEVANTO_TEST_DOWNLOAD_STALL_MS")) settings.timing.stall = *stall;
  if (auto delay = environment_milliseconds("SEVANTO_TEST_DOWNLOAD_RETRY_MS")) settings.retry_delay = *delay;
  return settings;
}

std::optional<quorvel::ModelCatalogue> test_model_catalogue() {
  auto path = environment_text("SEVANTO_TEST_MODEL_CATALOGUE");
  if (!path) return std::nullopt;
  std::ifstream in(*path);
  // With exceptions turned off, a missing file or broken JSON gives a discarded value, which is
  // not an array and so ends in none below.
  const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
  if (!list.is_array()) return std::nullopt;
  std::vector<quorvel::ModelSpec> models;
  // at() throws on a missing key and get() on a wrong type, so one bad entry drops the whole list.
  // An empty array passes and gives an empty catalogue, not none.
  try {
    for (const auto& entry : list) {
      quorvel::ModelSpec model;
      model.id = entry.at("id").get<std::string>();
      model.label = entry.at("label").get<std::string>();
      model.size_label = entry.at("sizeLabel").get<std::string>();
      model.size_bytes = entry.at("sizeBytes").get<std::uint64_t>();
      model.sha256 = entry.at("sha256").get<std::string>();
      model.exact_size_bytes = entry.at("exactSizeBytes").get<std::uint64_t>();
      // The JSON has no keys for these texts, so they get a filler.
      model.use_case = model.speed = model.quality = model.notes = "test";
      models.push_back(std::move(model));
    }
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  return quorvel::ModelCatalogue(std::move(models));
}

}  // namespace sevanto::model_download
