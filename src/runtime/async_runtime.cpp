/*
 * Runs posted jobs on two thread pools, so long jobs in blocking_ do not hold up tasks_.
 */
#include "runtime/async_runtime.h"

#include <asio/post.hpp>
#include <algorithm>
#include <thread>

namespace sevanto {
namespace {

// The floor of 2 also covers hardware_concurrency returning 0.
std::size_t task_threads() { return std::max<std::size_t>(2, std::thread::hardware_concurrency()); }

}  // namespace

AsyncRuntime::AsyncRuntime() : tasks_(task_threads()), blocking_(4) {}

AsyncRuntime::~AsyncRuntime() {
  // Stopping both first drops jobs not yet started; join then waits only for running ones.
  tasks_.stop();
  blocking_.stop();
  tasks_.join();
  blocking_.join();
}

void AsyncRuntime::post(std::function<void()> job) { asio::post(tasks_, std::move(job)); }

void AsyncRuntime::post_blocking(std::function<void()> job) { asio::post(blocking_, std::move(job)); }

}  // namespace sevanto
