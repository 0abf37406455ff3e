/*
 * Runs the curl client against servers on the loopback interface and checks what its callbacks
 * report: their order, the content, the kind of failure and the thread. Where a plain transfer is
 * enough, run() starts it, gathers the callbacks in a Delivered and blocks until on_done; tests
 * about pausing and destruction call start() themselves, and fetch_whole() has tests of its own.
 * LoopbackHttpServer speaks proper HTTP, while RawTcpServer hands the socket to a function that
 * can stall, reset or send nonsense. The client calls back on its own thread, so results are read
 * only after the ending has been signalled.
 */
#include "http/curl_http_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include "http/whole_response.h"
#include "loopback_servers.h"
#include "support/scoped_environment.h"

namespace sevanto::http {
namespace {

using namespace std::chrono_literals;
using sevanto::testing::LoopbackHttpServer;
using sevanto::testing::RawTcpServer;

// What one transfer delivered, in the order it came.
struct Delivered {
  std::vector<std::string> events;  // "head", "body", "done"
  // Stays empty when the transfer ended before a head came, so tests check the error before they
  // read it.
  std::optional<ResponseHead> head;
  std::string body;
  std::optional<TransferError> error;
  // The thread on_done ran on, to be compared with the test's own.
  std::thread::id thread;
};

HttpRequest get(std::string url) {
  HttpRequest request;
  request.url = std::move(url);
  // Plain http is refused unless the request allows it, even on loopback, and nearly all servers
  // here speak plain http.
  request.allow_loopback_http = true;
  return request;
}

class CurlHttpClientTest : public ::testing::Test {
 protected:
  // Runs `request` and waits (this test thread only) for its ending.
  Delivered run(HttpRequest request, CancellationToken cancellation = {},
                std::function<bool(const ResponseHead&)> on_head = nullptr,
                std::function<bool(std::string_view)> on_body = nullptr) {
    // The callbacks share ownership of the record and the promise, so both still exist if the wait
    // below gives up before the transfer ends.
    auto delivered = std::make_shared<Delivered>();
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> done = ended->get_future();
    client_->start(std::move(request),
                   {.on_head =
                        [delivered, on_head](const ResponseHead& head) {
                          delivered->events.push_back("head");
                          delivered->head = head;
                          // Without a hook the answer is true, which lets the transfer go on;
                          // false would stop it.
                          return on_head ? on_head(head) : true;
                        },
                    .on_body =
                        [delivered, on_body](std::string_view chunk) {
                          // A run of chunks is noted as one "body", so the list shows the order
                          // and not the chunking: three chunks give head, body, done. Looking at
                          // the last entry relies on the head having been noted first.
                          if (delivered->events.back() != "body") delivered->events.push_back("body");
                          delivered->body.append(chunk);
                          return on_body ? on_body(chunk) : true;
                        },
                    .on_done =
                        [delivered, ended](std::optional<TransferError> error) {
                          delivered->events.push_back("done");
                          delivered->error = std::move(error);
                          delivered->thread = std::this_thread::get_id();
                          // Comes last, because the waiting thread reads the record as soon as the
                          // future is ready; anything written later would race with it.
                          ended->set_value();
                        }},
                   std::move(cancellation));
    // The limit turns a transfer that never ends into a reported failure instead of a wait without
    // end.
    EXPECT_EQ(done.wait_for(10s), std::future_status::ready) << "the transfer never ended";
    return *delivered;
  }

