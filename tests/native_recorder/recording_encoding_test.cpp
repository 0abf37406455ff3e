/*
 * Pins down the conversion of recorded float samples into a 16 kHz, 16-bit mono WAV and its base64
 * text. The early tests check resampling, peak normalizing, WAV encoding and base64 one by one
 * against literal values or GLib. The later comparison takes those steps, chained, as the
 * reference for the fast path: resample_to_16k_in_place must run first, because the resampled peak
 * it returns is what encode_normalized_wav derives its gain from. Floats are compared by their
 * bits there, so the two paths may not differ even in rounding.
 */
#include "native_recorder/recording_encoding.h"

#include <glib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace sevanto::native_recorder {
namespace {

std::vector<float> sine(std::size_t n, double frequency, std::uint32_t rate, float amplitude) {
  std::vector<float> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    out[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * frequency * t));
  }
  return out;
}

// Copies two bytes out with memcpy, since the samples lie in a byte vector. The caller must keep
// index below the sample count. The result is right on a little-endian host, which is the byte
// order of WAV data.
std::int16_t sample_at(const std::vector<std::uint8_t>& wav, std::size_t index) {
  std::int16_t value = 0;
  std::memcpy(&value, wav.data() + kWavHeaderBytes + 2 * index, 2);
  return value;
}

TEST(ResampleTo16k, LengthsForTheUsualRates) {
  const struct {
    std::uint32_t rate;
    std::size_t n;
    std::size_t m;
  } cases[] = {
      {16000, 12345, 12345}, {44100, 44100, 16000}, {48000, 48000, 16000}, {96000, 96000, 16000},
      {8000, 2400, 4800},    {48000, 1, 1},         {44100, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    EXPECT_EQ(resample_to_16k(std::vector<float>(c.n, 0.1f), c.rate).size(), c.m);
  }
}

TEST(ResampleTo16k, KeepsTheSignalAndEndsOnTheLastInputSample) {
  // A 1 kHz tone at 44.1, 48 and 96 kHz comes out as the same tone at 16 kHz.
  for (std::uint32_t rate : {44100u, 48000u, 96000u}) {
    SCOPED_TRACE(rate);
    // Passing the rate as the sample count makes one second of tone, so each input rate gives
    // 16000 values to compare.
    const std::vector<float> out = resample_to_16k(sine(rate, 1000.0, rate, 0.5f), rate);
    const std::vector<float> expected = sine(out.size(), 1000.0, kWavRate, 0.5f);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], expected[i], 0.02) << i;
  }
  std::vector<float> ramp(2400);
  // On a ramp the value tells the position it was read from, which makes the interpolation points
  // visible.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 2400.0f;
  // Output i reads input position i * 8000 / 16000. Output 1 falls at 0.5, midway between the
  // first two samples. Output 4799 falls at 2399.5, past the last sample at 2399, so it has to
  // repeat that one.
  const std::vector<float> up = resample_to_16k(ramp, 8000);
  EXPECT_FLOAT_EQ(up.back(), ramp.back());
  EXPECT_FLOAT_EQ(up[1], (ramp[0] + ramp[1]) / 2.0f);
}

TEST(NormalizePeak, ScalesToPointNinetyTwoWithinLimits) {
  // The gain aims at 0.92 / peak. For 0.925 that is 0.9946, close enough to 1 to leave the samples
  // alone; for 0.93 it is 0.9892 and is applied. For 0.1 it would be 9.2 and is capped at 6.
  const struct {
    float peak;
    float gain;
  } cases[] = {
      {0.92f, 1.0f},          // already there
      {0.925f, 1.0f},         // within 1%
      {0.93f, 0.92f / 0.93f}, // slightly loud
      {1.5f, 0.92f / 1.5f},   // clipped input is scaled down
      {0.1f, 6.0f},           // quiet input: at most six times
      {0.0009f, 1.0f},        // below 0.001: left alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.peak);
    // The second sample is negative and half as large: it must get the same gain without
    // influencing it.
    const std::vector<float> out = normalize_peak({c.peak, -c.peak / 2, 0.0f});
    EXPECT_FLOAT_EQ(out[0], c.peak * c.gain);
    EXPECT_FLOAT_EQ(out[1], -c.peak / 2 * c.gain);
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A NaN at the front must not stick as the peak, and the largest magnitude counts even when its
  // sample is negative.
  EXPECT_FLOAT_EQ(peak_of(std::vector<float>{nan, -0.5f, 0.25f}), 0.5f);
}

TEST(EncodeWavPcm16, WritesTheCanonicalHeaderAndClampedSamples) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> in{1.0f, -1.0f, 0.5f, -0.5f, 2.0f, -3.0f, nan, 0.0f, 0.99999f};
  // Positive values scale by 32767 and negative ones by 32768, then lose their fraction: 0.5 gives
  // 16383.5 and so 16383, -0.5 gives -16384, and 0.99999 gives 32766.67 and so 32766. Values
  // beyond full scale are clamped, and NaN becomes silence.
  const std::vector<std::int16_t> expected{32767, -32768, 16383, -16384, 32767, -32768, 0, 0, 32766};
  const std::vector<std::uint8_t> wav = encode_wav_pcm16(in);
  ASSERT_EQ(wav.size(), 44 + 2 * in.size());
  // Two numbers here depend on the length of the input: nine samples take 18 data bytes, and the
  // file of 62 bytes less its first 8 gives 54. Adding a sample above means changing both.
  const std::uint8_t header[44] = {'R', 'I', 'F', 'F', 54, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                   16,  0,   0,   0,   1, 0, 1, 0, 0x80, 0x3E, 0, 0, 0, 0x7D, 0, 0,
                                   2,   0,   16,  0,   'd', 'a', 't', 'a', 18, 0, 0, 0};
  EXPECT_EQ(std::memcmp(wav.data(), header, 44), 0);
  for (std::size_t i = 0; i < in.size(); ++i) EXPECT_EQ(sample_at(wav, i), expected[i]) << i;
}

