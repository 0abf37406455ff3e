// Hashes and appends the body of a download to its partial file on the
// runtime's blocking pool, so that a slow disk never holds the HTTP client's
// thread, which carries every other transfer of the application (the
// Nimbrel service, the connection check, updates).
//
// Between the two sits a queue of at most `queue_bytes`; when it is full the
// receiver pauses the transfer (http::BodyFlow) until the writer has caught
// up, so a download runs at the disk's pace and holds little memory. Written
// data is pushed to the disk as the file grows (a window at a time, waiting
// for the one before), so the final flush has little left to do and a power
// loss never leaves a renamed file with holes.
//
// Thread-safe: push() from one thread (the receiver), the callbacks run on
// the blocking pool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "digest/sha256.h"

namespace sevanto {
class AsyncRuntime;
}

namespace sevanto::model_download {

// What the writer tells its receiver; each runs on the writer's side and
// must not call back into it.
struct PartialWriterCallbacks {
  // After each chunk written, with the bytes the file holds now.
  std::function<void(std::uint64_t bytes)> on_written;
  // The queue has filled up: hold the body back. Called from push().
  std::function<void()> on_full;
  // The queue has drained to half: let the body flow again.
  std::function<void()> on_room;
};

struct PartialWriterOptions {
  // Largest amount of body waiting for the disk before the transfer is held
  // back. Smaller: less memory, more pauses of the transfer.
  std::size_t queue_bytes = std::size_t{384} << 10;
  // The body is gathered into blocks of this size, allocated once and
  // reused, so the disk sees large writes and memory stays flat. A block
  // goes to the disk before it is full whenever the disk is idle, so a slow
  // network still sees every chunk written (and reported) at once.
  std::size_t block_bytes = std::size_t{64} << 10;
  // Writeback is started for every window of this size and waited for one
  // window later. Larger: fewer waits, more for the final flush.
  std::uint64_t sync_window = std::uint64_t{8} << 20;
};

// How the file ended: the digest of all it holds, and the first failure.
struct PartialWriterResult {
  std::string digest_hex;  // of the whole file, the prefix included (without a failure)
  std::uint64_t bytes = 0;  // what the file holds
  // "Unable to write model file: {error}" (the writes stopped there) or
  // "Flush failed: {error}" (every byte was written).
  std::optional<std::string> failure;
  bool write_failed = false;  // failure is of a write, not of the flush
};

class PartialWriter {
 public:
  // Takes `fd` (open for appending; it holds `bytes` bytes whose digest
  // state is `digest`) and closes it when the writer ends. on_full and
  // on_room alternate, under the writer's lock, so the receiver never misses
  // the room that follows a full queue.
  static std::shared_ptr<PartialWriter> start(AsyncRuntime& runtime, int fd, digest::Sha256 digest,
                                              std::uint64_t bytes, PartialWriterOptions options,
                                              PartialWriterCallbacks callbacks);
  PartialWriter(const PartialWriter&) = delete;
  PartialWriter& operator=(const PartialWriter&) = delete;

  // Queues a copy of `chunk`; false (nothing queued) once a write has failed.
  // From one thread, the same as close().
  bool push(std::string_view chunk);

  // After the last push: writes what is queued, flushes the file to disk,
  // closes it and calls `done` once, on the blocking pool (or at once, on this
  // thread, when the runtime has stopped).
  void close(std::function<void(PartialWriterResult)> done);

 private:
  struct Impl;
  explicit PartialWriter(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<Impl> impl_;  // shared with the drain jobs on the pool
};

}  // namespace sevanto::model_download
