/*
 * Keeps the command rows in the order they were added and finds one by a linear scan over exact
 * names.
 */
#include "app/command_table.h"

#include <cassert>

namespace sevanto {

void CommandTable::add(CommandRow row) {
  assert(find(row.name) == nullptr && "a command is registered once");
  rows_.push_back(std::move(row));
}

const CommandRow* CommandTable::find(std::string_view name) const {
  for (const CommandRow& row : rows_) {
    // The pointer leads into rows_, so a later add() may reallocate the vector and leave it
    // dangling.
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
