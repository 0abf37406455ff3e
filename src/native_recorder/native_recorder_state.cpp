/*
 * Ties the worker thread to this handle's lifetime: construction hands the queue's receiving end
 * to the thread, send_to_worker feeds the queue, and destruction closes it, then joins.
 */
#include "native_recorder/native_recorder_state.h"

#include <thread>
#include <utility>

#include "native_recorder/audio_input.h"
#include "native_recorder/channel.h"
#include "native_recorder/recorder_command.h"
#include "native_recorder/recorder_worker.h"

namespace sevanto::native_recorder {

NativeRecorderState::NativeRecorderState() : NativeRecorderState(new_system_audio_input) {}

NativeRecorderState::NativeRecorderState(HostFactory make_host) {
  auto [sender, receiver] = make_channel<RecorderCommand>();
  sender_ = std::make_unique<Sender<RecorderCommand>>(std::move(sender));
  // The thread owns the receiver, so sends fail once run_recorder_worker has returned.
  worker_ = std::thread(run_recorder_worker, std::move(receiver), std::move(make_host));
}

NativeRecorderState::~NativeRecorderState() {
  {
    // The last sender gone, the worker's receive() ends once the queue is empty.
    std::lock_guard lock(mutex_);
    sender_.reset();
  }
  // Joined outside the lock, so a reply that calls send_to_worker cannot deadlock; recordings_ is
  // still alive for stop commands left in the queue.
  if (worker_.joinable()) worker_.join();
}

Result<void> NativeRecorderState::send_to_worker(RecorderCommand&& command) {
  std::lock_guard lock(mutex_);
  if (!sender_ || !sender_->send(std::move(command))) return fail("Native recorder worker is unavailable.");
  return {};
}

}  // namespace sevanto::native_recorder