  std::unique_ptr<HttpClient> client_ = new_curl_http_client();
};

TEST_F(CurlHttpClientTest, StreamsTheResponseAfterItsHeadOnTheClientsThread) {
  LoopbackHttpServer server;
  std::string content(4 << 20, '\0');
  // The letters repeat every 26 bytes, which does not divide the usual chunk sizes. Two
  // neighbouring pieces of 16384 bytes start 4 letters apart (630 times 26 is 16380), so swapping
  // them would show.
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>('a' + i % 26);
  server.server().Get("/big", [&](const httplib::Request&, httplib::Response& response) {
    response.set_header("X-Served-By", "loopback");
    response.set_content(content, "application/octet-stream");
  });
  int chunks = 0;
  // The condition is always true; it only counts the chunk and lets the transfer go on. A plain
  // int is enough, as the client's thread is done with it when run() returns.
  Delivered delivered = run(get(server.url("/big")), {}, nullptr, [&](std::string_view) { return ++chunks > 0; });

  EXPECT_FALSE(delivered.error) << delivered.error->message;
  EXPECT_EQ(delivered.events, (std::vector<std::string>{"head", "body", "done"}));
  EXPECT_EQ(delivered.head->status, 200);
  // The server sent X-Served-By, so this also checks that header names are looked up without
  // regard to case.
  EXPECT_EQ(delivered.head->header("x-served-by"), "loopback");
  EXPECT_EQ(delivered.head->header("Content-Length"), std::to_string(content.size()));
  // Compared inside EXPECT_TRUE, so that a failure does not print 4 MiB of text twice.
  EXPECT_TRUE(delivered.body == content);
  EXPECT_GT(chunks, 1);
  // The callbacks come from a thread of the client's, so a handler must not assume that it runs on
  // the thread that called start().
  EXPECT_NE(delivered.thread, std::this_thread::get_id());
}

TEST_F(CurlHttpClientTest, PostsItsBodyAndHeadersAsGivenWithoutWaitingForContinue) {
  std::mutex mutex;
  std::string wire;  // the request exactly as it arrived
  RawTcpServer server([&](int fd) {
    std::string request = sevanto::testing::read_request(fd);
    {
      // Kept before the answer goes out: once it has, the test reads it.
      std::lock_guard lock(mutex);
      wire = std::move(request);
    }
    sevanto::testing::write_text(fd, "HTTP/1.1 201 Created\r\nContent-Length: 0\r\n\r\n");
    return true;
  });
  // The euro sign takes three bytes, so the length must count bytes and not characters: 3145728 +
  // 3 + 4 = 3145735.
  const std::string body = std::string(3 << 20, 'x') + "\xe2\x82\xac end";
  HttpRequest request = get(server.url("/echo"));
  request.method = "POST";
  // The blanks around the value must survive. On the wire one more stands after the colon, which
  // is why the line expected below has three before "kept".
  request.headers = {{"Content-Type", "application/json"}, {"x-user-id", "  kept as is  "}};
  request.user_agent = "Sevanto-Test/1.0";
  request.body = text_body(body);
  Delivered delivered = run(std::move(request));

  EXPECT_FALSE(delivered.error);
  EXPECT_EQ(delivered.head->status, 201);
  std::lock_guard lock(mutex);
  const std::size_t head_end = wire.find("\r\n\r\n");
  ASSERT_NE(head_end, std::string::npos);
  // Keeps the line end of the last header, so that the search below, which wants a line end on
  // both sides, finds that header too.
  const std::string head = wire.substr(0, head_end + 2);
  EXPECT_TRUE(head.starts_with("POST /echo HTTP/1.1\r\n")) << head;
  for (const std::string& line : {"Content-Length: " + std::to_string(body.size()), std::string("Content-Type: application/json"),
                                 std::string("x-user-id:   kept as is  "), std::string("User-Agent: Sevanto-Test/1.0")}) {
    EXPECT_NE(head.find("\r\n" + line + "\r\n"), std::string::npos) << line << " in\n" << head;
  }
  // For a large body libcurl by default announces Expect: 100-continue and waits a moment for the
  // server's consent. This server never gives it, so the header must not be sent.
  EXPECT_EQ(head.find("Expect"), std::string::npos) << head;
  // Skips the four bytes of the blank line that ends the head; what follows must be the body, byte
  // for byte.
  EXPECT_TRUE(wire.substr(head_end + 4) == body);
}

TEST_F(CurlHttpClientTest, AsksForTheRestOfAFileFromAnOffset) {
  LoopbackHttpServer server;
  server.server().Get("/model.bin", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("0123456789", "application/octet-stream");
  });
  HttpRequest request = get(server.url("/model.bin"));
  // The offset is the first byte wanted, counted from 0. Of ten bytes, 4 to 9 remain, which makes
  // six, and the server marks the part with status 206.
  request.range_from = 4;
  Delivered delivered = run(std::move(request));

