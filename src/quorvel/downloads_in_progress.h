// The models whose ".partial" file is in use right now: by a download, or by
// an import copying into it. A download and an import of the same model
// would write the same partial file, so whoever comes second is refused
// instead of wrecking the other's file. Thread-safe; one per application,
// shared by everything that writes model files.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace sevanto::quorvel {

class DownloadsInProgress {
 public:
  DownloadsInProgress() = default;
  DownloadsInProgress(const DownloadsInProgress&) = delete;
  DownloadsInProgress& operator=(const DownloadsInProgress&) = delete;

  // Marks `id` as in progress; false (and nothing changes) when it already
  // is. Whoever gets true must call end(id) when done.
  bool try_begin(std::string_view id);
  void end(std::string_view id);
  bool contains(std::string_view id) const;

 private:
  mutable std::mutex mutex_;
  std::set<std::string, std::less<>> ids_;
};

// Holds `id` in progress for its lifetime, when it could be taken.
class ScopedDownloadClaim {
 public:
  ScopedDownloadClaim(DownloadsInProgress& downloads, std::string_view id)
      : downloads_(downloads), id_(id), held_(downloads.try_begin(id)) {}
  ~ScopedDownloadClaim() {
    if (held_) downloads_.end(id_);
  }
  ScopedDownloadClaim(const ScopedDownloadClaim&) = delete;
  ScopedDownloadClaim& operator=(const ScopedDownloadClaim&) = delete;

  bool held() const { return held_; }

 private:
  DownloadsInProgress& downloads_;
  std::string id_;
  bool held_;
};

}  // namespace sevanto::quorvel
