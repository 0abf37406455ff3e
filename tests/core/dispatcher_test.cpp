/*
 * Runs a Dispatcher over a small table of test commands and checks which envelope each call gets,
 * in what order and on which thread the body ran. dispatch() pairs a command with a reply that
 * records its envelope in answers_ under an id; the body then runs on the command thread, the main
 * thread, the engine lane or the async runtime, as its row says. The test thread plays the main
 * thread, so a test has to turn the default GLib loop until the expected number of answers is in.
 * State touched by bodies on other threads is atomic or behind a mutex. The last test leaves the
 * dispatcher out and checks on which thread a BridgeReply lets go of its sink.
 */
#include "core/dispatcher.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "core/async_runtime.h"
#include "core/command_thread.h"
#include "core/lifecycle.h"
#include "core/main_thread.h"
#include "support/bridge_answers.h"

namespace sevanto {
namespace {

using json = nlohmann::ordered_json;

using Answers = sevanto::testing::BridgeAnswers;

// The constructor body fills table_ after dispatcher_ has already been built with it, so the tests
// rely on the dispatcher finding rows that were added later. Several rows capture this and write
// to the fixture's counters and lists, which therefore have to outlive every running body.
class DispatcherTest : public ::testing::Test {
 protected:
  DispatcherTest() {
    table_.add({"echo", CommandMode::kSerial, [](CommandCall& call) -> Result<json> {
                  // text() returns an empty string when it fails, so failed() has to be asked
                  // before the value is used. Otherwise a missing argument would be answered as a
                  // successful "".
                  std::string value = call.args.text("value");
                  if (call.args.failed()) return call.args.failure();
                  return value;
                }});
    table_.add({"slow", CommandMode::kSerial, [this](CommandCall&) -> Result<json> {
                  // Long enough for work on other threads to finish first. The tests that expect
                  // "window" or "task" to overtake this command depend on the delay.
                  std::this_thread::sleep_for(std::chrono::milliseconds(300));
                  return record_thread("slow");
                }});
    table_.add({"refuse", CommandMode::kSerial, [](CommandCall&) -> Result<json> { return fail("Nope."); }});
    // Fail with the kind numbered `kind`, synchronously and from a task.
    table_.add({"fail_as", CommandMode::kSerial, [](CommandCall& call) -> Result<json> { return failure_of(call); }});
    table_.add_async("fail_as_task", [](CommandCall& call, CommandReply reply) { reply.answer(failure_of(call)); });
    table_.add({"throws", CommandMode::kSerial, [](CommandCall&) -> Result<json> {
                  // The text is not valid JSON, so parse() throws and the exception leaves the
                  // body; the dispatcher has to turn it into an answer.
                  return json::parse("{not json");
                }});
    // Records the caller's name instead of a fixed one, so the tests look this thread up under
    // "companion".
    table_.add({"window", CommandMode::kMainThread,
                [this](CommandCall& call) -> Result<json> { return record_thread(std::string(call.caller)); }});
    table_.add_async("task", [this](CommandCall&, CommandReply reply) { reply.answer(record_thread("task")); });
    // Keeps its reply until the call is cancelled, holding no thread.
    table_.add_async("until_cancelled", [](CommandCall& call, CommandReply reply) {
      // The registration goes into held_ so that it outlives this body. The callback holds its own
      // copy of the reply, which keeps the call open after the body has returned. The lambda
      // captures nothing and reaches held_ only because that member is static.
      auto registration = std::make_shared<CancellationRegistration>();
      *registration = call.cancellation.on_cancel(
          [reply] { reply.answer(fail(ErrorKind::kCancelled, "Cancelled.")); });
      std::lock_guard lock(held_mutex_);
      held_.push_back(registration);
    });
    // Drops its reply without answering.
    table_.add_async("forgets", [](CommandCall&, CommandReply) {});
    // Engine work: notes how many engine bodies run at once and holds its
    // thread until the test opens the gate.
    table_.add({"engine", CommandMode::kEngine, [this](CommandCall& call) -> Result<json> {
                  // The increment returns the count with this job included, so two overlapping
                  // jobs would see 2.
                  const int now = ++engine_running_;
                  int seen = engine_most_at_once_.load();
                  // Raises the high mark without a lock. A failed exchange reloads `seen`, so the
                  // loop ends either when `now` is stored or when another job has already stored a
                  // value at least as high. With now at 2 and seen at 1, it stores 2.
                  while (now > seen && !engine_most_at_once_.compare_exchange_weak(seen, now)) {
                  }
                  record_thread("engine");
                  {
                    std::unique_lock lock(gate_mutex_);
                    // The predicate is checked before waiting, so a job that starts after the gate
                    // was opened goes straight through and does not wait for a notification that
                    // has already passed.
                    gate_.wait(lock, [this] { return gate_open_; });
                  }
                  // Comes only after the gate, so a job held there still counts as running.
                  --engine_running_;
                  return call.args.text("value");
                }});
    table_.add({"plugin:app|version", CommandMode::kMainThread, [](CommandCall&) -> Result<json> { return "1.0"; },
                {}, CommandAccess::kAccessRules});
    table_.add({"plugin:window|close", CommandMode::kMainThread, [](CommandCall&) -> Result<json> { return nullptr; },
                {}, CommandAccess::kAccessRules});
  }

