#include "http/curl_http_client.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "http/curl_library.h"
#include "http/curl_transfer.h"

namespace sevanto::http {
namespace {

using curl_internal::Clock;
using curl_internal::CurlLibrary;
using curl_internal::Transfer;

// The loop's longest sleep while transfers run, and while none does. Every
// event that needs it sooner (a new transfer, a cancellation, libcurl's own
// timers, a stall deadline) wakes it; these only bound the damage should a
// wake-up ever be missed, and keep an idle application from waking often.
constexpr std::chrono::milliseconds kLongestPoll{1000};
constexpr std::chrono::milliseconds kIdlePoll{30000};

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient() : loop_([this] { run(); }) {}

  ~CurlHttpClient() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake();
    loop_.join();
    if (multi_ != nullptr) curl_->curl_multi_cleanup(multi_);
  }

  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void start(HttpRequest request, ResponseHandlers handlers, CancellationToken cancellation) override {
    auto transfer =
        std::make_unique<Transfer>(next_id_.fetch_add(1), std::move(request), std::move(handlers), std::move(cancellation));
    {
      std::lock_guard lock(mutex_);
      if (!stopping_) arriving_.push_back(std::move(transfer));
    }
    if (transfer) {
      transfer->finish(transfer->failure(TransferFailure::kUnavailable, "the HTTP client has stopped"));
      return;
    }
    wake();
  }

 private:
  void wake() {
    std::lock_guard lock(mutex_);
    if (multi_ != nullptr) {
      curl_->curl_multi_wakeup(multi_);
    } else {
      arrived_.notify_all();
    }
  }

