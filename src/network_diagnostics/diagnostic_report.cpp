/*
 * Builds the connection check's items and turns them into the JSON answer. ok_item and failed_item
 * both go through coded_item, which fills the struct; report_json counts the failed items to
 * choose the summary and uses to_json for each entry. now_iso supplies the time text that the
 * caller passes to report_json.
 */
#include "network_diagnostics/diagnostic_report.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace sevanto::network_diagnostics {

DiagnosticItem ok_item(std::string id, std::string label, std::string message, std::string detail) {
  return coded_item(std::move(id), std::move(label), "ok", "", std::nullopt, std::move(message), std::move(detail));
}

DiagnosticItem failed_item(std::string id, std::string label, std::string message, std::string detail) {
  return coded_item(std::move(id), std::move(label), "failed", "", std::nullopt, std::move(message),
                    std::move(detail));
}

DiagnosticItem coded_item(std::string id, std::string label, std::string status, std::string code,
                          std::optional<std::uint16_t> status_code, std::string message, std::string detail) {
  // Filled by position in the order of the struct's fields, where code follows detail. Nearly all
  // are strings, so a swapped pair would still compile.
  return DiagnosticItem{std::move(id),     std::move(label),  std::move(status), std::move(message),
                        std::move(detail), std::move(code),   status_code};
}

nlohmann::ordered_json to_json(const DiagnosticItem& item) {
  nlohmann::ordered_json json{{"id", item.id},         {"label", item.label},   {"status", item.status},
                              {"message", item.message}, {"detail", item.detail}, {"code", item.code}};
  // Left out rather than written as null, so a reader has to test for the key.
  if (item.status_code) json["statusCode"] = *item.status_code;
  return json;
}

nlohmann::ordered_json report_json(const std::vector<DiagnosticItem>& items, std::string checked_at) {
  // Only the exact text "failed" counts; an item with any other status is taken as working.
  const auto failed = std::count_if(items.begin(), items.end(), [](const DiagnosticItem& item) {
    return item.status == "failed";
  });
  std::string summary = "partial";
  std::string message = "Some connections work, but one or more services are blocked on this network.";
  // Tested before the all-failed case, so an empty list gives "ok" although its 0 failures also
  // equal its size. With three items, 1 or 2 failures stay "partial" and 3 give "failed".
  if (failed == 0) {
    summary = "ok";
    message = "Sevanto can reach the services it needs.";
  } else if (static_cast<std::size_t>(failed) == items.size()) {
    summary = "failed";
    message = "Sevanto cannot reach its online services from this network.";
  }
  // Made an array explicitly, so that no items give [] and not null.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const DiagnosticItem& item : items) list.push_back(to_json(item));
  return {{"checkedAt", std::move(checked_at)}, {"summary", summary}, {"message", message}, {"items", list}};
}

std::string now_iso() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The remainder keeps the sign of the count, so a clock set before 1970 can give -250, which is
  // printed as 750 below.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  if (gmtime_r(&seconds, &utc) == nullptr) return {};
  char text[40];
  // tm_year counts from 1900 and tm_mon from 0, so 125 and 5 print as 2025-06.
  const int written = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                                    utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                                    static_cast<int>(millis < 0 ? millis + 1000 : millis));
  // snprintf returns the length the full text needs, so 40 or more means it was cut off. A
  // four-digit year takes 24 characters.
  if (written <= 0 || static_cast<std::size_t>(written) >= sizeof text) return {};
  return text;
}

}  // namespace sevanto::network_diagnostics
