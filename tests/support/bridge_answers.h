// Collects the envelopes a dispatcher delivers to the page, in the order they
// arrive, keyed by the id the test gave each call. Thread-safe.
#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/bridge_reply.h"

namespace sevanto::testing {

struct BridgeAnswers {
  std::mutex mutex;
  std::vector<std::pair<std::string, nlohmann::ordered_json>> received;  // (call id, envelope)

  BridgeReply reply(std::string id) {
    struct Sink final : BridgeReply::Sink {
      Sink(BridgeAnswers& a, std::string i) : answers(a), id(std::move(i)) {}
      void deliver(const nlohmann::ordered_json& envelope) override {
        std::lock_guard lock(answers.mutex);
        answers.received.emplace_back(id, envelope);
      }
      BridgeAnswers& answers;
      std::string id;
    };
    return BridgeReply(std::make_unique<Sink>(*this, std::move(id)));
  }
  std::size_t count() {
    std::lock_guard lock(mutex);
    return received.size();
  }
  // The ids answered so far, in order of arrival.
  std::vector<std::string> ids() {
    std::lock_guard lock(mutex);
    std::vector<std::string> answered;
    for (const auto& [id, envelope] : received) answered.push_back(id);
    return answered;
  }
  // The envelope answered for `id`, if any.
  std::optional<nlohmann::ordered_json> envelope(const std::string& id) {
    std::lock_guard lock(mutex);
    for (const auto& [answered, envelope] : received) {
      if (answered == id) return envelope;
    }
    return std::nullopt;
  }
};

}  // namespace sevanto::testing
