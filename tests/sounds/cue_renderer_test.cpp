#include "sounds/cue_renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace sevanto::sounds {
namespace {

using ::testing::ElementsAre;

TEST(ResampleFrames, LengthAndInterpolation) {
  EXPECT_EQ(resample_frames(std::vector<StereoFrame>(18960), 48000, 44100).size(), 17420u);
  EXPECT_EQ(hold_time_ms(17420, 44100), 515u);
  EXPECT_EQ(hold_time_ms(18960, 48000), 515u);
  EXPECT_TRUE(resample_frames({}, 48000, 44100).empty());
  EXPECT_TRUE(resample_frames(std::vector<StereoFrame>(10), 0, 44100).empty());

  // Doubling the rate: every other frame halfway between its neighbours; the
  // last ones repeat the last frame.
  const std::vector<StereoFrame> in{{0.0f, 1.0f}, {1.0f, 0.0f}};
  const std::vector<StereoFrame> out = resample_frames(in, 24000, 48000);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_FLOAT_EQ(out[1].left, 0.5f);
  EXPECT_FLOAT_EQ(out[1].right, 0.5f);
  EXPECT_FLOAT_EQ(out[2].left, 1.0f);
  EXPECT_FLOAT_EQ(out[3].left, 1.0f);
}

TEST(LimitFrames, ClampsToPointNinetyFive) {
  std::vector<StereoFrame> frames{{1.5f, -2.0f}, {0.5f, -0.95f}};
  limit_frames(frames);
  EXPECT_FLOAT_EQ(frames[0].left, 0.95f);
  EXPECT_FLOAT_EQ(frames[0].right, -0.95f);
  EXPECT_FLOAT_EQ(frames[1].left, 0.5f);
}

TEST(CueRenderer, ConvertsPerFormatAndChannelCount) {
  const std::vector<StereoFrame> frames{{0.95f, -0.95f}, {0.5f, 0.25f}};
  {
    CueRenderer mono(frames, 1);
    std::vector<float> out(3, 9.0f);
    mono.render(out);  // means of left and right, then silence
    EXPECT_THAT(out, ElementsAre(0.0f, 0.375f, 0.0f));
  }
  {
    CueRenderer six(frames, 6);
    std::vector<std::int16_t> out(12, 9);
    six.render(out);  // channels 3 to 6 silent
    EXPECT_THAT(out, ElementsAre(31129, -31129, 0, 0, 0, 0, 16384, 8192, 0, 0, 0, 0));
  }
  {
    CueRenderer stereo(frames, 2);
    std::vector<std::uint16_t> out(6, 9);
    stereo.render(out);  // silence after the end is 32768 unsigned
    EXPECT_THAT(out, ElementsAre(63897, 1639, 49152, 40960, 32768, 32768));
  }
  {
    // A channel count of 0 plays as mono; buffers may end inside a frame.
    CueRenderer odd(frames, 0);
    std::vector<float> first(1), second(1);
    odd.render(first);
    odd.render(second);
    EXPECT_FLOAT_EQ(second[0], 0.375f);
    CueRenderer split(frames, 2);
    std::vector<float> a(3), b(3);
    split.render(a);
    split.render(b);
    EXPECT_THAT(a, ElementsAre(0.95f, -0.95f, 0.5f));
    EXPECT_THAT(b, ElementsAre(0.0f, 0.0f, 0.0f));  // the rest of the second frame is dropped; then silence
    EXPECT_EQ(split.position(), 4u);
  }
}

}  // namespace
}  // namespace sevanto::sounds
