// Keeps a resizable window inside its monitor's work area when it first
// opens (see window_fit.h). Main thread only.
#pragma once

#include <gtk/gtk.h>

#include "shell/window_fit.h"

namespace sevanto::shell {

// Before the window's first show: shrinks its default size to the work area
// of the monitor it opens on (the primary one, else the first), never below
// `minimum`.
void fit_default_size(GtkWindow* window, WindowSize minimum);

// Once it is mapped and its frame is known: shrinks and moves it so that
// the frame, title bar included, lies inside its monitor's work area.
void fit_mapped_frame(GtkWindow* window, WindowSize minimum);

}  // namespace sevanto::shell
