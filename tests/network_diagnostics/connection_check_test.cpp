#include "network_diagnostics/connection_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <mutex>
#include <thread>

#include "core/command_table.h"
#include "http/curl_http_client.h"
#include "loopback_servers.h"
#include "network_diagnostics/diagnostic_report.h"
#include "network_diagnostics/network_diagnostics_commands.h"
#include "support/command_harness.h"

namespace sevanto::network_diagnostics {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::ordered_json;
using sevanto::testing::LoopbackHttpServer;
using sevanto::testing::RawTcpServer;

// Holds both "version" and "platforms" as quoted keys. The tests below show that a reply lacking
// either the quotes or one of the keys is not accepted as a manifest.
constexpr const char* kManifest = R"({"version":"0.4.0","notes":"","platforms":{"linux-x86_64":{}}})";

// One server per service, answering with a status and body chosen per test,
// recording the order requests arrive in and what they carried.
struct Services {
  struct Reply {
    int status = 200;
    std::string body;
  };

  // Registers one handler per service. The handlers keep this and a pointer to a Reply member, so
  // they read the reply when a request comes in, and a test may assign a new one after
  // construction.
  Services() {
    auto route = [this](LoopbackHttpServer& server, std::string path, std::string name, Reply* reply) {
      server.server().Get(path, [this, name, reply](const httplib::Request& request, httplib::Response& response) {
        {
          // This lock sits in its own block because the mutex is locked again further down; still
          // holding it there would deadlock.
          std::lock_guard lock(mutex);
          order.push_back(name);
          user_agents.push_back(request.get_header_value("User-Agent"));
        }
        response.status = reply->status;
        if (!reply->body.empty()) response.set_content(reply->body, "application/json");
        // The time is noted as the handler's last act, so that it marks the end of the answer and
        // checkedAt can be compared with it.
        std::lock_guard lock(mutex);
        last_answer_at = now_iso();
      });
    };
    route(downloads, "/latest.json", "updates", &manifest);
    route(app, "/health", "appService", &app_health);
    route(api, "/health", "nimbrel", &nimbrel_health);
  }

  CheckSettings settings() const {
    // The last value allows plain HTTP to loopback addresses, which these servers need. The two
    // seconds are the time limit, which a local answer should stay well within.
    return {downloads.url("/latest.json"), app.url("/health"), api.url("/health"), 2s, true};
  }

  Reply manifest{200, kManifest};
  Reply app_health{200, R"({"ok":true})"};
  // An empty body is enough for this service: the status decides.
  Reply nimbrel_health{200, ""};
  std::mutex mutex;
  std::vector<std::string> order;
  std::vector<std::string> user_agents;
  std::string last_answer_at;
  // The servers are declared after the data their handlers use, so they are destroyed before it.
  LoopbackHttpServer downloads;
  LoopbackHttpServer app;
  LoopbackHttpServer api;
};

class ConnectionCheckTest : public ::testing::Test {
 protected:
  // The report, run as the command runs it.
  json check(const CheckSettings& settings) {
    // Table and harness are built anew for each check, so one test can run several checks with
    // different settings. The client is shared and outlives them.
    CommandTable table;
    add_network_diagnostics_commands(table, *client_, settings);
    sevanto::testing::CommandHarness harness(table);
    Result<json> report = harness.invoke("network_diagnostics_check");
    EXPECT_TRUE(report) << report.error();
    // A failed command is recorded as a test failure and gives a null value in place of a report.
    return report ? *report : json();
  }

  // Finds an item by its id and returns a copy, so the report passed in may be a temporary. An
  // unknown id gives null.
  static json item(const json& report, std::string_view id) {
    for (const json& entry : report["items"]) {
      if (entry["id"] == id) return entry;
    }
    return nullptr;
  }

