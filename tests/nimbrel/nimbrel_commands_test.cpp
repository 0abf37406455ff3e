/*
 * Sends nimbrel_transcription_request through the command harness and a real curl client to local
 * servers, then checks both what went over the wire and what the caller gets back. A JSON reply of
 * whatever tested status is a success carrying status and body; replies that cannot be used,
 * transport failures and bad arguments end in fixed error texts. Raw TCP servers provide broken or
 * silent connections, and use_limits shortens the timeouts where a case depends on one. The
 * closing test measures memory while a long recording is sent.
 */
#include "nimbrel/nimbrel_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <thread>

#include "core/async_runtime.h"
#include "core/command_table.h"
#include "core/outside_json.h"
#include "http/curl_http_client.h"
#include "loopback_servers.h"
#include "support/command_harness.h"
#include "support/scoped_environment.h"

namespace sevanto::nimbrel {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::ordered_json;
using sevanto::testing::LoopbackHttpServer;
using sevanto::testing::RawTcpServer;

constexpr const char* kPath = "/v1/nimbrel/transcribe";
// The network errors are JSON objects written as text inside the error string, so code and message
// travel together. kUnexpected is a plain sentence.
const std::string kUnreachable =
    R"({"code":"nimbrel_network_error","message":"Couldn't reach the Nimbrel service. Check your internet connection and try again."})";
const std::string kTimedOut =
    R"({"code":"nimbrel_network_error","message":"Nimbrel timed out while transcribing with Nimbrel. Try again in a moment."})";
const std::string kNetworkError =
    R"({"code":"nimbrel_network_error","message":"Network error while transcribing with Nimbrel. Try again in a moment."})";
const std::string kUnexpected = "Nimbrel returned an unexpected response while transcribing with Nimbrel.";

json request_body(std::string audio = "UklGRiQAAABXQVZFZm10IBAAAAABAAEAgD4AAAB9AAACABAAZGF0YQAAAAA=") {
  // The order of the keys counts, because the body received is compared with the dumped text of
  // this value.
  return {{"clientSessionId", "cloud_lx2k9q_a1b2c3d4"}, {"audioBase64", std::move(audio)}, {"mimeType", "audio/wav"},
          {"durationSeconds", 3},  {"language", "auto"},   {"mode", "message"}, {"platform", "linux"},
          {"appVersion", "0.3.61"}};
}

json arguments(const std::string& base, json authorization = nullptr, json user_id = "device-hash") {
  return {{"apiBaseUrl", base}, {"authorization", std::move(authorization)}, {"userId", std::move(user_id)},
          {"body", request_body()}};
}

// A server that answers the transcription path with `status` and `body`,
// keeping the last request it saw.
struct ReplyingServer {
  ReplyingServer(int status, std::string body, std::string content_type = "application/json") {
    // The pattern allows any path in front, so a base address with a path of its own reaches the
    // handler too. The reply is captured by value because the constructor's parameters are gone
    // when requests arrive.
    server.server().Post(R"(.*/v1/nimbrel/transcribe)", [=, this](const httplib::Request& request,
                                                                   httplib::Response& response) {
      std::lock_guard lock(mutex);
      seen = request;
      ++requests;
      response.status = status;
      response.set_content(body, content_type);
    });
  }
  std::string base(std::string_view path = "") const { return server.url(path); }

  LoopbackHttpServer server;
  std::mutex mutex;
  httplib::Request seen;
  int requests = 0;
};

class NimbrelCommandsTest : public ::testing::Test {
 protected:
  NimbrelCommandsTest() { use_limits({}); }

  void use_limits(NimbrelLimits limits) {
    // Assigns a fresh table to the same member, because harness_ was built on table_ and must find
    // the newly added commands there.
    table_ = CommandTable();
    add_nimbrel_commands(table_, *client_, runtime_, limits);
  }

  Result<json> transcribe(const json& args) { return harness_.invoke("nimbrel_transcription_request", args); }

