// A 1 GiB model download over loopback against `curl -o` of the same URL
// from the same server, interleaved round by round so both see the same
// machine. Prints the median throughput and the spread (slowest..fastest) of
// each, the ratio of the medians and the download's peak memory growth (the
// largest of the rounds after the first, and the first on its own: it also
// pays for what the process sets up once).
// Goals: at least 90 % of curl's throughput, under 1 MiB of growth.
//   sevanto_model_download_bench [folder] [rounds]
//   (default: $TMPDIR or /tmp, 5 rounds)
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>
#include <algorithm>

#include "core/async_runtime.h"
#include "http/curl_http_client.h"
#include "model_download/download_ladder.h"
#include "quorvel/file_digest.h"

namespace {

using namespace sevanto;
using Clock = std::chrono::steady_clock;
// 1 GiB in bytes, a whole number of the 1 MiB blocks that make_file writes. The server's headers,
// the plan's expected size and the throughput sums all rest on it.
constexpr std::uint64_t kSize = std::uint64_t{1} << 30;

// Keeps a file of the right size from an earlier run, judging by length alone. A write that was
// cut short leaves a smaller file, which is truncated and written again.
void make_file(const std::filesystem::path& path) {
  if (std::filesystem::exists(path) && std::filesystem::file_size(path) == kSize) return;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  std::vector<std::uint64_t> block((1 << 20) / 8);
  std::uint64_t x = 0x9E3779B97F4A7C15ull;
  for (std::uint64_t written = 0; written < kSize; written += 1 << 20) {
    // Xorshift: the state carries on from word to word and from block to block, so the fixed seed
    // gives the same file on each machine of the same byte order. The seed must not be zero,
    // because zero would stay zero.
    for (auto& word : block) word = (x ^= x << 13, x ^= x >> 7, x ^= x << 17);
    out.write(reinterpret_cast<const char*>(block.data()), 1 << 20);
  }
}

// Serves `file` to every request (whole, or from a "Range: bytes=N-"), with
// sendfile: the server costs next to nothing and holds no buffers.
class FileServer {
 public:
  explicit FileServer(std::filesystem::path file) : file_(std::move(file)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 8);
    // The address was bound with port 0, which lets the kernel pick a free one; getsockname reads
    // back the choice for url().
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because serve() uses listener_ and file_ as soon as it runs.
    thread_ = std::thread([this] { serve(); });
  }
  // The shutdown wakes an accept4 that is blocked in serve(), which then returns, so the join can
  // end. Closing the descriptor alone would not reliably wake it.
  ~FileServer() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/models/ggml-bench.bin"; }

 private:
  // Handles one connection at a time and gives each a single response, so a second client waits in
  // the listen backlog until the first is done.
  void serve() {
    for (;;) {
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) return;
      std::string request;
      char buffer[4096];
      // The request may arrive in several pieces, so reading goes on until the blank line that
      // ends the headers.
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      off_t from = 0;
      // 13 is the length of "Range: bytes=", and stoll stops at the dash: "Range: bytes=1048576-"
      // gives 1048576. The match is case-sensitive, and an end position would be ignored.
      if (auto at = request.find("Range: bytes="); at != std::string::npos) from = std::stoll(request.substr(at + 13));
      std::string head = from > 0 ? "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " + std::to_string(from) +
                                        "-" + std::to_string(kSize - 1) + "/" + std::to_string(kSize) + "\r\n"
                                  : "HTTP/1.1 200 OK\r\n";
      // Only the bytes still to come are counted: from 1048576 that is 1073741824 - 1048576 =
      // 1072693248.
      head += "Content-Length: " + std::to_string(kSize - static_cast<std::uint64_t>(from)) +
              "\r\nConnection: close\r\n\r\n";
      if (::write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size())) {
        const int file = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        while (static_cast<std::uint64_t>(from) < kSize) {
          // sendfile may send less than asked and moves `from` forward itself, so the loop simply
          // asks for the rest. Zero or an error ends this response.
          if (::sendfile(fd, file, &from, kSize - static_cast<std::uint64_t>(from)) <= 0) break;
        }
        ::close(file);
      }
      ::close(fd);
    }
  }

  std::filesystem::path file_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// `key` includes the colon. stoull skips the padding and stops before the unit, so "VmRSS:    5120
// kB" gives 5120; a key that is not found gives 0.
std::uint64_t status_kib(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(key)) return std::stoull(line.substr(std::string(key).size()));
  }
  return 0;
}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

