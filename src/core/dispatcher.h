// Routes every command call, the application's and the shell's alike, to its
// row of the command table and answers it exactly once. Serial rows run one
// at a time on the command thread, window work on the main thread, engine
// rows one at a time on the runtime's engine lane (so the command thread never
// waits for the speech program or a model hash), async rows start on the
// async runtime. Rows under the access rules run only for the
// windows and names the rules grant. Keeps no state between calls; dispatch()
// may be called from any thread (the shell calls it on the main thread).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/bridge_protocol.h"
#include "core/bridge_reply.h"
#include "core/cancellation.h"
#include "core/command_table.h"
#include "core/executor.h"

namespace sevanto {

class Dispatcher {
 public:
  struct Executors {
    Executor& serial;
    Executor& main;
    Executor& async;
    Executor& engine;
  };
  // Whether the window `caller` may call the shell command `command`.
  using AccessPolicy = std::function<bool(std::string_view command, std::string_view caller)>;

  // Every call's cancellation is cancelled with `lifecycle` (quitting).
  Dispatcher(const CommandTable& table, Executors executors, AccessPolicy access, CancellationToken lifecycle);

  // Answers `reply` with the command's value or error text. A name outside
  // the table, or one the access rules do not grant, is refused at once
  // without running anything.
  void dispatch(BridgeCall call, std::string caller, BridgeReply reply);

 private:
  const CommandTable& table_;
  Executors executors_;
  AccessPolicy access_;
  CancellationToken lifecycle_;
};

}  // namespace sevanto
