#include "updater/update_schedule.h"

#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <memory>
#include <mutex>

namespace sevanto::updater {
namespace {

// Owned by the pending timer's handler and by the cancellation callback;
// goes away once neither holds it.
struct Schedule : std::enable_shared_from_this<Schedule> {
  Schedule(asio::thread_pool::executor_type executor, std::chrono::milliseconds every, ScheduledCheck run,
           CancellationToken token)
      : timer(executor), period(every), check(std::move(run)), cancellation(std::move(token)) {}

  void wait_until(asio::steady_timer::time_point when, bool first) {
    std::lock_guard lock(mutex);
    if (cancellation.is_cancelled()) return;
    timer.expires_at(when);
    timer.async_wait([self = shared_from_this(), first](const asio::error_code& error) {
      if (error || self->cancellation.is_cancelled()) return;
      self->run_check(first);
    });
  }

  void run_check(bool first) {
    check([self = shared_from_this(), first] {
      // The interval starts when the first check has ended; its ticks then
      // come every period whatever later checks take.
      if (first) self->next_tick = asio::steady_timer::clock_type::now();
      self->next_tick += self->period;
      self->wait_until(self->next_tick, false);
    });
  }

  void stop() {
    std::lock_guard lock(mutex);
    timer.cancel();
  }

  std::mutex mutex;  // the timer is not thread-safe: arming and cancelling may race
  asio::steady_timer timer;
  std::chrono::milliseconds period;
  ScheduledCheck check;
  CancellationToken cancellation;
  asio::steady_timer::time_point next_tick;
  CancellationRegistration on_cancel;
};

}  // namespace

void start_update_schedule(asio::thread_pool::executor_type executor, std::chrono::milliseconds first_delay,
                           std::chrono::milliseconds period, ScheduledCheck check, CancellationToken cancellation) {
  auto schedule = std::make_shared<Schedule>(executor, period, std::move(check), cancellation);
  // A weak reference: the registration lives inside the schedule, so a
  // strong one would keep it alive for ever. The timer is stopped from the
  // executor, so the schedule is never destroyed inside this callback (which
  // may not destroy its own registration).
  schedule->on_cancel = cancellation.on_cancel([executor, weak = std::weak_ptr<Schedule>(schedule)] {
    asio::post(executor, [weak] {
      if (auto alive = weak.lock()) alive->stop();
    });
  });
  schedule->wait_until(asio::steady_timer::clock_type::now() + first_delay, true);
}

}  // namespace sevanto::updater
