#include "links/external_links.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/app_services.h"
#include "core/async_runtime.h"
#include "core/command_table.h"
#include "support/app_fakes.h"
#include "support/command_harness.h"

namespace sevanto {
namespace {

using sevanto::testing::RecordingOpener;

constexpr std::string_view kHosts[] = {"sevanto.app", "www.sevanto.app"};
const TrustedLinks kTrusted{kHosts, "support@sevanto.app"};

// Polls `done` for up to ten seconds.
bool testing_wait(const std::function<bool()>& done) {
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
}

TEST(ExternalLinksTest, OpensOnlyTrustedLinks) {
  const struct {
    std::string_view url;
    std::string_view opened;  // empty: refused
  } cases[] = {
      {"https://sevanto.app/help", "https://sevanto.app/help"},
      {"https://www.sevanto.app", "https://www.sevanto.app"},
      {"https://SEVANTO.app/Docs?x=1#y", "https://SEVANTO.app/Docs?x=1#y"},
      {"https://sevanto.app:443/help", "https://sevanto.app:443/help"},
      {"  https://sevanto.app/help \n", "https://sevanto.app/help"},
      {"\u00a0https://sevanto.app/\u3000", "https://sevanto.app/"},
      {"mailto:support@sevanto.app", "mailto:support@sevanto.app"},
      {"MAILTO:SUPPORT@SEVANTO.APP", "mailto:support@sevanto.app"},
      {"  mailto:support@sevanto.app?subject=Sevanto%20feedback  ",
       "mailto:support@sevanto.app?subject=Sevanto%20feedback"},
      {"mailto:support@sevanto.app?subject=Hi&body=Text",
       "mailto:support@sevanto.app?subject=Hi&body=Text"},
      // Only subject and body travel; any other header is dropped.
      {"mailto:support@sevanto.app?subject=Hi&cc=boss@example.com&attach=/etc/passwd&bcc=x@y",
       "mailto:support@sevanto.app?subject=Hi"},
      {"mailto:support@sevanto.app?Subject=A&subject=B&body=C", "mailto:support@sevanto.app?subject=A&body=C"},
      // Encoded line breaks in the subject would start another header; the
      // body keeps its own.
      {"mailto:support@sevanto.app?subject=Hi%0D%0ABcc:%20x@y&body=a%0D%0Ab",
       "mailto:support@sevanto.app?subject=HiBcc:%20x@y&body=a%0D%0Ab"},
      {"mailto:support@sevanto.app?subject=a%0ab%0dc%0%", "mailto:support@sevanto.app?subject=abc%0%"},
      // Refused.
      {"", ""},
      {"   ", ""},
      {"HTTPS://sevanto.app/", ""},
      {"http://sevanto.app/", ""},
      {"https://sevanto.app.evil.com/", ""},
      {"https://evilsevanto.app/", ""},
      {"https://sevanto.app@evil.com/", ""},
      {"https://user:pass@sevanto.app/", ""},
      {"https://evil.com\\@sevanto.app/", ""},
      {"https://sevanto.app\\.evil.com/", ""},
      {"https://sevanto.app:/", ""},
      {"https://sevanto.app:80x/", ""},
      {"https://%73evanto.app/", ""},
      {"https://sevanto.app/\nhttps://evil.com", ""},
      {"https://sevanto.app/a\tb", ""},
      {std::string_view("https://sevanto.app/a\0b", 23), ""},
      {"https://sevanto.app/a\u0085b", ""},
      {"https://sevanto.app/\u0085", "https://sevanto.app/"},  // U+0085 is white space: trimmed
      {"file:///etc/passwd", ""},
      {"mailto:someone@sevanto.app", ""},
      {"mailto:support@sevanto.app.evil.com", ""},
      {"mailto:support@sevanto.app,evil@x.com", ""},
      {"javascript:alert(1)", ""},
  };
  for (const auto& c : cases) {
    RecordingOpener opener;
    Result<void> result = open_external_url(c.url, kTrusted, opener);
    if (c.opened.empty()) {
      ASSERT_FALSE(result.ok()) << c.url;
      EXPECT_EQ(result.error(), kUntrustedLinkText) << c.url;
      EXPECT_TRUE(opener.opened.empty()) << c.url;
    } else {
      ASSERT_TRUE(result.ok()) << c.url << ": " << result.error();
      EXPECT_EQ(opener.opened, std::vector<std::string>{std::string(c.opened)}) << c.url;
    }
  }
}

TEST(ExternalLinksTest, OpenerFailures) {
  const struct {
    ErrorKind kind;
    std::string answer;
  } cases[] = {
      // No program on this desktop handles links: the user is told what to do.
      {ErrorKind::kNotFound, std::string(kNoLinkHandlerText)},
      {ErrorKind::kOther, "Unable to open link: Failed to execute child process"},
  };
  for (const auto& c : cases) {
    RecordingOpener opener;
    opener.failure = c.kind == ErrorKind::kNotFound ? "No application is registered as handling this file"
                                                    : "Failed to execute child process";
    opener.failure_kind = c.kind;
    Result<void> result = open_external_url("https://sevanto.app/", kTrusted, opener);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), c.answer);
  }
}

// The main window's page as the dictation commands meet it: records each
// request and, when `decide` gives an answer, answers it at once through
// answer_dictation_request; otherwise leaves it waiting.
struct AnswerArgs {
  bool accepted;
  std::string error;  // sent only when not empty
};

class DictationPage final : public EventSink {
 public:
  std::function<std::optional<AnswerArgs>(std::string_view event)> decide = [](std::string_view) {
    return std::nullopt;
  };
  sevanto::testing::CommandHarness* harness = nullptr;

