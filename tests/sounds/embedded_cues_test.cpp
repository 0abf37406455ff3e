/*
 * Checks the sound files built into the program from two sides. The first test reads each one's
 * header field by field, then decodes it and measures its loudest sample. The second compares the
 * same bytes with the .wav files in the front end's build, so it needs that build to exist under
 * SEVANTO_FRONTEND_DIST. Both walk each variant with each cue and name the failing pair.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "sounds/sound_cues.h"
#include "sounds/wav_decoder.h"

namespace sevanto::sounds {
namespace {

// Copied with memcpy because a field need not be aligned for its type. The bytes are taken in the
// machine's own order, so the expected values hold on a little-endian one. The caller makes sure
// that four bytes remain at the offset.
std::uint32_t u32_at(std::span<const std::uint8_t> b, std::size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}
std::uint16_t u16_at(std::span<const std::uint8_t> b, std::size_t at) {
  std::uint16_t v = 0;
  std::memcpy(&v, b.data() + at, 2);
  return v;
}

// Frames of each cue at 48 kHz, by variant and cue.
const std::map<SoundVariant, std::array<std::size_t, 4>> kFrames = {
    {SoundVariant::kElectroNeonSwitch, {18960, 20880, 30480, 20880}},
    {SoundVariant::kBubbleAirPop, {16320, 16320, 30720, 12480}},
    {SoundVariant::kWaterSoftDroplet, {20160, 17280, 29760, 16320}},
    {SoundVariant::kDrumWarmConga, {20160, 22080, 29760, 18240}},
};

TEST(EmbeddedCues, SixteenCanonical24BitStereoFilesOfTheRightLength) {
  for (SoundVariant variant : kAllVariants) {
    for (SoundCue cue : kAllCues) {
      SCOPED_TRACE(std::string(variant_id(variant)) + "/" + std::string(cue_name(cue)));
      const std::span<const std::uint8_t> wav = embedded_cue(variant, cue);
      // The cue's enum value is the index into the row, so each row must follow the enum's order.
      const std::size_t frames = kFrames.at(variant)[static_cast<std::size_t>(cue)];
      // 44 bytes of header, then 6 per frame (two channels of 3 bytes): 18,960 frames make 113,804
      // bytes. Stopping here on a mismatch keeps the fixed offsets below inside the span.
      ASSERT_EQ(wav.size(), 44 + 6 * frames);
      EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
      EXPECT_EQ(u32_at(wav, 4), wav.size() - 8);
      EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
      EXPECT_EQ(u32_at(wav, 16), 16u);
      EXPECT_EQ(u16_at(wav, 20), 1);       // PCM
      EXPECT_EQ(u16_at(wav, 22), 2);       // stereo
      EXPECT_EQ(u32_at(wav, 24), 48000u);
      // Bytes per second: 48,000 frames of 6 bytes.
      EXPECT_EQ(u32_at(wav, 28), 288000u);
      EXPECT_EQ(u16_at(wav, 32), 6);
      EXPECT_EQ(u16_at(wav, 34), 24);
      EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
      EXPECT_EQ(u32_at(wav, 40), 6 * frames);

      Result<DecodedSound> sound = decode_wav(wav);
      ASSERT_TRUE(sound.ok()) << sound.error();
      ASSERT_EQ(sound->frames.size(), frames);
      float peak = 0;
      for (const StereoFrame& f : sound->frames) peak = std::max({peak, std::fabs(f.left), std::fabs(f.right)});
      EXPECT_GT(peak, 0.2f);
      EXPECT_LT(peak, 0.95f);  // never limited on playback
    }
  }
}

// The front end's build emits the same sixteen files as /assets/<cue>-<hash>.wav.
TEST(EmbeddedCues, ByteIdenticalToTheFrontEndsCopies) {
  const std::filesystem::path assets = std::filesystem::path(SEVANTO_FRONTEND_DIST) / "assets";
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> dist;
  for (const auto& entry : std::filesystem::directory_iterator(assets)) {
    if (entry.path().extension() != ".wav") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    dist.emplace_back(entry.path().filename().string(),
                      std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {}));
  }
  EXPECT_EQ(dist.size(), 16u);
  for (SoundVariant variant : kAllVariants) {
    for (SoundCue cue : kAllCues) {
      const std::span<const std::uint8_t> wav = embedded_cue(variant, cue);
      const std::string prefix = std::string(cue_name(cue)) + "-";
      bool found = false;
      for (const auto& [name, bytes] : dist) {
        // The four variants share a cue's prefix, so several files are candidates and one match is
        // enough. Sizes are compared first, which keeps memcmp inside both buffers.
        found |= name.rfind(prefix, 0) == 0 && bytes.size() == wav.size() &&
                 std::memcmp(bytes.data(), wav.data(), wav.size()) == 0;
      }
      EXPECT_TRUE(found) << variant_id(variant) << "/" << cue_name(cue) << " has no identical copy in " << assets;
    }
  }
}

}  // namespace
}  // namespace sevanto::sounds
