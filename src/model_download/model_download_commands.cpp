/*
 * Downloads a model on request and reports how it goes. The download command claims the model id
 * in a registry shared by both handlers, then download_model settles what it can locally (a valid
 * file already present, disk space) before handing a two-source plan to the ladder. While bytes
 * arrive, one throttle thins the progress events. The result then hops to the blocking pool, where
 * finish_download selects a completed model, sends the outcome event, releases the claim and only
 * then answers. Cancelling goes through the registry alone; the download's own handler still
 * delivers the outcome.
 */
#include "model_download/model_download_commands.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

#include "core/app_services.h"
#include "core/async_runtime.h"
#include "core/command_table.h"
#include "model_download/download_registry.h"
#include "quorvel/engine_roots.h"
#include "quorvel/model_catalogue.h"
#include "quorvel/model_files.h"
#include "quorvel/model_selection.h"
#include "quorvel/model_space.h"
#include "quorvel/quorvel_app.h"
#include "quorvel/quorvel_status.h"

namespace sevanto::model_download {
namespace {

using json = nlohmann::ordered_json;

// Strips every trailing slash, so a base ending in "//" still joins to "/models/" with a single
// one; an empty string stays empty.
std::string without_trailing_slash(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  return url;
}

// Lets through about four progress events a second, or one per MiB when the
// data comes faster.
class ProgressThrottle {
 public:
  ProgressThrottle(EventSink* events, std::string id)
      : events_(events), id_(std::move(id)), last_time_(std::chrono::steady_clock::now()) {}

  void report(std::uint64_t received, std::uint64_t total, SourceKind kind) {
    std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    const bool time_passed = now - last_time_ >= std::chrono::milliseconds(250);
    // The first test keeps the unsigned subtraction from wrapping when the count drops, as when a
    // transfer starts over; the next event then waits for the 250 ms.
    const bool bytes_passed = received > last_count_ && received - last_count_ >= (std::uint64_t{1} << 20);
    if (!time_passed && !bytes_passed) return;
    last_time_ = now;
    last_count_ = received;
    // Checked after the bookkeeping, so the throttle advances the same way without a sink.
    if (events_ == nullptr) return;
    json payload;
    payload["modelId"] = id_;
    payload["receivedBytes"] = received;
    payload["source"] = source_kind_text(kind);
    payload["totalBytes"] = total;
    events_->emit_all("quorvel-download-progress", payload);
  }

