#include <gtk/gtk.h>
#include <pthread.h>

#include <atomic>
#include <exception>
#include <iostream>
#include <memory>
#include <thread>

#include "companion/companion_native.h"
#include "core/app_services.h"
#include "core/main_thread.h"
#include "companion/companion_panel_report.h"
#include "companion/hit_test.h"
#include "companion/hit_test_poller.h"
#include "companion/x11_pointer_linux.h"
#include "shell/native_window_linux.h"

namespace sevanto::companion {
namespace {

constexpr const char* kCompanionLabel = "companion";
constexpr const char* kPointerEvent = "companion-pointer";
// Marks a window that has been made the panel once.
constexpr const char* kPanelMark = "sevanto-companion-panel";

PanelFrame frame_of(GtkWindow* window) {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  gtk_window_get_position(window, &x, &y);
  gtk_window_get_size(window, &width, &height);
  return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width), static_cast<double>(height)};
}

// Pass-through is an empty input shape. The widget call (not the GdkWindow
// one) keeps the shape across GTK's own re-applications on realize and map.
void set_passes_clicks_through(GtkWindow* window, bool pass_through) {
  if (pass_through) {
    cairo_region_t* nowhere = cairo_region_create();
    gtk_widget_input_shape_combine_region(GTK_WIDGET(window), nowhere);
    cairo_region_destroy(nowhere);
  } else {
    gtk_widget_input_shape_combine_region(GTK_WIDGET(window), nullptr);
  }
}

class MainLoopStepPoster final : public StepPoster {
 public:
  bool post(std::function<void()> step) override {
    post_to_main_thread(std::move(step));
    return true;
  }

  // A timer of the default main loop; GLib lets any thread attach it.
  bool post_every(std::chrono::milliseconds period, std::function<bool()> beat) override {
    using Beat = std::function<bool()>;
    GSource* timer = g_timeout_source_new(static_cast<guint>(period.count()));
    g_source_set_callback(
        timer,
        [](gpointer data) -> gboolean {
          return (*static_cast<Beat*>(data))() ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
        },
        new Beat(std::move(beat)), [](gpointer data) { delete static_cast<Beat*>(data); });
    g_source_attach(timer, g_main_context_default());
    g_source_unref(timer);
    return true;
  }
};

class SleepingClock final : public PollClock {
 public:
  void sleep_for(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace

// The poller thread and what it reads through. Steps it posted hold only the
// poller's shared part, so they outlive this safely.
struct CompanionPanel::Poller {
  std::unique_ptr<X11PointerSource> pointer;
  SleepingClock clock;
  MainLoopStepPoster poster;
  std::unique_ptr<HitTestPoller> poller;
  std::thread thread;

  ~Poller() {
    if (poller) poller->stop();
    if (thread.joinable()) thread.join();
  }
};

CompanionPanel::CompanionPanel(shell::NativeWindows& windows, EventSink& events)
    : windows_(windows), events_(events) {}

CompanionPanel::~CompanionPanel() = default;

Result<std::string> CompanionPanel::promote() {
  GtkWindow* window = windows_.gtk_window_for(kCompanionLabel);
  if (window == nullptr) return fail("companion window not yet created");

  // A window's type is fixed when it is created: only a popup escapes the
  // window manager's focus handling and frame.
  PanelReport report;
  const bool popup = gtk_window_get_window_type(window) == GTK_WINDOW_POPUP;
  report.window_type = popup ? "popup" : "toplevel";
  if (popup) {
    report.converted = g_object_get_data(G_OBJECT(window), kPanelMark) == nullptr;
    g_object_set_data(G_OBJECT(window), kPanelMark, GINT_TO_POINTER(1));
  } else {
    report.converted = std::string(kPanelRefusalText);
  }
  report.frame_before = frame_of(window);

  if (popup) {
    gtk_window_set_accept_focus(window, FALSE);
    gtk_window_set_focus_on_map(window, FALSE);
  }
  // For a popup the window manager ignores these; a managed toplevel still
  // floats above other windows on every workspace with them.
  gtk_window_set_keep_above(window, TRUE);
  gtk_window_stick(window);
  gtk_window_set_skip_taskbar_hint(window, TRUE);
  gtk_window_set_skip_pager_hint(window, TRUE);
  // Creates the X window now (still unmapped) so the report can read back
  // what the X server got.
  gtk_widget_realize(GTK_WIDGET(window));
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window));

  report.accept_focus = gtk_window_get_accept_focus(window);
  report.focus_on_map = gtk_window_get_focus_on_map(window);
  report.override_redirect = gdk_window != nullptr && gdk_window_get_window_type(gdk_window) == GDK_WINDOW_TEMP;
  report.skip_taskbar = gtk_window_get_skip_taskbar_hint(window);
  report.skip_pager = gtk_window_get_skip_pager_hint(window);
  report.frame_after = frame_of(window);

  std::string line = panel_report_line(report);
  std::cerr << line << std::endl;
  if (!popup) return fail(std::move(line));
  return line;
}

void CompanionPanel::hit_test_tick() {
  GtkWindow* window = windows_.gtk_window_for(kCompanionLabel);
  if (window == nullptr || !gtk_widget_get_visible(GTK_WIDGET(window))) return;
  GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window));
  const std::optional<PointerLocation> pointer = pointer_in_window(gdk_window);
  if (!pointer) return;
  const PointerOverWindow reading{pointer->x, pointer->y, static_cast<double>(gdk_window_get_width(gdk_window)),
                                  static_cast<double>(gdk_window_get_height(gdk_window)),
                                  gdk_window_get_scale_factor(gdk_window)};
  const HitTestChanges changes = hit_test_step(hit_state_, reading);
  if (changes.ignore_mouse) set_passes_clicks_through(window, *changes.ignore_mouse);
  if (changes.pointer_inside) events_.emit_to(kCompanionLabel, kPointerEvent, *changes.pointer_inside);
}

void CompanionPanel::start_poller() {
  if (poller_) return;
  Result<std::unique_ptr<X11PointerSource>> pointer = X11PointerSource::open_for_gdk_display();
  if (!pointer) {
    std::cerr << "[companion] hit-test poller failed to start: " << pointer.error() << std::endl;
    return;
  }
  auto started = std::make_unique<Poller>();
  started->pointer = std::move(pointer).value();
  started->poller =
      std::make_unique<HitTestPoller>(*started->pointer, started->clock, started->poster, [this] { hit_test_tick(); });
  try {
    started->thread = std::thread([poller = started->poller.get()] {
      // Linux keeps 15 bytes of a thread's name.
      pthread_setname_np(pthread_self(), "companion-hit");
      poller->run();
    });
  } catch (const std::exception& e) {
    std::cerr << "[companion] hit-test poller failed to start: " << e.what() << std::endl;
    return;
  }
  poller_ = std::move(started);
}

}  // namespace sevanto::companion