  // The commands are registered with the runtime and the client, so these two are declared first
  // and destroyed after the table and the harness.
  AsyncRuntime runtime_;
  std::unique_ptr<http::HttpClient> client_ = http::new_curl_http_client();
  CommandTable table_;
  sevanto::testing::CommandHarness harness_{table_};
};

TEST_F(NimbrelCommandsTest, PostsTheBodyAndPassesTheReplyThroughUnchanged) {
  // The keys are out of alphabetical order and the text has escapes and characters beyond ASCII,
  // so sorting or rewriting on the way through would show. The reply is compact already, which
  // lets the dumped answer be compared directly.
  const std::string reply =
      R"({"text":"Grüße aus Köln, 世界 👋","fallbackUsed":true,"zeta":1,"alpha":[1.5,null,"x\n\"q\""],"nested":{"b":2,"a":{}}})";
  ReplyingServer server(200, reply);
  // Blanks and slashes around the base must vanish, while its path "/base" stays in front of
  // kPath.
  const json args = arguments("  " + server.base("/base") + "///  ");

  Result<json> answer = transcribe(args);
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(answer->dump(), R"({"status":200,"body":)" + reply + "}");

  EXPECT_EQ(server.seen.path, std::string("/base") + kPath);
  EXPECT_EQ(server.seen.method, "POST");
  EXPECT_EQ(server.seen.body, args["body"].dump());
  EXPECT_EQ(server.seen.get_header_value("Accept"), "application/json");
  EXPECT_EQ(server.seen.get_header_value("Content-Type"), "application/json");
  // The version in this header matches the appVersion in the request body.
  EXPECT_EQ(server.seen.get_header_value("User-Agent"), "Sevanto-Nimbrel/0.3.61");
  EXPECT_EQ(server.seen.get_header_value("x-user-id"), "device-hash");
  EXPECT_FALSE(server.seen.has_header("Authorization"));
}

