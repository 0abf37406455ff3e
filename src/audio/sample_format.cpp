#include "audio/sample_format.h"

namespace sevanto::audio {

std::string_view sample_format_name(SampleFormat format) {
  switch (format) {
    case SampleFormat::kI8: return "I8";
    case SampleFormat::kI16: return "I16";
    case SampleFormat::kI24: return "I24";
    case SampleFormat::kI32: return "I32";
    case SampleFormat::kI64: return "I64";
    case SampleFormat::kU8: return "U8";
    case SampleFormat::kU16: return "U16";
    case SampleFormat::kU24: return "U24";
    case SampleFormat::kU32: return "U32";
    case SampleFormat::kU64: return "U64";
    case SampleFormat::kF32: return "F32";
    case SampleFormat::kF64: return "F64";
  }
  return "?";
}

}  // namespace sevanto::audio