  EXPECT_FALSE(delivered.error);
  EXPECT_EQ(delivered.head->status, 206);
  EXPECT_EQ(delivered.head->header("content-range"), "bytes 4-9/10");
  EXPECT_EQ(delivered.body, "456789");
}

// Each way a transfer can fail, against a server that fails that way.
TEST_F(CurlHttpClientTest, FailuresAreToldApart) {
  sevanto::testing::TemporaryFolder folder;
  std::unique_ptr<LoopbackHttpServer> untrusted = sevanto::testing::make_untrusted_https_server(folder.path());
  sevanto::testing::UnansweredPort unanswered;

  // Reads the request head and keeps the connection without answering.
  RawTcpServer silent([](int fd) {
    sevanto::testing::read_request(fd, 0);
    return true;
  });
  // Resets the connection after 64 KiB of the request body.
  RawTcpServer resets_upload([](int fd) {
    sevanto::testing::read_request(fd, 64 << 10);
    sevanto::testing::reset(fd);
    return false;
  });
  // Sends the head and part of the body, then stops (closing or resetting).
  auto cut_short = [](bool with_reset) {
    return [with_reset](int fd) {
      sevanto::testing::read_request(fd);
      // Announces 1000 bytes and sends 8, so the client can tell that the reply is incomplete when
      // the connection ends.
      sevanto::testing::write_text(fd, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n{\"text\":");
      if (!with_reset) {
        ::close(fd);
        // The handlers return false once they have closed or reset the socket themselves, and true
        // when the connection is to stay open.
        return false;
      }
      std::this_thread::sleep_for(100ms);  // the head is read before the reset discards it
      sevanto::testing::reset(fd);
      return false;
    };
  };
  RawTcpServer closes_reply(cut_short(false));
  RawTcpServer resets_reply(cut_short(true));
  RawTcpServer stalls_reply([](int fd) {
    sevanto::testing::read_request(fd);
    sevanto::testing::write_text(fd, "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n{\"text\":");
    return true;
  });
  RawTcpServer garbage([](int fd) {
    sevanto::testing::read_request(fd);
    sevanto::testing::write_text(fd, "this is not HTTP at all\r\n\r\n");
    ::close(fd);
    return false;
  });
  LoopbackHttpServer redirect_target;
  int target_hits = 0;
  // Counts the requests that get past the redirect; the check after the loop wants none.
  redirect_target.server().Get("/target", [&](const httplib::Request&, httplib::Response&) { ++target_hits; });
  LoopbackHttpServer redirects;
  redirects.server().Get("/go", [&](const httplib::Request&, httplib::Response& response) {
    response.set_redirect(redirect_target.url("/target"));
  });

  // Takes the request by value and returns the changed copy, so that a row of the table can be
  // written as one expression.
  auto with = [](HttpRequest request, auto change) {
    change(request);
    return request;
  };
  struct Case {
    const char* what;
    HttpRequest request;
    TransferFailure failure;
    bool head_received;
    // True unless a row says otherwise, so only the rows that fail before or during connecting
    // spell it out.
    bool connected = true;  // a connection stood before the failure
  };
  const std::string refused = "http://127.0.0.1:" + std::to_string(sevanto::testing::refusing_port()) + "/";
  const std::string never_connects = "http://127.0.0.1:" + std::to_string(unanswered.port()) + "/";
  std::vector<Case> cases;
  cases.push_back({"refused", get(refused), TransferFailure::kConnect, false, false});
  // The port accepts connections, but the TLS handshake fails on the certificate. That counts as a
  // failure to connect, and connected stays false.
  cases.push_back({"untrusted certificate", get(untrusted->url("/")), TransferFailure::kConnect, false, false});
  cases.push_back({"connect limit", with(get(never_connects), [](HttpRequest& r) { r.limits.connect = 200ms; }),
                   TransferFailure::kTimeout, false, false});
  // This row and the one for the missing head use the same silent server and end in the same way;
  // they differ only in the limit that is set, so each limit is shown to work alone.
  cases.push_back({"total limit", with(get(silent.url("/")), [](HttpRequest& r) { r.limits.total = 200ms; }),
                   TransferFailure::kTimeout, false});
  cases.push_back({"no head in time", with(get(silent.url("/")), [](HttpRequest& r) { r.limits.head_stall = 200ms; }),
                   TransferFailure::kTimeout, false});
  // The head has arrived, so only the limit on a stalled body can end this one, and head_received
  // must be true.
  cases.push_back({"body stalls", with(get(stalls_reply.url("/")), [](HttpRequest& r) { r.limits.body_stall = 200ms; }),
                   TransferFailure::kTimeout, true});
  // At 16 MiB the body is far larger than the 64 KiB the server reads, so the reset comes while
  // the client is still sending.
  cases.push_back({"upload reset", with(get(resets_upload.url("/")),
                                        [](HttpRequest& r) {
                                          r.method = "POST";
                                          r.body = text_body(std::string(16 << 20, 'a'));
                                        }),
                   TransferFailure::kExchange, false});
  cases.push_back({"reply closed mid-body", get(closes_reply.url("/")), TransferFailure::kExchange, true});
  cases.push_back({"reply reset mid-body", get(resets_reply.url("/")), TransferFailure::kExchange, true});
  cases.push_back({"not HTTP", get(garbage.url("/")), TransferFailure::kOther, false});
  // The server did answer, but a redirect that is refused does not count as a received head: the
  // caller has not been given one.
  cases.push_back({"redirect to http", get(redirects.url("/go")), TransferFailure::kOther, false});
  // Refused before any connection is made, although the address is a loopback one: the request has
  // to allow it.
  cases.push_back({"plain http elsewhere", with(get(silent.url("/")), [](HttpRequest& r) { r.allow_loopback_http = false; }),
                   TransferFailure::kOther, false, false});
  // The line break in the value would start a second header line. The request is refused as a
  // whole and not sent with the value cut.
  cases.push_back({"header injection",
                   with(get(silent.url("/")), [](HttpRequest& r) { r.headers = {{"x-user-id", "u\r\nX-Admin: 1"}}; }),
                   TransferFailure::kOther, false, false});

  for (Case& c : cases) {
    Delivered delivered = run(std::move(c.request));
    // Stops the test here, since the checks below dereference the error.
    ASSERT_TRUE(delivered.error) << c.what;
    EXPECT_EQ(delivered.error->failure, c.failure) << c.what << ": " << delivered.error->message;
    EXPECT_EQ(delivered.error->head_received, c.head_received) << c.what;
    EXPECT_EQ(delivered.error->connected, c.connected) << c.what;
    EXPECT_EQ(delivered.events.back(), "done") << c.what;
  }
  EXPECT_EQ(target_hits, 0);
  // The refused requests to the silent server never reached it: only the two
  // limits cases connected.
  EXPECT_EQ(silent.connections(), 2);
}

// A receiver that holds the body back for longer than the stall limit gets
// nothing meanwhile, and then the whole body, in order, without a stall.
TEST_F(CurlHttpClientTest, APausedBodyWaitsForTheReceiverWithoutStalling) {
  LoopbackHttpServer server;
  std::string content(4 << 20, '\0');
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>('a' + i % 26);
  server.server().Get("/big", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(content, "application/octet-stream");
  });
  auto flow = std::make_shared<BodyFlow>();
  std::atomic<int> chunks_while_paused{0};
  std::atomic<bool> paused_once{false};
  std::thread resumer;
  HttpRequest request = get(server.url("/big"));
  // The receiver pauses for 600 ms, three times this limit, so a stall clock that kept running
  // during the pause would end the transfer with a timeout.
  request.limits.body_stall = 200ms;
  auto delivered = std::make_shared<Delivered>();
  std::promise<void> ended;
  ResponseHandlers handlers;
  handlers.on_body = [&, delivered](std::string_view chunk) {
    // Must stay at zero: once a callback has paused the flow, no chunk may come before resume().
    if (flow->paused()) ++chunks_while_paused;
    delivered->body.append(chunk);
    // The exchange gives false for the first chunk only, so the flow is paused once and a single
    // thread is started.
    if (!paused_once.exchange(true)) {
      flow->pause();
      // Resuming comes from a thread of its own, as sleeping in the callback would block the
      // client's thread instead of testing the pause. The lambda holds its own share of the flow.
      resumer = std::thread([flow] {
        std::this_thread::sleep_for(600ms);
        flow->resume();
      });
    }
    return true;
  };
  handlers.on_done = [&, delivered](std::optional<TransferError> error) {
    delivered->error = std::move(error);
    ended.set_value();
  };
  handlers.flow = flow;
  const auto started = std::chrono::steady_clock::now();
  client_->start(std::move(request), std::move(handlers), {});
  ASSERT_EQ(ended.get_future().wait_for(10s), std::future_status::ready);
  // The thread was started from the first chunk, and the body cannot be complete before it has
  // resumed the flow, so it is there to be joined.
  resumer.join();
  EXPECT_FALSE(delivered->error) << delivered->error->message;
  EXPECT_EQ(delivered->body, content);
  EXPECT_EQ(chunks_while_paused.load(), 0);
  // The whole transfer must have taken at least as long as the pause; without this check a client
  // that ignored pause() on a single large chunk could pass.
  EXPECT_GE(std::chrono::steady_clock::now() - started, 600ms);
}

TEST_F(CurlHttpClientTest, AHandlerThatAnswersFalseStopsTheTransfer) {
  LoopbackHttpServer server;
  server.server().Get("/big", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(8 << 20, 'z'), "application/octet-stream");
  });
  // Stopping at the head means that no body is handed over, and on_done still follows as the last
  // event.
  Delivered at_head = run(get(server.url("/big")), {}, [](const ResponseHead&) { return false; });
  ASSERT_TRUE(at_head.error);
  EXPECT_EQ(at_head.error->failure, TransferFailure::kStopped);
  EXPECT_EQ(at_head.events, (std::vector<std::string>{"head", "done"}));

  Delivered in_body = run(get(server.url("/big")), {}, nullptr, [](std::string_view) { return false; });
  ASSERT_TRUE(in_body.error);
  EXPECT_EQ(in_body.error->failure, TransferFailure::kStopped);
  EXPECT_TRUE(in_body.error->head_received);
  // Less than the full 8 MiB shows that the client gave up early and did not read on to the end.
  EXPECT_LT(in_body.body.size(), std::size_t{8} << 20);
}

