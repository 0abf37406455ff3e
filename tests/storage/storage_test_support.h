// Helpers for the storage tests: entries to store, and a raw SQLite handle
// to look inside a history file.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "storage/age_cutoff.h"
#include "storage/local_session.h"

namespace sevanto::storage::testing {

// Second `n` of 2025-01-01 UTC in the stored form.
inline std::string created_at(int n) {
  using namespace std::chrono;
  return *created_at_text(sys_days{year{2025} / January / 1} + seconds{n});
}

inline LocalSession make_session(std::string id, std::string when, std::string text = "Hello there.") {
  LocalSession s;
  s.id = std::move(id);
  s.title = "Message 10:15";
  s.mode = "message";
  s.language = "en";
  s.privacy_mode = "local-only";
  s.provider = "local-whisper";
  s.created_at = std::move(when);
  s.duration_seconds = 3;
  s.word_count = 2;
  s.text = std::move(text);
  return s;
}

inline std::string file_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A raw connection for arranging and inspecting a file behind the module's
// back. Failures fail the test.
class RawDatabase {
 public:
  explicit RawDatabase(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
  }
  ~RawDatabase() { sqlite3_close(db_); }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  void exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << (error != nullptr ? error : "");
    }
    sqlite3_free(error);
  }

  // The first column of the first row, as text ("" when there is none).
  std::string query(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
    } else if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
      value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return value;
  }

  long long number(const std::string& sql) { return std::stoll(query(sql)); }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace sevanto::storage::testing
