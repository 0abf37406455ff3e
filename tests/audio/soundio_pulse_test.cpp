// The libsoundio connection and device look-up against the PulseAudio server
// of scripts/lib/with-test-services. Skipped without a server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "audio/soundio_linux.h"
#include "pulse_fixture.h"

namespace sevanto::audio {
namespace {

using namespace std::chrono_literals;

// A skip in SetUp keeps the test body from running, so the bodies can rely on pactl working and on
// a server being there.
class SoundioPulseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::pulse_available()) GTEST_SKIP() << "no PulseAudio server (run under scripts/lib/with-test-services)";
  }
};

TEST_F(SoundioPulseTest, FindsTheServersDefaultOutputAndItsMonitorById) {
  Result<SoundioContext> soundio = connect_pulseaudio();
  ASSERT_TRUE(soundio.ok()) << soundio.error();
  // The expected id comes from pactl, not from libsoundio, so the look-up is checked against an
  // independent answer.
  const std::string sink = testing::trimmed_output(testing::run_child({"pactl", "get-default-sink"}));
  ASSERT_FALSE(sink.empty());

  SoundioDeviceRef output = default_device(**soundio, SoundIoDeviceAimOutput);
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(output->id, sink);
  SoundioDeviceRef found = find_device(**soundio, SoundIoDeviceAimOutput, sink);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->aim, SoundIoDeviceAimOutput);
  Result<StreamConfig> config = current_config(*found);
  ASSERT_TRUE(config.ok()) << config.error();
  EXPECT_GT(config->channels, 0);
  EXPECT_GT(config->sample_rate, 0u);

  // Inputs and outputs are looked up apart: the sink's loop-back is an input
  // of its own id.
  EXPECT_EQ(find_device(**soundio, SoundIoDeviceAimInput, sink), nullptr);
  EXPECT_NE(find_device(**soundio, SoundIoDeviceAimInput, sink + ".monitor"), nullptr);
  EXPECT_EQ(find_device(**soundio, SoundIoDeviceAimOutput, "no_such_sink"), nullptr);
}

TEST_F(SoundioPulseTest, SignalsDeviceChangesAndSeesTheNewDefaultMicrophone) {
  // The callback may run on a libsoundio thread while the test polls, hence the atomic. It is
  // declared before the connection, so it is destroyed after it and the callback's pointer stays
  // valid.
  std::atomic<int> signals{0};
  Result<SoundioContext> soundio = connect_pulseaudio({
      .userdata = &signals,
      .on_events_signal = [](SoundIo* s) { ++*static_cast<std::atomic<int>*>(s->userdata); },
  });
  ASSERT_TRUE(soundio.ok()) << soundio.error();
  // Connecting may already have raised signals, so the count is taken afterwards and the wait
  // below looks for a rise above it.
  const int before = signals.load();

  testing::VirtualMicrophone mic("Sevanto Audio Test Mic");
  ASSERT_TRUE(mic.ready());
  // The wait polls every 10 ms and ends after 5 s, so a signal that never comes fails the check
  // below and does not hang the run.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (signals.load() == before && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
  ASSERT_GT(signals.load(), before) << "no events signal after a source was added";

  // The new list and default are there once the events are taken in.
  soundio_flush_events(soundio->get());
  SoundioDeviceRef input = default_device(**soundio, SoundIoDeviceAimInput);
  ASSERT_NE(input, nullptr);
  EXPECT_STREQ(input->name, "Sevanto Audio Test Mic");
  // The id of a device taken from the list must lead back to a device in the same list.
  EXPECT_NE(find_device(**soundio, SoundIoDeviceAimInput, input->id), nullptr);
  EXPECT_TRUE(current_config(*input).ok());
}

}  // namespace
}  // namespace sevanto::audio
