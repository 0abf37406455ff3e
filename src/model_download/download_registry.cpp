/*
 * Keeps one cancel flag per id under a mutex, while the in-flight marks live in the object shared
 * with imports.
 */
#include "model_download/download_registry.h"

#include "quorvel/downloads_in_progress.h"

namespace sevanto::model_download {

bool DownloadRegistry::try_begin_download(std::string_view id) { return in_flight_.try_begin(id); }

CancelFlag DownloadRegistry::cancel_flag_for(std::string_view id) {
  auto flag = std::make_shared<std::atomic<bool>>(false);
  std::lock_guard lock(mutex_);
  flags_.insert_or_assign(std::string(id), flag);
  return flag;
}

bool DownloadRegistry::request_cancel(std::string_view id) {
  std::lock_guard lock(mutex_);
  auto found = flags_.find(id);
  if (found == flags_.end()) return false;
  found->second->store(true);
  return true;
}

void DownloadRegistry::end_download(std::string_view id, const CancelFlag& flag) {
  // Once the id is free, a new download may store its own flag before the lock is taken; the
  // pointer comparison below then leaves that flag in place.
  in_flight_.end(id);
  std::lock_guard lock(mutex_);
  auto found = flags_.find(id);
  if (found != flags_.end() && found->second == flag) flags_.erase(found);
}

}  // namespace sevanto::model_download
