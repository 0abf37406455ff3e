/*
 * Holds the fixed table of models and the small rules around it: lookup by id, the smallest
 * acceptable file size and the error for an unknown id. Callers look a model up first and answer a
 * null result with unsupported_model.
 */
#include "quorvel/model_catalogue.h"

namespace sevanto::quorvel {
namespace {

// The 64-bit type matters: 3100 * kMiB is 3,250,585,600, more than a 32-bit signed integer holds.
constexpr std::uint64_t kMiB = 1024 * 1024;

}  // namespace

const ModelCatalogue& ModelCatalogue::standard() {
  // Built on the first call, which the language makes safe between threads. The values are
  // positional and follow the field order of ModelSpec; most are strings, so two swapped ones
  // would still compile. The nominal size and the exact size differ: "tiny" has 78,643,200 and
  // 77,691,713 bytes.
  static const ModelCatalogue catalogue({
      {"tiny", "Tiny", "Smoke test / very old machines", "Fastest", "Low", "~75 MB", 75 * kMiB,
       "Use only to test permissions and end-to-end flow.",
       "be07e048e1e599ad46341c8d2a135645097a538221678b7acdd1b1919c6e1b21", 77'691'713},
      {"base", "Base", "Ultra-fast short dictation", "Very fast", "Basic", "~142 MB", 142 * kMiB,
       "Good for quick feasibility checks; weaker on names and mixed language.",
       "60ed5bc3dd14eea856493d334349b405782ddcaf0028d4b5df4088345fba2efe", 147'951'465},
      {"small", "Small", "Quorvel default dictation", "Fast", "Good", "~469 MB", 469 * kMiB,
       "Best first local model for resource-aware dictation testing.",
       "1be3a9b2063867b937e64e2ec7483364a79917e157fa98c5d94b5c1fffea987b", 487'601'967},
      {"medium-q5_0", "Medium Q5", "Longer dictation and CPU-friendly higher accuracy", "Moderate", "Better", "~540 MB",
       540 * kMiB, "Quantized model for users who want better local dictation without a large memory footprint.",
       "19fea4b380c3a618ec4723c3eef2eb785ffba0d0538cf43f8f235e7b3b34220f", 539'212'467},
      {"large-v3-turbo-q5_0", "Large v3 Turbo Q5", "Recommended high-end local dictation", "Moderate", "High",
       "~600 MB", 600 * kMiB, "Best balance for strong local dictation on Apple Silicon and capable Windows machines.",
       "394221709cd5ad1f40c46e6031ca61bce88931e6e088c188294c6d5a55ffa7e2", 574'041'195},
      {"large-v3-turbo", "Large v3 Turbo", "Fast high-quality transcription", "Slower", "High", "~1.6 GB", 1600 * kMiB,
       "Fast and strong, but pruned for speed; not the highest-accuracy Whisper option.",
       "1fc70f774d38eb169993ac391eea357ef47c88757ef72ee5943879b7e8e2bc69", 1'624'555'275},
      {"large-v3", "Large v3", "Highest accuracy local transcription", "Slowest", "Highest", "~3.1 GB", 3100 * kMiB,
       "Use when quality matters more than disk, memory, and latency.",
       "64d182b440b98d5203c4f9bd541544d84c605196c4f7b845dfa11fb23594d1e2", 3'095'033'483},
  });
  return catalogue;
}

const ModelSpec* ModelCatalogue::model_spec(std::string_view id) const {
  for (const ModelSpec& spec : models_) {
    // The pointer leads into `models_`, so nothing is copied.
    if (spec.id == id) return &spec;
  }
  return nullptr;
}

std::uint64_t minimum_model_size(const ModelSpec& spec) {
  // Dividing first avoids the overflow that multiplying by 3 could cause, and the second term
  // restores what the division dropped. For 12 bytes this is 2 * 3 + 2 * 3 / 5 = 7, the same as 36
  // / 5 rounded down. For "tiny" it is 47,185,920.
  return spec.size_bytes / 5 * 3 + spec.size_bytes % 5 * 3 / 5;
}

Error unsupported_model(std::string_view id) {
  return fail(ErrorKind::kInvalidArgument, "Unsupported Quorvel model: " + std::string(id));
}

}  // namespace sevanto::quorvel
