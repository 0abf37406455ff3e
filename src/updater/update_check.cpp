/*
 * Fetches the release manifest over HTTP, decides whether it offers something newer than the
 * running version, and shapes the answer as JSON for the windows. check_for_update sends the
 * request and passes the response to judge(), which yields a release, nothing, or a failure.
 * check_and_notify builds on it: it turns those three outcomes into the kinds "available",
 * "upToDate" and "failed", and emits the event for the first of them.
 */
#include "updater/update_check.h"

#include "core/app_services.h"
#include "http/whole_response.h"
#include "updater/semantic_version.h"

namespace sevanto::updater {
namespace {

nlohmann::ordered_json text_or_null(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

// Writes all four keys whatever the kind, with null for what does not apply, so a reader need not
// test for missing keys.
nlohmann::ordered_json check_result(std::string_view kind, nlohmann::ordered_json info,
                                    std::optional<std::string> error,
                                    std::optional<std::string> cannot_install = std::nullopt) {
  nlohmann::ordered_json result;
  result["kind"] = kind;
  result["info"] = std::move(info);
  result["error"] = text_or_null(error);
  result["cannotInstall"] = text_or_null(cannot_install);
  return result;
}

Result<std::optional<ReleaseManifest>> judge(const http::WholeResponse& response, const std::string& url,
                                             std::string_view current_version) {
  // Has to come before the head is read: the next line dereferences it, which relies on a transfer
  // without an error having one.
  if (response.error) return fail(ErrorKind::kNetwork, response.error->message);
  const std::uint16_t status = response.head->status;
  // A 204 carries no body. Without this line it would pass the 2xx test below and fail as a
  // manifest that is not JSON.
  if (status == 204) return std::optional<ReleaseManifest>();
  if (status < 200 || status > 299) {
    return fail(ErrorKind::kNetwork, "GET " + url + ": the server answered with status " + std::to_string(status) + ".");
  }
  Result<ReleaseManifest> manifest = parse_release_manifest(response.body);
  if (!manifest) return fail(manifest.error_kind(), "GET " + url + ": " + manifest.error());
  Result<SemanticVersion> offered = parse_semantic_version(manifest.value().version);
  // The parser's text starts with the version itself, so this reads "...: the manifest's version
  // 1.x is not a semantic version.".
  if (!offered) return fail(offered.error_kind(), "GET " + url + ": the manifest's version " + offered.error());
  Result<SemanticVersion> running = parse_semantic_version(current_version);
  // Passed on without the address, since the fault lies in the running version and not in what the
  // server sent.
  if (!running) return running.failure();
  // Equal and older releases both count as no update: with 1.4.2 running, neither 1.4.2 nor
  // 1.4.2-beta.1 is offered.
  if (compare_versions(offered.value(), running.value()) <= 0) return std::optional<ReleaseManifest>();
  return std::optional<ReleaseManifest>(std::move(manifest.value()));
}

}  // namespace

void check_for_update(http::HttpClient& client, const UpdaterSettings& settings, CancellationToken cancellation,
                      std::function<void(Result<std::optional<ReleaseManifest>>)> done) {
  if (settings.manifest_url.empty()) {
    // Here the callback runs on the caller's own thread, before this function returns.
    done(fail(ErrorKind::kNotFound, "no update address is configured."));
    return;
  }
  http::HttpRequest request;
  request.url = settings.manifest_url;
  request.headers.push_back({"Accept", "application/json"});
  request.user_agent = "Sevanto-Updater/" + settings.current_version;
  request.limits.connect = settings.check_time_limit;
  request.limits.total = settings.check_time_limit;
  request.allow_loopback_http = settings.allow_loopback_http;
  // The address and version are copied into the callback, so it does not need `settings`, a mere
  // reference, to outlive the request.
  http::fetch_whole(client, std::move(request), settings.max_manifest_bytes, std::move(cancellation),
                    [url = settings.manifest_url, current = settings.current_version,
                     done = std::move(done)](http::WholeResponse response) { done(judge(response, url, current)); });
}

nlohmann::ordered_json update_info_json(const ReleaseManifest& release, std::string_view current_version) {
  nlohmann::ordered_json info;
  info["version"] = release.version;
  info["currentVersion"] = current_version;
  info["pubDate"] = release.pub_date;
  info["notes"] = release.notes;
  return info;
}

void check_and_notify(http::HttpClient& client, const UpdaterSettings& settings, EventSink& events,
                      std::function<Result<InstallLayout>()> find_installation, CancellationToken cancellation,
                      std::function<void(nlohmann::ordered_json)> done) {
  // `events` is captured by reference and must outlive the check; the other captures are owned by
  // the callback.
  check_for_update(client, settings, std::move(cancellation),
                   [&events, current = settings.current_version, find_installation = std::move(find_installation),
                    done = std::move(done)](Result<std::optional<ReleaseManifest>> checked) {
                     if (!checked) {
                       done(check_result("failed", nullptr, "Update check failed: " + checked.error()));
                       return;
                     }
                     if (!checked.value()) {
                       done(check_result("upToDate", nullptr, std::nullopt));
                       return;
                     }
                     nlohmann::ordered_json info = update_info_json(*checked.value(), current);
                     // Asked only once an update exists. A failure here does not fail the check:
                     // its text becomes the reason in `cannotInstall`.
                     Result<InstallLayout> installation = find_installation();
                     std::optional<std::string> cannot_install;
                     if (!installation) cannot_install = installation.error();
                     // The event takes a copy because it carries the reason inside the info,
                     // whereas the answer keeps its info plain and holds the reason beside it.
                     nlohmann::ordered_json announcement = info;
                     if (cannot_install) announcement["cannotInstall"] = *cannot_install;
                     events.emit_all(kUpdateAvailableEvent, announcement);
                     done(check_result("available", std::move(info), std::nullopt, cannot_install));
                   });
}

}  // namespace sevanto::updater
