#include "app/run.h"

#include "shell/app_window_linux.h"
#include "shell/web_shell.h"

namespace sevanto {
namespace {

void show_main(shell::WebShell& shell) {
  if (shell::AppWindow* window = shell.window("main")) {
    window->show();
    window->unminimize();
    window->focus();
  }
}

}  // namespace

int run(int /*argc*/, char** argv) {
  shell::WebShell shell({
      .setup = [](shell::WebShell& s) -> Result<void> {
        show_main(s);
        return {};
      },
      .second_launch = show_main,
      .commands = nullptr,
  });
  return shell.run(argv[0]);
}

}  // namespace sevanto
