/*
 * Installs the newest release: checks for it, downloads its archive into a staging folder,
 * verifies and unpacks it, tries the new program, and switches the installation to it. Control
 * hops between two threads: HTTP callbacks receive the data, while preparation and the final
 * verification run on the blocking pool. An Attempt shared by these steps carries the state from
 * one to the next, and each path ends in its finish(). The busy flag is held from install() until
 * the attempt cleans up, so the staging folder has one user at a time.
 */
#include "updater/update_installer.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <system_error>
#include <utility>

#include "core/async_runtime.h"
#include "http/http_client.h"
#include "paths/small_files.h"
#include "paths/text.h"
#include "process/process_runner.h"
#include "updater/minisign.h"
#include "updater/release_manifest.h"
#include "updater/safe_extract.h"
#include "updater/update_check.h"

namespace sevanto::updater {
namespace {

using Done = std::function<void(Result<std::filesystem::path>)>;

Error install_failed(const std::string& text) { return fail("Install failed: " + text); }
// Keeps the kind of the original error, so callers can still tell a failed integrity check from a
// disk or network fault.
Error install_failed(const Error& error) { return Error{"Install failed: " + error.message, error.kind}; }

// Where a release archive names its version (share/sevanto/version).
const std::filesystem::path kVersionFile = std::filesystem::path("share") / "sevanto" / "version";
constexpr std::chrono::seconds kProgramCheckLimit{10};

std::string archive_name(std::string_view version) {
  return "sevanto-" + std::string(version) + "-" + std::string(kPlatformKey) + ".tar.gz";
}

std::string random_suffix() {
  std::random_device device;
  return std::to_string(device() % 1000000);
}

}  // namespace

// One installation's state, shared by the download callbacks and the
// blocking work. finish() removes the staging folder and clears the
// installer's busy flag before it answers, so the caller sees the
// installation settled; an attempt dropped unfinished (at shutdown) cleans
// up the same way.
struct Attempt {
  Attempt(std::atomic<bool>& busy_flag, Done on_done) : busy(busy_flag), done(std::move(on_done)) {}
  ~Attempt() { clean_up(); }

  void finish(Result<std::filesystem::path> result) {
    clean_up();
    // `done` is emptied before it is called, so a second finish() could not answer twice.
    if (done) std::exchange(done, nullptr)(std::move(result));
  }

