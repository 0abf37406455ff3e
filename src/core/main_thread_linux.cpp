#include <glib.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "core/main_thread.h"

namespace sevanto {
namespace {

struct PendingCall {
  enum class State { kWaiting, kRunning, kDone, kAbandoned };

  std::mutex mutex;
  std::condition_variable changed;
  State state = State::kWaiting;               // guarded by mutex
  const std::function<void()>* job = nullptr;  // valid while the caller waits
};

gboolean run_pending(gpointer data) {
  PendingCall& call = **static_cast<std::shared_ptr<PendingCall>*>(data);
  {
    std::lock_guard lock(call.mutex);
    if (call.state == PendingCall::State::kAbandoned) return G_SOURCE_REMOVE;
    call.state = PendingCall::State::kRunning;
  }
  call.changed.notify_all();
  (*call.job)();
  {
    std::lock_guard lock(call.mutex);
    call.state = PendingCall::State::kDone;
  }
  call.changed.notify_all();
  return G_SOURCE_REMOVE;
}

// Queues `run(data)` on the default main loop at default priority; `destroy`
// releases `data` once the source is done.
void attach_idle(GSourceFunc run, gpointer data, GDestroyNotify destroy) {
  GSource* source = g_idle_source_new();
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(source, run, data, destroy);
  g_source_attach(source, g_main_context_default());
  g_source_unref(source);
}

}  // namespace

void post_to_main_thread(std::function<void()> job) {
  if (g_main_context_is_owner(g_main_context_default())) {
    job();
    return;
  }
  attach_idle(
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(job)), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

bool call_on_main_thread(const std::function<void()>& job, std::chrono::milliseconds start_limit) {
  if (g_main_context_is_owner(g_main_context_default())) {
    job();
    return true;
  }
  auto call = std::make_shared<PendingCall>();
  call->job = &job;
  // An idle source always runs on the loop's thread. g_main_context_invoke
  // would instead run the job right here whenever the main thread happens to
  // be between two loop iterations (or the loop has ended), outside the
  // thread that owns GTK and the X connection.
  attach_idle(run_pending, new std::shared_ptr<PendingCall>(call),
              [](gpointer data) { delete static_cast<std::shared_ptr<PendingCall>*>(data); });

  std::unique_lock lock(call->mutex);
  if (!call->changed.wait_for(lock, start_limit, [&] { return call->state != PendingCall::State::kWaiting; })) {
    call->state = PendingCall::State::kAbandoned;
    return false;
  }
  call->changed.wait(lock, [&] { return call->state == PendingCall::State::kDone; });
  return true;
}

}  // namespace sevanto
