// Routes every application command call to its row of the command table and
// answers it exactly once. Synchronous commands run one at a time on the
// command thread, window work on the main thread, asynchronous commands as
// tasks of the async runtime. Keeps no state between calls; dispatch() may be
// called from any thread (the shell calls it on the main thread).
#pragma once

#include <string>

#include "app/command_table.h"
#include "app/executor.h"
#include "shell/bridge_protocol.h"
#include "shell/bridge_reply.h"

namespace sevanto {

struct AppContext;

class Dispatcher {
 public:
  struct Executors {
    Executor& serial;
    Executor& main;
    Executor& async;
  };

  Dispatcher(const CommandTable& table, AppContext& app, Executors executors);

  // Answers `reply` with the command's value or error text. A name outside
  // the table is refused at once without running anything.
  void dispatch(shell::BridgeCall call, std::string caller, shell::BridgeReply reply);

 private:
  const CommandTable& table_;
  AppContext& app_;
  Executors executors_;
};

}  // namespace sevanto
