#include "core/async_runtime.h"

#include <asio/post.hpp>
#include <algorithm>
#include <thread>

namespace sevanto {
namespace {

std::size_t task_threads() { return std::max<std::size_t>(2, std::thread::hardware_concurrency()); }

}  // namespace

AsyncRuntime::AsyncRuntime()
    : tasks_(task_threads()), blocking_(4), engine_(asio::make_strand(blocking_.get_executor())) {}

AsyncRuntime::~AsyncRuntime() { stop(); }

void AsyncRuntime::stop() {
  if (stopped_.exchange(true)) return;
  tasks_.stop();
  blocking_.stop();
  tasks_.join();
  blocking_.join();
}

// A stopped pool keeps what is posted to it unrun until it is destroyed: drop
// such a job here instead, so whatever it holds (a command's reply) answers
// now.
void AsyncRuntime::post(std::function<void()> job) {
  if (!stopped_.load()) asio::post(tasks_, std::move(job));
}

void AsyncRuntime::post_blocking(std::function<void()> job) {
  if (!stopped_.load()) asio::post(blocking_, std::move(job));
}

void AsyncRuntime::post_engine(std::function<void()> job) {
  if (!stopped_.load()) asio::post(engine_, std::move(job));
}

}  // namespace sevanto
