/*
 * Hands a job to GLib's default main context as a heap copy, which the destroy callback frees
 * after the run.
 */
#include <glib.h>

#include "app/main_thread.h"

namespace sevanto {

void MainThreadExecutor::post(std::function<void()> job) {
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        // Ends the source after one run; G_SOURCE_CONTINUE would repeat a queued job.
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(job)), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace sevanto
