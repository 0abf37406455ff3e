// The disk-space check before a model file is copied or downloaded into the
// models folder: the file plus a 256 MiB safety margin must fit. Thread-safe.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "base/result.h"
#include "quorvel/model_catalogue.h"

namespace sevanto::quorvel {

inline constexpr std::uint64_t kModelSpaceMargin = std::uint64_t{256} << 20;

// Passes when `available` >= `needed` + the margin (the sum stops at the
// largest 64-bit value). Otherwise fails (kDisk) with "Not enough disk space
// to {action} {label}. Need at least {required} free ({detail} plus safety
// margin), but only {available} is available in {folder}.", sizes in
// size_text.
Result<void> validate_model_transfer_space(std::string_view action, const ModelSpec& spec, std::uint64_t needed,
                                           std::string_view detail, std::uint64_t available,
                                           const std::filesystem::path& folder);

// The check of an import of a `source_size`-byte file of model `id` into
// `folder`, against the space an unprivileged process may still write on its
// volume (available blocks x fragment size): "Unsupported Quorvel model: {id}", "Unable to check free disk
// space for model import: {system's text}." or the message above with the
// detail "{size} model file".
Result<void> preflight_model_import_space(const ModelCatalogue& catalogue, std::string_view id,
                                          std::uint64_t source_size, const std::filesystem::path& folder);

}  // namespace sevanto::quorvel
