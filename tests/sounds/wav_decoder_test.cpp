/*
 * Tests the WAV decoder on files put together in memory. The put_ helpers append little-endian
 * fields to a byte vector, chunk() and fmt() build the parts from them, and riff() joins the parts
 * into a file for decode_wav. The helpers check nothing, so a test can build a broken file as
 * easily as a good one. Single samples are tested apart from files, through read_pcm_sample.
 */
#include "sounds/wav_decoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace sevanto::sounds {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Shifting puts the low byte first whatever the machine's own byte order.
void put_u16(Bytes& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put_u32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Takes exactly four characters and no terminator, which is why "fmt " needs its trailing space.
void put_tag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}
void append(Bytes& to, const Bytes& from) {
  for (std::uint8_t v : from) to.push_back(v);
}

// The size counts the body alone, without the 8 bytes of id and size. No pad byte is added after
// an odd body, so a caller that wants one passes Bytes{0} as the next part.
Bytes chunk(const char* id, const Bytes& body) {
  Bytes out;
  put_tag(out, id);
  put_u32(out, static_cast<std::uint32_t>(body.size()));
  append(out, body);
  return out;
}

// A 16-byte body. The alignment is given separately from channels and bits, so that a test can
// make them disagree.
Bytes fmt(std::uint16_t code, std::uint16_t channels, std::uint32_t rate, std::uint16_t align, std::uint16_t bits) {
  Bytes b;
  put_u16(b, code);
  put_u16(b, channels);
  put_u32(b, rate);
  put_u32(b, rate * align);
  put_u16(b, align);
  put_u16(b, bits);
  return b;
}

Bytes riff(const std::vector<Bytes>& chunks) {
  Bytes out;
  put_tag(out, "RIFF");
  put_u32(out, 0xDEADBEEF);  // never read
  put_tag(out, "WAVE");
  for (const Bytes& c : chunks) append(out, c);
  return out;
}

// The cast keeps the bit pattern of negative values: -32768 is stored as 00 80.
Bytes pcm16(std::initializer_list<std::int16_t> values) {
  Bytes b;
  for (std::int16_t v : values) put_u16(b, static_cast<std::uint16_t>(v));
  return b;
}

TEST(DecodeWav, RefusesWhatItCannotPlayWithTheUsersTexts) {
  Bytes truncated_chunk = riff({chunk("fmt ", fmt(1, 2, 48000, 4, 16))});
  // The file is 12 + 8 + 16 = 36 bytes; cutting one leaves a chunk that claims 16 bytes with 15
  // present.
  truncated_chunk.resize(truncated_chunk.size() - 1);
  const Bytes short_fmt_body(14, 0);
  // Several format cases carry an empty data chunk, so their errors must come from the format
  // fields and not from reading samples. In the 19-byte file, 7 bytes follow the RIFF header, one
  // too few for a chunk header. In the narrow frame, the second 16-bit sample starts at byte 2 of
  // 3 and runs out of data.
  const struct {
    const char* name;
    Bytes file;
    const char* error;
  } cases[] = {
      {"too short", Bytes{'R', 'I', 'F', 'F'}, "Sound asset is not a RIFF/WAVE file."},
      {"not WAVE", [] { Bytes b = riff({}); b[8] = 'A'; return b; }(), "Sound asset is not a RIFF/WAVE file."},
      {"chunk past the end", truncated_chunk, "WAV chunk extends beyond file length."},
      {"short fmt", riff({chunk("fmt ", short_fmt_body)}), "WAV fmt chunk is too short."},
      {"no chunk header fits", [] { Bytes b = riff({}); b.resize(19, 0); return b; }(), "WAV file has no fmt chunk."},
      {"no fmt", riff({chunk("data", pcm16({1, 2}))}), "WAV file has no fmt chunk."},
      {"no data", riff({chunk("fmt ", fmt(1, 2, 48000, 4, 16))}), "WAV file has no data chunk."},
      {"float", riff({chunk("fmt ", fmt(3, 2, 48000, 8, 32)), chunk("data", {})}),
       "Unsupported WAV format code 3. Only PCM is supported."},
      {"zero channels", riff({chunk("fmt ", fmt(1, 0, 48000, 4, 16)), chunk("data", {})}),
       "WAV file has zero channels."},
      {"8-bit", riff({chunk("fmt ", fmt(1, 1, 48000, 1, 8)), chunk("data", {})}), "Unsupported WAV bit depth: 8."},
      {"zero alignment", riff({chunk("fmt ", fmt(1, 1, 48000, 0, 16)), chunk("data", {})}),
       "WAV block alignment is zero."},
      {"frame too narrow for its channels", riff({chunk("fmt ", fmt(1, 2, 48000, 3, 16)), chunk("data", Bytes(3, 0))}),
       "Unexpected end of WAV data while reading 16-bit sample."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Result<DecodedSound> decoded = decode_wav(c.file);
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error(), c.error);
  }
}

