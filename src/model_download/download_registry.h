// The model downloads running now and their cancel flags. The set of models
// in flight is quorvel's DownloadsInProgress, shared with imports (both write
// the same ".partial" file); the cancel flags are kept here. Thread-safe; one
// per application.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace sevanto::quorvel {
class DownloadsInProgress;
}

namespace sevanto::model_download {

// Set once by a cancel request, never reset; read by the download without a
// lock. Shared between the registry entry and the running download.
using CancelFlag = std::shared_ptr<std::atomic<bool>>;

class DownloadRegistry {
 public:
  explicit DownloadRegistry(quorvel::DownloadsInProgress& in_flight) : in_flight_(in_flight) {}
  DownloadRegistry(const DownloadRegistry&) = delete;
  DownloadRegistry& operator=(const DownloadRegistry&) = delete;

  // Marks `id` in flight; false (nothing changes) when it already was, by a
  // download or an import.
  bool try_begin_download(std::string_view id);
  // A new flag (false) stored under `id`, replacing any earlier one.
  CancelFlag cancel_flag_for(std::string_view id);
  // Sets the flag of `id` and answers true; false when `id` has none.
  bool request_cancel(std::string_view id);
  // Ends the download that owns `flag`: the id leaves the in-flight set, and
  // its flag is removed only while it is still `flag`, so a download that
  // finishes late never drops a newer download's flag.
  void end_download(std::string_view id, const CancelFlag& flag);

 private:
  quorvel::DownloadsInProgress& in_flight_;
  std::mutex mutex_;
  std::map<std::string, CancelFlag, std::less<>> flags_;
};

}  // namespace sevanto::model_download