  std::unique_ptr<http::HttpClient> client_ = http::new_curl_http_client();
};

TEST_F(ConnectionCheckTest, EveryServiceAnswering) {
  Services services;
  const json report = check(services.settings());

  EXPECT_EQ(report["summary"], "ok");
  EXPECT_EQ(report["message"], "Sevanto can reach the services it needs.");
  // Comparing the dumped text pins the order of the keys as well as their values.
  EXPECT_EQ(report["items"].dump(), json::parse(R"([
    {"id":"updates","label":"App updates","status":"ok","message":"Sevanto can check for new versions.",
     "detail":"Updates use 127.0.0.1.","code":""},
    {"id":"appService","label":"Sevanto app service","status":"ok","message":"Sevanto can reach the Sevanto app service.",
     "detail":"Usage statistics and the install census use 127.0.0.1.","code":"ok"},
    {"id":"nimbrel","label":"Nimbrel","status":"ok","message":"Sevanto can reach the Nimbrel service.",
     "detail":"Nimbrel uses 127.0.0.1.","code":""}])").dump());
  EXPECT_EQ(services.order, (std::vector<std::string>{"updates", "appService", "nimbrel"}));
  EXPECT_EQ(services.user_agents, std::vector<std::string>(3, "Sevanto-Diagnostics/1.0"));
  // Taken once the last request has ended.
  EXPECT_GE(report["checkedAt"].get<std::string>(), services.last_answer_at);
}

TEST_F(ConnectionCheckTest, AManifestThatDoesNotLookRight) {
  // Promises 500 bytes and closes after a few. The part that arrives already has both quoted keys,
  // so the early end alone must make the check fail. The handler returns false because it has
  // closed the socket itself.
  RawTcpServer cut_short([](int fd) {
    sevanto::testing::read_request(fd);
    sevanto::testing::write_text(fd, "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n{\"version\":\"1\",\"platforms\"");
    ::close(fd);
    return false;
  });
  struct Case {
    const char* what;
    Services::Reply reply;
  };
  const Case cases[] = {
      {"204 without a body", {204, ""}},
      {"the words without quotes", {200, "version: 1, platforms: linux"}},
      {"only one key", {200, R"({"version":"1"})"}},
      {"larger than a manifest can be", {200, std::string(R"({"version":"1","platforms":{}})") + std::string(2 << 20, ' ')}},
  };
  for (const Case& c : cases) {
    Services services;
    services.manifest = c.reply;
    const json updates = item(check(services.settings()), "updates");
    EXPECT_EQ(updates["status"], "failed") << c.what;
    EXPECT_EQ(updates["message"], "Sevanto reached the update server, but the reply did not look right.") << c.what;
    EXPECT_EQ(updates["detail"], "Try again later. If it repeats only at work, ask IT to allow 127.0.0.1.") << c.what;
  }
  Services services;
  CheckSettings settings = services.settings();
  // Changes just this address, so the other two services go on answering normally.
  settings.update_manifest_url = cut_short.url("/latest.json");
  EXPECT_EQ(item(check(settings), "updates")["message"],
            "Sevanto reached the update server, but the reply did not look right.");

  // The body is no manifest either, yet the message speaks of a refusal: the status is judged
  // before the content.
  services.manifest = {404, "{}"};
  const json refused = item(check(services.settings()), "updates");
  EXPECT_EQ(refused["message"], "The update server answered, but did not allow the request.");
  EXPECT_EQ(refused["detail"], "Ask IT to allow 127.0.0.1 for Sevanto. Server status: 404.");
}

TEST_F(ConnectionCheckTest, AppServiceOutcomesCarryTheirCodes) {
  // Returning true leaves the connection open with no answer, so the client has to run into its
  // time limit.
  RawTcpServer silent([](int fd) {
    sevanto::testing::read_request(fd);
    return true;
  });
  RawTcpServer not_http([](int fd) {
    sevanto::testing::read_request(fd);
    sevanto::testing::write_text(fd, "garbage\r\n\r\n");
    ::close(fd);
    return false;
  });
  const std::string timed_out = "No answer before the check timed out. This network may be blocking Sevanto.";
  const std::string no_connection = "Sevanto could not connect from this network.";
  const std::string unfinished = "Sevanto could not finish this connection check.";
  const std::string unreachable = "Ask IT to allow Sevanto to reach 127.0.0.1 over HTTPS.";
  struct Case {
    const char* what;
    std::string url;
    const char* code;
    std::string message;
  };
  // Here "refused" means that no connection came about, which has the code "connect". The code
  // "refused" itself stands for an HTTP answer with an error status, as the 403 below shows.
  const Case cases[] = {
      {"no answer in time", silent.url("/health"), "timeout", timed_out},
      {"refused", "http://127.0.0.1:" + std::to_string(sevanto::testing::refusing_port()) + "/health", "connect",
       no_connection},
      {"not HTTP", not_http.url("/health"), "other", unfinished},
  };
  for (const Case& c : cases) {
    Services services;
    CheckSettings settings = services.settings();
    settings.app_service_health_url = c.url;
    // Keeps the case without an answer short; it would otherwise wait out the two seconds from
    // settings().
    settings.time_limit = 300ms;
    const json report = check(settings);
    const json app = item(report, "appService");
    EXPECT_EQ(app["status"], "failed") << c.what;
    EXPECT_EQ(app["code"], c.code) << c.what;
    EXPECT_EQ(app["message"], c.message) << c.what;
    EXPECT_EQ(app["detail"], unreachable) << c.what;
    // Without a readable HTTP answer there is no status to report, so the key is absent and not
    // zero or null.
    EXPECT_FALSE(app.contains("statusCode")) << c.what;
    // The other two services still answer, so one failure gives "partial".
    EXPECT_EQ(report["summary"], "partial") << c.what;
  }

  Services services;
  services.app_health = {403, ""};
  const json app = item(check(services.settings()), "appService");
  EXPECT_EQ(app.dump(), json::parse(R"({"id":"appService","label":"Sevanto app service","status":"failed",
      "message":"The Sevanto app service answered, but did not allow the request.",
      "detail":"Ask IT to allow 127.0.0.1 for Sevanto. Server status: 403.","code":"refused","statusCode":403})").dump());
}

TEST_F(ConnectionCheckTest, NimbrelRefusingAndEverythingDown) {
  Services services;
  services.nimbrel_health = {503, ""};
  const json report = check(services.settings());
  const json nimbrel = item(report, "nimbrel");
  EXPECT_EQ(nimbrel["message"], "Nimbrel answered, but did not allow the request.");
  EXPECT_EQ(nimbrel["detail"], "Ask IT to allow 127.0.0.1 for Sevanto. Server status: 503.");
  // For this service the status goes into the detail text; the code stays empty and statusCode is
  // left out, unlike with the app service.
  EXPECT_EQ(nimbrel["code"], "");
  EXPECT_FALSE(nimbrel.contains("statusCode"));
  EXPECT_EQ(report["summary"], "partial");

  // The 503 from before is still set, so two of three services now fail and one success keeps the
  // summary at "partial".
  services.app_health = {500, ""};
  EXPECT_EQ(check(services.settings())["summary"], "partial");

  const std::string nowhere = "http://127.0.0.1:" + std::to_string(sevanto::testing::refusing_port());
  // All three addresses point to a port that refuses connections, which leaves no success and
  // turns the summary to "failed".
  const json down = check({nowhere + "/latest.json", nowhere + "/health", nowhere + "/health", 2s, true});
  EXPECT_EQ(down["summary"], "failed");
  EXPECT_EQ(down["message"], "Sevanto cannot reach its online services from this network.");
  for (const json& entry : down["items"]) {
    EXPECT_EQ(entry["message"], "Sevanto could not connect from this network.") << entry["id"];
  }
}

TEST_F(ConnectionCheckTest, PlainHttpIsRefusedUnlessTheSettingsAllowIt) {
  Services services;
  CheckSettings settings = services.settings();
  settings.allow_loopback_http = false;
  const json report = check(settings);
  EXPECT_EQ(report["summary"], "failed");
  // No request was recorded, so the plain HTTP addresses were turned down before anything was
  // sent.
  EXPECT_TRUE(services.order.empty());
}

// A client that cannot take any transfer.
class UnavailableClient final : public http::HttpClient {
 public:
  ~UnavailableClient() override {
    // Destroying a thread that has not been joined ends the process, so the client waits for its
    // callbacks here.
    for (std::thread& thread : threads_) thread.join();
  }
  void start(http::HttpRequest, http::ResponseHandlers handlers, CancellationToken) override {
    // Reports the failure from another thread, possibly before start has returned. The handlers
    // are copied into the thread because the parameter is gone once start ends.
    threads_.emplace_back([handlers] {
      handlers.on_done(http::TransferError{http::TransferFailure::kUnavailable, "unavailable", false});
    });
  }

