// The model download against real HTTP servers on loopback: raw servers that
// answer each request as the case needs, with short injected limits.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "core/async_runtime.h"
#include "core/command_table.h"
#include "http/curl_http_client.h"
#include "loopback_servers.h"
#include "model_download/model_download_commands.h"
#include "process/process_runner.h"
#include "quorvel/downloads_in_progress.h"
#include "quorvel/hardware_probes.h"
#include "quorvel/quorvel_app.h"
#include "quorvel_test_support.h"
#include "support/app_fakes.h"
#include "support/command_harness.h"
#include "support/scoped_environment.h"

namespace sevanto::model_download {
namespace {

using json = nlohmann::ordered_json;
using sevanto::testing::CommandHarness;
using sevanto::testing::RawTcpServer;
using sevanto::testing::read_file;
using sevanto::testing::TemporaryFolder;
using quorvel::testing::write_text;
using quorvel::testing::kTestModelSize;
using quorvel::testing::model_bytes;

const std::string kModel = model_bytes(kTestModelSize, 'a');  // the catalogue's "tiny"
const std::string kOtherModel = model_bytes(kTestModelSize, 'b');
constexpr std::uint64_t kSize = kTestModelSize;

std::string failure_text(const std::string& detail) {
  return "The model download could not be completed. Check your internet connection and try again \u2014 the "
         "download resumes where it left off. If this keeps happening, email support@sevanto.app.\nDetails: " +
         detail;
}

// The "Range: bytes=N-" of a request, if any.
std::optional<std::uint64_t> range_of(const std::string& request) {
  const auto at = request.find("\r\nRange: bytes=");
  if (at == std::string::npos) return std::nullopt;
  return std::stoull(request.substr(at + 15));
}

void send_head(int fd, const std::string& status_line, const std::string& headers) {
  sevanto::testing::write_text(fd, "HTTP/1.1 " + status_line + "\r\n" + headers + "Connection: close\r\n\r\n");
}

bool close_connection(int fd) {
  ::shutdown(fd, SHUT_WR);
  ::close(fd);
  return false;
}

// Sends `count` bytes of `fill` in 1 MiB pieces until the client stops
// taking them; answers how many it took.
std::uint64_t send_filler(int fd, std::uint64_t count, char fill) {
  const std::string piece(std::size_t{1} << 20, fill);
  std::uint64_t sent = 0;
  while (sent < count) {
    const ssize_t n = ::send(fd, piece.data(), std::min<std::uint64_t>(piece.size(), count - sent), MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<std::uint64_t>(n);
  }
  return sent;
}

// Answers like a server that honours ranges: 206 from the asked offset, else
// 200 with the whole `bytes`.
bool serve_file(int fd, std::optional<std::uint64_t> range, const std::string& bytes) {
  const std::uint64_t from = range.value_or(0);
  if (range) {
    send_head(fd, "206 Partial Content",
              "Content-Length: " + std::to_string(bytes.size() - from) + "\r\nContent-Range: bytes " +
                  std::to_string(from) + "-" + std::to_string(bytes.size() - 1) + "/" +
                  std::to_string(bytes.size()) + "\r\n");
  } else {
    send_head(fd, "200 OK", "Content-Length: " + std::to_string(bytes.size()) + "\r\n");
  }
  sevanto::testing::write_text(fd, std::string_view(bytes).substr(from));
  return close_connection(fd);
}

// Each request to a source: its index (counted over both sources) and the
// Range it carried. The answer is the case's.
using Answer = std::function<bool(int fd, int index, std::optional<std::uint64_t> range)>;

class ModelDownloadTest : public ::testing::Test {
 protected:
  ModelDownloadTest() {
    sevanto::testing::use_private_home(environment_, temporary_.path());
    environment_.set("SEVANTO_QUORVEL_HOME", root_.string());
    environment_.set("SEVANTO_WHISPER_MODEL", std::nullopt);
    environment_.set("SEVANTO_WHISPER_CLI", std::nullopt);
  }

  // Serves both sources from one raw server running `answer`.
  void serve(Answer answer) {
    answer_ = std::move(answer);
    server_ = std::make_unique<RawTcpServer>([this](int fd) {
      const std::string request = sevanto::testing::read_request(fd);
      std::optional<std::uint64_t> range = range_of(request);
      int index = 0;
      {
        std::lock_guard lock(mutex_);
        index = static_cast<int>(ranges_.size());
        ranges_.push_back(range);
        paths_.push_back(request.substr(0, request.find("\r\n")));
      }
      return answer_(fd, index, range);
    });
    settings_.mirror_base_url = server_->url("/m");
    settings_.upstream_base_url = server_->url("/u");
  }

  // A fresh models folder (holding `partial` as the partial file when not
  // empty) and command table, and no request seen yet.
  void begin_case(const std::string& partial = "") {
    std::filesystem::remove_all(models_);
    std::filesystem::create_directories(models_);
    if (!partial.empty()) write_text(partial_, partial);
    table_.reset();
    std::lock_guard lock(mutex_);
    ranges_.clear();
  }

  CommandTable& table() {
    if (!table_) {
      table_ = std::make_unique<CommandTable>();
      add_model_download_commands(*table_, {app_, *client_, runtime_, events_.get(), settings_});
    }
    return *table_;
  }

  Result<json> download(const std::string& id = "tiny") {
    CommandHarness harness(table());
    return harness.invoke("download_quorvel_model", {{"modelId", id}}, std::chrono::seconds(20));
  }

  bool cancel(const std::string& id = "tiny") {
    CommandHarness harness(table());
    auto answer = harness.invoke("cancel_quorvel_download", {{"modelId", id}});
    return answer && answer->get<bool>();
  }

  std::vector<std::string> events_named(const std::string& name) {
    std::vector<std::string> found;
    for (const auto& line : events_->lines()) {
      if (line.starts_with("emit all " + name + " ")) found.push_back(line.substr(10 + name.size()));
    }
    return found;
  }

  std::string last_event() {
    auto lines = events_->lines();
    return lines.empty() ? "" : lines.back();
  }

  std::string failed_event(const std::string& message) {
    return "emit all quorvel-download-failed " + json{{"message", message}, {"modelId", "tiny"}}.dump();
  }

  std::vector<std::optional<std::uint64_t>> ranges() {
    std::lock_guard lock(mutex_);
    return ranges_;
  }

  bool exists(const std::filesystem::path& path) { return std::filesystem::exists(path); }

  TemporaryFolder temporary_;
  sevanto::testing::ScopedEnvironment environment_;
  const std::filesystem::path root_ = temporary_.path() / "root";
  const std::filesystem::path models_ = root_ / "models";
  const std::filesystem::path destination_ = models_ / "ggml-tiny.bin";
  const std::filesystem::path partial_ = models_ / "ggml-tiny.bin.partial";
  const quorvel::ModelCatalogue catalogue_ = quorvel::testing::test_catalogue();
  quorvel::testing::FakeSystemProbe system_;
  quorvel::HardwareProbes hardware_{system_, {.cache_path = [] { return std::optional<std::filesystem::path>(); }}};
  quorvel::DownloadsInProgress downloads_;
  std::unique_ptr<process::ProcessRunner> runner_ = process::new_process_runner();
  quorvel::QuorvelApp app_{catalogue_, hardware_, downloads_, *runner_, std::nullopt};
  std::unique_ptr<sevanto::testing::RecordingApp> events_ = std::make_unique<sevanto::testing::RecordingApp>();
  AsyncRuntime runtime_;
  std::unique_ptr<http::HttpClient> client_ = http::new_curl_http_client();
  DownloadSettings settings_{.mirror_base_url = "",
                             .upstream_base_url = "",
                             .timing = {.connect = std::chrono::seconds(2),
                                        .stall = std::chrono::milliseconds(300),
                                        .allow_loopback_http = true},
                             .retry_delay = std::chrono::milliseconds(20)};
  std::unique_ptr<CommandTable> table_;
  Answer answer_;
  std::mutex mutex_;
  std::vector<std::optional<std::uint64_t>> ranges_;
  std::vector<std::string> paths_;
  std::unique_ptr<RawTcpServer> server_;  // last: stops before what its answers use
};

const std::string kDone = "emit all quorvel-download-done {\"modelId\":\"tiny\"}";

TEST_F(ModelDownloadTest, FirstDownloadInstallsVerifiesAndSelectsTheModel) {
  serve([](int fd, int, std::optional<std::uint64_t> range) { return serve_file(fd, range, kModel); });
  auto answer = download();
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ((*answer)["modelId"], "tiny");
  EXPECT_EQ(last_event(), kDone);
  EXPECT_EQ(read_file(destination_), kModel);
  EXPECT_FALSE(exists(partial_));
  EXPECT_EQ(read_file(root_ / "selected-model.txt"), "tiny");
  EXPECT_EQ(ranges(), (std::vector<std::optional<std::uint64_t>>{std::nullopt}));
  EXPECT_EQ(paths_[0], "GET /m/models/ggml-tiny.bin HTTP/1.1");
}

// Cases that end in "quorvel-download-done": the requests' ranges show how
// the partial file was continued or started anew.
TEST_F(ModelDownloadTest, ResumesOrRestartsThePartialFileAsTheServerAnswers) {
  struct Case {
    const char* name;
    std::string partial;  // before the download; empty: none
    Answer answer;
    std::vector<std::optional<std::uint64_t>> ranges;
  };
  const std::string half = kModel.substr(0, kSize / 2);
  const std::vector<Case> cases = {
      {"dropped connection, then resumed",
       "",
       [](int fd, int index, std::optional<std::uint64_t> range) {
         if (index > 0) return serve_file(fd, range, kModel);
         send_head(fd, "200 OK", "Content-Length: " + std::to_string(kSize) + "\r\n");
         sevanto::testing::write_text(fd, std::string_view(kModel).substr(0, 20000));
         return close_connection(fd);  // 45,536 bytes short
       },
       {std::nullopt, 20000}},
      {"server ignores Range", half,
       [](int fd, int, std::optional<std::uint64_t>) { return serve_file(fd, std::nullopt, kModel); },
       {kSize / 2}},
      {"416 with a complete partial installs it", kModel,
       [](int fd, int, std::optional<std::uint64_t>) {
         send_head(fd, "416 Range Not Satisfiable", "Content-Range: bytes */65536\r\nContent-Length: 0\r\n");
         return close_connection(fd);
       },
       {kSize}},
      {"416 with a stale partial starts over", kOtherModel,
       [](int fd, int index, std::optional<std::uint64_t> range) {
         if (index > 0) return serve_file(fd, range, kModel);
         send_head(fd, "416 Range Not Satisfiable", "Content-Range: bytes */65536\r\nContent-Length: 0\r\n");
         return close_connection(fd);
       },
       {kSize, std::nullopt}},
      {"206 starting elsewhere starts over", half,
       [](int fd, int index, std::optional<std::uint64_t> range) {
         if (index > 0) return serve_file(fd, range, kModel);
         return serve_file(fd, 0, kModel);
       },
       {kSize / 2, std::nullopt}},
      {"mirror 404, upstream serves", "",
       [](int fd, int index, std::optional<std::uint64_t> range) {
         if (index > 0) return serve_file(fd, range, kModel);
         send_head(fd, "404 Not Found", "Content-Length: 0\r\n");
         return close_connection(fd);
       },
       {std::nullopt, std::nullopt}},
      {"slow but steady body never stalls", "",
       [](int fd, int, std::optional<std::uint64_t>) {
         send_head(fd, "200 OK", "Content-Length: " + std::to_string(kSize) + "\r\n");
         for (std::size_t at = 0; at < kSize; at += 8192) {
           sevanto::testing::write_text(fd, std::string_view(kModel).substr(at, 8192));
           std::this_thread::sleep_for(std::chrono::milliseconds(120));  // stall limit 300 ms; 1 s in all
         }
         return close_connection(fd);
       },
       {std::nullopt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    begin_case(c.partial);
    serve(c.answer);
    auto answer = download();
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(last_event(), kDone);
    EXPECT_EQ(read_file(destination_), kModel);
    EXPECT_FALSE(exists(partial_));
    EXPECT_EQ(ranges(), c.ranges);
    server_.reset();
  }
}

TEST_F(ModelDownloadTest, ProgressEventsCountTheResumedPrefixAndTheSource) {
  write_text(partial_, kModel.substr(0, 10000));
  serve([](int fd, int index, std::optional<std::uint64_t>) {
    if (index == 0) {
      send_head(fd, "404 Not Found", "Content-Length: 0\r\n");
      return close_connection(fd);
    }
    // No stated length: the total follows the received count.
    send_head(fd, "206 Partial Content", "Content-Range: bytes 10000-65535/*\r\n");
    for (std::size_t at = 10000; at < kSize; at += 20000) {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      sevanto::testing::write_text(fd, std::string_view(kModel).substr(at, 20000));
    }
    return close_connection(fd);
  });
  ASSERT_TRUE(download());
  auto progress = events_named("quorvel-download-progress");
  ASSERT_FALSE(progress.empty());
  for (const auto& text : progress) {
    const json event = json::parse(text);
    EXPECT_EQ(event["source"], "upstream");
    EXPECT_GT(event["receivedBytes"].get<std::uint64_t>(), 10000u);
    EXPECT_EQ(event["totalBytes"], event["receivedBytes"]);
    EXPECT_EQ(text.find("{\"modelId\":\"tiny\",\"receivedBytes\":"), 0u);
  }
  EXPECT_EQ(last_event(), kDone);
}

// Cases that end in "quorvel-download-failed": the detail and what is left.
TEST_F(ModelDownloadTest, FailuresEndWithTheirDetailAndNoStrayFile) {
  struct Case {
    const char* name;
    Answer answer;
    std::string detail;  // the upstream source's URL replaces {url}
    std::uint64_t partial_size;  // left after all attempts; 0: no partial file
    int requests;
    // Cases that do not stall get a limit a starved machine cannot reach, so
    // a late head is not taken for a stall that adds a retry.
    std::chrono::milliseconds stall = std::chrono::seconds(3);
  };
  const auto status = [](std::string line) {
    return [line](int fd, int, std::optional<std::uint64_t>) {
      send_head(fd, line, "Content-Length: 0\r\n");
      return close_connection(fd);
    };
  };
  const std::vector<Case> cases = {
      {"silent before the head", [](int, int, std::optional<std::uint64_t>) { return true; },
       "Timed out waiting for server response.", 0, 6, std::chrono::milliseconds(300)},
      {"stalls mid-body, each attempt resuming",
       [](int fd, int, std::optional<std::uint64_t> range) {
         const std::uint64_t from = range.value_or(0);
         send_head(fd, range ? "206 Partial Content" : "200 OK",
                   "Content-Length: " + std::to_string(kSize - from) + "\r\n" +
                       (range ? "Content-Range: bytes " + std::to_string(from) + "-65535/65536\r\n" : ""));
         sevanto::testing::write_text(fd, std::string_view(kModel).substr(from, 1000));
         return true;
       },
       "Download stalled (no data received).", 6000, 6, std::chrono::milliseconds(300)},
      {"wrong digest", [](int fd, int, std::optional<std::uint64_t> range) { return serve_file(fd, range, kOtherModel); },
       "Checksum mismatch (expected " + quorvel::sha256_hex(kModel) + ", got " + quorvel::sha256_hex(kOtherModel) +
           ").",
       0, 6},
      {"403 then 404", [&status](int fd, int index, std::optional<std::uint64_t> r) {
         return status(index == 0 ? "403 Forbidden" : "404 Not Found")(fd, index, r);
       },
       "{url} returned 404 Not Found", 0, 2},
      {"500", status("500 Internal Server Error"), "{url} returned 500 Internal Server Error", 0, 6},
      {"unknown code", status("599 Whatever"), "{url} returned 599 <unknown status code>", 0, 6},
      {"endless body of the wrong bytes, cut at the model's size",
       [](int fd, int, std::optional<std::uint64_t>) {
         send_head(fd, "200 OK", "");
         send_filler(fd, std::uint64_t{64} << 20, 'z');
         return close_connection(fd);
       },
       "Checksum mismatch (expected " + quorvel::sha256_hex(kModel) + ", got " +
           quorvel::sha256_hex(std::string(kSize, 'z')) + ").",
       0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(models_);
    table_.reset();
    events_ = std::make_unique<sevanto::testing::RecordingApp>();
    {
      std::lock_guard lock(mutex_);
      ranges_.clear();
    }
    settings_.timing.stall = c.stall;
    serve(c.answer);
    std::string detail = c.detail;
    if (detail.starts_with("{url}")) detail = server_->url("/u/resolve/main/ggml-tiny.bin") + detail.substr(5);
    auto answer = download();
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), failure_text(detail));
    EXPECT_EQ(last_event(), failed_event(failure_text(detail)));
    EXPECT_FALSE(exists(destination_));
    EXPECT_EQ(exists(partial_) ? std::filesystem::file_size(partial_) : 0, c.partial_size);
    if (c.partial_size > 0) {
      EXPECT_EQ(read_file(partial_), kModel.substr(0, c.partial_size));
    }
    EXPECT_EQ(static_cast<int>(ranges().size()), c.requests);
    EXPECT_FALSE(exists(root_ / "selected-model.txt"));
    server_.reset();
  }
}

// A server that sends more than the model (no length, a huge length, a range
// whose total lies before its start) wrote far past the model's size, over
// and over. The body now stops at the catalogue's exact size: the right
// bytes install, the sender is cut off early.
TEST_F(ModelDownloadTest, BodiesStopAtTheModelsSizeWhateverTheServerAnnounces) {
  constexpr std::uint64_t kFiller = std::uint64_t{64} << 20;
  struct Case {
    const char* name;
    std::string partial;
    std::string headers;
  };
  const std::string half = kModel.substr(0, kSize / 2);
  const std::vector<Case> cases = {
      {"no length", "", ""},
      {"400 MiB announced", "", "Content-Length: 419430400\r\n"},
      {"range total before its start", half, "Content-Range: bytes 32768-419430399/1000\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    begin_case(c.partial);
    std::atomic<std::uint64_t> sent{0};
    serve([&](int fd, int, std::optional<std::uint64_t> range) {
      const std::uint64_t from = range.value_or(0);
      send_head(fd, range ? "206 Partial Content" : "200 OK", c.headers);
      sevanto::testing::write_text(fd, std::string_view(kModel).substr(from));
      sent = send_filler(fd, kFiller, 'x');
      return close_connection(fd);
    });
    auto answer = download();
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(last_event(), kDone);
    EXPECT_EQ(read_file(destination_), kModel);
    server_.reset();  // the sender has given up
    EXPECT_LT(sent.load(), kFiller / 2);
  }
}

// Whatever was planted at the partial file's name is never written through
// or waited on, and the download ends at once.
TEST_F(ModelDownloadTest, APlantedPartialIsRefusedAndLeftAlone) {
  serve([](int fd, int, std::optional<std::uint64_t> range) { return serve_file(fd, range, kModel); });
  const std::filesystem::path users_file = temporary_.path() / "notes.txt";
  write_text(users_file, "the user's own notes");
  struct Case {
    const char* name;
    std::function<void()> plant;
    std::string detail;
  };
  const std::vector<Case> cases = {
      {"link to the user's file", [&] { std::filesystem::create_symlink(users_file, partial_); },
       "Unable to open partial file: Too many levels of symbolic links"},
      {"dangling link", [&] { std::filesystem::create_symlink(temporary_.path() / "new.txt", partial_); },
       "Unable to open partial file: Too many levels of symbolic links"},
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(partial_.c_str(), 0600), 0); },
       "Unable to open partial file: No such device or address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    begin_case();
    c.plant();
    auto answer = download();
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), failure_text(c.detail));
    EXPECT_EQ(read_file(users_file), "the user's own notes");
    EXPECT_FALSE(exists(temporary_.path() / "new.txt"));
    EXPECT_FALSE(exists(destination_));
  }
}

// With a queue of one byte, every chunk holds the transfer until the disk
// has taken it: the download still completes, in order, with its progress.
TEST_F(ModelDownloadTest, ABackedUpWriterPausesTheTransferWithoutLosingBytes) {
  settings_.writing.queue_bytes = 1;
  settings_.writing.sync_window = 4096;
  serve([](int fd, int, std::optional<std::uint64_t>) {
    send_head(fd, "200 OK", "Content-Length: " + std::to_string(kSize) + "\r\n");
    for (std::size_t at = 0; at < kSize; at += 1000) {
      sevanto::testing::write_text(fd, std::string_view(kModel).substr(at, 1000));
    }
    return close_connection(fd);
  });
  auto answer = download();
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(read_file(destination_), kModel);
  EXPECT_EQ(last_event(), kDone);
  EXPECT_EQ(ranges().size(), 1u);
}

TEST_F(ModelDownloadTest, ConnectionFailuresAndRedirectsNameTheCause) {
  settings_.mirror_base_url = "http://127.0.0.1:" + std::to_string(sevanto::testing::refusing_port());
  settings_.upstream_base_url = settings_.mirror_base_url;
  auto refused = download();
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("\nDetails: Connection failed: GET http://127.0.0.1:"), std::string::npos)
      << refused.error();
  EXPECT_NE(refused.error().find("Couldn't connect to server"), std::string::npos) << refused.error();

