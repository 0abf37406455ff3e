/*
 * Checks the tray's status command at three levels: the text clean-up, the function that applies a
 * line and a tooltip, and the registered table row that checks arguments. The middle tests replace
 * the desktop with lambdas that record what they are given. The last one goes through the command
 * table and the harness, so it covers argument names and types as a caller would meet them.
 */
#include "tray/tray_commands.h"

#include <gtest/gtest.h>

#include "core/command_table.h"
#include "support/app_fakes.h"
#include "support/command_harness.h"
#include "tray/tray.h"

namespace sevanto::tray {
namespace {

using json = nlohmann::ordered_json;

TEST(TrayTextTest, TrimsWhiteSpaceAndFallsBackToTheName) {
  const struct {
    std::string_view in;
    std::string_view out;
  } cases[] = {
      {"Recording", "Recording"},
      {"  Recording  ", "Recording"},
      {"\t\n Ready to dictate \r\n", "Ready to dictate"},
      {"", "Sevanto"},
      {" \t\n\v\f\r", "Sevanto"},
      // Unicode white space: no-break, ideographic and em spaces.
      {"\u00a0\u3000Aufnahme l\u00e4uft\u2003", "Aufnahme l\u00e4uft"},
      {"\u3000", "Sevanto"},
      // Inner white space and non-space neighbours of spaces stay.
      {"  a  b  ", "a  b"},
      {"\u00e9 ", "\u00e9"},
      // A malformed byte is text, not space.
      {" \xff ", "\xff"},
  };
  // The input is printed as JSON on failure so that invisible spaces show up as escapes or quoted
  // text.
  for (const auto& c : cases) EXPECT_EQ(tray_text_or_default(c.in), c.out) << json(std::string(c.in)).dump();
}

TEST(TraySetStatusTest, SetsLineThenTooltipWithTheirDefaults) {
  TrayStatus status;
  std::vector<std::string> calls;
  status.set_status_line = [&](const std::string& line) { calls.push_back("line " + line); };
  // It shares one list with the line setter, so the comparison below also fixes the order of the
  // two calls.
  auto set_tooltip = [&](std::string tip) { calls.push_back("tooltip " + tip); };

  Result<json> answer = tray_set_status(status, set_tooltip, "  Transcribing  ", "");
  ASSERT_TRUE(answer.ok());
  EXPECT_EQ(answer.value(), json(nullptr));
  EXPECT_EQ(calls, (std::vector<std::string>{"line Transcribing", "tooltip Sevanto"}));
}

// With no setter installed, the line has to survive in status.line. The second call overwrites the
// first, so "Recording" remains and "Ready" is gone, while both tooltips are still passed on at
// once.
TEST(TraySetStatusTest, BeforeTheItemExistsTheLatestLineIsKeptForIt) {
  TrayStatus status;  // no item: no setter yet
  std::vector<std::string> tips;
  ASSERT_TRUE(tray_set_status(status, [&](std::string tip) { tips.push_back(tip); }, "Ready", " x ").ok());
  ASSERT_TRUE(tray_set_status(status, [&](std::string tip) { tips.push_back(tip); }, " Recording ", "").ok());
  EXPECT_EQ(tips, (std::vector<std::string>{"x", "Sevanto"}));
  EXPECT_EQ(status.line, "Recording");
}

TEST(TraySetStatusTest, ArgumentsAreCheckedByName) {
  testing::RecordingApp app;
  Tray tray({app, app, app.lifecycle});
  CommandTable table;
  add_tray_commands(table, tray);
  const CommandRow* row = table.find("tray_set_status");
  ASSERT_NE(row, nullptr);
  // A serial row is run by the harness on this thread, so its answer is ready when the body
  // returns.
  EXPECT_EQ(row->mode, CommandMode::kSerial);
  testing::CommandHarness harness(table);
  const struct {
    json args;
    std::string error;
  } cases[] = {
      {{{"tooltip", "x"}}, "Command tray_set_status is missing its argument statusLine."},
      {{{"statusLine", "x"}}, "Command tray_set_status is missing its argument tooltip."},
      {{{"statusLine", 3}, {"tooltip", "x"}},
       "Command tray_set_status received an invalid value for statusLine: expected text."},
  };
  for (const auto& c : cases) {
    Result<json> answer = harness.invoke("tray_set_status", c.args);
    ASSERT_FALSE(answer.ok()) << c.args;
    EXPECT_EQ(answer.error(), c.error);
  }
}

}  // namespace
}  // namespace sevanto::tray