TEST_F(NimbrelCommandsTest, SendsAtMostOneIdentityHeaderWithItsValueUntouched) {
  std::mutex mutex;
  std::string head;  // the last request's head exactly as it arrived
  // A raw server keeps the bytes as they came; a parsed header value might have lost the blanks
  // around it, which are the point here.
  RawTcpServer server([&](int fd) {
    const std::string request = sevanto::testing::read_request(fd);
    {
      // Kept before the answer goes out: once it has, the test reads it.
      std::lock_guard lock(mutex);
      // The two extra characters keep the line break of the last header, so that the search for a
      // whole line below also finds a header in last place.
      head = request.substr(0, request.find("\r\n\r\n") + 2);
    }
    sevanto::testing::write_text(fd, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    return true;
  });
  struct Case {
    json authorization;
    json user_id;
    const char* line;  // the identity header as sent; nullptr: none
  };
  const Case cases[] = {
      {"  Bearer token  ", "device-hash", "Authorization:   Bearer token  "},
      {" \t ", "device-hash", "x-user-id: device-hash"},
      {nullptr, " device-hash ", "x-user-id:  device-hash "},
      {"", "   ", nullptr},
      {nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    json args = arguments(server.url(), c.authorization, c.user_id);
    // Here null stands for an argument left out altogether, so the key is removed. The
    // authorization stays in as null, which covers the other way of giving none.
    if (c.user_id.is_null()) args.erase("userId");
    ASSERT_TRUE(transcribe(args)) << args.dump();
    std::lock_guard lock(mutex);
    const bool has_authorization = head.find("\r\nAuthorization:") != std::string::npos;
    const bool has_user_id = head.find("\r\nx-user-id:") != std::string::npos;
    EXPECT_EQ(has_authorization + has_user_id, c.line != nullptr ? 1 : 0) << args.dump() << "\n" << head;
    if (c.line != nullptr) {
      EXPECT_NE(head.find("\r\n" + std::string(c.line) + "\r\n"), std::string::npos) << head;
    }
  }
}

TEST_F(NimbrelCommandsTest, RepliesOfEveryStatusAreAnswersNotErrors) {
  const std::pair<int, std::string> replies[] = {
      {401, R"({"error":"unauthorized","message":"Sign in again."})"},
      {422, R"({"error":"invalid_nimbrel_request"})"},
      {500, R"({"error":"nimbrel_transcription_failed"})"},
      {503, R"("maintenance")"},
      {200, "null"},
  };
  // The reply's text goes into the answer unchanged: 503 with "maintenance" gives
  // {"status":503,"body":"maintenance"}. A bare string or null is valid JSON and therefore an
  // answer too.
  for (const auto& [status, body] : replies) {
    ReplyingServer server(status, body);
    Result<json> answer = transcribe(arguments(server.base()));
    ASSERT_TRUE(answer) << status << ": " << answer.error();
    EXPECT_EQ(answer->dump(), R"({"status":)" + std::to_string(status) + R"(,"body":)" + body + "}");
  }
}

TEST_F(NimbrelCommandsTest, RepliesThatCannotBeReadWholeOrAreNotJsonAreUnexpected) {
  // The half second ends the stalled reply quickly; the other cases end by themselves.
  use_limits({.connect = 2s, .total = 500ms});
  ReplyingServer empty(200, "", "application/json");
  ReplyingServer html(502, "<html><body>Bad gateway</body></html>", "text/html");
  RawTcpServer cut_short([](int fd) {
    sevanto::testing::read_request(fd);
    sevanto::testing::write_text(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"text\":");
    ::close(fd);
    return false;
  });
  // The total limit strikes while the body is being read.
  RawTcpServer stalls([](int fd) {
    sevanto::testing::read_request(fd);
    sevanto::testing::write_text(fd, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"text\":");
    return true;
  });
  // A limit that runs out after the reply has begun counts as an unexpected response. The same
  // limit with no reply at all gives kTimedOut in the transport failures below.
  for (const std::string& base : {empty.base(), html.base(), cut_short.url(), stalls.url()}) {
    Result<json> answer = transcribe(arguments(base));
    ASSERT_FALSE(answer) << base;
    EXPECT_EQ(answer.error(), kUnexpected) << base;
  }
}

// Writing a reply out for the page recurses once per level: a reply nested
// 100,000 levels deep (200 KB) would end the app. The page gets replies as
// deep as the bridge carries, and no deeper.
TEST_F(NimbrelCommandsTest, RepliesNestedDeeperThanThePageTakesAreUnexpected) {
  const auto nested = [](std::size_t levels) {
    return R"({"text":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
  };
  // The object around the arrays is a level too, so kMaxJsonDepth - 1 arrays reach the limit
  // exactly, and one more array goes past it.
  ReplyingServer deepest(200, nested(kMaxJsonDepth - 1));
  Result<json> answer = transcribe(arguments(deepest.base()));
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ((*answer)["body"].dump(), nested(kMaxJsonDepth - 1));

  for (std::size_t levels : {std::size_t{kMaxJsonDepth}, std::size_t{100'000}}) {
    ReplyingServer hostile(200, nested(levels));
    Result<json> refused = transcribe(arguments(hostile.base()));
    ASSERT_FALSE(refused) << levels;
    EXPECT_EQ(refused.error(), kUnexpected) << levels;
  }
}

TEST_F(NimbrelCommandsTest, TransportFailuresAreTheNetworkErrorText) {
  // Short limits only where the case is a timeout: a TLS handshake or a 16 MB
  // upload on a busy machine may take longer than those, and must still end
  // in its own error.
  const NimbrelLimits tight{.connect = 300ms, .total = 600ms};
  const NimbrelLimits roomy{.connect = 10s, .total = 30s};
  sevanto::testing::TemporaryFolder folder;
  std::unique_ptr<LoopbackHttpServer> untrusted = sevanto::testing::make_untrusted_https_server(folder.path());
  sevanto::testing::UnansweredPort unanswered;
  RawTcpServer silent([](int fd) {
    sevanto::testing::read_request(fd);
    return true;
  });
  RawTcpServer resets_upload([](int fd) {
    // Takes in 64 KiB of the request and then resets the connection, while most of the upload is
    // still waiting to be sent.
    sevanto::testing::read_request(fd, 64 << 10);
    sevanto::testing::reset(fd);
    return false;
  });
  RawTcpServer not_http([](int fd) {
    sevanto::testing::read_request(fd);
    sevanto::testing::write_text(fd, "SSH-2.0-OpenSSH_9.2\r\n\r\n");
    ::close(fd);
    return false;
  });
  LoopbackHttpServer redirects;
  redirects.server().Post(R"(.*)", [](const httplib::Request&, httplib::Response& response) {
    // Status 307 asks the client to repeat the POST with its body at the new address.
    response.set_redirect("http://127.0.0.1:9/elsewhere", 307);
  });

  json large_upload = arguments(resets_upload.url());
  // The 16 MiB body is far larger than what the server reads, so the reset comes in the middle of
  // the upload.
  large_upload["body"] = request_body(std::string(16 << 20, 'A'));
  struct Case {
    const char* what;
    json args;
    // A reference suffices, since it is bound to the constants at the top, which outlive the
    // cases.
    const std::string& error;
    NimbrelLimits limits;
  };
  const Case cases[] = {
      {"refused", arguments("http://127.0.0.1:" + std::to_string(sevanto::testing::refusing_port())), kUnreachable,
       roomy},
      {"untrusted certificate", arguments(untrusted->url()), kUnreachable, roomy},
      {"reset while the body is sent", large_upload, kUnreachable, roomy},
      {"no connection within the connect limit", arguments("http://127.0.0.1:" + std::to_string(unanswered.port())),
       kTimedOut, tight},
      {"no reply within the total limit", arguments(silent.url()), kTimedOut, tight},
      {"redirect to plain http", arguments(redirects.url()), kNetworkError, roomy},
      {"not HTTP", arguments(not_http.url()), kNetworkError, roomy},
  };
  for (const Case& c : cases) {
    // Registers the command again with the limits of this case before calling it.
    use_limits(c.limits);
    Result<json> answer = transcribe(c.args);
    ASSERT_FALSE(answer) << c.what;
    EXPECT_EQ(answer.error(), c.error) << c.what;
  }
  const json parsed = json::parse(kUnreachable);
  // The errors above were compared as text with this constant, so its key order is theirs: the
  // code comes first.
  EXPECT_EQ(parsed.begin().key(), "code");
}

TEST_F(NimbrelCommandsTest, IdentityValuesWithLineBreaksAreRefusedBeforeAnythingIsSent) {
  RawTcpServer server([](int fd) {
    sevanto::testing::read_request(fd);
    return true;
  });
  // A line break inside a header value would start a new header: the first value would send
  // "X-Admin: 1" as a line of its own. A lone \n or \r is refused as well.
  for (const json& args : {arguments(server.url(), "Bearer a\r\nX-Admin: 1"), arguments(server.url(), nullptr, "u\nv"),
                           arguments(server.url(), nullptr, "u\rv")}) {
    Result<json> answer = transcribe(args);
    ASSERT_FALSE(answer) << args.dump();
    EXPECT_EQ(answer.error(), kNetworkError);
  }
  // The values are checked before a connection is opened, not just before the request is written.
  EXPECT_EQ(server.connections(), 0);
}

TEST_F(NimbrelCommandsTest, ArgumentsAndBaseUrlAreCheckedBeforeSending) {
  ReplyingServer server(200, "{}");
  json plain_http = arguments(server.base());
  plain_http["apiBaseUrl"] = "http://api.example.org";
  EXPECT_EQ(transcribe(plain_http).error(), "Nimbrel API URL must use HTTPS.");

  json without_body = arguments(server.base());
  without_body.erase("body");
  EXPECT_EQ(transcribe(without_body).error(), "Command nimbrel_transcription_request is missing its argument body.");
  json null_body = arguments(server.base());
  // A null body is refused just as a missing one is, though the exact message is not fixed here.
  null_body["body"] = nullptr;
  EXPECT_FALSE(transcribe(null_body));
  json numeric_user = arguments(server.base());
  numeric_user["userId"] = 7;
  EXPECT_FALSE(transcribe(numeric_user));
  EXPECT_EQ(server.requests, 0);
}

TEST_F(NimbrelCommandsTest, QuittingEndsARequestInFlight) {
  RawTcpServer silent([](int fd) {
    sevanto::testing::read_request(fd);
    return true;
  });
  // Waits until the server has seen the connection, so that the cancellation meets a request under
  // way and not one that has yet to start.
  std::thread quitter([&] {
    while (silent.connections() == 0) std::this_thread::sleep_for(5ms);
    harness_.cancellation().cancel();
  });
  Result<json> answer = transcribe(arguments(silent.url()));
  // The join comes before the assertion, because a failed ASSERT returns at once and would destroy
  // a thread still joinable, which ends the process.
  quitter.join();
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), kNetworkError);
}

// Resident set size and its peak, in bytes.
std::pair<std::size_t, std::size_t> memory_now() {
  std::ifstream status("/proc/self/status");
  std::size_t rss = 0;
  std::size_t peak = 0;
  for (std::string line; std::getline(status, line);) {
    // The kernel gives these sizes in kB, hence the factor 1024. The number starts after the six
    // characters of the label, and stoul stops at the unit. A label that is not found leaves zero.
    if (line.starts_with("VmRSS:")) rss = std::stoul(line.substr(6)) * 1024;
    if (line.starts_with("VmHWM:")) peak = std::stoul(line.substr(6)) * 1024;
  }
  return {rss, peak};
}

// Takes the hash so far and returns it carried on, so hashing a text in chunks gives the same
// result as hashing it whole. The cast keeps bytes above 127 from being sign-extended, and the
// product wraps at 64 bits as intended.
std::uint64_t fnv1a(std::uint64_t hash, std::string_view bytes) {
  for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// A twenty-minute recording (16 kHz, 16-bit mono WAV) is about 51 MB of
// base64: sending it holds at most one more copy of it, as text.
TEST_F(NimbrelCommandsTest, ATwentyMinuteRecordingIsSentWithinTwiceItsSize) {
  constexpr std::size_t kWavBytes = 44 + 20 * 60 * 16000 * 2;
  // Rounds up to whole groups of three: 38,400,044 bytes of WAV become 51,200,060 characters.
  constexpr std::size_t kBase64Bytes = (kWavBytes + 2) / 3 * 4;
  constexpr std::uint64_t kFnvStart = 14695981039346656037ull;
  std::mutex mutex;
  std::uint64_t received_hash = kFnvStart;
  std::size_t received = 0;
  LoopbackHttpServer server;
  server.server().Post(kPath, [&](const httplib::Request&, httplib::Response& response,
                                  const httplib::ContentReader& read) {
    // Hashes and counts the body chunk by chunk without storing it. The server runs in this same
    // process, so a stored copy would count towards the memory being measured.
    read([&](const char* data, std::size_t length) {
      std::lock_guard lock(mutex);
      received_hash = fnv1a(received_hash, std::string_view(data, length));
      received += length;
      return true;
    });
    response.set_content(R"({"text":"done"})", "application/json");
  });

  std::string audio(kBase64Bytes, 'A');
  // Breaks up the run of equal characters, so chunks in the wrong order can change the hash. Steps
  // of 7 modulo 16 use all sixteen characters of the pattern.
  for (std::size_t i = 0; i < audio.size(); i += 7) audio[i] = "QWxhZGRpbjpvcGVu"[i % 16];
  // The body as it must arrive: the JSON text around the audio.
  constexpr std::string_view kBefore = R"({"clientSessionId":"cloud_long","audioBase64":")";
  constexpr std::string_view kAfter = R"(","mimeType":"audio/wav","durationSeconds":1200})";
  // Has to be worked out before audio is moved into the arguments below, which gives up its
  // contents.
  const std::uint64_t expected_hash = fnv1a(fnv1a(fnv1a(kFnvStart, kBefore), audio), kAfter);
  json args = {{"apiBaseUrl", server.url()}, {"userId", "device-hash"}, {"body", json::object()}};
  // The keys are added in the order in which kBefore and kAfter spell them, as the body is written
  // in insertion order.
  args["body"]["clientSessionId"] = "cloud_long";
  args["body"]["audioBase64"] = std::move(audio);
  args["body"]["mimeType"] = "audio/wav";
  args["body"]["durationSeconds"] = 1200;

  // The arguments already hold the audio at this point, so the growth measured later is what
  // sending adds on top.
  const auto [before, unused_peak] = memory_now();
  // The temporary stream is closed at the end of this statement, so the kernel has reset the peak
  // before the command starts.
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
  Result<json> answer = harness_.invoke("nimbrel_transcription_request", args, 60s);
  const auto [after, peak] = memory_now();

  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(answer->dump(), R"({"status":200,"body":{"text":"done"}})");
  EXPECT_EQ(received, kBefore.size() + kBase64Bytes + kAfter.size());
  EXPECT_EQ(received_hash, expected_hash);
  // The sizes are unsigned, so a peak below the starting value must not be subtracted: it would
  // wrap to a huge number.
  const std::size_t growth = peak > before ? peak - before : 0;
  RecordProperty("peak_growth_bytes", std::to_string(growth));
  std::cout << "body " << kBase64Bytes << " bytes of base64; peak memory growth while sending " << growth
            << " bytes (" << static_cast<double>(growth) / static_cast<double>(kBase64Bytes) << " times the body)\n";
  // The bound comes to 102,400,120 bytes.
  EXPECT_LT(growth, 2 * kBase64Bytes);
}

}  // namespace
}  // namespace sevanto::nimbrel
