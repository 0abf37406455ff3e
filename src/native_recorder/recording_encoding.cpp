#include "native_recorder/recording_encoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sevanto::native_recorder {
namespace {

void put_u16(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value & 0xFF);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

void put_u32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
}

// Clamp to -1..1, scale by 32768 below zero and 32767 otherwise, truncate
// toward zero; NaN gives 0. Written with selects only (x != x holds for NaN
// alone), so that the encoding loop vectorises; the scaled value is already
// within -32768..32767.
std::int16_t to_pcm16(float x) {
  // Each comparison stands alone and always runs: the compiler may then turn
  // them into selects (a nested ?: would make one of them conditional).
  float clamped = x < -1.0f ? -1.0f : x;
  clamped = clamped > 1.0f ? 1.0f : clamped;
  clamped = x != x ? 0.0f : clamped;
  const float scale = clamped < 0.0f ? 32768.0f : 32767.0f;
  return static_cast<std::int16_t>(static_cast<std::int32_t>(clamped * scale));
}

// Each sample of `pcm` with its bytes in little-endian order.
[[maybe_unused]] void to_little_endian(std::span<std::int16_t> pcm) {
  for (std::int16_t& value : pcm) {
    std::uint8_t bytes[2];
    put_u16(bytes, static_cast<std::uint16_t>(value));
    std::memcpy(&value, bytes, 2);
  }
}

// to_pcm16(in[i] * gain) for `count` samples, little-endian. GCC turns
// to_pcm16's loop into vector code, but narrows to 16 bits with a dozen
// shuffles; SSE2 (every x86-64) does the same selects and packs with
// saturation, which never takes effect as the values are in range already.
void scaled_to_pcm16(const float* in, float gain, std::size_t count, std::int16_t* out) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128 g = _mm_set1_ps(gain);
  const __m128 minus_one = _mm_set1_ps(-1.0f);
  const __m128 one = _mm_set1_ps(1.0f);
  const __m128 positive_scale = _mm_set1_ps(32767.0f);
  const auto convert4 = [&](const float* at) {
    const __m128 x = _mm_mul_ps(_mm_loadu_ps(at), g);
    // max and min answer their second operand when the first is NaN; the
    // ordered mask then turns NaN into 0.
    __m128 clamped = _mm_min_ps(_mm_max_ps(x, minus_one), one);
    clamped = _mm_and_ps(clamped, _mm_cmpord_ps(x, x));
    const __m128 negative = _mm_cmplt_ps(clamped, _mm_setzero_ps());
    const __m128 scale = _mm_add_ps(positive_scale, _mm_and_ps(negative, one));
    return _mm_cvttps_epi32(_mm_mul_ps(clamped, scale));
  };
  for (; i + 8 <= count; i += 8) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packs_epi32(convert4(in + i), convert4(in + i + 4)));
  }
#endif
  for (; i < count; ++i) out[i] = to_pcm16(in[i] * gain);
  if constexpr (std::endian::native != std::endian::little) to_little_endian(std::span(out, count));
}

std::array<std::uint8_t, kWavHeaderBytes> wav_header(std::size_t sample_count) {
  const auto data_bytes = static_cast<std::uint32_t>(sample_count * 2);
  std::array<std::uint8_t, kWavHeaderBytes> header{};
  std::uint8_t* h = header.data();
  std::memcpy(h, "RIFF", 4);
  put_u32(h + 4, 36 + data_bytes);
  std::memcpy(h + 8, "WAVE", 4);
  std::memcpy(h + 12, "fmt ", 4);
  put_u32(h + 16, 16);
  put_u16(h + 20, 1);  // PCM
  put_u16(h + 22, 1);  // mono
  put_u32(h + 24, kWavRate);
  put_u32(h + 28, kWavRate * 2);
  put_u16(h + 32, 2);
  put_u16(h + 34, 16);
  std::memcpy(h + 36, "data", 4);
  put_u32(h + 40, data_bytes);
  return header;
}

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two characters of every 12-bit value (8 KiB): a 3-byte group takes two
// lookups instead of four.
struct Base64Pairs {
  char pair[4096][2];
  constexpr Base64Pairs() : pair{} {
    for (int i = 0; i < 4096; ++i) {
      pair[i][0] = kBase64Alphabet[i >> 6];
      pair[i][1] = kBase64Alphabet[i & 63];
    }
  }
};
constexpr Base64Pairs kBase64Pairs;

