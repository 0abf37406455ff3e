// Waiting for work on the async runtime's blocking pool from an async task.
// Module-internal.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace sevanto::autostart {

// Hands a job to the blocking pool; the pool may drop it (when the runtime
// stops) without running it.
using BlockingPost = std::function<void(std::function<void()>)>;

// Runs `work` through `post` and waits for its value; none when the job was
// dropped or `work` threw, i.e. the blocking task ended without a result.
template <class T>
std::optional<T> run_blocking(const BlockingPost& post, std::function<T()> work) {
  auto promise = std::make_shared<std::promise<T>>();
  std::future<T> future = promise->get_future();
  // Only the job holds the promise, so a dropped job breaks it.
  post([promise = std::move(promise), work = std::move(work)] {
    try {
      promise->set_value(work());
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  });
  try {
    return future.get();
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace sevanto::autostart