  void emit_to(std::string_view label, std::string_view event, const nlohmann::ordered_json& payload) override {
    {
      std::lock_guard lock(mutex_);
      lines_.push_back("emit " + std::string(label) + " " + std::string(event) + " " + payload.dump());
      ids_.push_back(payload.at("requestId").get<std::string>());
    }
    if (std::optional<AnswerArgs> answer = decide(event)) {
      ASSERT_TRUE(send(payload.at("requestId").get<std::string>(), *answer).ok());
    }
  }
  void emit_all(std::string_view, const nlohmann::ordered_json&) override {}

  Result<nlohmann::ordered_json> send(const std::string& id, const AnswerArgs& answer) {
    nlohmann::ordered_json args = {{"requestId", id}, {"accepted", answer.accepted}};
    if (!answer.error.empty()) args["error"] = answer.error;
    return harness->invoke("answer_dictation_request", args);
  }
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::string> ids() {
    std::lock_guard lock(mutex_);
    return ids_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  std::vector<std::string> ids_;
};

class DictationCommandsTest : public ::testing::Test {
 protected:
  void add_commands(std::chrono::milliseconds answer_limit) {
    add_link_and_dictation_commands(table_, opener_, page_, runtime_, answer_limit);
  }

  AsyncRuntime runtime_;
  RecordingOpener opener_;
  DictationPage page_;
  CommandTable table_;
  sevanto::testing::CommandHarness harness_{table_};
};

TEST_F(DictationCommandsTest, AnswerWithThePagesDecision) {
  const struct {
    std::string_view name;
    std::string command;
    std::optional<AnswerArgs> page;  // nullopt: the page never answers
    std::string value;               // accepted: the answer, or its start for a session
    std::string error;               // refused: the text
    ErrorKind kind = ErrorKind::kOther;
  } cases[] = {
      {"start accepted", "start_dictation", AnswerArgs{true, ""}, "session-", "", ErrorKind::kOther},
      {"stop accepted", "stop_dictation", AnswerArgs{true, ""}, "Dictation stopped", "", ErrorKind::kOther},
      {"stop while idle", "stop_dictation", AnswerArgs{false, "No active recording was found."}, "",
       "No active recording was found.", ErrorKind::kOther},
      {"start refused without a text", "start_dictation", AnswerArgs{false, ""}, "",
       std::string(kDictationRefusedText), ErrorKind::kOther},
      {"no page answers", "stop_dictation", std::nullopt, "", std::string(kDictationNoAnswerText),
       ErrorKind::kTimeout},
  };
  add_commands(std::chrono::milliseconds(200));
  page_.harness = &harness_;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    page_.decide = [&c](std::string_view) { return c.page; };
    Result<nlohmann::ordered_json> answer = harness_.invoke(c.command);
    if (c.error.empty()) {
      ASSERT_TRUE(answer.ok()) << answer.error();
      EXPECT_TRUE(answer->get<std::string>().starts_with(c.value)) << answer->dump();
    } else {
      ASSERT_FALSE(answer.ok());
      EXPECT_EQ(answer.error(), c.error);
      EXPECT_EQ(answer.error_kind(), c.kind);
    }
  }
  // Every request goes to "main" with its own id.
  EXPECT_EQ(page_.lines(), (std::vector<std::string>{
                               R"(emit main dictation-start-requested {"requestId":"dictation-1"})",
                               R"(emit main dictation-stop-requested {"requestId":"dictation-2"})",
                               R"(emit main dictation-stop-requested {"requestId":"dictation-3"})",
                               R"(emit main dictation-start-requested {"requestId":"dictation-4"})",
                               R"(emit main dictation-stop-requested {"requestId":"dictation-5"})",
                           }));
}

TEST_F(DictationCommandsTest, HoldTheReplyUntilThePageAnswersOnce) {
  add_commands(std::chrono::seconds(30));
  page_.harness = &harness_;
  auto started = std::async(std::launch::async, [this] { return harness_.invoke("start_dictation"); });
  ASSERT_TRUE(testing_wait([this] { return page_.ids().size() == 1; }));
  EXPECT_EQ(started.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);

  const std::string id = page_.ids().front();
  ASSERT_TRUE(page_.send(id, {true, ""}).ok());
  Result<nlohmann::ordered_json> answer = started.get();
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_TRUE(answer->get<std::string>().starts_with("session-"));

  // A second answer to the same request, and one to a request never made, are refused.
  for (const std::string& stale : {id, std::string("dictation-99")}) {
    Result<nlohmann::ordered_json> refused = page_.send(stale, {false, "late"});
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), unknown_dictation_request_text(stale));
    EXPECT_EQ(refused.error_kind(), ErrorKind::kNotFound);
  }
}

TEST_F(DictationCommandsTest, AnAnswerAfterTheLimitIsRefused) {
  add_commands(std::chrono::milliseconds(50));
  page_.harness = &harness_;
  Result<nlohmann::ordered_json> stopped = harness_.invoke("stop_dictation");
  ASSERT_FALSE(stopped.ok());
  EXPECT_EQ(stopped.error(), kDictationNoAnswerText);
  EXPECT_FALSE(page_.send(page_.ids().front(), {true, ""}).ok());
}

TEST_F(DictationCommandsTest, AnAnswerWithoutItsFieldsIsRefused) {
  add_commands(std::chrono::seconds(30));
  Result<nlohmann::ordered_json> answer =
      harness_.invoke("answer_dictation_request", {{"requestId", "dictation-1"}});
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error_kind(), ErrorKind::kInvalidArgument);
}

}  // namespace
}  // namespace sevanto
