// The application's own commands, as data: name, how the call runs, and the
// body. Each module adds its rows (add_<module>_commands); the dispatcher
// looks names up exactly, byte for byte.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_args.h"
#include "base/result.h"

namespace sevanto {

struct AppContext;

enum class CommandMode {
  kSerial,      // one at a time, in arrival order, on the command thread
  kMainThread,  // window work: on the main thread
  kAsync,       // a task on the async runtime; any number at once
};

struct CommandCall {
  CommandArgs& args;
  AppContext& app;
  std::string_view caller;  // label of the calling window
};

// Answers the command's JSON value (null for "nothing") or its error text.
using CommandBody = std::function<Result<nlohmann::ordered_json>(CommandCall& call)>;

struct CommandRow {
  std::string name;
  CommandMode mode;
  CommandBody body;
};

class CommandTable {
 public:
  // Adding a name twice is a programming error (asserted).
  void add(CommandRow row);
  const CommandRow* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::vector<CommandRow> rows_;
};

}  // namespace sevanto
