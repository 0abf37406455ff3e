#include "core/bridge_reply.h"

#include <memory>
#include <utility>

#include "core/main_thread.h"
#include "core/bridge_protocol.h"

namespace sevanto {

BridgeReply::BridgeReply(std::unique_ptr<Sink> sink) : sink_(std::move(sink)) {}

BridgeReply::BridgeReply(BridgeReply&& other) noexcept : sink_(std::move(other.sink_)) {}

BridgeReply::~BridgeReply() {
  if (sink_) answer(error_envelope(fail("The command ended without an answer.")));
}

void BridgeReply::answer(nlohmann::ordered_json envelope) {
  if (!sink_) return;
  // std::function needs a copyable job; the sink moves into a shared owner.
  // The job must hold its only reference: the sink owns WebKit objects that
  // may be released on the main thread alone, and a copy left here could be
  // the last one, dropped on this thread after the job has run.
  std::shared_ptr<Sink> sink(std::move(sink_));
  post_to_main_thread([sink = std::move(sink), envelope = std::move(envelope)] { sink->deliver(envelope); });
}

}  // namespace sevanto