  // The number is cast straight to an ErrorKind, so callers send the value of a real enumerator.
  // Repeating the number in the text ties each answer to the kind that was asked for.
  static Error failure_of(CommandCall& call) {
    const std::uint32_t kind = call.args.u32("kind");
    return fail(static_cast<ErrorKind>(kind), "The text stays as it is: \"" + std::to_string(kind) + "\".");
  }

  // What the access rules grant in this test: the version query, to "main"
  // and "companion", and a listed command no row serves.
  static bool access(std::string_view command, std::string_view caller) {
    // Rows added without CommandAccess::kAccessRules, such as "echo", are not listed here and
    // still run: the grant matters for the plugin: names.
    return (command == "plugin:app|version" || command == "plugin:global-shortcut|register") &&
           (caller == "main" || caller == "companion");
  }

  // Called from whichever thread runs the body, hence the lock. It returns a JSON null so that a
  // body can use the call directly as its result.
  json record_thread(std::string what) {
    std::lock_guard lock(mutex_);
    threads_.emplace_back(std::move(what), std::this_thread::get_id());
    return nullptr;
  }

  void dispatch(std::string command, json args, std::string id, std::string caller = "main") {
    // The id belongs to the reply and not to the command, so answers that arrive out of order, or
    // from the same command twice, can still be told apart.
    dispatcher_.dispatch({std::move(command), std::move(args)}, std::move(caller), answers_.reply(std::move(id)));
  }

  // Whatever a test left waiting ends before the fixture goes.
  ~DispatcherTest() override {
    // The gate opens before the runtime is stopped, because an engine body still waiting on it
    // would never return. Both happen here, while the members those bodies use still exist.
    open_gate();
    runtime_.stop();
  }

  void open_gate() {
    {
      std::lock_guard lock(gate_mutex_);
      gate_open_ = true;
    }
    gate_.notify_all();
  }

  // Turns the main loop until `n` answers have arrived (or 5 s have passed).
  void run_until_answers(std::size_t n) {
    // The iterations do not block, so the deadline is checked even when no event arrives. The
    // count must then match exactly: an answer too many fails as well as one too few.
    const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
    while (answers_.count() < n && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, FALSE);
    ASSERT_EQ(answers_.count(), n);
  }

