#include "storage/history_database.h"

#include <iostream>
#include <string>

#include "storage/age_cutoff.h"
#include "storage/connection_internal.h"
#include "storage/database_path.h"

namespace sevanto::storage {
namespace {

// The stored format: five tables, of which only `sessions` is read or
// written; the other four are created with every file and stay empty.
constexpr const char* kSchema = R"sql(
create table if not exists sessions (
  id text primary key,
  title text not null,
  mode text not null,
  language text not null,
  privacy_mode text not null,
  provider text not null,
  created_at text not null,
  duration_seconds integer not null,
  word_count integer not null,
  raw_text text,
  text text not null,
  summary_json text
);
create table if not exists settings (
  key text primary key,
  value_json text not null,
  updated_at text not null
);
create table if not exists dictionary_terms (
  id text primary key,
  value text not null,
  language text not null,
  created_at text not null
);
create table if not exists snippets (
  id text primary key,
  trigger text not null,
  replacement text not null,
  language text not null,
  created_at text not null
);
create table if not exists usage_events (
  id integer primary key autoincrement,
  session_id text,
  event text not null,
  duration_seconds integer not null default 0,
  word_count integer not null default 0,
  created_at text not null
);
)sql";

// On conflict the row is updated in place rather than deleted and inserted
// again, so it keeps its rowid.
constexpr std::string_view kSave = R"sql(
insert into sessions (id, title, mode, language, privacy_mode, provider, created_at,
                      duration_seconds, word_count, raw_text, text, summary_json)
values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)
on conflict(id) do update set
  title = excluded.title, mode = excluded.mode, language = excluded.language,
  privacy_mode = excluded.privacy_mode, provider = excluded.provider, created_at = excluded.created_at,
  duration_seconds = excluded.duration_seconds, word_count = excluded.word_count,
  raw_text = excluded.raw_text, text = excluded.text, summary_json = excluded.summary_json
)sql";

constexpr std::string_view kList = R"sql(
select id, title, mode, language, privacy_mode, provider, created_at,
       duration_seconds, word_count, raw_text, text, summary_json
from sessions order by created_at desc limit ?1
)sql";

Result<std::optional<std::string>> summary_text(const std::optional<LegacySummary>& summary) {
  if (!summary) return std::optional<std::string>();
  try {
    return std::optional<std::string>(to_json(*summary).dump());
  } catch (const nlohmann::ordered_json::exception& e) {  // a text that is not UTF-8
    return fail(e.what());
  }
}

// One row of kList; the summary is read first, as a wrong type there fails
// the row like any other column.
Result<LocalSession> read_row(const Statement& row) {
  LocalSession s;
  Result<std::optional<std::string>> summary = row.optional_text(11);
  if (!summary) return summary.failure();
  if (*summary) s.summary = parse_stored_summary(**summary);

  std::string* const texts[] = {&s.id,           &s.title,    &s.mode,      &s.language,
                                &s.privacy_mode, &s.provider, &s.created_at};
  for (int column = 0; column < 7; ++column) {
    Result<std::string> value = row.text(column);
    if (!value) return value.failure();
    *texts[column] = std::move(value).value();
  }
  Result<std::int64_t> duration = row.integer(7);
  if (!duration) return duration.failure();
  s.duration_seconds = *duration;
  Result<std::int64_t> words = row.integer(8);
  if (!words) return words.failure();
  s.word_count = *words;
  Result<std::optional<std::string>> raw = row.optional_text(9);
  if (!raw) return raw.failure();
  s.raw_text = std::move(raw).value();
  Result<std::string> text = row.text(10);
  if (!text) return text.failure();
  s.text = std::move(text).value();
  return s;
}

// Runs a one-parameter delete and answers how many rows it removed.
template <class Parameter>
Result<std::uint64_t> delete_rows(Connection& db, std::string_view sql, const Parameter& parameter) {
  Result<Statement> statement = db.prepare(sql);
  if (!statement) return statement.failure();
  statement->bind(1, parameter);
  if (Result<void> ran = statement->run(); !ran) return ran.failure();
  return static_cast<std::uint64_t>(db.changes());
}

Result<std::int64_t> user_version(Connection& db) {
  Result<Statement> statement = db.prepare("pragma user_version");
  if (!statement) return statement.failure();
  Result<bool> row = statement->step();
  if (!row) return row.failure();
  if (!*row) return fail("pragma user_version answered no row");
  return statement->integer(0);
}

