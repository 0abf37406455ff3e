// The writer behind a download: the real file system and the real blocking
// pool, with queues small enough that every few chunks fill them.
#include "model_download/partial_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include "core/async_runtime.h"
#include "quorvel_test_support.h"
#include "support/app_fakes.h"
#include "support/scoped_environment.h"

namespace sevanto::model_download {
namespace {

using digest::Sha256;

// Drives a PartialWriter through a normal run, a failing disk and a stopped runtime, checking in
// each that close() delivers one final result. Each test opens a descriptor, starts the writer
// with the hash and byte count so far, pushes chunks, then calls this helper. The helper turns the
// asynchronous close callback into a blocking wait through a promise, so a test can read the
// result as a plain value.
PartialWriterResult close_and_wait(PartialWriter& writer) {
  std::promise<PartialWriterResult> result;
  writer.close([&](PartialWriterResult r) { result.set_value(std::move(r)); });
  auto future = result.get_future();
  EXPECT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "close() never answered";
  return future.get();
}

TEST(PartialWriterTest, AppendsHashesAndReportsEveryChunkInOrder) {
  sevanto::testing::TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "ggml-tiny.bin.partial";
  quorvel::testing::write_text(path, "prefix");
  // O_APPEND puts the new data after "prefix"; without it writes would start at offset 0 and
  // overwrite those six bytes.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  Sha256 prefix;
  prefix.update("prefix");

  AsyncRuntime runtime;
  std::mutex mutex;
  std::vector<std::uint64_t> reported;
  int full = 0;
  int room = 0;
  PartialWriterCallbacks callbacks;
  callbacks.on_written = [&](std::uint64_t bytes) {
    std::lock_guard lock(mutex);
    reported.push_back(bytes);
  };
  // The counters start equal; a full makes them 1 and 0, and the next room makes them 1 and 1
  // again.
  callbacks.on_full = [&] {
    EXPECT_EQ(full, room) << "full twice without room between";
    ++full;
  };
  callbacks.on_room = [&] {
    ++room;
    EXPECT_EQ(full, room);
  };
  // The hash already covers "prefix" and the count starts at its 6 bytes, so the final digest and
  // total describe the whole file, as when a download resumes.
  auto writer = PartialWriter::start(runtime, fd, prefix, 6, {.queue_bytes = 64, .sync_window = 512}, callbacks);
  std::string content;
  for (std::size_t i = 0; i < 2000; ++i) {
    // Lengths cycle from 1 to 13 and letters from a to z, so i = 27 gives "bb". The 2000 chunks
    // total 13989 bytes, far beyond the 64-byte queue.
    const std::string chunk(1 + i % 13, static_cast<char>('a' + i % 26));
    content += chunk;
    // The loop ignores the pause signal: a push past the limit must still be accepted.
    ASSERT_TRUE(writer->push(chunk));
  }
  PartialWriterResult result = close_and_wait(*writer);

  EXPECT_FALSE(result.failure) << *result.failure;
  EXPECT_EQ(result.bytes, 6 + content.size());
  EXPECT_EQ(result.digest_hex, Sha256::hex_of("prefix" + content));
  EXPECT_EQ(sevanto::testing::read_file(path), "prefix" + content);
  std::lock_guard lock(mutex);
  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_EQ(reported.back(), 6 + content.size());
  EXPECT_GT(full, 0);
  EXPECT_EQ(full, room);  // no pause is left without its resume
}

TEST(PartialWriterTest, AFailedWriteRefusesWhatFollowsAndIsTheResult) {
  // On Linux this device opens normally but fails each write with ENOSPC.
  const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  AsyncRuntime runtime;
  auto writer = PartialWriter::start(runtime, fd, Sha256(), 0, {}, {});
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // A push can succeed before the write behind it has failed, so keep pushing until one is refused
  // or five seconds pass.
  while (writer->push("model bytes") && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The loop also ends on timeout; this check tells the two apart.
  EXPECT_FALSE(writer->push("more"));
  PartialWriterResult result = close_and_wait(*writer);
  EXPECT_TRUE(result.write_failed);
  EXPECT_EQ(result.failure, "Unable to write model file: No space left on device");
  EXPECT_EQ(result.bytes, 0u);
}

// At quit the runtime drops its jobs: close() must still answer.
TEST(PartialWriterTest, AStoppedRuntimeStillEndsTheWriter) {
  sevanto::testing::TemporaryFolder folder;
  const int fd = ::open((folder.path() / "x.partial").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  AsyncRuntime runtime;
  auto writer = PartialWriter::start(runtime, fd, Sha256(), 0, {}, {});
  runtime.stop();
  // The answer is not checked, since the test is about what close() reports.
  writer->push("bytes");
  PartialWriterResult result = close_and_wait(*writer);
  EXPECT_EQ(result.failure, "Unable to write model file: background task failed");
}

}  // namespace
}  // namespace sevanto::model_download