// Encodes `units` units of 6 bytes (two groups) at `in` as 8 characters each,
// with one 8-byte read per unit: 8 bytes must be readable at the last unit.
// Answers where it stopped.
char* encode_base64_units(const std::uint8_t* in, std::size_t units, char* out) {
  for (std::size_t u = 0; u < units; ++u, in += 6, out += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, in, 8);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    word >>= 16;  // the unit's six bytes, its first byte highest
    std::memcpy(out, kBase64Pairs.pair[word >> 36], 2);
    std::memcpy(out + 2, kBase64Pairs.pair[word >> 24 & 0xFFF], 2);
    std::memcpy(out + 4, kBase64Pairs.pair[word >> 12 & 0xFFF], 2);
    std::memcpy(out + 6, kBase64Pairs.pair[word & 0xFFF], 2);
  }
  return out;
}

// Encodes the whole 3-byte groups of `bytes` at `out`; answers where it stopped.
char* encode_base64_groups(std::span<const std::uint8_t> bytes, char* out) {
  // Whole units as long as 8 bytes can be read, the rest group by group.
  const std::size_t units = bytes.size() < 8 ? 0 : (bytes.size() - 2) / 6;
  out = encode_base64_units(bytes.data(), units, out);
  const std::uint8_t* in = bytes.data();
  const std::size_t whole = bytes.size() / 3 * 3;
  for (std::size_t i = 6 * units; i < whole; i += 3, out += 4) {
    const std::uint32_t group = std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | in[i + 2];
    std::memcpy(out, kBase64Pairs.pair[group >> 12], 2);
    std::memcpy(out + 2, kBase64Pairs.pair[group & 0xFFF], 2);
  }
  return out;
}

// The one or two bytes after the last whole group: their characters, then
// "=" for each missing byte. Answers where it stopped.
char* encode_base64_tail(std::span<const std::uint8_t> left, char* out) {
  if (left.empty()) return out;
  const std::uint32_t group = std::uint32_t{left[0]} << 16 | (left.size() == 2 ? std::uint32_t{left[1]} << 8 : 0);
  out[0] = kBase64Alphabet[group >> 18];
  out[1] = kBase64Alphabet[group >> 12 & 63];
  out[2] = left.size() == 2 ? kBase64Alphabet[group >> 6 & 63] : '=';
  out[3] = '=';
  return out + 4;
}

std::size_t base64_length(std::size_t bytes) { return 4 * ((bytes + 2) / 3); }

// resample_to_16k's value `index`: the samples it reads are bounded by the
// last one, which keeps a rounding slip from reading past the end (for a
// positive rate every position is below n anyway).
float resampled_value(std::span<const float> samples, std::size_t index, double ratio) {
  const std::size_t last = samples.size() - 1;
  const double pos = static_cast<double>(index) * ratio;
  // Through a signed integer: x86 converts a double to int64 in one step,
  // to an unsigned one only with a branch.
  const std::size_t j = std::min(static_cast<std::size_t>(static_cast<std::int64_t>(pos)), last);
  const std::size_t k = std::min(j + 1, last);
  const auto f = static_cast<float>(pos - static_cast<double>(j));
  return (1.0f - f) * samples[j] + f * samples[k];
}

// The gain that brings `peak` to 0.92, at most 6; 1 (no change) for a quiet
// recording or a gain within 1% of 1.
float normalizing_gain(float peak) {
  if (peak < kQuietPeak) return 1.0f;
  const float gain = std::min(0.92f / peak, 6.0f);
  return std::fabs(gain - 1.0f) < 0.01f ? 1.0f : gain;
}

}  // namespace

