// The model commands that do not download: list, select, import and delete.
// Each reads the file system afresh. An import runs as engine work (it reads
// the whole file), the others on the command thread; the download task may
// touch the same folder meanwhile (an import
// and a download of one model exclude each other through
// DownloadsInProgress). Every failure is one English text.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "base/result.h"
#include "core/cancellation.h"

namespace sevanto::quorvel {

struct QuorvelApp;

// The catalogue in order, each {id, label, useCase, speed, quality,
// sizeLabel, notes, installed, selected, path, sizeBytes}: installed when a
// valid file exists in some root, path and sizeBytes of the first (else
// null), selected for the selection file's id, or without one the id of the
// file a request naming no model would use. Never fails.
nlohmann::ordered_json quorvel_models(QuorvelApp& app);

// Makes `model_id` the selection and answers the engine status. Fails with
// "Unsupported Quorvel model: {id}", "Model {id} is not installed yet." or
// the selection write's error.
Result<nlohmann::ordered_json> select_quorvel_model(QuorvelApp& app, std::string_view model_id);

// Copies a model file chosen by the user into the first root's models
// folder, selects it and answers the engine status. The source must be an
// existing regular ".bin" file that passes validation, has the catalogue's
// exact size (checked before anything is read, so a huge file is refused at
// once) and carries the catalogue's digest. The copy goes to "ggml-<id>.bin.partial", is flushed to
// disk and validated, then renamed over any installed file (which stays in
// place if anything fails before). Refused with "{id} is already
// downloading." while a download of the model uses the partial file; while
// it copies, the import holds the model in `app.downloads` itself. Stops
// with kCancelled when `cancellation` is cancelled. Leaves no partial file
// once it has started copying.
Result<nlohmann::ordered_json> import_quorvel_model(QuorvelApp& app, std::string_view model_id,
                                                    std::string_view source_path,
                                                    const CancellationToken& cancellation = {});

// Removes every "ggml-<id>.bin" in every root (valid or not, partial files
// untouched) and, when it was selected, the first root's selection file;
// answers the engine status. Fails with "Unsupported Quorvel model: {id}",
// "Model {id} is not installed." or the first failed removal's error (files
// removed before it stay removed).
Result<nlohmann::ordered_json> delete_quorvel_model(QuorvelApp& app, std::string_view model_id);

}  // namespace sevanto::quorvel
