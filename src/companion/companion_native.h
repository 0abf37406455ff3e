// The companion window's platform side: turning "companion" into a floating,
// non-activating panel on every workspace, the hit-test step that lets clicks
// pass through it outside the hit shapes, and the poller that drives the step.
// Owned by run(); every method runs on the main thread.
//
// On Linux the panel is an override-redirect (GTK popup) window: the window
// manager neither frames, focuses nor moves it between workspaces, and its
// input shape (empty while the pointer is off the shapes) decides whether a
// click reaches it or the window below.
#pragma once

#include <memory>
#include <string>

#include "base/result.h"
#include "companion/companion_hit_state.h"

namespace sevanto {
class EventSink;
}  // namespace sevanto

namespace sevanto::shell {
class NativeWindows;
}  // namespace sevanto::shell

namespace sevanto::companion {

class CompanionPanel {
 public:
  // `windows` and `events` must outlive the panel.
  CompanionPanel(shell::NativeWindows& windows, EventSink& events);
  // Stops the poller and waits for its thread.
  ~CompanionPanel();
  CompanionPanel(const CompanionPanel&) = delete;
  CompanionPanel& operator=(const CompanionPanel&) = delete;

  // Converts the window (safe to repeat) and writes the report line to
  // standard error. Answers the report line; fails with "companion window not
  // yet created", or the report line itself when the window cannot become a
  // panel (it still gets the floating settings then).
  Result<std::string> promote();

  // One hit-test step: with "companion" visible, reads the pointer, switches
  // pass-through when the pointer moved on or off the shapes, and emits
  // "companion-pointer" (true or false) to "companion" when the pointer
  // entered or left the window. A missing or hidden window changes nothing.
  void hit_test_tick();

  // Starts the poller thread "companion-hit-test"; once. When it cannot
  // start, writes "[companion] hit-test poller failed to start: {error}" to
  // standard error and carries on without it.
  void start_poller();

  // The hit shapes and pointer flags, shared with companion_set_hit_shapes.
  CompanionHitState& hit_state() { return hit_state_; }

 private:
  struct Poller;
  shell::NativeWindows& windows_;
  EventSink& events_;
  CompanionHitState hit_state_;
  std::unique_ptr<Poller> poller_;
};

}  // namespace sevanto::companion