 private:
  std::vector<std::thread> threads_;
};

TEST_F(ConnectionCheckTest, AClientThatCannotStartFailsTheCommand) {
  UnavailableClient unavailable;
  CommandTable table;
  // The configured addresses can be used here because this client sends nothing. A transfer that
  // cannot start fails the whole command, where a blocked service would merely mark its item as
  // failed.
  add_network_diagnostics_commands(table, unavailable, configured_check_settings());
  sevanto::testing::CommandHarness harness(table);
  EXPECT_EQ(harness.invoke("network_diagnostics_check").error(),
            "Unable to start the connection check. Restart Sevanto and try again.");
}

TEST(CheckSettingsTest, TheConfiguredAddressesAreHttps) {
  const CheckSettings settings = configured_check_settings();
  EXPECT_TRUE(settings.update_manifest_url.starts_with("https://")) << settings.update_manifest_url;
  EXPECT_TRUE(settings.update_manifest_url.ends_with("/latest.json")) << settings.update_manifest_url;
  for (const std::string& url : {settings.app_service_health_url, settings.nimbrel_health_url}) {
    // The last condition catches a base address ending in a slash that was joined to "/health"
    // without removing it.
    EXPECT_TRUE(url.starts_with("https://") && url.ends_with("/health") && !url.ends_with("//health")) << url;
  }
  EXPECT_EQ(settings.time_limit, 8s);
  EXPECT_FALSE(settings.allow_loopback_http);
}

}  // namespace
}  // namespace sevanto::network_diagnostics
