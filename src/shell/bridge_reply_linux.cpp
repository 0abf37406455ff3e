/*
 * Takes a command's answer to its sink on the main thread, from whichever thread gives it. The
 * sink moves out of the reply with the first answer, so an empty `sink_` means answered or moved
 * from, and later answers do nothing. A reply destroyed while it still holds its sink sends an
 * error envelope.
 */
#include <glib.h>

#include <utility>

#include "shell/bridge_protocol.h"
#include "shell/bridge_reply.h"

namespace sevanto::shell {
namespace {

struct PendingDelivery {
  std::unique_ptr<BridgeReply::Sink> sink;
  nlohmann::json envelope;
};

gboolean deliver_on_main(gpointer data) {
  // Takes back the ownership that answer() released into the raw pointer, so sink and envelope are
  // freed after delivery.
  std::unique_ptr<PendingDelivery> pending(static_cast<PendingDelivery*>(data));
  pending->sink->deliver(pending->envelope);
  return G_SOURCE_REMOVE;
}

}  // namespace

BridgeReply::BridgeReply(std::unique_ptr<Sink> sink) : sink_(std::move(sink)) {}

BridgeReply::BridgeReply(BridgeReply&& other) noexcept : sink_(std::move(other.sink_)) {}

BridgeReply::~BridgeReply() {
  if (sink_) answer(error_envelope("The command ended without an answer."));
}

void BridgeReply::answer(nlohmann::json envelope) {
  if (!sink_) return;
  auto* pending = new PendingDelivery{std::move(sink_), std::move(envelope)};
  // Runs at once when called on the main thread, otherwise posts there.
  g_main_context_invoke(nullptr, deliver_on_main, pending);
}

}  // namespace sevanto::shell
