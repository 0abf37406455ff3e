// The history of finished dictations, kept in one SQLite file.
//
// Every operation opens its own connection to `file`, does its work and
// closes the connection again, on success and on failure alike; nothing is
// kept between calls. Operations may therefore run on any thread, several at
// once (also from other processes): SQLite's file locks order them, and an
// operation that meets a lock waits up to 5 s before it fails with SQLite's
// busy error. No operation runs inside an explicit transaction; each
// statement commits on its own, so partial effects are not undone.
//
// Failures answer one text: the system's description when the folder cannot
// be created, otherwise SQLite's own message without prefix.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "storage/local_session.h"

namespace sevanto::storage {

// The most entries list_sessions answers.
inline constexpr int kListLimit = 100;

// Prepares the file for this process: creates its folder and the file when
// missing, the five tables when missing, adds the `raw_text` column to an
// older `sessions` table, and compacts the file once (user_version 0 -> 1).
// A failed compaction writes one line to standard error and still succeeds;
// it is tried again at the next start.
Result<void> init_database(const std::filesystem::path& file);
// The same for the file at database_path(); that path's error is the answer.
Result<void> init_database();

// Stores the entry; an entry with the same id is updated in place.
Result<void> save_session(const std::filesystem::path& file, const LocalSession& session);

// The kListLimit entries with the greatest `createdAt` (compared as text),
// greatest first; entries with equal `createdAt` come in no defined order. A
// stored summary that cannot be read is left out of its entry. A row that
// cannot be read (a value of the wrong type, written by other software)
// fails the whole call.
Result<std::vector<LocalSession>> list_sessions(const std::filesystem::path& file);

// Removes the entry with that id; an unknown id is no error.
Result<void> delete_session(const std::filesystem::path& file, std::string_view session_id);

// Removes every entry, then compacts the file. When the compaction fails the
// entries are already gone and its error is the answer.
Result<void> clear_sessions(const std::filesystem::path& file);

// With `max_age_days`, first removes the entries created before `now` minus
// that many days (none when that moment lies before the year 0000); then
// keeps only the `max_count` newest. `deleted` counts both steps. When the
// count step fails, what the age step removed stays removed.
Result<PruneResult> prune_sessions(const std::filesystem::path& file, std::optional<std::uint32_t> max_age_days,
                                   std::uint32_t max_count, std::chrono::system_clock::time_point now);

}  // namespace sevanto::storage
