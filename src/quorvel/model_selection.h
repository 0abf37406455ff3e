// The user's model choice: the selection file "selected-model.txt" (the bare
// id, no line break), written in the first engine data root and read from
// every root in order, and the model a request that names none will use.
// Nothing is cached. Thread-safe as long as nothing changes the environment
// meanwhile; concurrent writers of the selection are last-writer-wins.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "quorvel/model_catalogue.h"

namespace sevanto::quorvel {

inline constexpr std::string_view kSelectionFileName = "selected-model.txt";

// The first root's selection file, or "Unable to resolve Quorvel data
// directory." without roots.
Result<std::filesystem::path> selection_path();

// The first root whose selection file holds a catalogue id (surrounding
// white space removed) gives the selection; the model need not be installed.
// A missing, unreadable or non-UTF-8 file, or one naming something else,
// passes to the next root. None when no root has one.
std::optional<std::string> selected_model_id(const ModelCatalogue& catalogue);

// Writes `id` as the whole first-root selection file (in place, creating the
// folders). Fails with "Unsupported Quorvel model: {id}", the roots' error,
// or the folder's or file's error text.
Result<void> write_selected_model(const ModelCatalogue& catalogue, std::string_view id);

// The model file to use when a request names none, first match wins:
// $SEVANTO_WHISPER_MODEL when something exists there (not validated,
// whatever its name); the selection's first valid file; the first valid
// file of the catalogue in order. None without any.
std::optional<std::filesystem::path> resolve_model_path(const ModelCatalogue& catalogue);

}  // namespace sevanto::quorvel
