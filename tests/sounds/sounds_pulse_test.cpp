// Cues played through PulseAudio into the null sink of
// scripts/lib/with-test-services, recorded from its monitor with parec.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "monitor_recorder.h"
#include "sounds/sounds.h"
#include "sounds/wav_decoder.h"

namespace sevanto::sounds {
namespace {

using namespace std::chrono_literals;
using audio::testing::pulse_available;
using audio::testing::SinkOfFormat;
using testing::kMonitorRate;
using testing::loud_ms;
using testing::loud_spans;
using testing::MonitorRecorder;
using testing::Span;

using CueList = std::vector<std::pair<SoundVariant, SoundCue>>;

// Plays each cue after the last has ended and checks that each is heard,
// and heard whole.
void expect_each_heard_in_full(CuePlayer& player, const CueList& cues) {
  MonitorRecorder monitor;
  ASSERT_TRUE(monitor.wait_until_running()) << "parec delivered nothing";

  std::vector<double> expected_ms;
  for (const auto& [variant, cue] : cues) {
    Result<DecodedSound> sound = decode_wav(embedded_cue(variant, cue));
    ASSERT_TRUE(sound.ok());
    std::vector<float> mono;
    for (const StereoFrame& f : sound->frames) mono.push_back((f.left + f.right) * 0.5f);
    const std::vector<Span> spans = loud_spans(mono);
    ASSERT_EQ(spans.size(), 1u);
    expected_ms.push_back(loud_ms(mono, spans[0]));

    Result<void> played = player.play(cue, std::string(variant_id(variant)));
    ASSERT_TRUE(played.ok()) << variant_id(variant) << "/" << cue_name(cue) << ": " << played.error();
    std::this_thread::sleep_for(std::chrono::milliseconds(sound->frames.size() * 1000 / kMonitorRate + 120 + 300));
  }
  std::this_thread::sleep_for(300ms);
  const std::vector<float> recorded = monitor.stop();

  const std::vector<Span> heard = loud_spans(recorded);
  ASSERT_EQ(heard.size(), expected_ms.size()) << "one burst of sound per cue";
  for (std::size_t i = 0; i < heard.size(); ++i) {
    SCOPED_TRACE(i);
    // Counted by loud samples rather than from first to last: on a starved
    // machine the server can insert a moment of silence into a cue, which
    // lengthens it without losing any of it.
    EXPECT_NEAR(loud_ms(recorded, heard[i]), expected_ms[i], 30.0);
    double energy = 0;
    for (std::size_t s = heard[i].from; s < heard[i].to; ++s) energy += recorded[s] * recorded[s];
    EXPECT_GT(std::sqrt(energy / static_cast<double>(heard[i].to - heard[i].from)), 0.02);
  }
}

TEST(SoundsPulse, EveryCueOfEveryThemePlaysInFull) {
  if (!pulse_available()) GTEST_SKIP() << "no PulseAudio server (run under scripts/lib/with-test-services)";
  CueList cues;
  for (SoundVariant variant : kAllVariants) {
    for (SoundCue cue : kAllCues) cues.emplace_back(variant, cue);
  }
  CuePlayer player;
  expect_each_heard_in_full(player, cues);
}

// The system's output, with every render after a stream's first coming
// late, as on a machine too busy to run the render thread in time.
class LateRenderHost final : public AudioOutputHost {
 public:
  explicit LateRenderHost(std::chrono::milliseconds late) : system_(new_system_audio_output()), late_(late) {}
  std::optional<OutputDevice> default_output_device() override { return system_->default_output_device(); }
  Result<OutputConfig> default_output_config(const OutputDevice& device) override {
    return system_->default_output_config(device);
  }
  Result<std::unique_ptr<OutputStream>> new_output_stream(const OutputDevice& device, const OutputConfig& config,
                                                           std::size_t buffer_frames,
                                                           OutputCallbacks callbacks) override {
    callbacks.on_render = [render = std::move(callbacks.on_render), late = late_,
                           first = std::make_shared<std::atomic<bool>>(true)](const OutputBuffer& buffer) {
      if (!first->exchange(false)) std::this_thread::sleep_for(late);
      render(buffer);
    };
    return system_->new_output_stream(device, config, buffer_frames, std::move(callbacks));
  }

 private:
  std::unique_ptr<AudioOutputHost> system_;
  std::chrono::milliseconds late_;
};

// A render thread that runs late loses none of the cue: the server already
// holds the whole of it.
TEST(SoundsPulse, ACueWhoseRendersComeLateStillPlaysInFull) {
  if (!pulse_available()) GTEST_SKIP() << "no PulseAudio server (run under scripts/lib/with-test-services)";
  CuePlayer player([] { return std::make_unique<LateRenderHost>(150ms); });
  expect_each_heard_in_full(player, {{SoundVariant::kElectroNeonSwitch, SoundCue::kSuccess},
                                     {SoundVariant::kBubbleAirPop, SoundCue::kError},
                                     {SoundVariant::kDrumWarmConga, SoundCue::kStop}});
}

// libsoundio's 24-bit samples travel in 32-bit words; the cue player names
// them by those words.
TEST(SoundsPulse, RefusesA24BitOutputAsI32) {
  if (!pulse_available()) GTEST_SKIP() << "no PulseAudio server (run under scripts/lib/with-test-services)";
  SinkOfFormat device("s24-32le");
  ASSERT_TRUE(device.ready());
  CuePlayer player;
  Result<void> played = player.play(SoundCue::kStart, std::nullopt);
  ASSERT_FALSE(played.ok());
  EXPECT_EQ(played.error(), "Unsupported audio output sample format: I32.");
}

}  // namespace
}  // namespace sevanto::sounds
