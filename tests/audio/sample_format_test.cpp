/*
 * Checks, from a table of pairs, that sample_format_name gives the expected short text for signed
 * and unsigned integers of 8, 16, 24, 32 and 64 bits and for floats of 32 and 64 bits.
 */
#include "audio/sample_format.h"

#include <gtest/gtest.h>

namespace sevanto::audio {
namespace {

// The names appear in the recorder's and the cue player's refusals.
TEST(SampleFormatName, EveryFormatByItsShortName) {
  const struct {
    SampleFormat format;
    const char* name;
  } cases[] = {
      {SampleFormat::kI8, "I8"},   {SampleFormat::kI16, "I16"}, {SampleFormat::kI24, "I24"},
      {SampleFormat::kI32, "I32"}, {SampleFormat::kI64, "I64"}, {SampleFormat::kU8, "U8"},
      {SampleFormat::kU16, "U16"}, {SampleFormat::kU24, "U24"}, {SampleFormat::kU32, "U32"},
      {SampleFormat::kU64, "U64"}, {SampleFormat::kF32, "F32"}, {SampleFormat::kF64, "F64"},
  };
  for (const auto& c : cases) EXPECT_EQ(sample_format_name(c.format), c.name);
}

}  // namespace
}  // namespace sevanto::audio
