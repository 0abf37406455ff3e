#include "model_download/partial_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

#include "core/async_runtime.h"

namespace sevanto::model_download {
namespace {

struct Block {
  std::unique_ptr<char[]> data;
  std::size_t size = 0;
};

}  // namespace

struct PartialWriter::Impl : std::enable_shared_from_this<PartialWriter::Impl> {
  struct Stage {
    std::deque<Block> blocks;  // waiting, oldest first
    bool running = false;      // its job is posted or running
  };

  Impl(AsyncRuntime& pool, int file, digest::Sha256 prefix, std::uint64_t prefix_bytes, PartialWriterOptions chosen,
       PartialWriterCallbacks told)
      : runtime(pool),
        fd(file),
        digest(std::move(prefix)),
        bytes(prefix_bytes),
        synced_to(prefix_bytes),
        options(chosen),
        callbacks(std::move(told)) {
    options.block_bytes = std::max<std::size_t>(options.block_bytes, 1);
  }

  ~Impl() {
    if (fd >= 0) ::close(fd);
  }

  // Receiver's side ----------------------------------------------------------

  bool push(std::string_view chunk) {
    {
      std::lock_guard lock(mutex);
      if (failed) return false;
    }
    while (!chunk.empty()) {
      if (!filling.data) filling = spare_block();
      const std::size_t taken = std::min(chunk.size(), options.block_bytes - filling.size);
      std::memcpy(filling.data.get() + filling.size, chunk.data(), taken);
      filling.size += taken;
      chunk.remove_prefix(taken);
      if (filling.size == options.block_bytes) hand_over(false);
    }
    hand_over(true);
    return true;
  }

  void close(std::function<void(PartialWriterResult)> done) {
    bool start_hashing = false;
    {
      std::lock_guard lock(mutex);
      if (filling.size > 0) queue_filling();
      closing = true;
      close_done = std::move(done);
      // Hashing hands over to writing, which ends the file.
      start_hashing = !hashing.running;
      hashing.running = true;
    }
    if (start_hashing) post(&Impl::hash_blocks);
  }

  Block spare_block() {
    {
      std::lock_guard lock(mutex);
      if (!spare.empty()) {
        Block block = std::move(spare.back());
        spare.pop_back();
        return block;
      }
    }
    return Block{std::make_unique<char[]>(options.block_bytes), 0};
  }

  // A full block always goes; a partial one only when hashing is idle.
  void hand_over(bool only_when_idle) {
    bool start_hashing = false;
    {
      std::lock_guard lock(mutex);
      if (filling.size == 0 || (only_when_idle && hashing.running)) return;
      queue_filling();
      start_hashing = !hashing.running;
      hashing.running = true;
    }
    if (start_hashing) post(&Impl::hash_blocks);
  }

  // Under the lock.
  void queue_filling() {
    queued += filling.size;
    hashing.blocks.push_back(std::move(filling));
    filling = Block{};
    if (!full && queued >= options.queue_bytes) {
      full = true;
      if (callbacks.on_full) callbacks.on_full();
    }
  }

  // Disk's side: two stages, each one job at a time on the pool, so hashing
  // the next block overlaps writing this one ---------------------------------

  void post(void (Impl::*stage)()) {
    struct Job {
      std::shared_ptr<Impl> impl;
      Stage Impl::*stage_state = nullptr;
      bool ran = false;
      ~Job() {
        // The runtime stopped and dropped the job: end here, or close()'s
        // caller would wait forever.
        if (!ran) impl->abandon(impl.get()->*stage_state);
      }
    };
    auto job = std::make_shared<Job>();
    job->impl = shared_from_this();
    job->stage_state = stage == &Impl::hash_blocks ? &Impl::hashing : &Impl::writing;
    runtime.post_blocking([job, stage] {
      job->ran = true;
      ((*job->impl).*stage)();
    });
  }

  void hash_blocks() {
    for (;;) {
      Block block;
      bool start_writing = false;
      {
        std::lock_guard lock(mutex);
        if (hashing.blocks.empty()) {
          hashing.running = false;
          // The writer ends the file once both stages are idle.
          if (closing && !writing.running && !finished) {
            writing.running = true;
            start_writing = true;
          }
        } else {
          block = std::move(hashing.blocks.front());
          hashing.blocks.pop_front();
        }
      }
      if (!block.data) {
        if (start_writing) post(&Impl::write_blocks);
        return;
      }
      digest.update(std::string_view(block.data.get(), block.size));
      {
        std::lock_guard lock(mutex);
        writing.blocks.push_back(std::move(block));
        start_writing = !writing.running;
        writing.running = true;
      }
      if (start_writing) post(&Impl::write_blocks);
    }
  }

  void write_blocks() {
    Block block;
    for (;;) {
      std::function<void(PartialWriterResult)> done;
      {
        std::lock_guard lock(mutex);
        if (block.data) {
          queued -= block.size;
          block.size = 0;
          spare.push_back(std::move(block));
          block = Block{};
          if (full && queued <= options.queue_bytes / 2) {
            full = false;
            if (callbacks.on_room) callbacks.on_room();
          }
        }
        if (!writing.blocks.empty()) {
          block = std::move(writing.blocks.front());
          writing.blocks.pop_front();
        } else if (closing && !finished && !hashing.running && hashing.blocks.empty()) {
          finished = true;
          done = std::move(close_done);
        } else {
          writing.running = false;
          return;
        }
      }
      if (done) return done(finish());
      if (!failure) write(std::string_view(block.data.get(), block.size));
    }
  }

  void write(std::string_view chunk) {
    std::size_t done = 0;
    while (done < chunk.size()) {
      const ssize_t n = ::write(fd, chunk.data() + done, chunk.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        fail_write(n < 0 ? errno : ENOSPC);
        bytes += done;
        return;
      }
      done += static_cast<std::size_t>(n);
    }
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

  void abandon(Stage& dropped) {
    std::function<void(PartialWriterResult)> done;
    {
      std::lock_guard lock(mutex);
      dropped.running = false;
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
  digest::Sha256 digest;  // the hashing stage's alone, then finish()'s
  // The writing stage's alone (one job at a time).
  std::uint64_t bytes;
  std::uint64_t synced_to;  // writeback started up to here
  std::uint64_t previous_window = 0;
  std::optional<std::string> failure;
  bool write_failed = false;

  PartialWriterOptions options;
  const PartialWriterCallbacks callbacks;
  Block filling;  // the receiver's alone

  std::mutex mutex;  // guards what follows
  Stage hashing;
  Stage writing;
  std::vector<Block> spare;  // written blocks for reuse
  std::size_t queued = 0;    // bytes handed over and not yet written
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

bool PartialWriter::push(std::string_view chunk) { return impl_->push(chunk); }

void PartialWriter::close(std::function<void(PartialWriterResult)> done) { impl_->close(std::move(done)); }

}  // namespace sevanto::model_download
