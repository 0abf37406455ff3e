#include "tray/tray_menu.h"

#include <gtest/gtest.h>

#include "support/app_fakes.h"

namespace sevanto::tray {
namespace {

TEST(TrayMenuTest, EntriesInMenuOrder) {
  std::vector<std::string> texts;
  for (const TrayMenuEntry& entry : kTrayMenuEntries) {
    texts.push_back(std::string(entry.id) + "=" + std::string(entry.text) + (entry.enabled ? "" : " (disabled)"));
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"status=Sevanto (disabled)", "show-main=Show Sevanto",
                                             "hide-companion=Hide Companion", "quit=Quit Sevanto"}));
}

TEST(TrayMenuTest, EachEntryDoesItsActionInOrder) {
  const struct {
    std::string_view id;
    std::vector<std::string> log;
  } cases[] = {
      {"show-main", {"show main"}},
      // "main" hears of it first, also when the companion is already hidden.
      {"hide-companion", {"emit main companion-hide-requested null", "hide companion"}},
      // The flag is set before the exit is asked for.
      {"quit", {"exit 0 quitting"}},
      {"status", {}},
      {"", {}},
      {"Quit", {}},
  };
  for (const auto& c : cases) {
    testing::RecordingApp app;
    handle_tray_menu_entry({app, app, app.lifecycle}, c.id);
    EXPECT_EQ(app.lines(), c.log) << c.id;
    EXPECT_EQ(app.lifecycle.is_quitting(), c.id == "quit") << c.id;
  }
}

}  // namespace
}  // namespace sevanto::tray
