// The native commands, as data: name, how a call runs, who may call it, and
// the body. Each module adds its rows (add_<module>_commands) with what its
// bodies need captured; the dispatcher looks names up exactly, byte for byte.
// Built once at start-up, then only read (thread-safe to read).
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "core/cancellation.h"
#include "core/command_args.h"
#include "core/command_reply.h"

namespace sevanto {

enum class CommandMode {
  kSerial,      // one at a time, in arrival order, on the command thread
  kMainThread,  // window work: on the main thread
  kEngine,      // long engine work: on the blocking pool, one engine job at a time
  kAsync,       // starts on the async runtime and answers through its reply
};

enum class CommandAccess {
  kOpen,         // the application's own commands: every window may call them
  kAccessRules,  // the shell's commands: only what the access rules grant
};

struct CommandCall {
  CommandArgs& args;
  std::string_view caller;        // label of the calling window
  CancellationToken cancellation;  // cancelled when Sevanto quits
};

// Serial, main-thread and engine rows: the JSON value (null for "nothing") or the
// error text, answered when the body returns.
using CommandBody = std::function<Result<nlohmann::ordered_json>(CommandCall& call)>;
// Async rows: reads its arguments from `call` (valid only until it returns),
// starts its work and returns; the work answers through `reply`, once, from
// any thread. It must not park a thread waiting for something else.
using AsyncCommandBody = std::function<void(CommandCall& call, CommandReply reply)>;

struct CommandRow {
  std::string name;
  CommandMode mode = CommandMode::kSerial;
  CommandBody body;              // serial, main-thread and engine rows
  AsyncCommandBody async_body;   // async rows
  CommandAccess access = CommandAccess::kOpen;
};

class CommandTable {
 public:
  // A serial, main-thread or engine row. Adding a name twice is a programming error
  // (asserted), as is a row whose body does not fit its mode.
  void add(CommandRow row);
  void add_async(std::string name, AsyncCommandBody body, CommandAccess access = CommandAccess::kOpen);

  const CommandRow* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::vector<CommandRow> rows_;
};

}  // namespace sevanto
