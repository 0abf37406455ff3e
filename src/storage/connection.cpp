/*
 * Opens SQLite files, runs statements on them and turns SQLite's status codes into Result values.
 * A caller opens a Connection, prepares a Statement from it, binds the parameters, steps, and
 * reads the columns of the current row before stepping again. A Statement borrows the connection's
 * handle to fetch error messages, so the Connection should outlive it. Column reads check the
 * stored type first, because SQLite would otherwise convert values silently.
 */
#include <sqlite3.h>

#include <limits>
#include <system_error>
#include <utility>

#include "storage/connection_internal.h"

namespace sevanto::storage {
namespace {

// Strict UTF-8 (no overlong forms, surrogates or code points past U+10FFFF),
// the same rule the JSON writer applies to every text it answers.
bool is_valid_utf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  while (p < end) {
    const unsigned char lead = *p;
    if (lead < 0x80) {
      ++p;
      continue;
    }
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only start overlong forms, so they fall through to the final branch, as do
    // stray continuation bytes (80 to BF).
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // E0 80 80 would spell U+0000 in three bytes; a second byte from A0 up guarantees at least
      // U+0800.
      if (lead == 0xE0) low = 0xA0;
      // ED A0 80 would be U+D800, the first surrogate, so the second byte stops at 9F.
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      // F4 8F BF BF is U+10FFFF, the last code point.
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // The length test must come first: it keeps p[1] and the loop below from reading past the end
    // of a truncated sequence.
    if (end - p < length || p[1] < low || p[1] > high) return false;
    for (int i = 2; i < length; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
    }
    p += length;
  }
  return true;
}

const char* type_name(int type) {
  switch (type) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a real number";
    case SQLITE_TEXT: return "a text";
    case SQLITE_BLOB: return "a blob";
    default: return "null";
  }
}

}  // namespace

Result<Connection> Connection::open(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return fail(error.message());

  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  const int status = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
  if (status != SQLITE_OK) {
    // A failed open usually still yields a handle that holds the message. The text is copied
    // before the close, which frees it; closing a null handle does nothing.
    std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(status);
    sqlite3_close_v2(db);
    return fail(std::move(message));
  }
  // From here the object owns the handle, so the early return below closes it too.
  Connection connection(db);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (Result<void> secure = connection.exec("pragma secure_delete = ON"); !secure) return secure.failure();
  return connection;
}

// The source is left with null, which its destructor can close harmlessly; the handle is closed
// once.
Connection::Connection(Connection&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

Connection::~Connection() { sqlite3_close_v2(db_); }

std::string Connection::error_text() const { return sqlite3_errmsg(db_); }

Result<void> Connection::exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    // SQLite allocated the message, so it is copied before being freed.
    std::string text = message != nullptr ? message : error_text();
    sqlite3_free(message);
    return fail(std::move(text));
  }
  return {};
}

Result<Statement> Connection::prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  // The length is passed because the view need not end in a zero byte. With no tail pointer, only
  // the first statement in the text is compiled and the rest goes unreported.
  if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK) {
    return fail(error_text());
  }
  return Statement(db_, statement);
}

std::int64_t Connection::changes() const { return sqlite3_changes64(db_); }

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

Statement::~Statement() { sqlite3_finalize(statement_); }

void Statement::bind(int index, std::string_view text) {
  // Texts come from JSON strings, far below SQLite's 1 GB text limit.
  sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Statement::bind(int index, std::int64_t number) { sqlite3_bind_int64(statement_, index, number); }

// An absent text is stored as SQL NULL, which stays distinct from an empty text.
void Statement::bind(int index, const std::optional<std::string>& text) {
  if (text) {
    bind(index, std::string_view(*text));
  } else {
    sqlite3_bind_null(statement_, index);
  }
}

Result<bool> Statement::step() {
  const int status = sqlite3_step(statement_);
  if (status == SQLITE_ROW) return true;
  if (status == SQLITE_DONE) return false;
  // The message belongs to the connection and is overwritten by later calls on it, so it is copied
  // at once.
  return fail(sqlite3_errmsg(db_));
}

// Steps once and discards whether a row came back.
Result<void> Statement::run() {
  Result<bool> stepped = step();
  if (!stepped) return stepped.failure();
  return {};
}

Error Statement::column_error(int column, std::string_view problem) const {
  return fail("The history column " + std::string(sqlite3_column_name(statement_, column)) + " " +
              std::string(problem) + ".");
}

Result<std::string> Statement::text(int column) const {
  // The type is read before sqlite3_column_text, which may convert the value and leave its type
  // undefined.
  const int type = sqlite3_column_type(statement_, column);
  if (type != SQLITE_TEXT) return column_error(column, std::string("holds ") + type_name(type) + ", not a text");
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  std::string value;
  // The byte count is asked for after the text pointer, so it measures the UTF-8 form; using it
  // keeps embedded zero bytes.
  if (bytes != nullptr) value.assign(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
  if (!is_valid_utf8(value)) return column_error(column, "holds a text that is not valid UTF-8");
  return value;
}

Result<std::optional<std::string>> Statement::optional_text(int column) const {
  if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::optional<std::string>();
  Result<std::string> value = text(column);
  if (!value) return value.failure();
  return std::optional<std::string>(std::move(value).value());
}

Result<std::int64_t> Statement::integer(int column) const {
  const int type = sqlite3_column_type(statement_, column);
  // Without this test sqlite3_column_int64 would turn a text such as "12abc" into 12.
  if (type != SQLITE_INTEGER) {
    return column_error(column, std::string("holds ") + type_name(type) + ", not an integer");
  }
  return static_cast<std::int64_t>(sqlite3_column_int64(statement_, column));
}

}  // namespace sevanto::storage
