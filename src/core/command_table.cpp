/*
 * Keeps command rows in the order they were added and finds them by scanning for the exact name.
 * find returns a pointer into the vector, so no row may be added while such a pointer is in use:
 * growth would move the rows.
 */
#include "core/command_table.h"

#include <cassert>

namespace sevanto {

void CommandTable::add(CommandRow row) {
  assert(find(row.name) == nullptr && "a command is registered once");
  assert((row.mode == CommandMode::kAsync ? static_cast<bool>(row.async_body) : static_cast<bool>(row.body)) &&
         "the body fits the row's mode");
  rows_.push_back(std::move(row));
}

void CommandTable::add_async(std::string name, AsyncCommandBody body, CommandAccess access) {
  add(CommandRow{std::move(name), CommandMode::kAsync, {}, std::move(body), access});
}

const CommandRow* CommandTable::find(std::string_view name) const {
  for (const CommandRow& row : rows_) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

std::vector<std::string> CommandTable::names() const {
  std::vector<std::string> names;
  for (const CommandRow& row : rows_) names.push_back(row.name);
  return names;
}

}  // namespace sevanto
