// Model files on disk: where "ggml-<id>.bin" is looked for in the engine data
// roots, and when a file there counts as a usable model. Nothing is cached:
// every call reads the file system afresh. Thread-safe as long as nothing
// changes the environment meanwhile.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "quorvel/model_catalogue.h"

namespace sevanto::quorvel {

// "ggml-<id>.bin".
std::string model_file_name(std::string_view id);

// Every existing "ggml-<id>.bin", valid or not, whatever its type: for each
// engine data root in order, root/models/ then root/whisper.cpp/models/.
std::vector<std::filesystem::path> raw_model_paths_for_id(std::string_view id);

// The entries of raw_model_paths_for_id that validate_model_file accepts, in
// the same order; empty for an id outside the catalogue.
std::vector<std::filesystem::path> model_paths_for_id(const ModelCatalogue& catalogue, std::string_view id);

// Whether `path` is a usable model file for `id`: the id is in the
// catalogue, the path names a regular file (links followed) of at least
// three fifths of the nominal size, and it begins with the ggml magic "lmgg".
// The digest is not checked. Fails with the first unmet rule:
// "Unsupported Quorvel model: {id}", "Unable to inspect downloaded model:
// {system's text}.", "Quorvel model path must point to a .bin file.",
// "{label} model file looks incomplete. Expected at least {minimum}, got
// {actual}.", "Unable to read model header: {why}.", "{path} is not a
// recognized Sevanto local model file.". Reads only metadata and four bytes.
Result<void> validate_model_file(const ModelCatalogue& catalogue, std::string_view id,
                                 const std::filesystem::path& path);

// A file's name without trailing separators; none for a path without one
// ("/", "..", "").
std::optional<std::string> file_name_of(const std::filesystem::path& path);

// The file name less its last extension (a leading dot does not start one:
// ".bin" has the stem ".bin"); none without a file name.
std::optional<std::string> file_stem_of(const std::filesystem::path& path);

// The text after the last dot of the file name, none when there is no such
// dot or it leads the name ("a.bin" -> "bin", "a." -> "", ".bin" -> none).
std::optional<std::string> file_extension_of(const std::filesystem::path& path);

// The model id a file stem names: the stem as text (invalid UTF-8 replaced)
// less a leading "ggml-" when the stem is longer than four bytes ("ggml-small"
// -> "small", "ggml-" -> "", "my-model" stays). Not looked up in the
// catalogue.
std::string model_id_from_file_stem(std::string_view stem);

}  // namespace sevanto::quorvel
