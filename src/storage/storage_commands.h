// The five history commands: save_session, list_sessions, delete_session,
// clear_sessions and prune_sessions. All are synchronous (one at a time, on
// the command thread); each resolves database_path() and works on that file.
#pragma once

namespace sevanto {
class CommandTable;
}  // namespace sevanto

namespace sevanto::storage {

void add_storage_commands(CommandTable& table);

}  // namespace sevanto::storage