float peak_of(std::span<const float> samples) {
  // Four running maxima, so the comparisons do not wait on each other; a NaN
  // never compares greater, so it is skipped.
  float lane[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  const std::size_t whole = samples.size() / 4 * 4;
  for (std::size_t i = 0; i < whole; i += 4) {
    for (std::size_t k = 0; k < 4; ++k) {
      const float magnitude = std::fabs(samples[i + k]);
      lane[k] = magnitude > lane[k] ? magnitude : lane[k];
    }
  }
  for (std::size_t i = whole; i < samples.size(); ++i) {
    const float magnitude = std::fabs(samples[i]);
    lane[0] = magnitude > lane[0] ? magnitude : lane[0];
  }
  return std::max(std::max(lane[0], lane[1]), std::max(lane[2], lane[3]));
}

void SquareSum::add(std::span<const float> samples) {
  // Four partial sums in double; the order of additions differs from a
  // single running sum only in the last bits.
  const std::size_t whole = samples.size() / 4 * 4;
  for (std::size_t i = 0; i < whole; i += 4) {
    for (std::size_t k = 0; k < 4; ++k) {
      const auto x = static_cast<double>(samples[i + k]);
      lane_[k] += x * x;
    }
  }
  for (std::size_t i = whole; i < samples.size(); ++i) {
    const auto x = static_cast<double>(samples[i]);
    lane_[0] += x * x;
  }
}

double SquareSum::total() const { return (lane_[0] + lane_[1]) + (lane_[2] + lane_[3]); }

double sum_of_squares(std::span<const float> samples) {
  SquareSum sum;
  sum.add(samples);
  return sum.total();
}

std::size_t resampled_length(std::size_t n, std::uint32_t rate) {
  if (rate == kWavRate) return n;
  const double ratio = static_cast<double>(rate) / kWavRate;
  return std::max<std::size_t>(1, static_cast<std::size_t>(std::round(static_cast<double>(n) / ratio)));
}

std::vector<float> resample_to_16k(std::span<const float> samples, std::uint32_t rate) {
  if (rate == kWavRate) return {samples.begin(), samples.end()};
  const double ratio = static_cast<double>(rate) / kWavRate;
  std::vector<float> out(resampled_length(samples.size(), rate));
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = resampled_value(samples, i, ratio);
  return out;
}

std::vector<float> normalize_peak(std::vector<float> samples) {
  const float gain = normalizing_gain(peak_of(samples));
  if (gain == 1.0f) return samples;
  for (float& sample : samples) sample *= gain;
  return samples;
}

std::vector<std::uint8_t> encode_wav_pcm16(std::span<const float> samples) {
  // The header is put together in an array of its own size: written straight
  // into the vector, GCC cannot tell the vector holds 44 bytes and warns.
  const std::array<std::uint8_t, kWavHeaderBytes> header = wav_header(samples.size());
  std::vector<std::uint8_t> file(header.begin(), header.end());
  file.resize(kWavHeaderBytes + samples.size() * 2);
  std::uint8_t* out = file.data() + kWavHeaderBytes;
  if constexpr (std::endian::native == std::endian::little) {
    // Converted in blocks on the stack and copied in, which the compiler
    // turns into vector code; byte by byte costs several times more.
    constexpr std::size_t kBlock = 1024;
    std::int16_t block[kBlock];
    for (std::size_t start = 0; start < samples.size(); start += kBlock) {
      const std::size_t n = std::min(kBlock, samples.size() - start);
      for (std::size_t i = 0; i < n; ++i) block[i] = to_pcm16(samples[start + i]);
      std::memcpy(out + 2 * start, block, 2 * n);
    }
  } else {
    for (float sample : samples) {
      put_u16(out, static_cast<std::uint16_t>(to_pcm16(sample)));
      out += 2;
    }
  }
  return file;
}

std::string encode_base64(std::span<const std::uint8_t> bytes) {
  std::string text(base64_length(bytes.size()), '\0');
  char* out = encode_base64_groups(bytes, text.data());
  encode_base64_tail(bytes.subspan(bytes.size() / 3 * 3), out);
  return text;
}

namespace {

// The peak of a recording fed in pieces, and its sum of squares for as long
// as the peak stays below kQuietPeak: only a recording that quiet needs it,
// and the peak settles nearly every other one early on.
class CaptureMeter {
 public:
  void add(std::span<const float> piece) {
    peak_ = std::max(peak_, peak_of(piece));
    if (peak_ < kQuietPeak) squares_.add(piece);
  }
  float peak() const { return peak_; }
  double quiet_sum_of_squares() const { return squares_.total(); }

 private:
  float peak_ = 0.0f;
  SquareSum squares_;
};

// Capture samples measured at a time; a multiple of 4, so that the pieces
// add up to sum_of_squares' exact value.
constexpr std::size_t kMeasuredSamples = 4096;
// Values resampled at a time on the stack.
constexpr std::size_t kResampledBlock = 1024;

// resample_to_16k's values for a rate above 16000, in place: value i reads
// the samples from floor(i * ratio) >= i on, so each is written over a
// sample that has been read for the last time.
class InPlaceResampler {
 public:
  InPlaceResampler(std::vector<float>& samples, std::uint32_t rate)
      : samples_(samples),
        ratio_(static_cast<double>(rate) / kWavRate),
        step_(rate % kWavRate == 0 ? rate / kWavRate : 0),
        length_(resampled_length(samples.size(), rate)),
        // Interpolated positions go through 32-bit integers (vector
        // instructions have no 64-bit conversion): past that, every value
        // takes the bounded way.
        unclamped_(step_ == 0 && samples.size() > std::numeric_limits<std::int32_t>::max()
                       ? 0
                       : reading_below(samples.size())) {}

  std::size_t size() const { return length_; }

  // How many of the first values read only samples below `limit`.
  std::size_t reading_below(std::size_t limit) const {
    if (limit == 0) return 0;
    auto count = std::min(length_, static_cast<std::size_t>(static_cast<double>(limit - 1) / ratio_));
    while (count > 0 && first_read(count - 1) + 1 >= limit) --count;
    while (count < length_ && first_read(count) + 1 < limit) ++count;
    return count;
  }

  // Values [first, first + n) into `out`; all the samples they read must
  // still be the captured ones.
  void fill(std::size_t first, std::size_t n, float* out) const {
    const std::size_t fast = first < unclamped_ ? std::min(n, unclamped_ - first) : 0;
    // Runs of a constant length, so that the loops vectorise.
    constexpr std::size_t kRun = 16;
    std::size_t i = 0;
    for (; i + kRun <= fast; i += kRun) fill_unclamped<kRun>(first + i, out + i);
    for (; i < fast; ++i) fill_unclamped<1>(first + i, out + i);
    for (; i < n; ++i) out[i] = resampled_value(std::span<const float>(samples_), first + i, ratio_);
  }

 private:
  std::size_t first_read(std::size_t index) const {
    return std::min(static_cast<std::size_t>(static_cast<std::int64_t>(static_cast<double>(index) * ratio_)),
                    samples_.size() - 1);
  }

  // Values whose second sample is no clamped one: resampled_value without
  // the bounds.
  template <std::size_t kCount>
  void fill_unclamped(std::size_t first, float* out) const {
    const float* s = samples_.data();
    if (step_ > 0) {
      // A whole number of samples per value (48 and 96 kHz): every position
      // falls on a sample, so the weight of the next one is 0 and that of
      // the sample itself exactly 1. The product with 0 stays, for it turns
      // an infinite neighbour into NaN as before.
      const float* at = s + first * step_;
      for (std::size_t i = 0; i < kCount; ++i) out[i] = at[i * step_] + 0.0f * at[i * step_ + 1];
      return;
    }
    const auto base = static_cast<double>(first);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(kCount); ++i) {
      const double pos = (base + i) * ratio_;
      const auto j = static_cast<std::int32_t>(pos);
      const auto f = static_cast<float>(pos - j);
      out[i] = (1.0f - f) * s[j] + f * s[j + 1];
    }
  }

  std::vector<float>& samples_;
  double ratio_;
  std::size_t step_;  // samples per value when whole, else 0
  std::size_t length_;
  std::size_t unclamped_;  // the values that read no clamped sample
};

RecordingMeasures downsample_in_place(std::vector<float>& samples, std::uint32_t rate) {
  const InPlaceResampler resampler(samples, rate);
  CaptureMeter meter;
  float resampled_peak = 0.0f;
  float block[kResampledBlock];
  const std::size_t n = samples.size();
  std::size_t next = 0;  // the next value to write
  for (std::size_t begin = 0; begin < n; begin += kMeasuredSamples) {
    const std::size_t end = std::min(begin + kMeasuredSamples, n);
    meter.add(std::span<const float>(samples.data() + begin, end - begin));
    // The values that read only measured samples: each lands at an index
    // below the samples it reads, so below `end`, and is never read again.
    const std::size_t ready = end == n ? resampler.size() : resampler.reading_below(end);
    while (next < ready) {
      const std::size_t count = std::min(kResampledBlock, ready - next);
      resampler.fill(next, count, block);
      resampled_peak = std::max(resampled_peak, peak_of(std::span<const float>(block, count)));
      std::memcpy(samples.data() + next, block, count * sizeof(float));
      next += count;
    }
  }
  samples.resize(resampler.size());
  return {.peak = meter.peak(), .quiet_sum_of_squares = meter.quiet_sum_of_squares(), .resampled_peak = resampled_peak};
}

}  // namespace