  // Usually runs twice, from finish() and again from the destructor, so each step resets what it
  // has released. The file is closed before its folder is removed.
  void clean_up() {
    if (file != nullptr) std::fclose(std::exchange(file, nullptr));
    if (!staging.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(staging, ignored);
      staging.clear();
    }
    // Released once: by then a new installation may hold the flag.
    if (holds_busy) busy.store(false);
    holds_busy = false;
  }
  // Refers to the installer's own flag: the installer must outlive each attempt, even one that is
  // dropped unfinished.
  std::atomic<bool>& busy;
  bool holds_busy = true;
  Done done;
  ReleaseManifest release;
  InstallLayout layout;
  std::filesystem::path staging;  // <root>/staging/<version>-<n>
  std::filesystem::path archive;
  // Open from prepare_and_download() until on_done closes it; clean_up() closes it only if the
  // transfer never got that far.
  std::FILE* file = nullptr;
  std::size_t received = 0;
  std::optional<std::string> download_fault;  // set by the handlers when they stop the transfer
};

namespace {

// https only; tests may serve the archive over plain http from loopback.
bool is_allowed_archive_address(const std::string& url, bool allow_loopback_http) {
  if (url.starts_with("https://")) return true;
  if (!allow_loopback_http || !url.starts_with("http://")) return false;
  const std::string_view rest = std::string_view(url).substr(7);
  const std::string_view host = rest.substr(0, rest.find_first_of(rest.starts_with('[') ? "]" : ":/"));
  return host == "127.0.0.1" || host == "localhost" || host == "[::1";
}

// The archive says which version it holds, and its program starts and
// answers that version: an older signed archive offered as a newer release,
// or a program that cannot run, is refused before `current` switches.
Result<void> check_new_version(process::ProcessRunner& runner, const std::filesystem::path& unpacked,
                               const std::string& version) {
  Result<std::string> carried = paths::read_whole_file(unpacked / kVersionFile, 256);
  if (!carried) return fail(ErrorKind::kIntegrity, "the update archive does not say which version it holds.");
  // Trimming lets the version file end in a newline.
  const std::string_view held = paths::trim_white_space(carried.value());
  if (held != version) {
    return fail(ErrorKind::kIntegrity,
                "the update archive holds version " + std::string(held) + ", not " + version + ".");
  }
  const std::filesystem::path program = unpacked / "bin" / "sevanto";
  std::error_code ec;
  // Tested before access(), because X_OK also succeeds for a folder that may be searched.
  if (!std::filesystem::is_regular_file(program, ec)) {
    return fail(ErrorKind::kIntegrity, "the update archive holds no bin/sevanto.");
  }
  if (::access(program.c_str(), X_OK) != 0) {
    return fail(ErrorKind::kIntegrity, "the update archive's bin/sevanto is not an executable program.");
  }
  process::RunOptions options;
  options.time_limit = kProgramCheckLimit;
  options.output_cap = 4096;
  Result<process::ProcessOutcome> ran = runner.run({program.string(), "--version"}, options);
  // For version 0.4.0 the trimmed output must be exactly "Sevanto 0.4.0"; a program that exits
  // well but prints anything else is refused too.
  const std::string expected = "Sevanto " + version;
  if (!ran || !ran->succeeded() || paths::trim_white_space(ran->standard_output) != expected) {
    return fail(ErrorKind::kIntegrity, "the new version's bin/sevanto does not start and answer \"" + expected + "\".");
  }
  return {};
}

// The order matters: the signature is checked over the packed file first, so nothing is unpacked
// or run from an archive that fails it. The switch comes last, so a failure in an earlier step
// leaves the installed version in use. The caller passes the result to finish(), which removes the
// staging folder either way.
Result<std::filesystem::path> verify_and_put_in_place(const Attempt& attempt, const InstallerParts& parts) {
  Result<MinisignPublicKey> key = parse_minisign_public_key(parts.settings.public_key);
  if (!key) return install_failed(key.failure());
  if (Result<void> verified =
          verify_minisign_file(attempt.archive, attempt.release.signature, key.value(), parts.settings.max_archive_bytes);
      !verified) {
    return install_failed(verified.failure());
  }
  const std::filesystem::path unpacked = attempt.staging / "unpacked";
  if (Result<void> extracted = extract_archive_safely(attempt.archive, unpacked); !extracted) {
    return install_failed(extracted.failure());
  }
  if (Result<void> ready = check_new_version(parts.runner, unpacked, attempt.release.version); !ready) {
    return install_failed(ready.failure());
  }
  if (Result<void> switched = switch_to_version(attempt.layout, attempt.release.version, unpacked); !switched) {
    return install_failed(switched.failure());
  }
  return attempt.layout.launcher();
}

void download(const std::shared_ptr<Attempt>& attempt, InstallerParts& parts, CancellationToken cancellation) {
  http::HttpRequest request;
  request.url = attempt->release.archive_url;
  request.headers.push_back({"Accept", "application/octet-stream"});
  request.user_agent = "Sevanto-Updater/" + parts.settings.current_version;
  // Limits are set for connecting and for stalls but not for the total time, so these settings do
  // not cut off a long download that keeps moving.
  request.limits.connect = parts.settings.download_connect_limit;
  request.limits.head_stall = parts.settings.download_stall_limit;
  request.limits.body_stall = parts.settings.download_stall_limit;
  request.allow_loopback_http = parts.settings.allow_loopback_http;
  const std::size_t cap = parts.settings.max_archive_bytes;
  http::ResponseHandlers handlers;
  handlers.on_head = [attempt](const http::ResponseHead& head) {
    // Stricter than the 2xx range of the update check: a 204 or 206 would not bring the whole
    // archive.
    if (head.status == 200) return true;
    attempt->download_fault = "GET " + attempt->release.archive_url + ": the server answered with status " +
                              std::to_string(head.status) + ".";
    return false;
  };
  handlers.on_body = [attempt, cap](std::string_view chunk) {
    // Counted before writing, so the chunk that crosses the cap never reaches the disk; an archive
    // of exactly `cap` bytes still passes.
    attempt->received += chunk.size();
    if (attempt->received > cap) {
      attempt->download_fault = "the update archive is larger than " + std::to_string(cap) + " bytes.";
      return false;
    }
    if (std::fwrite(chunk.data(), 1, chunk.size(), attempt->file) != chunk.size()) {
      attempt->download_fault = "Unable to write " + attempt->archive.string() + ".";
      return false;
    }
    return true;
  };
  handlers.on_done = [attempt, &parts](std::optional<http::TransferError> error) {
    // Closed before anything else because fclose() flushes buffered data: verification must see
    // the whole file, and a full disk may show only here. The pointer is cleared so that
    // clean_up() does not close it again.
    const bool closed = std::fclose(attempt->file) == 0;
    attempt->file = nullptr;
    // The handlers' own fault goes first, as it says why they stopped the transfer, which `error`
    // could only report in general terms.
    if (attempt->download_fault) return attempt->finish(install_failed(*attempt->download_fault));
    if (error) return attempt->finish(install_failed(Error{error->message, ErrorKind::kNetwork}));
    if (!closed) return attempt->finish(install_failed("Unable to write " + attempt->archive.string() + "."));
    // Verifying, unpacking and starting the new program would hold up the HTTP client's thread.
    // The job refers to `parts`, so the installer must still exist when it runs.
    parts.runtime.post_blocking([attempt, &parts] { attempt->finish(verify_and_put_in_place(*attempt, parts)); });
  };
  parts.client.start(std::move(request), std::move(handlers), std::move(cancellation));
}

}  // namespace

void UpdateInstaller::install(CancellationToken cancellation, Done done) {
  // Tests and sets the flag in one step, so of two simultaneous calls only one goes on. The
  // refused call must not create an Attempt, whose destructor would clear the flag the running one
  // holds.
  if (busy_.exchange(true)) {
    done(install_failed("an update is already being installed."));
    return;
  }
  // The callbacks and queued jobs share ownership. If the last of them is dropped without
  // finish(), the destructor still removes the staging folder and frees the flag.
  auto attempt = std::make_shared<Attempt>(busy_, std::move(done));
  check_for_update(
      parts_.client, parts_.settings, cancellation,
      [this, attempt, cancellation](Result<std::optional<ReleaseManifest>> checked) {
        if (!checked) return attempt->finish(fail(checked.error_kind(), "Update check failed: " + checked.error()));
        if (!checked.value()) return attempt->finish(fail(ErrorKind::kNotFound, "No update is currently available."));
        attempt->release = std::move(*checked.value());
        // File work (the installation's folders, the marker, staging) runs
        // on the blocking pool: this is the HTTP client's thread.
        parts_.runtime.post_blocking([this, attempt, cancellation] { prepare_and_download(attempt, cancellation); });
      });
}

void UpdateInstaller::prepare_and_download(const std::shared_ptr<Attempt>& attempt, CancellationToken cancellation) {
  // Refused before anything is written: a copy the updater cannot replace,
  // an address that is not https, a key that cannot be read.
  Result<InstallLayout> layout = parts_.find_installation();
  if (!layout) return attempt->finish(install_failed(layout.failure()));
  attempt->layout = layout.value();
  if (!is_allowed_archive_address(attempt->release.archive_url, parts_.settings.allow_loopback_http)) {
    return attempt->finish(
        install_failed("the update archive's address is not https: " + attempt->release.archive_url + "."));
  }
  // The key is parsed here only to fail before the download; verify_and_put_in_place() parses it
  // again for use.
  if (Result<MinisignPublicKey> key = parse_minisign_public_key(parts_.settings.public_key); !key) {
    return attempt->finish(install_failed(key.failure()));
  }
  // Placed after the refusals above, so an installation refused there never reaches it.
  parts_.mark_next_start_as_manual();

  std::error_code ec;
  // Whatever an interrupted earlier attempt left (a crash mid-download)
  // goes first; only one installation runs at a time.
  std::filesystem::remove_all(attempt->layout.staging_dir(), ec);
  // The version has passed parse_semantic_version() in the update check, so it consists of
  // letters, digits, dots, dashes and plus signs: no slash in it can lead the path elsewhere.
  attempt->staging = attempt->layout.staging_dir() / (attempt->release.version + "-" + random_suffix());
  // Sets `ec` afresh, so a failed removal above does not count by itself; only the creation
  // decides.
  std::filesystem::create_directories(attempt->staging, ec);
  if (ec) {
    const std::string folder = attempt->staging.string();
    attempt->staging.clear();
    return attempt->finish(install_failed(errno_error("Unable to create the folder " + folder, ec.value())));
  }
  attempt->archive = attempt->staging / archive_name(attempt->release.version);
  // The "e" opens the file close-on-exec, so programs started meanwhile do not inherit it.
  attempt->file = std::fopen(attempt->archive.c_str(), "wbe");
  if (attempt->file == nullptr) {
    return attempt->finish(install_failed(errno_error("Unable to write " + attempt->archive.string(), errno)));
  }
  download(attempt, parts_, std::move(cancellation));
}

}  // namespace sevanto::updater
