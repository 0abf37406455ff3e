// Servers on 127.0.0.1 for the tests of everything that speaks HTTP: a real
// HTTP server (cpp-httplib), the same over TLS with a certificate nobody
// trusts, raw TCP servers that misbehave on purpose, and ports that refuse or
// never answer a connection.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace sevanto::testing {

// Serves on its own thread from construction until destruction. Add routes
// through server() before the first request.
class LoopbackHttpServer {
 public:
  LoopbackHttpServer();
  // `server` may be an httplib::SSLServer; `scheme` then is "https".
  LoopbackHttpServer(std::unique_ptr<httplib::Server> server, std::string scheme);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  httplib::Server& server() { return *server_; }
  int port() const { return port_; }
  // "http://127.0.0.1:{port}{path}"
  std::string url(std::string_view path = "") const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = 0;
  std::atomic<bool> loop_ended_{false};
  std::thread thread_;
};

// An https server whose certificate is self-signed (made with openssl in
// `folder`): every verified client refuses it.
std::unique_ptr<LoopbackHttpServer> make_untrusted_https_server(const std::filesystem::path& folder);

// Hands each accepted connection to `behaviour`, one after the other on the
// server's thread. The behaviour answers whether the connection stays open
// (until the server is destroyed) or was closed by it (reset()).
class RawTcpServer {
 public:
  using Behaviour = std::function<bool(int fd)>;
  explicit RawTcpServer(Behaviour behaviour);
  ~RawTcpServer();
  RawTcpServer(const RawTcpServer&) = delete;
  RawTcpServer& operator=(const RawTcpServer&) = delete;

  int port() const { return port_; }
  std::string url(std::string_view path = "") const;
  int connections() const { return connections_.load(); }

 private:
  void serve();

  Behaviour behaviour_;
  int listener_ = -1;
  int wake_[2] = {-1, -1};
  int port_ = 0;
  std::atomic<int> connections_{0};
  std::vector<int> open_;  // server thread only
  std::thread thread_;
};

// What raw behaviours do with their connection.
// Reads a request's head and, when it has a Content-Length, at most
// `body_limit` bytes of its body; gives up after `limit`.
std::string read_request(int fd, std::size_t body_limit = std::size_t(-1),
                         std::chrono::milliseconds limit = std::chrono::seconds(5));
void write_text(int fd, std::string_view text);
// Closes the connection with a TCP reset instead of an orderly close.
void reset(int fd);

// A port on 127.0.0.1 where nothing listens: connecting is refused.
int refusing_port();

// A listening socket that never accepts, its queue already full: a
// connection to it is never made.
class UnansweredPort {
 public:
  UnansweredPort();
  ~UnansweredPort();
  UnansweredPort(const UnansweredPort&) = delete;
  UnansweredPort& operator=(const UnansweredPort&) = delete;
  int port() const { return port_; }

 private:
  int listener_ = -1;
  int filler_ = -1;
  int port_ = 0;
};

}  // namespace sevanto::testing
