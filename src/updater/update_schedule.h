// The background update schedule: one check after a first delay, then one
// per period, for as long as the process runs or until its cancellation
// token is cancelled (at quit). Timers are asio steady timers (the monotonic
// clock) on the given executor; no thread is parked while waiting. A check
// that fails changes nothing: the next one comes at its time.
#pragma once

#include <asio/thread_pool.hpp>
#include <chrono>
#include <functional>

#include "core/cancellation.h"

namespace sevanto::updater {

// Runs one check and calls its argument once when the check has ended
// (whatever its result).
using ScheduledCheck = std::function<void(std::function<void()> finished)>;

// Starts the schedule and returns at once. The first check starts
// `first_delay` after this call; later ones `period` apart, counted from the
// end of the first check (the interval starts then; its first tick is used
// up without a check). Cancelling `cancellation` stops the timer and runs no
// further checks. Thread-safe; holds only what `check` captures.
void start_update_schedule(asio::thread_pool::executor_type executor, std::chrono::milliseconds first_delay,
                           std::chrono::milliseconds period, ScheduledCheck check, CancellationToken cancellation);

}  // namespace sevanto::updater
