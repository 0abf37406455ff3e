// The history under conditions a user can meet: files it cannot open,
// damaged pages, two writers at once, and what deleting leaves on disk.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "storage/history_database.h"
#include "storage_test_support.h"
#include "support/scoped_environment.h"

namespace sevanto::storage {
namespace {

using namespace std::chrono;
using testing::created_at;
using testing::file_bytes;
using testing::make_session;
using testing::RawDatabase;
using sevanto::testing::TemporaryFolder;

// The temporary stream closes at the end of the statement, so the bytes are in the file when the
// function returns.
void write_file(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The fixed seed yields the same bytes on every run, so the error they cause is the same each
// time.
std::string garbage(std::size_t size) {
  std::mt19937 random(42);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Puts an obstacle in place, then calls init, save, list and prune in turn. Each must report the
// same error by itself, because none can count on an earlier call having succeeded.
TEST(HistoryFaultTest, AFileThatCannotBeOpenedFailsEveryOperationAndIsLeftAlone) {
  const struct {
    const char* name;
    // Receives a data folder that doesn't exist yet and must create what it needs. Being a plain
    // function pointer, it accepts only lambdas without captures.
    void (*arrange)(const std::filesystem::path& data_home);
    const char* error;
  } cases[] = {
      {"garbage bytes in the file",
       [](const std::filesystem::path& home) {
         std::filesystem::create_directories(home / "Sevanto");
         write_file(home / "Sevanto" / "local.sqlite3", garbage(8192));
       },
       "file is not a database"},
      {"a folder in the file's place",
       [](const std::filesystem::path& home) {
         std::filesystem::create_directories(home / "Sevanto" / "local.sqlite3");
       },
       "unable to open database file"},
      {"a file in the folder's place",
       [](const std::filesystem::path& home) {
         std::filesystem::create_directories(home);
         write_file(home / "Sevanto", "not a folder");
       },
       "Not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::filesystem::path home = folder.path() / "share";
    const std::filesystem::path file = home / "Sevanto" / "local.sqlite3";
    // The bytes of whatever regular file stands in the way.
    const auto in_the_way = [&] {
      // Either the folder's place or the file's place may hold a regular file. When a folder
      // stands in the file's place neither does, and the empty string is compared with itself.
      for (const std::filesystem::path& path : {home / "Sevanto", file}) {
        if (std::filesystem::is_regular_file(path)) return file_bytes(path);
      }
      return std::string();
    };
    c.arrange(home);
    const std::string before = in_the_way();

    Result<void> init = init_database(file);
    ASSERT_FALSE(init);
    EXPECT_EQ(init.error(), c.error);
    Result<void> saved = save_session(file, make_session("s", created_at(0)));
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), c.error);
    Result<std::vector<LocalSession>> listed = list_sessions(file);
    ASSERT_FALSE(listed);
    EXPECT_EQ(listed.error(), c.error);
    Result<PruneResult> pruned = prune_sessions(file, 30, 100, system_clock::now());
    ASSERT_FALSE(pruned);
    EXPECT_EQ(pruned.error(), c.error);

    // Four failed operations must not have overwritten or truncated the user's file.
    EXPECT_EQ(in_the_way(), before);
  }
}

TEST(HistoryFaultTest, AFailedCompactionPrintsOneLineAndIsTriedAgainAtTheNextStart) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "local.sqlite3";
  ASSERT_TRUE(init_database(file));
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(save_session(file, make_session(std::to_string(i), created_at(i), std::string(500, 'z'))));
  }
  long long pages = 0;
  {
    RawDatabase raw(file);
    // Version 0 marks the file as not yet compacted. Without this reset the next start would skip
    // the vacuum and never meet the damage.
    raw.exec("pragma user_version = 0");
    pages = raw.number("pragma page_count");
  }
  // Damage the last page, which holds entries: the schema still reads, the
  // vacuum that copies every row does not.
  {
    // Opening for both input and output keeps the existing contents; output alone would truncate
    // the file to nothing.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    // Pages count from 1, so the last one starts at (pages - 1) * 4096. With 20 pages that is byte
    // 77,824. The sum holds only for a page size of 4096.
    out.seekp((pages - 1) * 4096);
    out << std::string(4096, '\xff');
  }

