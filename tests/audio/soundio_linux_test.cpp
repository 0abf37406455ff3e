// The libsoundio helpers that need no sound server: formats, a device's
// configuration and the stream layout, on devices built by hand.
#include "audio/soundio_linux.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace sevanto::audio {
namespace {

// Formats with a counterpart are converted both ways, so the two functions cannot drift apart. The
// byte-swapped (FE) formats and the invalid one must give nullopt, and for them there is nothing
// to convert back.
TEST(SoundioFormats, NativeByteOrderOnlyAndBackAgain) {
  const struct {
    SoundIoFormat soundio;
    std::optional<SampleFormat> ours;
  } cases[] = {
      {SoundIoFormatS8, SampleFormat::kI8},
      {SoundIoFormatU8, SampleFormat::kU8},
      {SoundIoFormatS16NE, SampleFormat::kI16},
      {SoundIoFormatU16NE, SampleFormat::kU16},
      {SoundIoFormatS24NE, SampleFormat::kI24},  // refused as "I24" by the recorder
      {SoundIoFormatU24NE, SampleFormat::kU24},
      {SoundIoFormatS32NE, SampleFormat::kI32},
      {SoundIoFormatU32NE, SampleFormat::kU32},
      {SoundIoFormatFloat32NE, SampleFormat::kF32},
      {SoundIoFormatFloat64NE, SampleFormat::kF64},
      {SoundIoFormatS16FE, std::nullopt},
      {SoundIoFormatS24FE, std::nullopt},
      {SoundIoFormatFloat32FE, std::nullopt},
      {SoundIoFormatInvalid, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(soundio_format_string(c.soundio));
    EXPECT_EQ(from_soundio(c.soundio), c.ours);
    if (c.ours) {
      EXPECT_EQ(to_soundio(*c.ours), c.soundio);
    }
  }
  // The 64-bit integers go one way: libsoundio has no such format, so they become its invalid
  // value.
  EXPECT_EQ(to_soundio(SampleFormat::kI64), SoundIoFormatInvalid);
  EXPECT_EQ(to_soundio(SampleFormat::kU64), SoundIoFormatInvalid);
}

// The braces zero the remaining fields, so nothing is read uninitialised. The device is a plain
// value that libsoundio did not allocate, so it must not be passed to soundio_device_unref.
SoundIoDevice device_with(int channels, int rate, SoundIoFormat format, int probe_error = 0) {
  SoundIoDevice device{};
  device.current_layout.channel_count = channels;
  device.sample_rate_current = rate;
  device.current_format = format;
  device.probe_error = probe_error;
  return device;
}

// The last case has both a probe error and a foreign byte order and expects the probe's text,
// which fixes the order of the checks: the probe error comes first. Counts of -1 must come out as
// 0, since a bare cast to an unsigned type would make them huge.
TEST(SoundioCurrentConfig, ReadsTheDeviceOrAnswersWhyNot) {
  const struct {
    const char* name;
    SoundIoDevice device;
    std::optional<StreamConfig> config;
    std::string error;
  } cases[] = {
      {"stereo float", device_with(2, 48000, SoundIoFormatFloat32NE), StreamConfig{2, 48000, SampleFormat::kF32}, ""},
      {"mono 16-bit", device_with(1, 44100, SoundIoFormatS16NE), StreamConfig{1, 44100, SampleFormat::kI16}, ""},
      {"negative counts read as 0", device_with(-1, -1, SoundIoFormatU16NE), StreamConfig{0, 0, SampleFormat::kU16},
       ""},
      {"foreign byte order", device_with(2, 48000, SoundIoFormatS16FE), std::nullopt,
       "unknown sample format signed 16-bit BE"},
      {"probe failed, whatever the format", device_with(2, 48000, SoundIoFormatS16FE, SoundIoErrorOpeningDevice),
       std::nullopt, soundio_strerror(SoundIoErrorOpeningDevice)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Result<StreamConfig> config = current_config(c.device);
    // This has to stop the test on a mismatch, because the lines below read either the value or
    // the error, whichever the case expects.
    ASSERT_EQ(config.ok(), c.config.has_value());
    if (c.config) {
      EXPECT_EQ(config->channels, c.config->channels);
      EXPECT_EQ(config->sample_rate, c.config->sample_rate);
      EXPECT_EQ(config->format, c.config->format);
    } else {
      EXPECT_EQ(config.error(), c.error);
    }
  }
}

// Layouts are compared by address. With matching counts the answer points into the device itself,
// so it is valid no longer than the device; otherwise it is libsoundio's built-in default for that
// count, or null when there is none.
TEST(SoundioLayoutFor, TheDevicesOwnWhenTheCountsAgreeElseTheDefault) {
  SoundIoDevice device = device_with(2, 48000, SoundIoFormatFloat32NE);
  device.current_layout.name = "the device's own";
  EXPECT_EQ(layout_for(device, 2), &device.current_layout);
  EXPECT_EQ(layout_for(device, 1), soundio_channel_layout_get_default(1));
  ASSERT_NE(layout_for(device, 6), nullptr);
  EXPECT_EQ(layout_for(device, 6)->channel_count, 6);
  EXPECT_EQ(layout_for(device, 31), nullptr);  // libsoundio knows no layout of that many
}

}  // namespace
}  // namespace sevanto::audio
