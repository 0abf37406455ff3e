// The model download commands: download_quorvel_model (asynchronous; answers
// the engine status once the model is downloaded, verified and selected, or
// the download was cancelled) and cancel_quorvel_download (asynchronous, so
// it answers at once whatever the command thread is doing; answers whether a
// download of that model was running and has been asked to stop).
// One download per model at a time; progress and outcome go to every window
// as "quorvel-download-progress", "-done", "-failed" and "-cancelled".
#pragma once

#include <functional>
#include <string>

#include "base/result.h"
#include "core/cancellation.h"
#include "model_download/download_ladder.h"
#include "model_download/download_settings.h"

namespace sevanto {
class CommandTable;
class EventSink;
}  // namespace sevanto
namespace sevanto::quorvel {
class ModelCatalogue;
struct QuorvelApp;
}  // namespace sevanto::quorvel

namespace sevanto::model_download {

// What a download acts on; everything must outlive the downloads.
struct DownloadContext {
  quorvel::QuorvelApp& quorvel;
  http::HttpClient& client;
  AsyncRuntime& runtime;
  EventSink* events = nullptr;  // none: progress advances but nothing is sent
  DownloadSettings settings;
};

// Passes when the models folder's volume has room for the whole model plus
// the safety margin. Fails with "Unsupported Quorvel model: {id}", "Unable to
// check free disk space for model download: {error}" or the space message
// with the action "download".
Result<void> preflight_model_download_space(const quorvel::ModelCatalogue& catalogue, std::string_view id,
                                            const std::filesystem::path& folder);

// Downloads model `id` into the first root's models folder: at once
// kCompleted when a valid file is there already (an invalid one is removed
// first), else the space check and the two sources in order. `done` gets the
// outcome or the failure text, once, from any thread.
void download_model(const DownloadContext& context, std::string id, CancelFlag flag, CancellationToken quit,
                    std::function<void(Result<DownloadOutcome>)> done);

// Adds both rows. The registry of running downloads lives with the rows.
void add_model_download_commands(CommandTable& table, DownloadContext context);

}  // namespace sevanto::model_download
