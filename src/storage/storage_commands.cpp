/*
 * Connects the history commands to the database functions. A handler reads its arguments from the
 * call, gives up if reading them failed, and then passes its work to with_database, which looks up
 * the file path anew on every call. Results go back as JSON, and failures pass through unchanged.
 * The handlers share no state of their own, and add_storage_commands registers them under the
 * names callers use.
 */
#include "storage/storage_commands.h"

#include <chrono>

#include "core/command_table.h"
#include "storage/database_path.h"
#include "storage/history_database.h"

namespace sevanto::storage {
namespace {

using json = nlohmann::ordered_json;

// Runs `work` on the database file, or answers the path's error.
template <class Work>
Result<json> with_database(Work&& work) {
  Result<std::filesystem::path> file = storage::database_path();
  if (!file) return file.failure();
  return work(*file);
}

Result<json> answer_null(const Result<void>& done) {
  if (!done) return done.failure();
  // A default-constructed json is null, which is the answer of a command that has nothing to
  // return.
  return json();
}

Result<json> save_session_command(CommandCall& call) {
  const storage::LocalSession session =
      call.args.decode<storage::LocalSession>("session", storage::local_session_from_json);
  // decode returns a session even when the argument is bad, so this check has to come before the
  // session is saved.
  if (call.args.failed()) return call.args.failure();
  return with_database([&](const auto& file) { return answer_null(storage::save_session(file, session)); });
}

Result<json> list_sessions_command(CommandCall&) {
  return with_database([](const auto& file) -> Result<json> {
    Result<std::vector<storage::LocalSession>> sessions = storage::list_sessions(file);
    if (!sessions) return sessions.failure();
    // Starts as an array because a plain json would be null: an empty history must answer [].
    json list = json::array();
    for (const storage::LocalSession& session : *sessions) list.push_back(json(storage::to_json(session)));
    return list;
  });
}

Result<json> delete_session_command(CommandCall& call) {
  const std::string id = call.args.text("sessionId");
  if (call.args.failed()) return call.args.failure();
  return with_database([&](const auto& file) { return answer_null(storage::delete_session(file, id)); });
}

Result<json> clear_sessions_command(CommandCall&) {
  return with_database([](const auto& file) { return answer_null(storage::clear_sessions(file)); });
}

Result<json> prune_sessions_command(CommandCall& call) {
  const std::optional<std::uint32_t> max_age_days = call.args.optional_u32("maxAgeDays");
  const std::uint32_t max_count = call.args.u32("maxCount");
  // One check after both reads covers a failure in either argument.
  if (call.args.failed()) return call.args.failure();
  return with_database([&](const auto& file) -> Result<json> {
    Result<storage::PruneResult> pruned =
        storage::prune_sessions(file, max_age_days, max_count, std::chrono::system_clock::now());
    if (!pruned) return pruned.failure();
    // The nested braces make an object, so three removed sessions answer {"deleted": 3}.
    return json{{"deleted", pruned->deleted}};
  });
}

}  // namespace

void add_storage_commands(CommandTable& table) {
  table.add({"save_session", CommandMode::kSerial, save_session_command});
  table.add({"list_sessions", CommandMode::kSerial, list_sessions_command});
  table.add({"delete_session", CommandMode::kSerial, delete_session_command});
  table.add({"clear_sessions", CommandMode::kSerial, clear_sessions_command});
  table.add({"prune_sessions", CommandMode::kSerial, prune_sessions_command});
}

}  // namespace sevanto::storage
