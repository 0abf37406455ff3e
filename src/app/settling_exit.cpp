#include "app/settling_exit.h"

#include <glib.h>

#include "core/main_thread.h"

namespace sevanto {
namespace {

constexpr unsigned kPollMs = 25;
// Idle for this many polls in a row: a call the page sent a moment ago has
// reached the command thread by then.
constexpr int kQuietPolls = 2;

struct Settling {
  WindowControl& windows;
  CommandThread& commands;
  std::chrono::steady_clock::time_point deadline;
  int status;
  int quiet = 0;
};

gboolean poll(gpointer data) {
  auto* settling = static_cast<Settling*>(data);
  settling->quiet = settling->commands.idle() ? settling->quiet + 1 : 0;
  if (settling->quiet < kQuietPolls && std::chrono::steady_clock::now() < settling->deadline) return G_SOURCE_CONTINUE;
  settling->windows.exit(settling->status);
  delete settling;
  return G_SOURCE_REMOVE;
}

}  // namespace

void SettlingExit::exit(int status) {
  post_to_main_thread([this, status] {
    if (settling_) return;
    settling_ = true;
    g_timeout_add(kPollMs, &poll,
                  new Settling{windows_, commands_, std::chrono::steady_clock::now() + limit_, status});
  });
}

}  // namespace sevanto
