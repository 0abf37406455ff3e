// A thin owner of one SQLite connection and its statements, for the storage
// module only. Every error is SQLite's own message, passed on unchanged.
// A connection belongs to the thread that opened it (it is opened without
// SQLite's mutex) and is closed when it goes out of scope.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sevanto::storage {

class Statement;

class Connection {
 public:
  // How long an operation waits for another connection's lock before it
  // fails with SQLite's busy error.
  static constexpr int kBusyTimeoutMs = 5000;

  // Creates the file's folder with every missing parent (failing with the
  // system's description), opens the file read-write, creating it when
  // missing, and turns secure_delete on, so deleted content is overwritten.
  static Result<Connection> open(const std::filesystem::path& file);

  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&&) = delete;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  // Runs one or more statements separated by ";"; stops at the first failure.
  Result<void> exec(const char* sql);
  Result<Statement> prepare(std::string_view sql);
  // Rows changed by the last insert, update or delete.
  std::int64_t changes() const;

 private:
  explicit Connection(sqlite3* db) : db_(db) {}
  std::string error_text() const;

  sqlite3* db_;
};

// A prepared statement. Parameters are numbered from 1, columns from 0.
class Statement {
 public:
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&&) = delete;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Binding cannot fail for a valid index; the texts are copied.
  void bind(int index, std::string_view text);
  void bind(int index, std::int64_t number);
  void bind(int index, const std::optional<std::string>& text);

  // True while a row is ready, false once the statement is done.
  Result<bool> step();
  // Runs a statement that yields no rows.
  Result<void> run();

  // The column's value; fails when it is not stored as that type (or, for
  // texts, not valid UTF-8), as only other software can make it.
  Result<std::string> text(int column) const;
  Result<std::optional<std::string>> optional_text(int column) const;
  Result<std::int64_t> integer(int column) const;

 private:
  friend class Connection;
  Statement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
  Error column_error(int column, std::string_view problem) const;

  sqlite3* db_;
  sqlite3_stmt* statement_;
};

}  // namespace sevanto::storage
