/*
 * Applies fit_into() to a GTK window at two moments: before it is shown, when only the default
 * size can be corrected, and once it is mapped, when the real frame can be measured and moved as
 * well.
 */
#include "shell/window_fit_linux.h"

#include <optional>

namespace sevanto::shell {
namespace {

WindowRect rect_of(const GdkRectangle& r) { return {r.x, r.y, r.width, r.height}; }

// Gives nullopt for a missing monitor and for an empty area; both callers then leave the window as
// it is.
std::optional<WindowRect> work_area(GdkMonitor* monitor) {
  if (monitor == nullptr) return std::nullopt;
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  return rect_of(area);
}

GdkMonitor* opening_monitor(GdkDisplay* display) {
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  return monitor != nullptr ? monitor : gdk_display_get_monitor(display, 0);
}

}  // namespace

void fit_default_size(GtkWindow* window, WindowSize minimum) {
  const std::optional<WindowRect> area = work_area(opening_monitor(gtk_widget_get_display(GTK_WIDGET(window))));
  if (!area) return;
  WindowSize wanted;
  gtk_window_get_default_size(window, &wanted.width, &wanted.height);
  // GTK reports -1 for a default dimension that was never set, which leaves nothing to shrink.
  if (wanted.width <= 0 || wanted.height <= 0) return;
  // The decorations are not known yet, so the frame is taken to equal the content, and only the
  // resulting size is used.
  const WindowFit fit = fit_into({area->x, area->y, wanted.width, wanted.height}, wanted, minimum, *area);
  if (fit.content != wanted) gtk_window_set_default_size(window, fit.content.width, fit.content.height);
}

void fit_mapped_frame(GtkWindow* window, WindowSize minimum) {
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window));
  // There is no GdkWindow until the widget is realized.
  if (gdk_window == nullptr) return;
  const std::optional<WindowRect> area =
      work_area(gdk_display_get_monitor_at_window(gdk_window_get_display(gdk_window), gdk_window));
  if (!area) return;
  GdkRectangle frame{};
  gdk_window_get_frame_extents(gdk_window, &frame);
  WindowSize content;
  gtk_window_get_size(window, &content.width, &content.height);
  const WindowFit fit = fit_into(rect_of(frame), content, minimum, *area);
  if (fit.content != content) gtk_window_resize(window, fit.content.width, fit.content.height);
  if (fit.x != frame.x || fit.y != frame.y) gtk_window_move(window, fit.x, fit.y);
}

}  // namespace sevanto::shell