TEST(EncodeBase64, StandardAlphabetWithPadding) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff\xbf", "+/+/"},
  };
  for (const auto& c : cases) {
    // The length is passed along with the pointer, so the encoder needs no terminator and the
    // empty string is a span of zero bytes.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(c.in.data());
    EXPECT_EQ(encode_base64({bytes, c.in.size()}), c.out) << c.in;
  }
  // One second at 48 kHz: 16000 samples, a 32044-byte file, 42728 characters.
  const std::vector<std::uint8_t> wav = encode_wav_pcm16(resample_to_16k(std::vector<float>(48000, 0.1f), 48000));
  EXPECT_EQ(wav.size(), 32044u);
  // 32044 bytes are 10681 groups of three and one byte over, so 10682 groups of four characters.
  EXPECT_EQ(encode_base64(wav).size(), 42728u);
}

TEST(EncodeBase64, AgreesWithGLibsEncoderOnEveryTailAndByte) {
  // The fixed seed gives the same bytes on every run, so a failing length can be reproduced.
  std::minstd_rand random(7);
  std::vector<std::uint8_t> bytes(100000);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random() >> 8);
  // The lengths around 4096 and 100000 leave remainders of 0, 1 and 2 when divided by three, so
  // each kind of padding is met on long input too.
  for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 4095u, 4096u, 4097u, 99998u, 99999u, 100000u}) {
    gchar* expected = g_base64_encode(bytes.data(), n);
    EXPECT_EQ(encode_base64({bytes.data(), n}), expected) << n;
    // GLib allocates the text, so it has to be released with g_free.
    g_free(expected);
  }
}

// The bits of each value, so that NaNs and signed zeros compare too.
std::vector<std::uint32_t> bits_of(const std::vector<float>& samples) {
  std::vector<std::uint32_t> bits(samples.size());
  std::memcpy(bits.data(), samples.data(), samples.size() * sizeof(float));
  return bits;
}

// The one-pass encoding gives the WAV of the steps one after another, as
// bytes and as base64.
void expect_wav(const EncodedWav& wav, const std::vector<std::uint8_t>& steps) {
  EXPECT_EQ(wav.bytes, std::string(steps.begin(), steps.end()));
  EXPECT_EQ(wav.base64, encode_base64(steps));
}