TEST_F(CurlHttpClientTest, CancellingEndsATransferThatHasNoLimit) {
  RawTcpServer silent([](int fd) {
    sevanto::testing::read_request(fd);
    return true;
  });
  CancellationSource cancel;
  // run() blocks this thread, so the cancelling has to come from another one. It waits for the
  // connection first, so that it meets a running transfer and not one that has yet to start.
  std::thread canceller([&] {
    while (silent.connections() == 0) std::this_thread::sleep_for(5ms);
    cancel.cancel();
  });
  Delivered delivered = run(get(silent.url("/")), cancel.token());
  canceller.join();
  ASSERT_TRUE(delivered.error);
  EXPECT_EQ(delivered.error->failure, TransferFailure::kCancelled);

  // Already cancelled: nothing is sent.
  Delivered late = run(get(silent.url("/")), cancel.token());
  ASSERT_TRUE(late.error);
  EXPECT_EQ(late.error->failure, TransferFailure::kCancelled);
  // Still the one connection of the first transfer.
  EXPECT_EQ(silent.connections(), 1);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientEndsItsTransfers) {
  RawTcpServer silent([](int fd) {
    sevanto::testing::read_request(fd);
    return true;
  });
  // The callback writes to these locals by reference, so it has to run before the test function is
  // left.
  std::optional<TransferError> ending;
  bool ended = false;
  client_->start(get(silent.url("/")), {.on_done = [&](std::optional<TransferError> error) {
                   ending = std::move(error);
                   ended = true;
                 }},
                 {});
  while (silent.connections() == 0) std::this_thread::sleep_for(5ms);
  // Destroying the client has to call on_done before it returns: the checks below read the results
  // at once, without waiting.
  client_.reset();
  ASSERT_TRUE(ended);
  ASSERT_TRUE(ending);
  EXPECT_EQ(ending->failure, TransferFailure::kCancelled);
}

