#include "model_download/partial_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>

#include "core/async_runtime.h"

namespace sevanto::model_download {

struct PartialWriter::Impl : std::enable_shared_from_this<PartialWriter::Impl> {
  Impl(AsyncRuntime& pool, int file, digest::Sha256 prefix, std::uint64_t prefix_bytes, PartialWriterOptions chosen,
       PartialWriterCallbacks told)
      : runtime(pool),
        fd(file),
        digest(std::move(prefix)),
        bytes(prefix_bytes),
        synced_to(prefix_bytes),
        options(chosen),
        callbacks(std::move(told)) {}

  ~Impl() {
    if (fd >= 0) ::close(fd);
  }

  // The job that empties the queue runs once at a time; it is posted when
  // the first chunk arrives in an empty queue, or when the writer is closed.
  void schedule_drain() {
    struct Job {
      std::shared_ptr<Impl> impl;
      bool ran = false;
      ~Job() {
        // The runtime stopped and dropped the job: end here, or close()'s
        // caller would wait forever.
        if (!ran) impl->abandon();
      }
    };
    auto job = std::make_shared<Job>();
    job->impl = shared_from_this();
    runtime.post_blocking([job] {
      job->ran = true;
      job->impl->drain();
    });
  }

  void drain() {
    for (;;) {
      std::deque<std::string> batch;
      std::function<void(PartialWriterResult)> done;
      {
        std::lock_guard lock(mutex);
        if (queue.empty()) {
          if (!closing || finished) {
            draining = false;
            return;
          }
          finished = true;
          done = std::move(close_done);
        } else {
          batch.swap(queue);
        }
      }
      if (done) return done(finish());
      for (const std::string& chunk : batch) {
        if (!failure) write(chunk);
      }
      std::lock_guard lock(mutex);
      queued -= batch_bytes(batch);
      if (full && queued <= options.queue_bytes / 2) {
        full = false;
        if (callbacks.on_room) callbacks.on_room();
      }
    }
  }

  static std::size_t batch_bytes(const std::deque<std::string>& batch) {
    std::size_t total = 0;
    for (const std::string& chunk : batch) total += chunk.size();
    return total;
  }

  // Hashes exactly what reaches the file, so the digest always describes it.
  void write(std::string_view chunk) {
    std::size_t done = 0;
    while (done < chunk.size()) {
      const ssize_t n = ::write(fd, chunk.data() + done, chunk.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        fail_write(n < 0 ? errno : ENOSPC);
        digest.update(chunk.substr(0, done));
        bytes += done;
        return;
      }
      done += static_cast<std::size_t>(n);
    }
    digest.update(chunk);
    bytes += chunk.size();
    push_to_disk();
    if (callbacks.on_written) callbacks.on_written(bytes);
  }

  // Starts writeback of each completed window and waits for the window
  // before it, so the disk is never more than two windows behind: the final
  // flush stays short, and a fast network cannot fill memory with dirty
  // pages. A failure here is found again by the final flush.
  void push_to_disk() {
    const std::uint64_t window = options.sync_window;
    if (window == 0 || bytes - synced_to < window) return;
    const std::uint64_t start = synced_to;
    synced_to = bytes;
    ::sync_file_range(fd, static_cast<off64_t>(start), static_cast<off64_t>(bytes - start), SYNC_FILE_RANGE_WRITE);
    if (start > previous_window) {
      ::sync_file_range(fd, static_cast<off64_t>(previous_window), static_cast<off64_t>(start - previous_window),
                        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
    }
    previous_window = start;
  }

  void fail_write(int error) {
    failure = "Unable to write model file: " + std::string(std::strerror(error));
    write_failed = true;
    std::lock_guard lock(mutex);
    failed = true;
  }

  PartialWriterResult finish() {
    if (!failure && ::fdatasync(fd) != 0) failure = "Flush failed: " + std::string(std::strerror(errno));
    ::close(fd);
    fd = -1;
    return {digest.finish_hex(), bytes, failure, write_failed};
  }

  void abandon() {
    std::function<void(PartialWriterResult)> done;
    {
      std::lock_guard lock(mutex);
      draining = false;
      failed = true;
      if (closing && !finished) {
        finished = true;
        done = std::move(close_done);
      }
    }
    if (!failure) {
      failure = "Unable to write model file: background task failed";
      write_failed = true;
    }
    if (done) done({digest.finish_hex(), bytes, failure, write_failed});
  }

  AsyncRuntime& runtime;
  int fd;
  // Used by the drain job only (one at a time).
  digest::Sha256 digest;
  std::uint64_t bytes;
  std::uint64_t synced_to;  // writeback started up to here
  std::uint64_t previous_window = 0;
  std::optional<std::string> failure;
  bool write_failed = false;

  const PartialWriterOptions options;
  const PartialWriterCallbacks callbacks;

  std::mutex mutex;  // guards what follows
  std::deque<std::string> queue;
  std::size_t queued = 0;  // bytes in the queue and in the batch being written
  bool draining = false;
  bool full = false;
  bool failed = false;
  bool closing = false;
  bool finished = false;
  std::function<void(PartialWriterResult)> close_done;
};

std::shared_ptr<PartialWriter> PartialWriter::start(AsyncRuntime& runtime, int fd, digest::Sha256 digest,
                                                    std::uint64_t bytes, PartialWriterOptions options,
                                                    PartialWriterCallbacks callbacks) {
  auto impl = std::make_shared<Impl>(runtime, fd, std::move(digest), bytes, options, std::move(callbacks));
  return std::shared_ptr<PartialWriter>(new PartialWriter(std::move(impl)));
}

bool PartialWriter::push(std::string_view chunk) {
  bool start_drain = false;
  {
    std::lock_guard lock(impl_->mutex);
    if (impl_->failed) return false;
    impl_->queue.emplace_back(chunk);
    impl_->queued += chunk.size();
    if (!impl_->full && impl_->queued >= impl_->options.queue_bytes) {
      impl_->full = true;
      if (impl_->callbacks.on_full) impl_->callbacks.on_full();
    }
    start_drain = !impl_->draining;
    impl_->draining = true;
  }
  if (start_drain) impl_->schedule_drain();
  return true;
}

void PartialWriter::close(std::function<void(PartialWriterResult)> done) {
  bool start_drain = false;
  {
    std::lock_guard lock(impl_->mutex);
    impl_->closing = true;
    impl_->close_done = std::move(done);
    start_drain = !impl_->draining;
    impl_->draining = true;
  }
  if (start_drain) impl_->schedule_drain();
}

}  // namespace sevanto::model_download
