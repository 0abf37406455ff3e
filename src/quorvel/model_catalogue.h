// The speech models the on-device engine knows: a fixed list of whisper.cpp
// ggml models, in the order every model list and search uses. A catalogue is
// immutable once built, so it is safe to read from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace sevanto::quorvel {

struct ModelSpec {
  std::string id;  // also the middle of the file name "ggml-<id>.bin"
  std::string label;
  std::string use_case;
  std::string speed;
  std::string quality;
  std::string size_label;
  // Nominal size, a whole number of MiB. A file counts as a model only from
  // three fifths of it on, so a half-downloaded file is never used.
  std::uint64_t size_bytes = 0;
  std::string notes;
  // SHA-256 of the published file, 64 lower-case hexadecimal digits. An
  // import or a download is accepted only with this digest.
  std::string sha256;
  // The published file's real size in bytes (not the nominal one above).
  std::uint64_t exact_size_bytes = 0;
};

class ModelCatalogue {
 public:
  explicit ModelCatalogue(std::vector<ModelSpec> models) : models_(std::move(models)) {}

  // The seven published models, "tiny" to "large-v3". Lives for the whole
  // program.
  static const ModelCatalogue& standard();

  // The record whose id equals `id` byte for byte, or nullptr. The pointer
  // lives as long as the catalogue.
  const ModelSpec* model_spec(std::string_view id) const;

  const std::vector<ModelSpec>& models() const { return models_; }

 private:
  std::vector<ModelSpec> models_;
};

// Three fifths of the nominal size, rounded down: the least a valid file
// holds.
std::uint64_t minimum_model_size(const ModelSpec& spec);

// "Unsupported Quorvel model: {id}" (kInvalidArgument): the answer to a
// model id the catalogue does not hold.
Error unsupported_model(std::string_view id);

}  // namespace sevanto::quorvel
