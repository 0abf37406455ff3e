/*
 * Runs the update check with the real curl client against a loopback server and looks at its two
 * results: the JSON answer handed to the callback and the events sent to the app's windows. A test
 * sets the server's answer, and if need be the installation lookup, and then calls check(), which
 * waits for the callback. The handler runs on a server thread, so the answer and the recorded
 * header are shared under mutex_. Windows are told only of an available release; the other
 * outcomes must leave the app's record empty.
 */
#include "updater/update_check.h"

#include <gtest/gtest.h>

#include <future>

#include "http/curl_http_client.h"
#include "http/loopback_servers.h"
#include "support/app_fakes.h"

namespace sevanto::updater {
namespace {

using json = nlohmann::ordered_json;

// A manifest server on loopback whose answer each test sets.
class UpdateCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler reads the answer anew at each request, so a test can change it between checks
    // without another route.
    server_.server().Get("/latest.json", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      accept_ = request.get_header_value("Accept");
      response.status = status_;
      // An empty body sets no content and no content type, as a 204 answer needs.
      if (!body_.empty()) response.set_content(body_, "application/json");
    });
    settings_.manifest_url = server_.url("/latest.json");
    settings_.current_version = "0.3.61";
    settings_.allow_loopback_http = true;
  }

  // The lock ends with this method. Holding it during check() would block the handler, and the
  // check would not finish.
  void answer(int status, std::string body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }

  // Turns the callback into a plain return value. The lambda refers to the local promise, which
  // stays alive because get() waits until the callback has set it.
  json check() {
    std::promise<json> result;
    // The lookup returns installation_ as it is when asked, so a test can replace it before the
    // check.
    check_and_notify(*client_, settings_, app_, [this] { return installation_; }, {},
                     [&](json answer) { result.set_value(std::move(answer)); });
    return result.get_future().get();
  }

  sevanto::testing::LoopbackHttpServer server_;
  std::unique_ptr<http::HttpClient> client_ = http::new_curl_http_client();
  sevanto::testing::RecordingApp app_;
  UpdaterSettings settings_;
  // By default the copy can be updated; tests put a failure here for one that cannot.
  Result<InstallLayout> installation_ = InstallLayout{"/opt/sevanto"};
  std::mutex mutex_;
  int status_ = 200;
  std::string body_;
  std::string accept_;
};

TEST_F(UpdateCheckTest, ANewerReleaseIsAvailableAndAnnouncedToAllWindows) {
  answer(200, R"({"version":"0.4.0","notes":"Faster <b>paste</b>","pub_date":"2026-01-02T03:04:05Z",
                  "platforms":{"linux-x86_64":{"url":"https://d/a.tar.gz","signature":"s"}}})");
  // The event is compared as text further down, so the keys must stand in the order in which the
  // check writes them; ordered_json keeps it.
  const json info = {{"version", "0.4.0"}, {"currentVersion", "0.3.61"}, {"pubDate", "2026-01-02T03:04:05Z"},
                     {"notes", "Faster <b>paste</b>"}};
  EXPECT_EQ(check(), (json{{"kind", "available"}, {"info", info}, {"error", nullptr}, {"cannotInstall", nullptr}}));
  // The markup in the notes arrives unchanged, and an installable release carries no cannotInstall
  // key in its event.
  EXPECT_EQ(app_.lines(), std::vector<std::string>{"emit all sevanto://update-available " + info.dump()});
  std::lock_guard lock(mutex_);
  EXPECT_EQ(accept_, "application/json");
}