struct Figures {
  std::vector<double> mib_per_s;
  // Sorts a copy, so the rounds keep their order. Five values give the one at index 2, four the
  // mean of those at 1 and 2. At least one value is required.
  double median() const {
    std::vector<double> sorted = mib_per_s;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  }
  double slowest() const { return *std::min_element(mib_per_s.begin(), mib_per_s.end()); }
  double fastest() const { return *std::max_element(mib_per_s.begin(), mib_per_s.end()); }
};

int main(int argc, char** argv) {
  const char* tmp = std::getenv("TMPDIR");
  const std::filesystem::path folder =
      std::filesystem::path(argc > 1 ? argv[1] : (tmp != nullptr ? tmp : "/tmp")) / "sevanto-download-bench";
  // atoi turns text that is not a number into 0, which is raised to 1, so the figures are never
  // empty.
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  std::filesystem::create_directories(folder);
  const std::filesystem::path source = folder / "source.bin";
  make_file(source);
  const std::string digest = *quorvel::file_sha256(source);
  FileServer server(source);

  // Declared after the server, so the client and the runtime are destroyed while it is still up.
  AsyncRuntime runtime;
  std::unique_ptr<http::HttpClient> client = http::new_curl_http_client();
  const double mib = static_cast<double>(kSize) / (1 << 20);
  Figures curl;
  Figures ours;
  std::uint64_t first_growth_kib = 0;  // the process's first download: thread arenas, pool threads
  std::uint64_t growth_kib = 0;        // every later one
  for (int round = 0; round < rounds; ++round) {
    const std::filesystem::path curl_out = folder / "curl.bin";
    auto start = Clock::now();
    // The curl time includes starting a shell and the curl process.
    const std::string command = "curl -s -o '" + curl_out.string() + "' '" + server.url() + "'";
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "curl failed\n");
      return 1;
    }
    curl.mib_per_s.push_back(mib / seconds_since(start));
    std::filesystem::remove(curl_out);

    model_download::LadderPlan plan;
    plan.sources = {{server.url(), model_download::SourceKind::kMirror}};
    plan.attempt.expected_sha256 = digest;
    plan.attempt.expected_size = kSize;
    plan.attempt.destination = folder / "ggml-bench.bin";
    plan.attempt.partial = folder / "ggml-bench.bin.partial";
    plan.attempt.cancel_flag = std::make_shared<std::atomic<bool>>(false);
    plan.attempt.timing.allow_loopback_http = true;
    // A partial file left by an interrupted run must not shorten the transfer being timed.
    std::filesystem::remove(plan.attempt.partial);
    {
      // Writing 5 here resets VmHWM to the current resident size; otherwise the peak would include
      // earlier rounds. The inner block closes the stream, which flushes the write before the
      // baseline is read.
      std::ofstream reset_peak("/proc/self/clear_refs");
      reset_peak << "5";
    }
    const std::uint64_t before = status_kib("VmRSS:");
    std::promise<Result<model_download::DownloadOutcome>> finished;
    start = Clock::now();
    // The callback refers to the local promise, which stays alive because this thread waits on its
    // future just below.
    model_download::download_with_ladder(*client, runtime, plan, {}, [&](Result<model_download::DownloadOutcome> r) {
      finished.set_value(std::move(r));
    });
    auto result = finished.get_future().get();
    const double took = seconds_since(start);
    if (!result || *result != model_download::DownloadOutcome::kCompleted) {
      std::fprintf(stderr, "download failed: %s\n", result ? "cancelled" : result.error().c_str());
      return 1;
    }
    ours.mib_per_s.push_back(mib / took);
    // Peak less baseline, both in KiB: 20480 before and 21000 at the peak make 520.
    const std::uint64_t grown = status_kib("VmHWM:") - before;
    if (round == 0) {
      first_growth_kib = grown;
    } else {
      // With a single round this never runs, and the later growth is printed as 0.00.
      growth_kib = std::max(growth_kib, grown);
    }
    std::filesystem::remove(plan.attempt.destination);
  }
  std::printf("%d interleaved rounds of %.0f MiB each\n", rounds, mib);
  std::printf("curl -o:          median %.0f MiB/s (%.0f..%.0f)\n", curl.median(), curl.slowest(), curl.fastest());
  std::printf("model download:   median %.0f MiB/s (%.0f..%.0f; SHA-256 and fsync included)\n", ours.median(),
              ours.slowest(), ours.fastest());
  std::printf("ratio:            %.0f %% of curl (goal: at least 90 %%)\n", 100.0 * ours.median() / curl.median());
  std::printf("peak memory growth: %.2f MiB (goal: under 1 MiB); first download %.2f MiB\n",
              static_cast<double>(growth_kib) / 1024, static_cast<double>(first_growth_kib) / 1024);
  return 0;
}
