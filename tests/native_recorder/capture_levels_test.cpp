#include "native_recorder/capture_levels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace sevanto::native_recorder {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

TEST(DownmixToMono, AveragesEachFrameAfterConvertingItsSamples) {
  // Stereo, odd length: the last mono sample is the last sample by itself.
  EXPECT_THAT(downmix_to_mono(std::vector<float>{0.5f, -0.5f, 1.0f, 0.0f, 0.25f}, 2),
              ElementsAre(FloatEq(0.0f), FloatEq(0.5f), FloatEq(0.25f)));
  // A channel count of 0 counts as 1.
  EXPECT_THAT(downmix_to_mono(std::vector<float>{0.1f, 0.2f}, 0), ElementsAre(FloatEq(0.1f), FloatEq(0.2f)));
  // Signed 16-bit: x / 32767, so -32768 lands slightly below -1.
  EXPECT_THAT(downmix_to_mono(std::vector<std::int16_t>{32767, -32768, 0}, 1),
              ElementsAre(FloatEq(1.0f), FloatEq(-32768.0f / 32767.0f), FloatEq(0.0f)));
  // Unsigned 16-bit: (x / 65535) * 2 - 1.
  EXPECT_THAT(downmix_to_mono(std::vector<std::uint16_t>{0, 65535, 0, 65535}, 2),
              ElementsAre(FloatEq(0.0f), FloatEq(0.0f)));
  EXPECT_THAT(downmix_to_mono(std::vector<std::uint16_t>{0, 65535}, 1), ElementsAre(FloatEq(-1.0f), FloatEq(1.0f)));
  // Six channels in one frame.
  EXPECT_THAT(downmix_to_mono(std::vector<float>{0.6f, 0.6f, 0.0f, 0.0f, 0.0f, 0.0f}, 6), ElementsAre(FloatEq(0.2f)));
}

TEST(LevelBands, SevenBandsOfTheBufferTheLastTakingTheRest) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Three samples: one per band, then four empty bands.
  EXPECT_THAT(level_bands(std::vector<float>{0.5f, -0.25f, 2.0f}),
              ElementsAre(FloatEq(std::pow(0.5f, 0.6f)), FloatEq(std::pow(0.25f, 0.6f)), FloatEq(1.0f), 0, 0, 0, 0));

  // Twenty samples: chunk 2, bands 0-5 two samples each, band 6 the last eight.
  std::vector<float> twenty(20, 0.0f);
  twenty[1] = 0.2f;    // band 0
  twenty[11] = -0.3f;  // band 5
  twenty[19] = 0.4f;   // band 6, past (6 + 1) * 2
  EXPECT_THAT(level_bands(twenty), ElementsAre(FloatEq(std::pow(0.2f, 0.6f)), 0, 0, 0, 0,
                                               FloatEq(std::pow(0.3f, 0.6f)), FloatEq(std::pow(0.4f, 0.6f))));

  // Values beyond 1 give exactly 1; NaN is ignored.
  EXPECT_THAT(level_bands(std::vector<float>{-32768.0f / 32767.0f, nan, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}),
              ElementsAre(1.0f, 0, 0, 0, 0, 0, 0));
  EXPECT_THAT(level_bands(std::vector<float>{}), ElementsAre(0, 0, 0, 0, 0, 0, 0));
}

TEST(LevelGate, LetsAnEventThroughAtMostEvery80Milliseconds) {
  using std::chrono::milliseconds;
  const LevelGate::Clock::time_point t0{};
  LevelGate gate(t0);
  EXPECT_FALSE(gate.should_emit(t0 + milliseconds(79)));  // nothing in the first 80 ms
  EXPECT_TRUE(gate.should_emit(t0 + milliseconds(80)));
  EXPECT_FALSE(gate.should_emit(t0 + milliseconds(159)));
  EXPECT_TRUE(gate.should_emit(t0 + milliseconds(200)));
  EXPECT_FALSE(gate.should_emit(t0 + milliseconds(279)));  // counted from 200, not 160
  EXPECT_TRUE(gate.should_emit(t0 + milliseconds(280)));
}

}  // namespace
}  // namespace sevanto::native_recorder