// The two-pass conversion must give exactly what the steps one after another
// give: the in-place resampling's pieces and blocks, and the encoding's
// blocks and the header's carried bytes, meet at every length.
TEST(EncodeRecordingWav, SameBytesAndTextAsTheStepsOneAfterAnother) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    std::vector<float> samples;
    std::uint32_t rate;
  };
  std::vector<float> spiky = sine(4801, 300, 48000, 0.2f);
  spiky[17] = nan;
  spiky[2000] = 3.5f;
  spiky[4800] = -inf;
  std::vector<float> spiky_44k = sine(13000, 300, 44100, 0.2f);
  spiky_44k[4095] = inf;  // the last sample of a measured piece, read by the next piece's first value
  spiky_44k[4097] = nan;
  spiky_44k[12999] = -0.0f;
  std::vector<float> quiet_then_loud = sine(20000, 200, 48000, 0.0004f);
  // With pieces of 4096 samples, 9000 lies 808 samples into the third piece, which begins at 8192.
  quiet_then_loud[9000] = 0.7f;  // the quiet stretch ends within a piece
  const Case cases[] = {
      {"one sample", {0.5f}, 48000},
      {"two samples, upsampled", {0.25f, -0.75f}, 8000},
      {"three samples at 44.1 kHz", {0.1f, 0.2f, 0.3f}, 44100},
      {"digital silence", std::vector<float>(9000, 0.0f), 48000},
      {"negative zeros", std::vector<float>(9001, -0.0f), 44100},
      {"quiet, left as it is", sine(48000, 200, 48000, 0.0005f), 48000},
      {"quiet, then loud", quiet_then_loud, 48000},
      {"soft, raised at most sixfold", sine(44100, 440, 44100, 0.01f), 44100},
      {"at the target already", sine(16000, 100, 16000, 0.915f), 16000},
      {"loud, lowered", sine(22050, 1000, 22050, 1.7f), 22050},
      {"clipped at full scale", sine(30001, 700, 48000, 1.0f), 48000},
      {"upsampled", sine(8000, 50, 8000, 0.4f), 8000},
      {"96 kHz, odd length", sine(96003, 440, 96000, 0.6f), 96000},
      {"just above 16 kHz", sine(20011, 440, 16001, 0.5f), 16001},
      {"an odd rate", sine(12289, 440, 32777, 0.5f), 32777},
      {"NaN and infinities", spiky, 48000},
      {"NaN and infinities at 44.1 kHz", spiky_44k, 44100},
      {"a block and one over at 16 kHz", sine(1537, 100, 16000, 0.3f), 16000},
      {"NaN and infinities at 16 kHz", {0.1f, nan, inf, -inf, 0.2f}, 16000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<float> resampled = resample_to_16k(c.samples, c.rate);
    const std::vector<std::uint8_t> steps = encode_wav_pcm16(normalize_peak(resampled));
    // The conversion overwrites its argument, so it works on a copy; c.samples is still needed
    // below to check the measures of the input.
    std::vector<float> in_place = c.samples;
    const RecordingMeasures measures = resample_to_16k_in_place(in_place, c.rate);
    EXPECT_EQ(bits_of(in_place), bits_of(resampled));
    EXPECT_EQ(measures.peak, peak_of(c.samples));
    EXPECT_EQ(measures.resampled_peak, peak_of(resampled));
    // The sum of squares is compared just for recordings whose input peak stays below kQuietPeak.
    if (measures.peak < kQuietPeak) {
      EXPECT_EQ(measures.quiet_sum_of_squares, sum_of_squares(c.samples));
    }
    // The gain must come from the peak after resampling, as it does in normalize_peak(resampled).
    // Interpolation can miss the input's highest sample, so measures.peak could give another gain.
    expect_wav(encode_normalized_wav(in_place, measures.resampled_peak), steps);
    EXPECT_EQ(resampled_length(c.samples.size(), c.rate), resampled.size());
  }
  // These lengths straddle one block of 1536 samples. The 44 header bytes are 14 base64 groups and
  // two bytes over, which share a group with the first sample byte.
  for (std::size_t n = 1530; n < 1545; ++n) {
    SCOPED_TRACE(n);
    const std::vector<float> samples = sine(n, 250, 16000, 0.5f);
    expect_wav(encode_normalized_wav(samples, peak_of(samples)), encode_wav_pcm16(normalize_peak(samples)));
  }
  // A gain of 1 (a peak near 0.92 given) leaves clamping, NaN and signed
  // zeros to the encoding, in whole blocks as well as in the last one.
  std::vector<float> extremes = sine(3 * 1536 + 11, 440, 16000, 0.5f);
  const float specials[] = {2.0f, -3.0f, 1.0f, -1.0f, -0.0f, nan, inf, -inf, 0.99999f, -0.99999f, 1.5e-5f};
  for (std::size_t i = 0; i < std::size(specials); ++i) {
    // The 4619 samples are three whole blocks and a tail of 11. The special values go to the start
    // of the first block, to every third place in the second, and fill the whole tail.
    for (std::size_t at : {i, 1536 + 3 * i, extremes.size() - 1 - i}) extremes[at] = specials[i];
  }
  // The peak passed in is not the true one, which is infinite. It makes the gain 1, so the plain
  // encoding without normalizing is the reference.
  expect_wav(encode_normalized_wav(extremes, 0.92f), encode_wav_pcm16(extremes));

  // Lengths around the measured pieces and resampled blocks at the usual rates.
  for (std::uint32_t rate : {44100u, 48000u}) {
    for (std::size_t n : {4095u, 4096u, 4097u, 8191u, 8192u, 8193u, 12288u, 12289u}) {
      SCOPED_TRACE(testing::Message() << rate << " Hz, " << n);
      std::vector<float> samples = sine(n, 330, rate, 0.25f);
      // An infinite last sample shows up in any output value that reads it, so a wrong read at the
      // end changes the bits.
      samples[n - 1] = inf;
      // The reference has to be made first, because the next call replaces samples.
      const std::vector<float> resampled = resample_to_16k(samples, rate);
      resample_to_16k_in_place(samples, rate);
      EXPECT_EQ(bits_of(samples), bits_of(resampled));
    }
  }
}

}  // namespace
}  // namespace sevanto::native_recorder