  // A connection that is never made is a connection failure, whichever
  // limit runs out first; "Timed out waiting" is for a silent server.
  sevanto::testing::UnansweredPort unanswered;
  const std::vector<std::pair<std::chrono::milliseconds, std::chrono::milliseconds>> limits = {
      {std::chrono::milliseconds(100), std::chrono::milliseconds(2000)},  // the connect limit
      {std::chrono::milliseconds(2000), std::chrono::milliseconds(100)},  // the stall limit
  };
  for (const auto& [connect, stall] : limits) {
    table_.reset();
    settings_.timing.connect = connect;
    settings_.timing.stall = stall;
    settings_.mirror_base_url = "http://127.0.0.1:" + std::to_string(unanswered.port());
    settings_.upstream_base_url = settings_.mirror_base_url;
    auto answer = download();
    ASSERT_FALSE(answer);
    EXPECT_NE(answer.error().find("\nDetails: Connection failed: GET http://127.0.0.1:"), std::string::npos)
        << answer.error();
  }
  settings_.timing.connect = std::chrono::seconds(2);
  settings_.timing.stall = std::chrono::milliseconds(300);

  // A redirect to https is followed (and here meets a certificate nobody
  // trusts); one to plain http is refused.
  std::filesystem::create_directories(temporary_.path() / "tls");
  auto untrusted = sevanto::testing::make_untrusted_https_server(temporary_.path() / "tls");
  for (std::string target : {untrusted->url("/x"), std::string("http://127.0.0.1:1/x")}) {
    table_.reset();
    serve([target](int fd, int, std::optional<std::uint64_t>) {
      send_head(fd, "302 Found", "Location: " + target + "\r\nContent-Length: 0\r\n");
      return close_connection(fd);
    });
    auto answer = download();
    ASSERT_FALSE(answer);
    const std::string& text = answer.error();
    EXPECT_NE(text.find("\nDetails: Connection failed: "), std::string::npos) << text;
    if (target.starts_with("https")) {
      EXPECT_NE(text.find("certificate"), std::string::npos) << text;
    } else {
      EXPECT_EQ(text.find("certificate"), std::string::npos) << text;
    }
    EXPECT_FALSE(exists(partial_));
    server_.reset();
  }
}