TEST_F(CurlHttpClientTest, ManyTransfersRunSideBySide) {
  LoopbackHttpServer server;
  server.server().Get(R"(/item/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content("item " + request.matches[1].str(), "text/plain");
  });
  constexpr int kCount = 24;
  // Sized once and never resized, so the references held by the callbacks stay valid. Each
  // callback fills only the slot of its own number.
  std::vector<std::promise<WholeResponse>> answers(kCount);
  for (int i = 0; i < kCount; ++i) {
    // All the requests are started before the first answer is awaited, so they can overlap. The
    // index is captured by value because the loop variable is gone when the answer comes.
    fetch_whole(*client_, get(server.url("/item/" + std::to_string(i))), 1024, {},
                [&answers, i](WholeResponse response) { answers[static_cast<std::size_t>(i)].set_value(std::move(response)); });
  }
  for (int i = 0; i < kCount; ++i) {
    std::future<WholeResponse> answer = answers[static_cast<std::size_t>(i)].get_future();
    ASSERT_EQ(answer.wait_for(10s), std::future_status::ready);
    WholeResponse response = answer.get();
    EXPECT_FALSE(response.error);
    // The number in the text ties each answer to its request, so answers that were mixed up would
    // fail here.
    EXPECT_EQ(response.body, "item " + std::to_string(i));
  }
}

TEST_F(CurlHttpClientTest, AWholeResponseStopsAtItsLimit) {
  LoopbackHttpServer server;
  server.server().Get("/big", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(1 << 20, 'z'), "text/plain");
  });
  std::promise<WholeResponse> answer;
  // The body has 1048576 bytes and the limit is 1000, so the transfer is stopped from within,
  // which is reported as kStopped with a message that names the limit.
  fetch_whole(*client_, get(server.url("/big")), 1000, {}, [&](WholeResponse response) { answer.set_value(response); });
  WholeResponse response = answer.get_future().get();
  ASSERT_TRUE(response.error);
  EXPECT_EQ(response.error->failure, TransferFailure::kStopped);
  EXPECT_EQ(response.error->message, server.url("/big") + ": the response is larger than 1000 bytes");
  // The head came before the limit was reached and is kept along with the error.
  EXPECT_EQ(response.head->status, 200);
  EXPECT_LE(response.body.size(), 1000u);
}

}  // namespace
}  // namespace sevanto::http
