/*
 * Tests the cue player without sound hardware, by giving it a fake output host. A test sets up a
 * FakeOutputWorld, plays a cue, and the host built for that cue takes its device, configuration
 * and failures from the world. Each stream built leaves a StreamLog there, which outlives the
 * stream and shows when it started and was released. The fake stream does not render by itself; a
 * test calls the stored callback to hear what would be played. The last test uses a default-built
 * player behind the command table instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "support/app_fakes.h"
#include "support/command_harness.h"
#include "core/command_table.h"
#include "core/async_runtime.h"
#include "sounds/sounds.h"
#include "sounds/wav_decoder.h"

namespace sevanto::sounds {
namespace {

using namespace std::chrono_literals;
using audio::SampleFormat;

// What one fake output stream went through, kept by the test.
struct StreamLog {
  std::mutex mutex;
  OutputConfig config;
  std::size_t buffer_frames = 0;
  // Kept so that a test can ask for samples itself, at a moment and in a size of its choosing.
  OutputCallbacks callbacks;
  bool playing = false;
  // Taken from the steady clock, so their difference is the time the stream was held even if the
  // wall clock is changed meanwhile.
  std::chrono::steady_clock::time_point started, released;
  bool is_released = false;
};

// A test changes the settings before it plays. An empty config makes the configuration query fail,
// and a set error text makes the matching step fail with that text.
struct FakeOutputWorld {
  std::mutex mutex;
  bool has_device = true;
  std::optional<OutputConfig> config = OutputConfig{2, 48000, SampleFormat::kF32};
  std::optional<std::string> build_error, play_error;
  // Spent in the device lookup, before a stream exists, to imitate a slow sound system.
  std::chrono::milliseconds prepare_delay{0};
  std::vector<std::shared_ptr<StreamLog>> streams;

  // Null until a stream has been built. The caller shares ownership of the log, so it stays valid
  // when the world is replaced or the stream is gone.
  std::shared_ptr<StreamLog> last() {
    std::lock_guard lock(mutex);
    return streams.empty() ? nullptr : streams.back();
  }
};

class FakeStream final : public OutputStream {
 public:
  FakeStream(std::shared_ptr<StreamLog> log, std::optional<std::string> play_error)
      : log_(std::move(log)), play_error_(std::move(play_error)) {}
  // Destruction is how the player lets go of a stream, so this is the moment that ends the held
  // time. It also runs for a stream whose play() failed.
  ~FakeStream() override {
    std::lock_guard lock(log_->mutex);
    log_->is_released = true;
    log_->released = std::chrono::steady_clock::now();
  }
  Result<void> play() override {
    // A refused start leaves playing false and started unset.
    if (play_error_) return fail(*play_error_);
    std::lock_guard lock(log_->mutex);
    log_->playing = true;
    log_->started = std::chrono::steady_clock::now();
    return {};
  }

 private:
  std::shared_ptr<StreamLog> log_;
  std::optional<std::string> play_error_;
};

class FakeOutputHost final : public AudioOutputHost {
 public:
  explicit FakeOutputHost(std::shared_ptr<FakeOutputWorld> world) : world_(std::move(world)) {}
  std::optional<OutputDevice> default_output_device() override {
    std::this_thread::sleep_for(world_->prepare_delay);
    if (!world_->has_device) return std::nullopt;
    return OutputDevice{"speakers"};
  }
  Result<OutputConfig> default_output_config(const OutputDevice&) override {
    if (!world_->config) return fail("device unplugged");
    return *world_->config;
  }
  Result<std::unique_ptr<OutputStream>> new_output_stream(const OutputDevice&, const OutputConfig& config,
                                                           std::size_t buffer_frames,
                                                           OutputCallbacks callbacks) override {
    // A failed build returns before a log is added, so streams lists just the streams that were
    // really handed out.
    if (world_->build_error) return fail(*world_->build_error);
    auto log = std::make_shared<StreamLog>();
    log->config = config;
    log->buffer_frames = buffer_frames;
    log->callbacks = std::move(callbacks);
    {
      std::lock_guard lock(world_->mutex);
      // The log is listed before the player has the stream or has started it. A test that waits
      // from outside must therefore check the log's state too, not just that last() is no longer
      // null.
      world_->streams.push_back(log);
    }
    return std::unique_ptr<OutputStream>(std::make_unique<FakeStream>(log, world_->play_error));
  }

 private:
  std::shared_ptr<FakeOutputWorld> world_;
};

class PlaySoundCueTest : public ::testing::Test {
 protected:
  Result<void> play(SoundCue cue, std::optional<std::string> variant) { return player_.play(cue, std::move(variant)); }
  // Renders everything the stream would play, as floats, until silence.
  std::vector<float> rendered(StreamLog& log, std::size_t samples) {
    std::vector<float> out(samples);
    // Runs on the test's own thread and continues where an earlier render of the same stream
    // stopped. The size counts samples, so a stereo frame takes two.
    log.callbacks.on_render(OutputBuffer{out.data(), out.size()});
    return out;
  }

  // Declared before player_ so that it is destroyed after it: the player's factory reads this
  // member, and cue threads may still be running until the player's destructor has waited for
  // them.
  std::shared_ptr<FakeOutputWorld> world_ = std::make_shared<FakeOutputWorld>();
  // The host of the world current when a cue starts (a case may replace it).
  CuePlayer player_{[this] { return std::make_unique<FakeOutputHost>(world_); }};
};

// No variant, "soft" and "harmony" all lead to the electro theme; the four full names each lead to
// their own.
TEST_F(PlaySoundCueTest, ResolvesTheVariantAndPlaysItsCue) {
  const struct {
    std::optional<std::string> variant;
    SoundVariant plays;
  } cases[] = {
      {std::nullopt, SoundVariant::kElectroNeonSwitch},   {"soft", SoundVariant::kElectroNeonSwitch},
      {"harmony", SoundVariant::kElectroNeonSwitch},      {"electro-neon-switch", SoundVariant::kElectroNeonSwitch},
      {"bubble-air-pop", SoundVariant::kBubbleAirPop},    {"water-soft-droplet", SoundVariant::kWaterSoftDroplet},
      {"drum-warm-conga", SoundVariant::kDrumWarmConga},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant.value_or("(none)"));
    ASSERT_TRUE(play(SoundCue::kSuccess, c.variant).ok());
    Result<DecodedSound> expected = decode_wav(embedded_cue(c.plays, SoundCue::kSuccess));
    ASSERT_TRUE(expected.ok());
    // A 48 kHz stereo float device plays the file's frames as they are.
    const std::vector<float> out = rendered(*world_->last(), 2 * expected->frames.size() + 2);
    // Samples the sound at intervals instead of comparing each frame: the 30,480 frames of the
    // electro success cue give 31 checks. The clamp repeats the limit the player puts on its
    // output.
    for (std::size_t i = 0; i < expected->frames.size(); i += 997) {
      ASSERT_FLOAT_EQ(out[2 * i], std::clamp(expected->frames[i].left, -0.95f, 0.95f)) << i;
      ASSERT_FLOAT_EQ(out[2 * i + 1], std::clamp(expected->frames[i].right, -0.95f, 0.95f)) << i;
    }
    EXPECT_EQ(out[out.size() - 1], 0.0f);  // silence after the end
  }
}

// The first case has two faults, a missing device and a bad variant, and the device must be the
// one reported. The other cases have one fault each.
TEST_F(PlaySoundCueTest, AnswersTheFirstFailureInOrder) {
  const struct {
    const char* name;
    std::function<void(FakeOutputWorld&)> change;
    std::optional<std::string> variant;
    std::string error;
  } cases[] = {
      {"no device comes before the variant", [](auto& w) { w.has_device = false; }, "nonsense",
       "No audio output device is available."},
      {"no configuration", [](auto& w) { w.config.reset(); }, std::nullopt,
       "Unable to open audio output: device unplugged"},
      {"empty variant", [](auto&) {}, "", "Unknown sound variant: ."},
      {"capitals", [](auto&) {}, "Bubble-Air-Pop", "Unknown sound variant: Bubble-Air-Pop."},
      {"32-bit integer device", [](auto& w) { w.config->format = SampleFormat::kI32; }, std::nullopt,
       "Unsupported audio output sample format: I32."},
      {"build fails", [](auto& w) { w.build_error = "busy"; }, std::nullopt, "Unable to configure audio output: busy"},
      {"start fails", [](auto& w) { w.play_error = "refused"; }, std::nullopt, "Unable to play sound cue: refused"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case, so that one case's fault cannot reach the next. The player
    // picks it up because its factory reads world_ anew.
    world_ = std::make_shared<FakeOutputWorld>();
    c.change(*world_);
    Result<void> played = play(SoundCue::kStart, c.variant);
    ASSERT_FALSE(played.ok());
    EXPECT_EQ(played.error(), c.error);
  }
  // Looks at the world of the last case, the one in which a stream is built but does not start.
  // That case has to stay last for this check to mean anything.
  ASSERT_NE(world_->last(), nullptr);
  EXPECT_TRUE(world_->last()->is_released);  // the stream that would not start is gone
}

// The stream is never let go before the sound and its tail have played; a
// loaded machine may wake the release late, which costs nothing audible.
void expect_held_for(double held_ms, double expected_ms) {
  // The margins are uneven on purpose: with 515 ms expected, 495 to 765 ms pass. Ending early
  // would cut the sound, ending late does not.
  EXPECT_GE(held_ms, expected_ms - 20.0);
  EXPECT_LE(held_ms, expected_ms + 250.0);
}

// 18,960 frames at 48 kHz last 395 ms, and the 120 ms tail makes 515. In device frames that is 515
// * 44100 / 1000 = 22,711, the fraction dropped.
TEST_F(PlaySoundCueTest, ResamplesToTheDeviceAndHoldsTheStreamForTheSoundPlus120Ms) {
  world_->config = OutputConfig{1, 44100, SampleFormat::kU16};
  ASSERT_TRUE(play(SoundCue::kStart, std::nullopt).ok());  // electro start: 18,960 frames at 48 kHz
  auto log = world_->last();
  ASSERT_TRUE(log->playing);
  EXPECT_EQ(log->config.sample_rate, 44100u);
  // The server is handed all that the stream plays while held, the 515 ms of
  // sound and silence after it, before playback begins.
  EXPECT_EQ(log->buffer_frames, 515u * 44100 / 1000);
  // 18,960 * 44100 / 48000 is 17,419.5, which becomes 17,420 frames. One more sample is asked for,
  // so index 17,420 is the first after the sound; with one channel, samples and frames count
  // alike.
  std::vector<std::uint16_t> out(17421);
  log->callbacks.on_render(OutputBuffer{out.data(), out.size()});
  EXPECT_EQ(out[17420], 32768);  // the 17,420 frames, then unsigned silence
  // The limit of 0.95 is 31,129 steps on either side of the unsigned midpoint 32,768, giving 1,639
  // to 63,897.
  for (std::uint16_t v : out) ASSERT_TRUE(v >= 1639 && v <= 63897) << v;
  while (!log->is_released) std::this_thread::sleep_for(5ms);
  const double held_ms = std::chrono::duration<double, std::milli>(log->released - log->started).count();
  expect_held_for(held_ms, 515.0);
}

TEST_F(PlaySoundCueTest, ASlowStartAnswersTheTimeOutButStillPlaysInFull) {
  // Longer than the player's one-second wait, so the answer has to come while the start is still
  // in progress. An answer under 1,400 ms shows that it did not wait for the device.
  world_->prepare_delay = 1500ms;
  const auto asked = std::chrono::steady_clock::now();
  Result<void> played = play(SoundCue::kError, "bubble-air-pop");
  const auto answered = std::chrono::steady_clock::now();
  ASSERT_FALSE(played.ok());
  EXPECT_EQ(played.error(), "Timed out while starting sound cue.");
  // At the one-second wait, not when the start ends; a loaded machine may
  // wake the answer a little late.
  EXPECT_LT(answered - asked, 1400ms);
  while (world_->last() == nullptr || !world_->last()->is_released) std::this_thread::sleep_for(5ms);
  // Read again after the wait, since no stream existed when the error was answered.
  auto log = world_->last();
  EXPECT_TRUE(log->playing);
  const double held_ms = std::chrono::duration<double, std::milli>(log->released - log->started).count();
  // The cue has 12,480 frames, 260 ms at 48 kHz, and the late start takes nothing off its time.
  expect_held_for(held_ms, 260.0 + 120.0);
}

TEST_F(PlaySoundCueTest, OverlappingCuesEachKeepTheirOwnStream) {
  ASSERT_TRUE(play(SoundCue::kSuccess, std::nullopt).ok());
  std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(play(SoundCue::kStop, std::nullopt).ok());
  // The check comes about 300 ms after the first cue began and 200 ms after the second. The second
  // is held for 435 + 120 ms, so both should still be open, and starting one must not have
  // released the other.
  std::this_thread::sleep_for(200ms);
  std::lock_guard lock(world_->mutex);
  ASSERT_EQ(world_->streams.size(), 2u);
  EXPECT_FALSE(world_->streams[0]->is_released);  // 635 + 120 ms
  EXPECT_FALSE(world_->streams[1]->is_released);
}

// No cue thread outlives its player: a cue still playing is cut short, and
// the player waits for its thread.
TEST_F(PlaySoundCueTest, APlayerWaitsForItsCueThreadsAndCutsThemShort) {
  const auto started = std::chrono::steady_clock::now();
  {
    // The inner scope makes the player's destructor run before the clock is read. The factory
    // holds its own share of the world.
    CuePlayer player([w = world_] { return std::make_unique<FakeOutputHost>(w); });
    ASSERT_TRUE(player.play(SoundCue::kSuccess, std::nullopt).ok());
  }
  // Left alone, this cue would be held for 635 + 120 ms, so less than 400 ms means it was cut
  // short.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(400));
  std::lock_guard lock(world_->mutex);
  ASSERT_FALSE(world_->streams.empty());
  EXPECT_TRUE(world_->streams.back()->is_released);
}

TEST(PlaySoundCueCommand, ASynchronousRowThatReadsTheCueInBothForms) {
  CommandTable table;
  // Built without a factory, so it uses the system's own output and the later cases depend on what
  // this machine has.
  CuePlayer player;
  add_sounds_commands(table, player);
  const CommandRow* row = table.find("play_sound_cue");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->mode, CommandMode::kSerial);

  sevanto::testing::CommandHarness harness(table);
  auto invoke = [&](const nlohmann::ordered_json& args) { return harness.invoke("play_sound_cue", args); };
  // Shared by an unknown name and by a known name whose object form carries a value other than
  // null.
  const std::string bad_cue =
      R"(Command play_sound_cue received an invalid value for cue: expected one of "start", "stop", "success", )"
      R"("error".)";
  const struct {
    const char* args;
    std::string error;
  } refused[] = {
      {R"({"cue":"beep"})", bad_cue},
      {R"({"cue":{"start":1}})", bad_cue},
      {R"({"cue":"start","variant":3})",
       "Command play_sound_cue received an invalid value for variant: expected text."},
      {R"({})", "Command play_sound_cue is missing its argument cue."},
      // Both forms of the cue get as far as the variant.
      {R"({"cue":"stop","variant":"loud"})", "Unknown sound variant: loud."},
      {R"({"cue":{"success":null},"variant":"loud"})", "Unknown sound variant: loud."},
  };
  for (const auto& c : refused) {
    Result<nlohmann::ordered_json> answer = invoke(nlohmann::ordered_json::parse(c.args));
    // The player looks for a device before it reads the variant, so without one the last two cases
    // get this answer. They come last so that the argument checks have already run when the test
    // is skipped.
    if (!answer.ok() && answer.error() == "No audio output device is available.") {
      GTEST_SKIP() << "no audio output here; run under scripts/lib/with-test-services";
    }
    ASSERT_FALSE(answer.ok()) << c.args;
    EXPECT_EQ(answer.error(), c.error) << c.args;
  }
}

}  // namespace
}  // namespace sevanto::sounds
