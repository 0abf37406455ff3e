/*
 * Answers with the configured settings unchanged and no catalogue, without reading the
 * environment.
 */
#include "model_download/download_settings.h"
#include "quorvel/model_catalogue.h"

namespace sevanto::model_download {

DownloadSettings download_settings() { return configured_download_settings(); }

std::optional<quorvel::ModelCatalogue> test_model_catalogue() { return std::nullopt; }

}  // namespace sevanto::model_download