  std::mutex mutex_;
  // What ran and on which thread, in the order of running; guarded by mutex_.
  std::vector<std::pair<std::string, std::thread::id>> threads_;
  std::atomic<int> engine_running_{0};
  // The highest value engine_running_ has reached, which shows an overlap even if it was over
  // before a test looked.
  std::atomic<int> engine_most_at_once_{0};
  std::mutex gate_mutex_;
  std::condition_variable gate_;
  bool gate_open_ = false;  // guarded by gate_mutex_
  static inline std::mutex held_mutex_;
  // Guarded by held_mutex_. Being static, it is shared by all tests of this fixture and outlives
  // each of them, so the test that fills it also clears it.
  static inline std::vector<std::shared_ptr<CancellationRegistration>> held_;
  CommandTable table_;
  AppLifecycle lifecycle_;
  AsyncRuntime runtime_;
  CommandThread command_thread_;
  MainThreadExecutor main_thread_;
  // Declared after the table, the lifecycle, the runtime and the executors it is given, so it is
  // built after them and destroyed before them. Moving it up would hand it members that are not
  // constructed yet.
  Dispatcher dispatcher_{
      table_, {command_thread_, main_thread_, runtime_, runtime_.engine_lane()}, access, lifecycle_.cancellation()};
  Answers answers_;
};

TEST_F(DispatcherTest, AnswersEachCallOnceWithItsEnvelope) {
  // Names are matched exactly: another case, a trailing space or a mere prefix finds no row. The
  // double space in the message for "echo " is the name's own space followed by the one in the
  // sentence. "forgets" never answers, yet its caller still gets an envelope.
  const struct {
    const char* command;
    const char* args;
    const char* envelope;
  } cases[] = {
      {"echo", R"({"value":"hi","extra":1})", R"({"ok":true,"value":"hi"})"},
      {"echo", R"({})",
       R"({"ok":false,"error":"Command echo is missing its argument value.","kind":"invalidArgument"})"},
      {"echo", R"({"value":null})",
       R"({"ok":false,"error":"Command echo received an invalid value for value: it must not be null.",)"
       R"("kind":"invalidArgument"})"},
      {"refuse", R"({})", R"({"ok":false,"error":"Nope.","kind":"other"})"},
      {"ECHO", R"({})", R"({"ok":false,"error":"Command ECHO not found","kind":"notFound"})"},
      {"echo ", R"({})", R"({"ok":false,"error":"Command echo  not found","kind":"notFound"})"},
      {"ech", R"({})", R"({"ok":false,"error":"Command ech not found","kind":"notFound"})"},
      {"forgets", R"({})",
       R"({"ok":false,"error":"Command forgets failed: it ended without an answer.","kind":"other"})"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    dispatch(cases[i].command, json::parse(cases[i].args), std::to_string(i));
  }
  run_until_answers(std::size(cases));
  for (const auto& [id, envelope] : answers_.received) {
    // The id is the row's index as text. Answers may come in another order than the calls, since
    // the rows run on different threads, so each one is matched through its id.
    EXPECT_EQ(envelope, json::parse(cases[std::stoul(id)].envelope)) << cases[std::stoul(id)].command;
  }
}

// The page decides by kind (a runtime that could not start is not retried, a
// vanished microphone is reported as such): every kind must cross as its own
// name, with the text unchanged, from a synchronous row and from a task.
TEST_F(DispatcherTest, EveryErrorKindCrossesIntoTheEnvelopeByName) {
  const struct {
    ErrorKind kind;
    const char* name;
  } kinds[] = {
      {ErrorKind::kOther, "other"},
      {ErrorKind::kInvalidArgument, "invalidArgument"},
      {ErrorKind::kNotFound, "notFound"},
      {ErrorKind::kPermission, "permission"},
      {ErrorKind::kDisk, "disk"},
      {ErrorKind::kNetwork, "network"},
      {ErrorKind::kCancelled, "cancelled"},
      {ErrorKind::kTimeout, "timeout"},
      {ErrorKind::kIntegrity, "integrity"},
      {ErrorKind::kNotStarted, "notStarted"},
      {ErrorKind::kDisconnected, "disconnected"},
  };
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    const json args = {{"kind", static_cast<int>(kinds[i].kind)}};
    dispatch("fail_as", args, "sync " + std::to_string(i));
    dispatch("fail_as_task", args, "task " + std::to_string(i));
  }
  // Each of the 11 kinds is sent twice, once per command, which makes 22 answers.
  run_until_answers(2 * std::size(kinds));
  for (const auto& [id, envelope] : answers_.received) {
    // The row's index follows the space in the id: for "task 3" the space is at 4, substr(5) gives
    // "3", and kinds[3] is the permission row.
    const auto& c = kinds[std::stoul(id.substr(id.find(' ') + 1))];
    const std::string text = "The text stays as it is: \"" + std::to_string(static_cast<int>(c.kind)) + "\".";
    EXPECT_EQ(envelope, (json{{"ok", false}, {"error", text}, {"kind", c.name}})) << id;
  }
}

TEST_F(DispatcherTest, TheShellsRowsRunOnlyWhereTheAccessRulesGrantThem) {
  // Two of these names have no row. The one that is not granted answers "not allowed" and the
  // granted one "not found", so the rules are asked before the table is searched.
  const struct {
    const char* command;
    const char* caller;
    const char* envelope;
  } cases[] = {
      {"plugin:app|version", "main", R"({"ok":true,"value":"1.0"})"},
      {"plugin:app|version", "companion", R"({"ok":true,"value":"1.0"})"},
      {"plugin:app|version", "elsewhere",
       R"({"ok":false,"error":"plugin:app|version not allowed","kind":"permission"})"},
      // A row the rules do not grant, and a name no row serves.
      {"plugin:window|close", "main",
       R"({"ok":false,"error":"plugin:window|close not allowed","kind":"permission"})"},
      {"plugin:process|restart", "main",
       R"({"ok":false,"error":"plugin:process|restart not allowed","kind":"permission"})"},
      // Granted but served by no row.
      {"plugin:global-shortcut|register", "main",
       R"({"ok":false,"error":"Command plugin:global-shortcut|register not found","kind":"notFound"})"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    dispatch(cases[i].command, json::object(), std::to_string(i), cases[i].caller);
  }
  run_until_answers(std::size(cases));
  for (const auto& [id, envelope] : answers_.received) {
    const auto& c = cases[std::stoul(id)];
    EXPECT_EQ(envelope, json::parse(c.envelope)) << c.command << " from " << c.caller;
  }
}

TEST_F(DispatcherTest, QuittingCancelsCallsInFlightAndAnswersEachOnce) {
  dispatch("until_cancelled", json::object(), "a");
  dispatch("until_cancelled", json::object(), "b");
  dispatch("task", json::object(), "c");
  // "a" and "b" hold their replies until they are cancelled, so only "c" can answer at this point.
  run_until_answers(1);
  EXPECT_EQ(answers_.received[0].first, "c") << "held calls delayed another async call";
  // The dispatcher was built with this lifecycle's cancellation, so quitting reaches the callbacks
  // that the two held calls registered.
  lifecycle_.begin_quitting();
  run_until_answers(3);
  // Index 0 is "c". Both remaining envelopes are the same, so it does not matter which of the two
  // was cancelled first.
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(answers_.received[i].second, json::parse(R"({"ok":false,"error":"Cancelled.","kind":"cancelled"})"));
  }
  std::lock_guard lock(held_mutex_);
  held_.clear();
}

TEST_F(DispatcherTest, FailingBodyStillAnswersOnce) {
  dispatch("throws", json::object(), "t");
  run_until_answers(1);
  EXPECT_EQ(answers_.received[0].second["ok"], false);
  // Only the beginning is compared, because the rest is the text of the parser's exception.
  EXPECT_TRUE(answers_.received[0].second["error"].get<std::string>().starts_with("Command throws failed: "));
  // Nothing more arrives later.
  for (int i = 0; i < 20; ++i) g_main_context_iteration(nullptr, FALSE);
  EXPECT_EQ(answers_.count(), 1u);
}

TEST_F(DispatcherTest, SynchronousCommandsRunInOrderWhileTheMainLoopTurns) {
  dispatch("slow", json::object(), "slow");
  // Each echo would finish well before "slow" if it ran elsewhere, so finding them after it shows
  // that they queued on the same thread.
  for (int i = 0; i < 5; ++i) dispatch("echo", {{"value", std::to_string(i)}}, "echo" + std::to_string(i));
  dispatch("window", json::object(), "window", "companion");

  // While "slow" holds the command thread, main-thread work still runs.
  const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
  while (answers_.count() < 7 && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, FALSE);
  // One "slow", five echoes and one "window" make seven.
  ASSERT_EQ(answers_.count(), 7u);
  EXPECT_EQ(answers_.received[0].first, "window") << "window work waited for a synchronous command";
  std::vector<std::string> serial;
  for (const auto& [id, envelope] : answers_.received) {
    if (id != "window") serial.push_back(id);
  }
  EXPECT_EQ(serial, (std::vector<std::string>{"slow", "echo0", "echo1", "echo2", "echo3", "echo4"}));
}

TEST_F(DispatcherTest, EachModeRunsOnItsOwnThread) {
  dispatch("slow", json::object(), "1");
  dispatch("window", json::object(), "2", "companion");
  dispatch("task", json::object(), "3");
  run_until_answers(3);
  std::lock_guard lock(mutex_);
  // A map built from a range keeps the first entry for each name, so a body that ran several times
  // is represented by its first run.
  std::map<std::string, std::thread::id> by_name(threads_.begin(), threads_.end());
  EXPECT_EQ(by_name.at("companion"), std::this_thread::get_id()) << "window work belongs on the main thread";
  EXPECT_NE(by_name.at("slow"), std::this_thread::get_id());
  EXPECT_NE(by_name.at("task"), std::this_thread::get_id());
  EXPECT_NE(by_name.at("task"), by_name.at("slow"));
}

TEST_F(DispatcherTest, EngineWorkLeavesTheCommandThreadFreeAndRunsOneJobAtATime) {
  for (int i = 0; i < 3; ++i) dispatch("engine", {{"value", std::to_string(i)}}, "engine" + std::to_string(i));
  dispatch("echo", {{"value", "x"}}, "echo");
  dispatch("slow", json::object(), "slow");
  dispatch("window", json::object(), "window", "companion");
  dispatch("task", json::object(), "task");
  // The first engine job holds its thread: everything else answers meanwhile.
  run_until_answers(4);
  {
    const std::vector<std::string> ids = answers_.ids();
    // Compared as a set, since these four run on different threads and their order is not fixed.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()), (std::set<std::string>{"echo", "slow", "window", "task"}));
  }
  // By now the first job waits at the gate and the other two have had all the time "slow" took to
  // start wrongly.
  EXPECT_EQ(engine_running_.load(), 1) << "queued engine jobs started beside the running one";

  open_gate();
  run_until_answers(7);
  const std::vector<std::string> ids = answers_.ids();
  // Skips the four earlier answers. What is left has to be the engine jobs in the order they were
  // dispatched.
  EXPECT_EQ(std::vector<std::string>(ids.begin() + 4, ids.end()),
            (std::vector<std::string>{"engine0", "engine1", "engine2"}));
  // The check above looked at a single moment; the high mark also covers the time after the gate
  // opened, when one job follows another.
  EXPECT_EQ(engine_most_at_once_.load(), 1);
  std::lock_guard lock(mutex_);
  std::map<std::string, std::thread::id> by_name(threads_.begin(), threads_.end());
  EXPECT_NE(by_name.at("engine"), by_name.at("slow")) << "engine work ran on the command thread";
  EXPECT_NE(by_name.at("engine"), std::this_thread::get_id());
}

TEST_F(DispatcherTest, AsynchronousCommandsOverlapASynchronousOne) {
  dispatch("slow", json::object(), "slow");
  dispatch("task", json::object(), "task");
  run_until_answers(2);
  // "task" was dispatched second but answers first, because "slow" is still sleeping on the
  // command thread.
  EXPECT_EQ(answers_.received[0].first, "task");
}

// The page's reply objects belong to the main thread; an answer given on
// another thread must not release them there, however the threads interleave.
TEST(BridgeReplyTest, AnAnswerFromAnotherThreadIsReleasedOnTheMainThread) {
  // Remembers the thread it was created on, here the test's own, and counts each destruction that
  // happens on another one. The counter is a reference because it is read after the sinks are
  // gone.
  struct Sink final : BridgeReply::Sink {
    explicit Sink(std::atomic<int>& counter) : off_main(counter), main(std::this_thread::get_id()) {}
    ~Sink() override {
      if (std::this_thread::get_id() != main) ++off_main;
    }
    void deliver(const json&) override {}
    std::atomic<int>& off_main;
    std::thread::id main;
  };
  std::atomic<int> off_main{0};
  // Whether the worker or the main loop lets go last depends on timing, so the exchange is
  // repeated many times to meet different interleavings.
  for (int round = 0; round < 2000; ++round) {
    auto reply = std::make_shared<BridgeReply>(std::make_unique<Sink>(off_main));
    std::atomic<bool> answered{false};
    std::thread worker([&] {
      reply->answer(json::object());
      answered = true;
    });
    while (!answered) g_main_context_iteration(nullptr, FALSE);
    worker.join();
    // Runs until nothing is left to dispatch, so that a release still queued from this round
    // happens before the next one begins.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
  }
  EXPECT_EQ(off_main.load(), 0);
}

}  // namespace
}  // namespace sevanto