 private:
  EventSink* events_;
  std::string id_;
  std::mutex mutex_;
  std::chrono::steady_clock::time_point last_time_;
  std::uint64_t last_count_ = 0;
};

// Ends one download on the blocking pool (the status may probe the
// graphics adapters): selection, outcome event, status, then the answer.
void finish_download(const DownloadContext& context, DownloadRegistry& registry, const std::string& id,
                     const CancelFlag& flag, Result<DownloadOutcome> result, CommandReply& reply) {
  const auto failed = [&](const std::string& message) {
    json payload;
    payload["message"] = message;
    payload["modelId"] = id;
    if (context.events) context.events->emit_all("quorvel-download-failed", payload);
    registry.end_download(id, flag);
    // `result` still holds a value when the download worked but selecting the model failed; there
    // is no download failure kind to pass on then, so kOther is used.
    reply.answer(fail(result ? ErrorKind::kOther : result.failure().kind, message));
  };
  if (!result) return failed(result.error());
  const json just_id = {{"modelId", id}};
  if (*result == DownloadOutcome::kCompleted) {
    // Selection comes before the done event, so listeners that hear of the download find the model
    // already selected.
    if (auto selected = quorvel::write_selected_model(context.quorvel.catalogue, id); !selected) {
      return failed(selected.error());
    }
    if (context.events) context.events->emit_all("quorvel-download-done", just_id);
  } else if (context.events) {
    context.events->emit_all("quorvel-download-cancelled", just_id);
  }
  json status = quorvel::to_json(quorvel::build_quorvel_status(context.quorvel));
  // The claim is released before the answer, so a caller that retries as soon as it hears back is
  // not refused as already downloading.
  registry.end_download(id, flag);
  reply.answer(std::move(status));
}

}  // namespace

Result<void> preflight_model_download_space(const quorvel::ModelCatalogue& catalogue, std::string_view id,
                                            const std::filesystem::path& folder) {
  const quorvel::ModelSpec* spec = catalogue.model_spec(id);
  if (spec == nullptr) return quorvel::unsupported_model(id);
  struct statvfs volume {};
  // The folder must exist, or statvfs fails; download_model creates it before calling here.
  if (::statvfs(folder.c_str(), &volume) != 0) {
    return fail(ErrorKind::kDisk,
                std::string("Unable to check free disk space for model download: ") + std::strerror(errno));
  }
  // Blocks open to unprivileged users times the fragment size: 1,000,000 blocks of 4096 bytes give
  // 4,096,000,000. Widening both factors first keeps the product in 64 bits.
  const std::uint64_t available = std::uint64_t{volume.f_bavail} * std::uint64_t{volume.f_frsize};
  // Asks for the model's full size, with no deduction for a partial file already on the disk.
  return quorvel::validate_model_transfer_space("download", *spec, spec->size_bytes, spec->size_label + " model",
                                                available, folder);
}

void download_model(const DownloadContext& context, std::string id, CancelFlag flag, CancellationToken quit,
                    std::function<void(Result<DownloadOutcome>)> done) {
  auto folder = quorvel::quorvel_models_dir();
  if (!folder) return done(folder.failure());
  std::error_code error;
  std::filesystem::create_directories(*folder, error);
  if (error) return done(fail(ErrorKind::kDisk, error.message()));
  const std::string file_name = quorvel::model_file_name(id);
  const std::filesystem::path destination = *folder / file_name;
  const auto& catalogue = context.quorvel.catalogue;
  // A failed existence check counts as absent, and the download goes ahead.
  if (std::filesystem::exists(destination, error)) {
    if (quorvel::validate_model_file(catalogue, id, destination)) return done(DownloadOutcome::kCompleted);
    std::filesystem::remove(destination, error);
  }
  if (auto space = preflight_model_download_space(catalogue, id, *folder); !space) return done(space.failure());
  const quorvel::ModelSpec* spec = catalogue.model_spec(id);
  // The space check has already turned away unknown ids; this guards the dereferences below.
  if (spec == nullptr) return done(quorvel::unsupported_model(id));

  // Shared because the progress callback outlives this function; both sources report through the
  // same throttle, so a change of source does not reset its pace.
  auto throttle = std::make_shared<ProgressThrottle>(context.events, id);
  LadderPlan plan;
  plan.sources = {
      {without_trailing_slash(context.settings.mirror_base_url) + "/models/" + file_name, SourceKind::kMirror},
      {without_trailing_slash(context.settings.upstream_base_url) + "/resolve/main/" + file_name,
       SourceKind::kUpstream},
  };
  plan.attempt.expected_sha256 = spec->sha256;
  plan.attempt.expected_size = spec->exact_size_bytes;
  plan.attempt.destination = destination;
  plan.attempt.partial = destination;
  // += appends to the file name without adding a separator, so "m.bin" becomes "m.bin.partial"
  // beside the destination, on the same filesystem.
  plan.attempt.partial += ".partial";
  plan.attempt.cancel_flag = std::move(flag);
  plan.attempt.progress = [throttle](std::uint64_t received, std::uint64_t total, SourceKind kind) {
    throttle->report(received, total, kind);
  };
  plan.attempt.timing = context.settings.timing;
  plan.attempt.writing = context.settings.writing;
  plan.retry_delay = context.settings.retry_delay;
  download_with_ladder(context.client, context.runtime, std::move(plan), std::move(quit), std::move(done));
}

void add_model_download_commands(CommandTable& table, DownloadContext context) {
  // Both handlers hold this pointer, which is how a cancel request reaches a download started by
  // the other command.
  auto registry = std::make_shared<DownloadRegistry>(context.quorvel.downloads);
  table.add_async("download_quorvel_model", [context, registry](CommandCall& call, CommandReply reply) {
    std::string id = call.args.text("modelId");
    if (call.args.failed()) {
      reply.answer(call.args.failure());
      return;
    }
    if (context.quorvel.catalogue.model_spec(id) == nullptr) {
      reply.answer(quorvel::unsupported_model(id));
      return;
    }
    // Claimed only after the argument checks, so the refusals above have nothing to release. From
    // here on the claim is held until finish_download ends it.
    if (!registry->try_begin_download(id)) {
      reply.answer(fail(ErrorKind::kInvalidArgument, id + " is already downloading."));
      return;
    }
    CancelFlag flag = registry->cancel_flag_for(id);
    CancellationToken quit = reply.cancellation();
    download_model(context, id, flag, std::move(quit),
                   [context, registry, id, flag, reply](Result<DownloadOutcome> result) mutable {
                     // `done` may run on any thread, even inside download_model itself for an
                     // early result, so the finishing work is always posted. The job carries its
                     // own copies because the handler may have returned by then.
                     context.runtime.post_blocking([context, registry, id, flag, reply, result]() mutable {
                       finish_download(context, *registry, id, flag, std::move(result), reply);
                     });
                   });
  });
  table.add_async("cancel_quorvel_download", [registry](CommandCall& call, CommandReply reply) {
    std::string id = call.args.text("modelId");
    if (call.args.failed()) {
      reply.answer(call.args.failure());
      return;
    }
    // Answers whether the request was taken, without waiting for the download to stop.
    reply.answer(json(registry->request_cancel(id)));
  });
}

}  // namespace sevanto::model_download
