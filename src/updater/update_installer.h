// Installs a newer release: check, refuse an installation that is not the
// updater's, write the restart marker, download the archive into the
// staging folder (size-capped), verify its minisign signature, extract it
// safely, make sure it holds the offered version and that its program
// starts and answers that version, switch `current` to it, then ask for the
// restart. One installation at a time. Never waits: file work runs on the
// runtime's blocking pool.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/result.h"
#include "core/cancellation.h"
#include "updater/install_layout.h"
#include "updater/updater_settings.h"

namespace sevanto {
class AsyncRuntime;
namespace http {
class HttpClient;
}
namespace process {
class ProcessRunner;
}
}  // namespace sevanto

namespace sevanto::updater {

struct Attempt;

struct InstallerParts {
  http::HttpClient& client;
  AsyncRuntime& runtime;
  // Starts the new version's program to hear which version it answers.
  process::ProcessRunner& runner;
  UpdaterSettings settings;
  // The installation to replace (running_installation() in the app).
  std::function<Result<InstallLayout>()> find_installation;
  // Writes the restart marker (autostart::mark_next_start_as_manual).
  std::function<void()> mark_next_start_as_manual;
};

// Thread-safe; must outlive every install() it started.
class UpdateInstaller {
 public:
  explicit UpdateInstaller(InstallerParts parts) : parts_(std::move(parts)) {}
  UpdateInstaller(const UpdateInstaller&) = delete;
  UpdateInstaller& operator=(const UpdateInstaller&) = delete;

  // Runs the installation; `done` runs once, from another thread, with the
  // launcher to restart into (the layout's current/bin/sevanto) or the
  // failure, in the texts the command answers: "No update is currently
  // available.", "Update check failed: <text>", "Install failed: <text>" (also
  // for a second installation while one runs: "Install failed: an update is
  // already being installed."). Nothing outside the staging folder is written
  // before the signature has been verified, the archive's version matches
  // the release's ("Install failed: the update archive holds version 0.3.60,
  // not 0.4.0.") and its program has answered that version; a failure
  // removes what it staged.
  void install(CancellationToken cancellation, std::function<void(Result<std::filesystem::path>)> done);

 private:
  void prepare_and_download(const std::shared_ptr<Attempt>& attempt, CancellationToken cancellation);

  InstallerParts parts_;
  std::atomic<bool> busy_{false};
};

}  // namespace sevanto::updater