  void run() {
    // libcurl is loaded by the first transfer, not by the client: the loop
    // makes its multi handle once one arrives.
    {
      std::unique_lock lock(mutex_);
      arrived_.wait(lock, [this] { return stopping_ || !arriving_.empty(); });
      if (arriving_.empty()) return;
    }
    Result<const CurlLibrary*> curl = curl_internal::curl_library();
    CURLM* multi = curl ? (*curl)->curl_multi_init() : nullptr;
    if (multi == nullptr) {
      refuse_everything();
      return;
    }
    {
      std::lock_guard lock(mutex_);
      curl_ = *curl;
      multi_ = multi;
    }
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> arriving;
      std::vector<std::uint64_t> cancelled;
      std::vector<std::uint64_t> resumed;
      bool stopping = false;
      {
        std::lock_guard lock(mutex_);
        arriving.swap(arriving_);
        cancelled.swap(cancelled_);
        resumed.swap(resumed_);
        stopping = stopping_;
      }
      for (std::unique_ptr<Transfer>& transfer : arriving) {
        if (stopping) {
          transfer->finish(transfer->failure(TransferFailure::kCancelled, "the HTTP client stopped"));
        } else {
          admit(std::move(transfer));
        }
      }
      for (std::uint64_t id : cancelled) end_with(id, TransferFailure::kCancelled, "cancelled");
      if (stopping) break;
      for (std::uint64_t id : resumed) unpause(id);

      int running = 0;
      curl_->curl_multi_perform(multi_, &running);
      end_completed();
      end_stalled();
      curl_->curl_multi_poll(multi_, nullptr, 0, poll_timeout_ms(), nullptr);
    }
    std::vector<std::uint64_t> left;
    for (const auto& [id, transfer] : running_) left.push_back(id);
    for (std::uint64_t id : left) end_with(id, TransferFailure::kCancelled, "the HTTP client stopped");
  }

  // Without a multi handle nothing can be sent: every transfer ends as
  // unavailable, on this thread as the contract says.
  void refuse_everything() {
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> arriving;
      bool stopping = false;
      {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [this] { return stopping_ || !arriving_.empty(); });
        arriving.swap(arriving_);
        stopping = stopping_;
      }
      for (std::unique_ptr<Transfer>& transfer : arriving) {
        transfer->finish(transfer->failure(TransferFailure::kUnavailable, "libcurl could not start its transfer loop"));
      }
      if (stopping) return;
    }
  }

  void admit(std::unique_ptr<Transfer> transfer) {
    if (const std::optional<TransferError>& refused = transfer->refused()) {
      transfer->finish(*refused);
      return;
    }
    if (transfer->cancellation().is_cancelled()) {
      transfer->finish(transfer->failure(TransferFailure::kCancelled, "cancelled"));
      return;
    }
    if (CURLMcode added = curl_->curl_multi_add_handle(multi_, transfer->easy()); added != CURLM_OK) {
      transfer->finish(transfer->failure(TransferFailure::kUnavailable, curl_->curl_multi_strerror(added)));
      return;
    }
    transfer->mark_started(Clock::now());
    const std::uint64_t id = transfer->id();
    // A callback that runs at once (cancelled meanwhile) only queues the id.
    transfer->hold(transfer->cancellation().on_cancel([this, id] {
      {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(id);
      }
      wake();
    }));
    if (const std::shared_ptr<BodyFlow>& flow = transfer->flow()) {
      flow->on_resume([this, id] {
        {
          std::lock_guard lock(mutex_);
          resumed_.push_back(id);
        }
        wake();
      });
    }
    running_.emplace(id, std::move(transfer));
  }

  void unpause(std::uint64_t id) {
    auto found = running_.find(id);
    if (found == running_.end()) return;  // ended meanwhile
    Transfer& transfer = *found->second;
    if (transfer.paused() && !transfer.flow()->paused()) transfer.unpause(Clock::now());
  }

  // Takes the transfer out of the loop and reports its ending. Its
  // destruction drops the cancellation callback, waiting should one be
  // running on another thread; that callback only takes mutex_, which is not
  // held here.
  void end(std::uint64_t id, const std::function<std::optional<TransferError>(Transfer&)>& ending) {
    auto found = running_.find(id);
    if (found == running_.end()) return;  // already ended: a late cancellation
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    running_.erase(found);
    curl_->curl_multi_remove_handle(multi_, transfer->easy());
    transfer->finish(ending(*transfer));
  }

  void end_with(std::uint64_t id, TransferFailure failure, std::string_view why) {
    end(id, [&](Transfer& transfer) { return transfer.failure(failure, why); });
  }

  void end_completed() {
    int queued = 0;
    while (CURLMsg* message = curl_->curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      const CURL* easy = message->easy_handle;
      const CURLcode code = message->data.result;
      auto found = std::find_if(running_.begin(), running_.end(),
                                [easy](const auto& entry) { return entry.second->easy() == easy; });
      if (found == running_.end()) continue;
      end(found->first, [code](Transfer& transfer) { return transfer.outcome(code); });
    }
  }

  void end_stalled() {
    const Clock::time_point now = Clock::now();
    std::vector<std::uint64_t> stalled;
    for (const auto& [id, transfer] : running_) {
      std::optional<Clock::time_point> deadline = transfer->stall_deadline();
      if (deadline && *deadline <= now) stalled.push_back(id);
    }
    for (std::uint64_t id : stalled) {
      end(id, [](Transfer& transfer) {
        const char* why = transfer.head_received() ? "the response stopped arriving"
                          : transfer.connected()   ? "no response arrived in time"
                                                   : "no connection was made in time";
        return transfer.failure(TransferFailure::kTimeout, why);
      });
    }
  }

  // Until the nearest stall deadline; libcurl shortens it for its own timers.
  int poll_timeout_ms() const {
    const Clock::time_point now = Clock::now();
    std::chrono::milliseconds wait = running_.empty() ? kIdlePoll : kLongestPoll;
    for (const auto& [id, transfer] : running_) {
      if (std::optional<Clock::time_point> deadline = transfer->stall_deadline()) {
        wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(*deadline - now));
      }
    }
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, wait.count()));
  }

  std::mutex mutex_;
  // Set under mutex_ by the loop when the first transfer arrives; wake()
  // reads them under mutex_ too. Null until then, and for good when libcurl
  // could not be loaded or made no multi handle.
  const CurlLibrary* curl_ = nullptr;
  CURLM* multi_ = nullptr;
  std::condition_variable arrived_;  // only without a multi handle
  bool stopping_ = false;                            // guarded by mutex_
  std::vector<std::unique_ptr<Transfer>> arriving_;  // guarded by mutex_
  std::vector<std::uint64_t> cancelled_;             // guarded by mutex_
  std::vector<std::uint64_t> resumed_;               // guarded by mutex_
  std::map<std::uint64_t, std::unique_ptr<Transfer>> running_;  // loop thread only
  std::atomic<std::uint64_t> next_id_{1};
  std::thread loop_;  // last: starts once everything above stands
};

}  // namespace

std::unique_ptr<HttpClient> new_curl_http_client() {
  return std::make_unique<CurlHttpClient>();
}

}  // namespace sevanto::http
