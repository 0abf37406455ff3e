// The companion window's platform side: turning "companion" into a floating,
// non-activating panel on every workspace, the hit-test step that lets clicks
// pass through it outside the hit shapes, and the poller that drives the step.
//
// On Linux the panel is an override-redirect (GTK popup) window: the window
// manager neither frames, focuses nor moves it between workspaces, and its
// input shape (empty while the pointer is off the shapes) decides whether a
// click reaches it or the window below.
#pragma once

#include <string>

#include "base/result.h"

namespace sevanto {

struct AppContext;

// Converts the window (safe to repeat) and writes the report line to standard
// error. Answers the report line; fails with "promote_companion_window must
// run on the main thread", "companion window not yet created", or the report
// line itself when the window cannot become a panel (it still gets the
// floating settings then).
Result<std::string> promote_companion_window();

// One hit-test step (main thread): with "companion" visible, reads the
// pointer, switches pass-through when the pointer moved on or off the shapes,
// and emits "companion-pointer" (true or false) to "companion" when the
// pointer entered or left the window. A missing or hidden window changes
// nothing.
void hit_test_tick(AppContext& app);

// Starts the poller thread "companion-hit-test" for the rest of the process
// (never joined; it ends when the main loop has ended). Main thread, once.
// When it cannot start, writes "[companion] hit-test poller failed to start:
// {error}" to standard error and carries on without it.
void start_hit_test_poller(AppContext& app);

}  // namespace sevanto