TEST(DecodeWav, WalksChunksAndKeepsTheFirstTwoChannels) {
  // Mono: left and right equal. An odd-sized chunk before the data is
  // skipped past its pad byte; a later fmt chunk wins.
  Result<DecodedSound> mono = decode_wav(riff({chunk("fmt ", fmt(1, 2, 8000, 4, 16)), chunk("LIST", Bytes(3, 7)),
                                               Bytes{0}, chunk("fmt ", fmt(1, 1, 22050, 2, 16)),
                                               chunk("data", pcm16({16384, -32768}))}));
  ASSERT_TRUE(mono.ok()) << mono.error();
  // The first fmt chunk said 8,000 Hz and stereo. Getting 22,050 Hz and two frames shows that the
  // later one was used for both rate and layout.
  EXPECT_EQ(mono->sample_rate, 22050u);
  ASSERT_EQ(mono->frames.size(), 2u);
  // 16384 / 32768 is 0.5, and the single channel is copied to both sides.
  EXPECT_FLOAT_EQ(mono->frames[0].left, 0.5f);
  EXPECT_FLOAT_EQ(mono->frames[0].right, 0.5f);
  EXPECT_FLOAT_EQ(mono->frames[1].right, -1.0f);

  // Three 24-bit channels: the third is ignored; a trailing partial frame is
  // not a frame.
  Bytes data{0x00, 0x00, 0x40, 0x00, 0x00, 0xC0, 0x11, 0x22, 0x33, 0xFF};
  Result<DecodedSound> three =
      decode_wav(riff({chunk("fmt ", fmt(1, 3, 48000, 9, 24)), chunk("data", data), Bytes{0}}));
  ASSERT_TRUE(three.ok()) << three.error();
  // Ten bytes at 9 per frame give one whole frame. The lone byte after the data chunk is too short
  // for another header and causes no error.
  ASSERT_EQ(three->frames.size(), 1u);
  // 00 00 40 is 4,194,304, and divided by 8,388,608 that is 0.5; 00 00 C0 is the same with a minus
  // sign.
  EXPECT_FLOAT_EQ(three->frames[0].left, 0.5f);
  EXPECT_FLOAT_EQ(three->frames[0].right, -0.5f);
}

TEST(ReadPcmSample, SignedLittleEndianBySize) {
  // One buffer serves all sizes, because the offset decides which byte is the top one and so
  // carries the sign. From offset 0, 24 bits read FF FF FF, which is -1; from offset 1 they read
  // FF FF 7F, the largest positive value.
  const Bytes b{0xFF, 0xFF, 0xFF, 0x7F, 0x00};
  const struct {
    std::size_t offset;
    std::uint16_t bits;
    float value;
  } cases[] = {
      {0, 16, -1.0f / 32768.0f}, {2, 16, 32767.0f / 32768.0f}, {0, 24, -1.0f / 8388608.0f},
      {1, 24, 8388607.0f / 8388608.0f}, {0, 32, 2147483647.0f / 2147483648.0f}, {1, 32, 8388607.0f / 2147483648.0f},
  };
  for (const auto& c : cases) {
    Result<float> v = read_pcm_sample(b, c.offset, c.bits);
    ASSERT_TRUE(v.ok()) << v.error();
    EXPECT_FLOAT_EQ(*v, c.value) << c.offset << "/" << c.bits;
  }
  // Each of these three reads would end at byte 6 of a 5-byte buffer, one past the end. The 8-bit
  // read has its byte and is refused for its size.
  EXPECT_EQ(read_pcm_sample(b, 4, 16).error(), "Unexpected end of WAV data while reading 16-bit sample.");
  EXPECT_EQ(read_pcm_sample(b, 3, 24).error(), "Unexpected end of WAV data while reading 24-bit sample.");
  EXPECT_EQ(read_pcm_sample(b, 2, 32).error(), "Unexpected end of WAV data while reading 32-bit sample.");
  EXPECT_EQ(read_pcm_sample(b, 0, 8).error(), "Unsupported PCM bit depth: 8.");
}

}  // namespace
}  // namespace sevanto::sounds
