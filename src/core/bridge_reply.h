// The one-shot answer to a page's bridge call. Exactly one envelope reaches
// the page: answer() may be called once, from any thread (the answer is
// delivered on the main thread); a reply dropped unanswered answers with an
// error so the page's promise never hangs.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>

namespace sevanto {

class BridgeReply {
 public:
  class Sink {
   public:
    virtual ~Sink() = default;
    // Delivers the envelope; called exactly once, on the main thread.
    virtual void deliver(const nlohmann::ordered_json& envelope) = 0;
  };

  explicit BridgeReply(std::unique_ptr<Sink> sink);
  ~BridgeReply();
  BridgeReply(BridgeReply&&) noexcept;
  BridgeReply& operator=(BridgeReply&&) = delete;
  BridgeReply(const BridgeReply&) = delete;
  BridgeReply& operator=(const BridgeReply&) = delete;

  void answer(nlohmann::ordered_json envelope);
  bool answered() const { return sink_ == nullptr; }

 private:
  std::unique_ptr<Sink> sink_;
};

}  // namespace sevanto
