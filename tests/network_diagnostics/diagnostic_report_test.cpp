/*
 * Checks the report's wording and JSON layout on hand-made items, without a network. The count of
 * failed items selects the summary and message, while exact text comparisons fix which keys appear
 * and in what order.
 */
#include "network_diagnostics/diagnostic_report.h"

#include <gtest/gtest.h>

#include <regex>

namespace sevanto::network_diagnostics {
namespace {

// Starts from three passing items and marks the first `failed` of them. The count must lie between
// 0 and 3, as it is used to index the vector.
std::vector<DiagnosticItem> items_with(int failed) {
  std::vector<DiagnosticItem> items{ok_item("updates", "App updates", "m", "d"),
                                    coded_item("appService", "Sevanto app service", "ok", "ok", std::nullopt, "m", "d"),
                                    ok_item("nimbrel", "Nimbrel", "m", "d")};
  for (int i = 0; i < failed; ++i) items[static_cast<std::size_t>(i)].status = "failed";
  return items;
}

TEST(DiagnosticReportTest, TheSummaryCountsTheFailedItems) {
  // The index is the number of failed items. One and two failures share the same text, since
  // something still works in both.
  const std::pair<const char*, const char*> expected[] = {
      {"ok", "Sevanto can reach the services it needs."},
      {"partial", "Some connections work, but one or more services are blocked on this network."},
      {"partial", "Some connections work, but one or more services are blocked on this network."},
      {"failed", "Sevanto cannot reach its online services from this network."},
  };
  for (int failed = 0; failed <= 3; ++failed) {
    const nlohmann::ordered_json report = report_json(items_with(failed), "2025-06-01T12:00:00.000Z");
    EXPECT_EQ(report["summary"], expected[failed].first) << failed;
    EXPECT_EQ(report["message"], expected[failed].second) << failed;
  }
}

TEST(DiagnosticReportTest, KeysInOrderAndTheStatusCodeOnlyWhenSet) {
  DiagnosticItem refused =
      coded_item("appService", "Sevanto app service", "failed", "refused", 403, "Refused.", "Ask IT.");
  EXPECT_EQ(to_json(refused).dump(),
            R"({"id":"appService","label":"Sevanto app service","status":"failed","message":"Refused.",)"
            R"("detail":"Ask IT.","code":"refused","statusCode":403})");
  // An item without a code still writes the key with an empty value, while statusCode disappears
  // when it has no value.
  EXPECT_EQ(to_json(failed_item("nimbrel", "Nimbrel", "No.", "Ask.")).dump(),
            R"({"id":"nimbrel","label":"Nimbrel","status":"failed","message":"No.","detail":"Ask.","code":""})");
  const nlohmann::ordered_json report = report_json({refused}, "t");
  std::vector<std::string> keys;
  for (const auto& [key, value] : report.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"checkedAt", "summary", "message", "items"}));
}

TEST(DiagnosticReportTest, NowIsRfc3339InUtc) {
  // regex_match has to cover the whole string, so nothing may precede or follow. The three
  // millisecond digits and the final Z give a fixed width, so the times sort as text.
  EXPECT_TRUE(std::regex_match(now_iso(), std::regex(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)"))) << now_iso();
}

}  // namespace
}  // namespace sevanto::network_diagnostics
