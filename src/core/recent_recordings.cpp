/*
 * Numbers each recording and holds it in a queue that drops from its old end, with both methods
 * under one mutex.
 */
#include "core/recent_recordings.h"

namespace sevanto {

std::string RecentRecordings::keep(std::string recording) {
  auto bytes = std::make_shared<const std::string>(std::move(recording));
  std::lock_guard lock(mutex_);
  std::string id = "recording-" + std::to_string(next_++);
  bytes_ += bytes->size();
  kept_.emplace_back(id, std::move(bytes));
  // Three 20 MiB recordings fit; a fourth makes 80 MiB, so the oldest goes and 60 MiB stay.
  while (kept_.size() > 1 && (kept_.size() > kKept || bytes_ > kByteBudget)) {
    bytes_ -= kept_.front().second->size();
    // A caller that already found this recording keeps its bytes through the shared pointer.
    kept_.pop_front();
  }
  return id;
}

std::shared_ptr<const std::string> RecentRecordings::find(std::string_view id) const {
  std::lock_guard lock(mutex_);
  for (const auto& [kept_id, bytes] : kept_) {
    if (kept_id == id) return bytes;
  }
  return nullptr;
}

}  // namespace sevanto
