// The last few finished recordings, as the bytes of their WAV files, each
// under an id the page may pass back instead of the recording's bytes. The recorder
// keeps a recording when it stops; the engine finds it to transcribe it.
// Older recordings drop out once more than kKept are held or their bytes
// pass kByteBudget (the newest always stays). Thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace sevanto {

class RecentRecordings {
 public:
  static constexpr std::size_t kKept = 4;
  static constexpr std::size_t kByteBudget = std::size_t{64} << 20;

  // Holds `recording` and answers its id ("recording-1", "recording-2", ...).
  std::string keep(std::string recording);
  // The recording under `id`, or null when it is unknown or has dropped out.
  std::shared_ptr<const std::string> find(std::string_view id) const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::pair<std::string, std::shared_ptr<const std::string>>> kept_;  // oldest first
  std::size_t bytes_ = 0;
  std::uint64_t next_ = 1;
};

}  // namespace sevanto