TEST_F(ModelDownloadTest, CancelDuringTheRetryPauseEndsBeforeTheNextRequest) {
  settings_.retry_delay = std::chrono::milliseconds(400);
  serve([](int fd, int, std::optional<std::uint64_t>) {
    send_head(fd, "500 Internal Server Error", "Content-Length: 0\r\n");
    return close_connection(fd);
  });
  EXPECT_FALSE(cancel());  // nothing running yet
  std::thread canceller([this] {
    while (ranges().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(cancel());
  });
  auto answer = download();
  canceller.join();
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ((*answer)["modelId"], "small");  // nothing installed, nothing selected
  EXPECT_EQ(last_event(), "emit all quorvel-download-cancelled {\"modelId\":\"tiny\"}");
  EXPECT_EQ(ranges().size(), 1u);
  EXPECT_FALSE(cancel());  // the flag went with the download
}

TEST_F(ModelDownloadTest, CancelMidBodyKeepsTheWrittenPartialForTheNextDownload) {
  std::atomic<bool> second_refused{false};
  serve([&](int fd, int index, std::optional<std::uint64_t> range) {
    if (index > 0) return serve_file(fd, range, kModel);
    send_head(fd, "200 OK", "Content-Length: " + std::to_string(kSize) + "\r\n");
    sevanto::testing::write_text(fd, std::string_view(kModel).substr(0, 1000));
    while (!second_refused) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    sevanto::testing::write_text(fd, std::string_view(kModel).substr(1000, 1000));
    return true;  // then silence: the cancel must not wait for a stall
  });
  const auto wait_for_partial = [&](std::uintmax_t size) {
    while (!exists(partial_) || std::filesystem::file_size(partial_) < size) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };
  std::thread canceller([&] {
    wait_for_partial(1000);
    // A second download of the same model is refused while this one runs.
    auto second = download();
    EXPECT_EQ(second ? "" : second.error(), "tiny is already downloading.");
    second_refused = true;
    // Cancelled once everything sent has been written, while the server stalls.
    wait_for_partial(2000);
    EXPECT_TRUE(cancel());
  });
  auto answer = download();
  canceller.join();
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(last_event(), "emit all quorvel-download-cancelled {\"modelId\":\"tiny\"}");
  EXPECT_EQ(read_file(partial_), kModel.substr(0, 2000));
  EXPECT_FALSE(exists(destination_));

  ASSERT_TRUE(download());
  EXPECT_EQ(ranges().back(), 2000u);
  EXPECT_EQ(read_file(destination_), kModel);
  EXPECT_EQ(last_event(), kDone);
}

TEST_F(ModelDownloadTest, LocalFailuresEndAtOnce) {
  serve([](int fd, int, std::optional<std::uint64_t> range) { return serve_file(fd, range, kModel); });

  // A folder where the partial file goes.
  std::filesystem::create_directories(partial_ / "occupied");
  auto answer = download();
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), failure_text("Unable to open partial file: Is a directory"));
  EXPECT_EQ(last_event(), failed_event(answer.error()));
  EXPECT_EQ(ranges().size(), 1u);
  std::filesystem::remove_all(partial_);

  // A folder where the model goes: the verified file stays under its
  // partial name.
  std::filesystem::create_directories(destination_ / "occupied");
  answer = download();
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), failure_text("Unable to finalize model file: Is a directory"));
  EXPECT_EQ(read_file(partial_), kModel);
  std::filesystem::remove_all(models_);

  // A file where the models folder goes (stands in for a read-only folder,
  // which root could write anyway).
  write_text(models_, "not a folder");
  answer = download();
  ASSERT_FALSE(answer);
  EXPECT_EQ(last_event(), failed_event(answer.error()));
  EXPECT_EQ(answer.error().find("The model download"), std::string::npos);
  EXPECT_EQ(ranges().size(), 2u);  // nothing more was fetched
}

TEST_F(ModelDownloadTest, AValidModelInPlaceIsSelectedWithoutTheNetwork) {
  serve([](int fd, int, std::optional<std::uint64_t> range) { return serve_file(fd, range, kModel); });
  write_text(destination_, kModel);
  ASSERT_TRUE(download());
  EXPECT_EQ(events_->lines(), std::vector<std::string>{kDone});
  EXPECT_TRUE(ranges().empty());
  EXPECT_EQ(read_file(root_ / "selected-model.txt"), "tiny");

  auto unknown = download("huge");
  ASSERT_FALSE(unknown);
  EXPECT_EQ(unknown.error(), "Unsupported Quorvel model: huge");
  EXPECT_EQ(events_->lines().size(), 1u);
}

}  // namespace
}  // namespace sevanto::model_download