RecordingMeasures resample_to_16k_in_place(std::vector<float>& samples, std::uint32_t rate) {
  if (rate > kWavRate) return downsample_in_place(samples, rate);
  CaptureMeter meter;
  for (std::size_t begin = 0; begin < samples.size(); begin += kMeasuredSamples) {
    meter.add(std::span<const float>(samples).subspan(begin, std::min(kMeasuredSamples, samples.size() - begin)));
  }
  // Upsampling needs more room than the samples take: a new buffer.
  if (rate < kWavRate) samples = resample_to_16k(samples, rate);
  return {.peak = meter.peak(),
          .quiet_sum_of_squares = meter.quiet_sum_of_squares(),
          .resampled_peak = rate < kWavRate ? peak_of(samples) : meter.peak()};
}

namespace {

// Samples encoded at a time: 3 samples are 6 bytes, two base64 groups.
constexpr std::size_t kEncodedSamples = 3 * 512;
// The WAV header leaves 2 bytes after its whole groups; every block of
// samples adds a multiple of 3 bytes and so leaves 2 as well.
constexpr std::size_t kCarriedBytes = kWavHeaderBytes % 3;
static_assert(kCarriedBytes == sizeof(std::int16_t));

}  // namespace

EncodedWav encode_normalized_wav(std::span<const float> samples, float peak) {
  const float gain = normalizing_gain(peak);
  EncodedWav wav;
  wav.bytes.reserve(kWavHeaderBytes + 2 * samples.size());
  wav.base64.reserve(base64_length(kWavHeaderBytes + 2 * samples.size()));

  const std::array<std::uint8_t, kWavHeaderBytes> header = wav_header(samples.size());
  wav.bytes.append(reinterpret_cast<const char*>(header.data()), header.size());
  char chars[4 * (kEncodedSamples * 2 + kCarriedBytes) / 3 + 4];
  wav.base64.append(
      chars, encode_base64_groups(std::span<const std::uint8_t>(header).first(kWavHeaderBytes - kCarriedBytes), chars));

  // The carried bytes, then the block's samples: 512 units, the last of
  // which reads up to the end of the buffer.
  std::int16_t pcm[1 + kEncodedSamples];
  std::memcpy(pcm, header.data() + kWavHeaderBytes - kCarriedBytes, kCarriedBytes);
  const char* const block_bytes = reinterpret_cast<const char*>(pcm + 1);
  std::size_t start = 0;
  for (; start + kEncodedSamples <= samples.size(); start += kEncodedSamples) {
    // Always scaled: a gain of 1 leaves every value as it is.
    scaled_to_pcm16(samples.data() + start, gain, kEncodedSamples, pcm + 1);
    wav.bytes.append(block_bytes, 2 * kEncodedSamples);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pcm);
    wav.base64.append(chars, encode_base64_units(bytes, (2 * kEncodedSamples + kCarriedBytes) / 6, chars));
    std::memcpy(pcm, bytes + 2 * kEncodedSamples, kCarriedBytes);
  }
  const std::size_t left = samples.size() - start;
  scaled_to_pcm16(samples.data() + start, gain, left, pcm + 1);
  wav.bytes.append(block_bytes, 2 * left);
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(pcm), kCarriedBytes + 2 * left);
  const std::size_t whole = bytes.size() / 3 * 3;
  char* out = encode_base64_groups(bytes.first(whole), chars);
  out = encode_base64_tail(bytes.subspan(whole), out);
  wav.base64.append(chars, out);
  return wav;
}

}  // namespace sevanto::native_recorder
