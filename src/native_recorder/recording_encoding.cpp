#include "native_recorder/recording_encoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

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
// lookups instead of four. For a minute's recording that is 0.7 ms, against
// about 1.2 ms one character at a time or with OpenSSL's encoder.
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

double sum_of_squares(std::span<const float> samples) {
  // Four partial sums in double; the order of additions differs from a
  // single running sum only in the last bits.
  double lane[4] = {0.0, 0.0, 0.0, 0.0};
  const std::size_t whole = samples.size() / 4 * 4;
  for (std::size_t i = 0; i < whole; i += 4) {
    for (std::size_t k = 0; k < 4; ++k) {
      const auto x = static_cast<double>(samples[i + k]);
      lane[k] += x * x;
    }
  }
  for (std::size_t i = whole; i < samples.size(); ++i) {
    const auto x = static_cast<double>(samples[i]);
    lane[0] += x * x;
  }
  return (lane[0] + lane[1]) + (lane[2] + lane[3]);
}

std::size_t resampled_length(std::size_t n, std::uint32_t rate) {
  if (rate == kWavRate) return n;
  const double ratio = static_cast<double>(rate) / kWavRate;
  return std::max<std::size_t>(1, static_cast<std::size_t>(std::round(static_cast<double>(n) / ratio)));
}

std::vector<float> resample_to_16k(std::span<const float> samples, std::uint32_t rate) {
  if (rate == kWavRate) return {samples.begin(), samples.end()};
  const std::size_t n = samples.size();
  const double ratio = static_cast<double>(rate) / kWavRate;
  const std::size_t m = resampled_length(n, rate);
  std::vector<float> out(m);
  for (std::size_t i = 0; i < m; ++i) {
    const double pos = static_cast<double>(i) * ratio;
    // Always below n for a positive rate; the bound keeps a rounding slip
    // from reading past the end.
    // Through a signed integer: x86 converts a double to int64 in one step,
    // to an unsigned one only with a branch.
    const std::size_t j = std::min(static_cast<std::size_t>(static_cast<std::int64_t>(pos)), n - 1);
    const std::size_t k = std::min(j + 1, n - 1);
    const auto f = static_cast<float>(pos - static_cast<double>(j));
    out[i] = (1.0f - f) * samples[j] + f * samples[k];
  }
  return out;
}

