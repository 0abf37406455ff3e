/*
 * Parks each command's reply in a map under a fresh id until the page's answer or the timer's
 * expiry takes it out. Both ways go through State::take(), which removes the entry under the
 * mutex, so the first to arrive gives the reply and the other finds nothing. ask() stores the
 * entry, arms its timer and only then emits the event. The timer's handler holds the state weakly,
 * so a running timer does not keep it alive once the owner is gone.
 */
#include "dictation/dictation_requests.h"

#include <asio/steady_timer.hpp>
#include <map>
#include <mutex>
#include <optional>

#include "core/app_services.h"
#include "core/async_runtime.h"

namespace sevanto::dictation {

struct DictationRequests::State {
  struct Pending {
    CommandReply reply;
    nlohmann::ordered_json accepted_value;
    std::shared_ptr<asio::steady_timer> timer;
  };

  State(EventSink& sink, AsyncRuntime& async, std::chrono::milliseconds limit)
      : events(sink), runtime(async), answer_limit(limit) {}

  // Finding and erasing happen under one lock, so an id can be taken once. The entry is moved out,
  // which lets the caller answer the reply after the mutex is released.
  std::optional<Pending> take(const std::string& id) {
    std::lock_guard lock(mutex);
    auto found = pending.find(id);
    if (found == pending.end()) return std::nullopt;
    Pending taken = std::move(found->second);
    pending.erase(found);
    return taken;
  }

  EventSink& events;
  AsyncRuntime& runtime;
  std::chrono::milliseconds answer_limit;
  std::mutex mutex;
  std::map<std::string, Pending, std::less<>> pending;
  // Guarded by mutex and only ever counted up: the first request is "dictation-1", the next
  // "dictation-2", so a late answer cannot hit a newer request.
  std::uint64_t next_id = 1;
};

DictationRequests::DictationRequests(EventSink& events, AsyncRuntime& runtime, std::chrono::milliseconds answer_limit)
    : state_(std::make_shared<State>(events, runtime, answer_limit)) {}

// Held replies still waiting answer through their own last copy going away.
DictationRequests::~DictationRequests() = default;

void DictationRequests::ask(std::string_view event, nlohmann::ordered_json accepted_value, CommandReply reply) {
  auto timer = std::make_shared<asio::steady_timer>(state_->runtime.executor(), state_->answer_limit);
  std::string id;
  {
    std::lock_guard lock(state_->mutex);
    id = "dictation-" + std::to_string(state_->next_id++);
    state_->pending.emplace(id, State::Pending{std::move(reply), std::move(accepted_value), timer});
    // Armed under the lock so answer() never cancels a timer still being set up.
    timer->async_wait([weak = std::weak_ptr<State>(state_), id](const asio::error_code& error) {
      // An error means the wait was cancelled, by answer() or by the timer's destruction; the
      // request has then been dealt with elsewhere.
      if (error) return;
      if (auto state = weak.lock()) {
        if (auto waiting = state->take(id)) waiting->reply.answer(fail(ErrorKind::kTimeout, std::string(kDictationNoAnswerText)));
      }
    });
  }
  // Sent once the request is held, so however soon the page answers, it finds it.
  state_->events.emit_to("main", event, {{"requestId", id}});
}

Result<void> DictationRequests::answer(std::string_view request_id, bool accepted, std::string_view refusal) {
  std::optional<State::Pending> waiting = state_->take(std::string(request_id));
  if (!waiting) return fail(ErrorKind::kNotFound, unknown_dictation_request_text(request_id));
  {
    std::lock_guard lock(state_->mutex);
    // Timer objects are not safe for concurrent use, hence the mutex. A handler already queued
    // still runs without an error, but its take() finds nothing.
    waiting->timer->cancel();
  }
  if (accepted) {
    waiting->reply.answer(std::move(waiting->accepted_value));
  } else {
    waiting->reply.answer(fail(ErrorKind::kOther, std::string(refusal.empty() ? kDictationRefusedText : refusal)));
  }
  return {};
}

std::string unknown_dictation_request_text(std::string_view request_id) {
  return "No dictation request \"" + std::string(request_id) + "\" is waiting for an answer.";
}

}  // namespace sevanto::dictation