  // The second round shows that a failed attempt isn't recorded as done: the same line appears
  // again.
  for (int start = 0; start < 2; ++start) {
    ::testing::internal::CaptureStderr();
    Result<void> init = init_database(file);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[storage] could not compact the history database: database disk image is malformed\n");
    // A failed compaction doesn't fail the start, and the version stays 0 so that the next start
    // tries again.
    EXPECT_TRUE(init) << init.error();
    EXPECT_EQ(RawDatabase(file).number("pragma user_version"), 0);
  }
}

TEST(HistoryFaultTest, TwoThreadsWritingAtOnceLoseNothing) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "local.sqlite3";
  ASSERT_TRUE(init_database(file));
  constexpr int kPerThread = 150;
  std::atomic<int> failures{0};
  std::atomic<bool> go{false};
  std::string first_error;
  std::mutex error_mutex;
  const auto note = [&](const std::string& error) {
    std::lock_guard lock(error_mutex);
    // The increment returns the old count, so only the first error is kept. The lock covers the
    // string as well as the counter, since both threads may report at once.
    if (failures++ == 0) first_error = error;
  };
  // One thread saves and lists, the other saves and prunes by a count that
  // removes nothing: readers and writers meet on the same file.
  const auto worker = [&](const std::string& prefix, bool lists) {
    while (!go) std::this_thread::yield();
    for (int i = 0; i < kPerThread; ++i) {
      Result<void> saved = save_session(file, make_session(prefix + std::to_string(i), created_at(i)));
      if (!saved) note(saved.error());
      if (lists) {
        Result<std::vector<LocalSession>> listed = list_sessions(file);
        if (!listed) note(listed.error());
      } else {
        // The limit of 1000 lies above the 300 entries both threads save together, so any missing
        // entry is a lost write and not a pruned one.
        Result<PruneResult> pruned = prune_sessions(file, std::nullopt, 1000, system_clock::now());
        if (!pruned) note(pruned.error());
      }
    }
  };
  std::thread a(worker, "a", true);
  std::thread b(worker, "b", false);
  // Both threads spin until this is set, so that neither gets far ahead while the other is still
  // being created.
  go = true;
  // Both joins must come before first_error is read, because that read takes no lock.
  a.join();
  b.join();

  EXPECT_EQ(failures, 0) << first_error;
  RawDatabase raw(file);
  // The prefixes a and b keep the ids apart, so 2 * 150 saves must leave 300 rows.
  EXPECT_EQ(raw.number("select count(*) from sessions"), 2 * kPerThread);
  EXPECT_EQ(raw.query("pragma integrity_check"), "ok");
}

TEST(HistoryFaultTest, DeletedTextIsGoneFromTheFilesBytes) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "local.sqlite3";
  ASSERT_TRUE(init_database(file));
  const std::string secret = "the door code is 4711-secret";
  LocalSession kept = make_session("kept", created_at(5), "Kept entry.");
  LocalSession doomed = make_session("doomed", created_at(1), secret);
  // The raw text holds a second copy of the secret, so the searches below fail if either column
  // leaves its text behind.
  doomed.raw_text = secret + " raw";
  ASSERT_TRUE(save_session(file, kept));
  ASSERT_TRUE(save_session(file, doomed));
  // Shows that the text is stored as readable bytes. Without this, not finding it after the delete
  // would prove nothing.
  ASSERT_NE(file_bytes(file).find(secret), std::string::npos);

  ASSERT_TRUE(delete_session(file, "doomed"));
  EXPECT_EQ(file_bytes(file).find(secret), std::string::npos);
  EXPECT_NE(file_bytes(file).find("Kept entry."), std::string::npos);

  // The same, overwritten by a second save of the same id and removed by a
  // prune.
  ASSERT_TRUE(save_session(file, doomed));
  // The shorter text takes the place of the longer one under the same id, and the bytes no longer
  // used must be wiped as well.
  ASSERT_TRUE(save_session(file, make_session("doomed", created_at(1), "harmless")));
  EXPECT_EQ(file_bytes(file).find(secret), std::string::npos);
  ASSERT_TRUE(save_session(file, doomed));
  // Keeping one entry removes "doomed", since "kept" has the later creation time.
  ASSERT_TRUE(prune_sessions(file, std::nullopt, 1, system_clock::now()));
  EXPECT_EQ(file_bytes(file).find(secret), std::string::npos);

  // Without secure_delete the same delete leaves the text behind: the check
  // above can fail.
  const std::filesystem::path plain = folder.path() / "plain.sqlite3";
  RawDatabase raw(plain);
  raw.exec("pragma secure_delete = off; create table t (x text); insert into t values ('keep'), ('" + secret +
           "'); delete from t where x <> 'keep';");
  EXPECT_NE(file_bytes(plain).find(secret), std::string::npos);
}

}  // namespace
}  // namespace sevanto::storage
