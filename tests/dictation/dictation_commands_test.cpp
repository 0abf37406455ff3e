/*
 * Checks the commands that start and stop dictation by asking the main window's page and waiting
 * for its decision. A command emits an event with a request id; DictationPage records it and may
 * reply through answer_dictation_request, which releases the waiting command. The tests cover
 * acceptance, refusal, silence up to the time limit, and answers that come twice, too late or
 * incomplete. The harness runs commands by name, and the page uses that same harness for its
 * replies.
 */
#include "dictation/dictation_commands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/app_services.h"
#include "core/async_runtime.h"
#include "core/command_table.h"
#include "support/command_harness.h"

namespace sevanto::dictation {
namespace {

// Polls `done` for up to ten seconds.
bool testing_wait(const std::function<bool()>& done) {
  // 1000 rounds of 10 ms make up the ten seconds; the call after the loop gives the condition one
  // last chance after the final sleep.
  for (int i = 0; i < 1000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return done();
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
  // Called inside emit_to, so it must be set before the command is invoked. The default gives no
  // answer and leaves the request waiting.
  std::function<std::optional<AnswerArgs>(std::string_view event)> decide = [](std::string_view) {
    return std::nullopt;
  };
  // Not owned, and null until a test sets it; send() needs it.
  sevanto::testing::CommandHarness* harness = nullptr;

  void emit_to(std::string_view label, std::string_view event, const nlohmann::ordered_json& payload) override {
    {
      // Held only while recording. It is released before the answer is sent, so no command runs
      // under the lock.
      std::lock_guard lock(mutex_);
      lines_.push_back("emit " + std::string(label) + " " + std::string(event) + " " + payload.dump());
      ids_.push_back(payload.at("requestId").get<std::string>());
    }
    if (std::optional<AnswerArgs> answer = decide(event)) {
      // The answer is sent before emit_to returns, so a command must register its request before
      // it emits the event; otherwise this answer would be refused as unknown.
      ASSERT_TRUE(send(payload.at("requestId").get<std::string>(), *answer).ok());
    }
  }
  void emit_all(std::string_view, const nlohmann::ordered_json&) override {}

  Result<nlohmann::ordered_json> send(const std::string& id, const AnswerArgs& answer) {
    nlohmann::ordered_json args = {{"requestId", id}, {"accepted", answer.accepted}};
    // Left out when empty, which lets a refusal without a text fall back to kDictationRefusedText.
    if (!answer.error.empty()) args["error"] = answer.error;
    return harness->invoke("answer_dictation_request", args);
  }
  std::vector<std::string> lines() {
    // Returns a copy made under the lock, since a command on another thread may be adding entries
    // at the same time.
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
    add_dictation_commands(table_, page_, runtime_, answer_limit);
  }

  // harness_ is built on table_ and so comes after it. Destruction runs in reverse, so the table
  // with its commands goes before the page and runtime they were given.
  AsyncRuntime runtime_;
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
  // Only the case without an answer waits for this limit, so it is kept short; the others are
  // answered during the emit.
  add_commands(std::chrono::milliseconds(200));
  page_.harness = &harness_;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Refers to c, which lives for this pass only; the next pass sets a new function before it
    // invokes a command.
    page_.decide = [&c](std::string_view) { return c.page; };
    Result<nlohmann::ordered_json> answer = harness_.invoke(c.command);
    if (c.error.empty()) {
      ASSERT_TRUE(answer.ok()) << answer.error();
      // Compares only the start, because the rest of a session's name is not known in advance.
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
  // Far longer than the 200 ms checked below, so a reply that comes early cannot be the time
  // limit.
  add_commands(std::chrono::seconds(30));
  page_.harness = &harness_;
  // The command blocks until it is answered, so it needs its own thread; the test thread plays the
  // page.
  auto started = std::async(std::launch::async, [this] { return harness_.invoke("start_dictation"); });
  // The id is known only once the event has been emitted, so the test waits for it before
  // answering.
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
  // The command has already returned at its limit, so its request is closed and even a well-formed
  // answer is refused.
  EXPECT_FALSE(page_.send(page_.ids().front(), {true, ""}).ok());
}

TEST_F(DictationCommandsTest, AnAnswerWithoutItsFieldsIsRefused) {
  add_commands(std::chrono::seconds(30));
  Result<nlohmann::ordered_json> answer =
      harness_.invoke("answer_dictation_request", {{"requestId", "dictation-1"}});
  ASSERT_FALSE(answer.ok());
  // "accepted" is missing, and no request with this id was ever made. The kind is kInvalidArgument
  // and not kNotFound, so the fields are checked before the id is looked up.
  EXPECT_EQ(answer.error_kind(), ErrorKind::kInvalidArgument);
}

}  // namespace
}  // namespace sevanto::dictation