// A copy the updater cannot replace still hears of the release, with the
// reason it has to be updated some other way.
TEST_F(UpdateCheckTest, AnUpdateThisCopyCannotInstallIsAvailableWithTheReason) {
  answer(200, R"({"version":"0.4.0","url":"https://d/a.tar.gz","signature":"s"})");
  // A failed lookup is not a failed check: the kind stays "available", error stays null, and the
  // reason goes to cannotInstall.
  installation_ = fail(ErrorKind::kPermission, "This copy of Sevanto is managed by your package manager; update it there.");
  const json result = check();
  EXPECT_EQ(result["kind"], "available");
  EXPECT_EQ(result["info"]["version"], "0.4.0");
  EXPECT_EQ(result["error"], nullptr);
  EXPECT_EQ(result["cannotInstall"], "This copy of Sevanto is managed by your package manager; update it there.");
  json announced = result["info"];
  // Added last, after the keys of info, because the dumped text depends on the order. Without this
  // key a window would not learn the reason from the event.
  announced["cannotInstall"] = result["cannotInstall"];
  EXPECT_EQ(app_.lines(), std::vector<std::string>{"emit all sevanto://update-available " + announced.dump()});
}

TEST_F(UpdateCheckTest, MissingNotesAndDateBecomeEmptyTexts) {
  // "last week" is not an RFC 3339 time, so it is dropped without refusing the manifest; the notes
  // are absent altogether.
  answer(200, R"({"version":"0.4.0","pub_date":"last week","url":"https://d/a.tar.gz","signature":"s"})");
  const json result = check();
  EXPECT_EQ(result["info"]["notes"], "");
  EXPECT_EQ(result["info"]["pubDate"], "");
}

TEST_F(UpdateCheckTest, NoContentOrNoNewerVersionIsUpToDate) {
  // The copy cannot be updated either, yet that reason must not appear when there is nothing to
  // install.
  installation_ = fail(ErrorKind::kPermission, "not here");
  const json up_to_date = {{"kind", "upToDate"}, {"info", nullptr}, {"error", nullptr}, {"cannotInstall", nullptr}};
  // A pre-release of the running version is older than it, and 0.2.99 is older than 0.3.61 because
  // the minor number decides before the patch number.
  for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
           {204, ""},
           {200, R"({"version":"0.3.61","url":"https://d/a","signature":"s"})"},
           {200, R"({"version":"0.3.61-rc.1","url":"https://d/a","signature":"s"})"},
           {200, R"({"version":"0.2.99","url":"https://d/a","signature":"s"})"}}) {
    answer(status, body);
    EXPECT_EQ(check(), up_to_date) << body;
  }
  EXPECT_TRUE(app_.lines().empty());
}

TEST_F(UpdateCheckTest, FailuresAreAnswersWithTheCheckPrefix) {
  // The address is part of the messages, so it is taken from the server.
  const std::string url = server_.url("/latest.json");
  // The second and third cases come with status 200: the failure lies in the manifest, first in
  // its archives and then in its version "4", which is readable JSON but no semantic version.
  const std::vector<std::tuple<int, std::string, std::string>> cases = {
      {500, "oops", "Update check failed: GET " + url + ": the server answered with status 500."},
      {200, R"({"version":"0.4.0","platforms":{"darwin-x86_64":{"url":"https://d/a","signature":"s"}}})",
       "Update check failed: GET " + url + ": the manifest has no archive for linux-x86_64."},
      {200, R"({"version":"4","url":"https://d/a","signature":"s"})",
       "Update check failed: GET " + url + ": the manifest's version 4 is not a semantic version."},
  };
  for (const auto& [status, body, error] : cases) {
    answer(status, body);
    EXPECT_EQ(check(), (json{{"kind", "failed"}, {"info", nullptr}, {"error", error}, {"cannotInstall", nullptr}}))
        << body;
  }
  // Nothing is expected to listen on port 1, so the connection itself fails. The rest of the
  // message is the transport's own, and only the prefix is compared.
  settings_.manifest_url = "http://127.0.0.1:1/latest.json";
  const json refused = check();
  EXPECT_EQ(refused["kind"], "failed");
  EXPECT_TRUE(refused["error"].get<std::string>().starts_with("Update check failed: ")) << refused.dump();
  EXPECT_TRUE(app_.lines().empty());
}

}  // namespace
}  // namespace sevanto::updater
