/*
 * Tracks busy model ids in a mutex-guarded set, where testing and claiming an id are one locked
 * step.
 */
#include "quorvel/downloads_in_progress.h"

namespace sevanto::quorvel {

bool DownloadsInProgress::try_begin(std::string_view id) {
  std::lock_guard lock(mutex_);
  return ids_.emplace(id).second;
}

void DownloadsInProgress::end(std::string_view id) {
  std::lock_guard lock(mutex_);
  // Ending an id that is not held changes nothing.
  if (auto found = ids_.find(id); found != ids_.end()) ids_.erase(found);
}

bool DownloadsInProgress::contains(std::string_view id) const {
  std::lock_guard lock(mutex_);
  return ids_.find(id) != ids_.end();
}

}  // namespace sevanto::quorvel
