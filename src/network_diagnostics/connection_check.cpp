/*
 * Sends the requests listed in kProbes one after another and hands the callback either a report or
 * a start failure. run() sends the request for one index; record() turns its response into an item
 * and calls run() with the next index, so items_ fills in table order. The index just past the
 * table ends the chain and builds the report.
 */
#include "network_diagnostics/connection_check.h"

#include <array>
#include <memory>
#include <vector>

#include "http/request_checks.h"
#include "http/whole_response.h"
#include "network_diagnostics/service_items.h"

namespace sevanto::network_diagnostics {
namespace {

struct Probe {
  // A pointer to member lets the constant table name a setting whose value is known only when a
  // check runs.
  std::string CheckSettings::*url;
  bool read_body;  // only the manifest's body matters; the others stop at the head
  DiagnosticItem (*item)(const http::WholeResponse&, std::string_view host);
};

constexpr std::array<Probe, 3> kProbes{{
    {&CheckSettings::update_manifest_url, true, &updates_item},
    {&CheckSettings::app_service_health_url, false, &app_service_item},
    {&CheckSettings::nimbrel_health_url, false, &nimbrel_item},
}};

// Falls back to the whole URL when no host can be taken from it, so the user's text still shows
// what was configured.
std::string host_of(const std::string& url) {
  std::string host = http::url_host(url);
  return host.empty() ? url : host;
}

class Check : public std::enable_shared_from_this<Check> {
 public:
  Check(http::HttpClient& client, CheckSettings settings, CancellationToken cancellation,
        std::function<void(Result<nlohmann::ordered_json>)> done)
      : client_(client), settings_(std::move(settings)), cancellation_(std::move(cancellation)), done_(std::move(done)) {}

  void run(std::size_t index) {
    if (index == kProbes.size()) {
      // The time is taken here, so checkedAt tells when the last request ended, not when the check
      // began.
      done_(report_json(items_, now_iso()));
      return;
    }
    const Probe& probe = kProbes[index];
    http::HttpRequest request;
    request.url = settings_.*probe.url;
    request.user_agent = std::string(kUserAgent);
    request.limits.total = settings_.time_limit;
    request.allow_loopback_http = settings_.allow_loopback_http;
    http::fetch_whole(client_, std::move(request), probe.read_body ? kMaxManifestBytes : 0, cancellation_,
                      [self = shared_from_this(), index](http::WholeResponse response) {
                        self->record(index, response);
                      });
  }

 private:
  void record(std::size_t index, const http::WholeResponse& response) {
    // Ends the whole check and drops the items gathered so far. Any other failure becomes an item,
    // and the next request still runs.
    if (!response.head && response.error && response.error->failure == http::TransferFailure::kUnavailable) {
      done_(fail(ErrorKind::kOther, std::string(kStartFailedText)));
      return;
    }
    const Probe& probe = kProbes[index];
    items_.push_back(probe.item(response, host_of(settings_.*probe.url)));
    run(index + 1);
  }

  http::HttpClient& client_;
  const CheckSettings settings_;
  const CancellationToken cancellation_;
  std::function<void(Result<nlohmann::ordered_json>)> done_;
  std::vector<DiagnosticItem> items_;
};

}  // namespace

void run_connection_check(http::HttpClient& client, const CheckSettings& settings, CancellationToken cancellation,
                          std::function<void(Result<nlohmann::ordered_json>)> done) {
  std::make_shared<Check>(client, settings, std::move(cancellation), std::move(done))->run(0);
}

}  // namespace sevanto::network_diagnostics