// Returns the pages freed by older versions of the history to the file
// system, once per file. Never fails the start: the file works uncompacted.
void compact_once(Connection& db) {
  Result<std::int64_t> version = user_version(db);
  Result<void> compacted;
  if (!version) {
    compacted = version.failure();
  } else if (*version < 1) {
    compacted = db.exec("vacuum; pragma user_version = 1;");
  }
  if (!compacted) std::cerr << "[storage] could not compact the history database: " + compacted.error() + "\n";
}

}  // namespace

Result<void> init_database(const std::filesystem::path& file) {
  Result<Connection> db = Connection::open(file);
  if (!db) return db.failure();
  if (Result<void> schema = db->exec(kSchema); !schema) return schema;
  // Adds the column to a table made before it existed; everywhere else the
  // column is already there and the statement fails, which is expected.
  (void)db->exec("alter table sessions add column raw_text text");
  compact_once(*db);
  return {};
}

Result<void> init_database() {
  Result<std::filesystem::path> file = database_path();
  if (!file) return file.failure();
  return init_database(*file);
}

Result<void> save_session(const std::filesystem::path& file, const LocalSession& s) {
  Result<std::optional<std::string>> summary = summary_text(s.summary);
  if (!summary) return summary.failure();
  Result<Connection> db = Connection::open(file);
  if (!db) return db.failure();
  Result<Statement> statement = db->prepare(kSave);
  if (!statement) return statement.failure();
  int index = 1;
  for (const std::string* text :
       {&s.id, &s.title, &s.mode, &s.language, &s.privacy_mode, &s.provider, &s.created_at}) {
    statement->bind(index++, std::string_view(*text));
  }
  statement->bind(8, s.duration_seconds);
  statement->bind(9, s.word_count);
  statement->bind(10, s.raw_text);
  statement->bind(11, std::string_view(s.text));
  statement->bind(12, *summary);
  return statement->run();
}

Result<std::vector<LocalSession>> list_sessions(const std::filesystem::path& file) {
  Result<Connection> db = Connection::open(file);
  if (!db) return db.failure();
  Result<Statement> statement = db->prepare(kList);
  if (!statement) return statement.failure();
  statement->bind(1, std::int64_t{kListLimit});
  std::vector<LocalSession> sessions;
  for (;;) {
    Result<bool> row = statement->step();
    if (!row) return row.failure();
    if (!*row) break;
    Result<LocalSession> session = read_row(*statement);
    if (!session) return session.failure();
    sessions.push_back(std::move(session).value());
  }
  return sessions;
}

Result<void> delete_session(const std::filesystem::path& file, std::string_view session_id) {
  Result<Connection> db = Connection::open(file);
  if (!db) return db.failure();
  Result<std::uint64_t> deleted = delete_rows(*db, "delete from sessions where id = ?1", session_id);
  if (!deleted) return deleted.failure();
  return {};
}

Result<void> clear_sessions(const std::filesystem::path& file) {
  Result<Connection> db = Connection::open(file);
  if (!db) return db.failure();
  // The delete commits before the vacuum rebuilds the file.
  return db->exec("delete from sessions; vacuum;");
}

Result<PruneResult> prune_sessions(const std::filesystem::path& file, std::optional<std::uint32_t> max_age_days,
                                   std::uint32_t max_count, std::chrono::system_clock::time_point now) {
  Result<Connection> db = Connection::open(file);
  if (!db) return db.failure();
  PruneResult result;
  if (max_age_days) {
    // A limit reaching back before the year 0000 has no cutoff the stored
    // form can write; comparing against a wrapped or 5-digit year would
    // delete by a wrong date, so the age step is skipped.
    if (const std::optional<std::string> cutoff = age_cutoff(now, *max_age_days)) {
      Result<std::uint64_t> deleted = delete_rows(*db, "delete from sessions where created_at < ?1",
                                                  std::string_view(*cutoff));
      if (!deleted) return deleted.failure();
      result.deleted += *deleted;
    }
  }
  Result<std::uint64_t> deleted = delete_rows(
      *db, "delete from sessions where id not in (select id from sessions order by created_at desc limit ?1)",
      std::int64_t{max_count});
  if (!deleted) return deleted.failure();
  result.deleted += *deleted;
  return result;
}

}  // namespace sevanto::storage
