// What the engine's commands reach through the application: the model
// catalogue, the hardware probes, the downloads in progress and the
// application's resource folder. The application builds one at start-up;
// tests build their own around an injected catalogue and probe. Everything
// referenced must outlive it.
#pragma once

#include <filesystem>
#include <optional>

namespace sevanto::quorvel {

class DownloadsInProgress;
class HardwareProbes;
class ModelCatalogue;

struct QuorvelApp {
  const ModelCatalogue& catalogue;
  HardwareProbes& hardware;
  DownloadsInProgress& downloads;
  // Searched for the speech program before the engine data roots; none
  // when the application has no resource folder.
  std::optional<std::filesystem::path> resource_folder;
};

}  // namespace sevanto::quorvel