std::vector<float> normalize_peak(std::vector<float> samples) {
  const float peak = peak_of(samples);
  if (peak < 0.001f) return samples;
  const float gain = std::min(0.92f / peak, 6.0f);
  if (std::fabs(gain - 1.0f) < 0.01f) return samples;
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

namespace {

// Encodes the whole 3-byte groups of `bytes` at `out`; answers where it stopped.
char* encode_base64_groups(std::span<const std::uint8_t> bytes, char* out) {
  const std::uint8_t* in = bytes.data();
  const std::size_t whole = bytes.size() / 3 * 3;
  for (std::size_t i = 0; i < whole; i += 3, out += 4) {
    const std::uint32_t group = std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | in[i + 2];
    std::memcpy(out, kBase64Pairs.pair[group >> 12], 2);
    std::memcpy(out + 2, kBase64Pairs.pair[group & 0xFFF], 2);
  }
  return out;
}

// The one or two bytes after the last whole group: their characters, then
// "=" for each missing byte.
void encode_base64_tail(std::span<const std::uint8_t> left, char* out) {
  if (left.empty()) return;
  const std::uint32_t group = std::uint32_t{left[0]} << 16 | (left.size() == 2 ? std::uint32_t{left[1]} << 8 : 0);
  out[0] = kBase64Alphabet[group >> 18];
  out[1] = kBase64Alphabet[group >> 12 & 63];
  out[2] = left.size() == 2 ? kBase64Alphabet[group >> 6 & 63] : '=';
  out[3] = '=';
}

std::size_t base64_length(std::size_t bytes) { return 4 * ((bytes + 2) / 3); }

}  // namespace

std::string encode_base64(std::span<const std::uint8_t> bytes) {
  std::string text(base64_length(bytes.size()), '\0');
  char* out = encode_base64_groups(bytes, text.data());
  encode_base64_tail(bytes.subspan(bytes.size() / 3 * 3), out);
  return text;
}

namespace {

// The resampled recording computed a block at a time where it is used, so it
// is never kept whole: resample_to_16k's values, one by one.
class Resampler {
 public:
  Resampler(std::span<const float> samples, std::uint32_t rate)
      : samples_(samples),
        copy_(rate == kWavRate),
        ratio_(static_cast<double>(rate) / kWavRate),
        step_(rate % kWavRate == 0 ? rate / kWavRate : 0),
        length_(resampled_length(samples.size(), rate)) {}

  std::size_t size() const { return length_; }

  // The first recording sample that value `index` reads.
  std::size_t first_read(std::size_t index) const {
    if (copy_) return index;
    return std::min(static_cast<std::size_t>(static_cast<std::int64_t>(static_cast<double>(index) * ratio_)),
                    samples_.size() - 1);
  }

  // Values [start, start + n) into `out`.
  void fill(std::size_t start, std::size_t n, float* out) const {
    if (copy_) {
      std::memcpy(out, samples_.data() + start, n * sizeof(float));
      return;
    }
    const std::size_t last = samples_.size() - 1;
    if (step_ > 0 && (start + n) * step_ < last) {
      // A whole number of input samples per output sample (48 kHz and 96 kHz
      // devices): every position falls on a sample, so the weight of the
      // next one is 0 and that of the sample itself exactly 1. The product
      // with 0 stays, for it turns an infinite neighbour into NaN as before.
      const float* at = samples_.data() + start * step_;
      for (std::size_t i = 0; i < n; ++i) out[i] = at[i * step_] + 0.0f * at[i * step_ + 1];
      return;
    }
    for (std::size_t i = 0; i < n; ++i) {
      const double pos = static_cast<double>(start + i) * ratio_;
      const std::size_t j = std::min(static_cast<std::size_t>(static_cast<std::int64_t>(pos)), last);
      const std::size_t k = std::min(j + 1, last);
      const auto f = static_cast<float>(pos - static_cast<double>(j));
      out[i] = (1.0f - f) * samples_[j] + f * samples_[k];
    }
  }

 private:
  std::span<const float> samples_;
  bool copy_;
  double ratio_;
  std::size_t step_;  // input samples per output sample when whole, else 0
  std::size_t length_;
};

// A multiple of 3, so that each block's bytes are whole base64 groups.
constexpr std::size_t kBlockSamples = 3 * 512;

// normalize_peak's gain, or 1 where it leaves the samples unchanged.
float normalizing_gain(float peak) {
  if (peak < 0.001f) return 1.0f;
  const float gain = std::min(0.92f / peak, 6.0f);
  return std::fabs(gain - 1.0f) < 0.01f ? 1.0f : gain;
}

}  // namespace

RecordingPeaks recording_peaks(std::span<const float> samples, std::uint32_t rate) {
  const Resampler resampled(samples, rate);
  float block[kBlockSamples];
  RecordingPeaks peaks;
  // The recording is read once: each block's stretch of it is measured while
  // the resampling brings it into the cache.
  std::size_t measured = 0;
  for (std::size_t start = 0; start < resampled.size(); start += kBlockSamples) {
    const std::size_t n = std::min(kBlockSamples, resampled.size() - start);
    resampled.fill(start, n, block);
    peaks.resampled = std::max(peaks.resampled, peak_of(std::span<const float>(block, n)));
    const std::size_t reached =
        start + n == resampled.size() ? samples.size() : std::min(samples.size(), resampled.first_read(start + n));
    if (reached > measured) {
      peaks.recording = std::max(peaks.recording, peak_of(samples.subspan(measured, reached - measured)));
      measured = reached;
    }
  }
  return peaks;
}

std::string encode_recording_base64_wav(std::span<const float> samples, std::uint32_t rate, float resampled_peak) {
  const Resampler resampled(samples, rate);
  float block[kBlockSamples];
  const float gain = normalizing_gain(resampled_peak);

  // The header's 44 bytes leave 2 over after its whole groups: they lead the
  // bytes of the first block, and so on, each block's last bytes carried on.
  const std::array<std::uint8_t, kWavHeaderBytes> file_header = wav_header(resampled.size());
  std::string text(base64_length(kWavHeaderBytes + 2 * resampled.size()), '\0');
  char* out = encode_base64_groups(file_header, text.data());

  std::uint8_t bytes[2 + 2 * kBlockSamples];
  std::size_t carried = kWavHeaderBytes % 3;
  std::memcpy(bytes, file_header.data() + kWavHeaderBytes - carried, carried);
  for (std::size_t start = 0; start < resampled.size(); start += kBlockSamples) {
    const std::size_t n = std::min(kBlockSamples, resampled.size() - start);
    resampled.fill(start, n, block);
    if (gain != 1.0f) {
      for (std::size_t i = 0; i < n; ++i) block[i] *= gain;
    }
    std::int16_t pcm[kBlockSamples];
    for (std::size_t i = 0; i < n; ++i) pcm[i] = to_pcm16(block[i]);
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(bytes + carried, pcm, 2 * n);
    } else {
      for (std::size_t i = 0; i < n; ++i) put_u16(bytes + carried + 2 * i, static_cast<std::uint16_t>(pcm[i]));
    }
    const std::size_t filled = carried + 2 * n;
    out = encode_base64_groups(std::span<const std::uint8_t>(bytes, filled), out);
    carried = filled % 3;
    std::memmove(bytes, bytes + filled - carried, carried);
  }
  encode_base64_tail(std::span<const std::uint8_t>(bytes, carried), out);
  return text;
}

}  // namespace sevanto::native_recorder
