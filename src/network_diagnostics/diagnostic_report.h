// The connection check's answer: one item per service and a summary, as the
// settings screen reads them. Pure; thread-safe.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sevanto::network_diagnostics {

struct DiagnosticItem {
  std::string id;      // "updates", "appService" or "nimbrel"
  std::string label;   // the service's name for the user
  std::string status;  // "ok" or "failed"
  std::string message;
  std::string detail;  // names the service's host
  std::string code;    // "appService" only: "ok", "refused", "timeout", "connect", "other"
  std::optional<std::uint16_t> status_code;  // "appService" refused only
};

// `status` "ok" (or "failed"), empty `code`, no status code.
DiagnosticItem ok_item(std::string id, std::string label, std::string message, std::string detail);
DiagnosticItem failed_item(std::string id, std::string label, std::string message, std::string detail);
DiagnosticItem coded_item(std::string id, std::string label, std::string status, std::string code,
                          std::optional<std::uint16_t> status_code, std::string message, std::string detail);

// id, label, status, message, detail, code and, only when set, statusCode.
nlohmann::ordered_json to_json(const DiagnosticItem& item);

// checkedAt, summary, message, items. The summary by the number of failed
// items: none "ok", all "failed", otherwise "partial", each with its sentence.
nlohmann::ordered_json report_json(const std::vector<DiagnosticItem>& items, std::string checked_at);

// The current UTC time as RFC 3339 text with milliseconds
// ("2025-06-01T12:00:00.000Z"); empty when it cannot be formatted.
std::string now_iso();

}  // namespace sevanto::network_diagnostics
