/*
 * Takes both base URLs from the build-time configuration; time limits, retry delay and writer
 * options keep their struct defaults.
 */
#include "model_download/download_settings.h"

#include "config/app_config.h"

namespace sevanto::model_download {

DownloadSettings configured_download_settings() {
  DownloadSettings settings;
  settings.mirror_base_url = std::string(config::native().download_server_base_url);
  settings.upstream_base_url = std::string(config::native().model_host_base_url);
  return settings;
}

}  // namespace sevanto::model_download
