// The paste way of each window class: a wrong row sends a terminal a
// control byte instead of the text.
#include "clipboard/paste_route.h"

#include <gtest/gtest.h>

namespace sevanto::clipboard {
namespace {

TEST(PasteRouteTest, EachClassGetsItsOwnPasteWay) {
  const struct {
    WindowClass window;  // as the programs set WM_CLASS
    PasteRoute route;
    std::string_view keys;
  } cases[] = {
      {{"sevanto", "Sevanto"}, PasteRoute::kCopyOnly, ""},
      {{"xterm", "XTerm"}, PasteRoute::kType, ""},
      {{"uxterm", "UXTerm"}, PasteRoute::kType, ""},
      {{"gnome-terminal-server", "Gnome-terminal"}, PasteRoute::kKeystroke, "ctrl+shift+v"},
      {{"konsole", "konsole"}, PasteRoute::kKeystroke, "ctrl+shift+v"},
      {{"xfce4-terminal", "Xfce4-terminal"}, PasteRoute::kKeystroke, "ctrl+shift+v"},
      {{"tilix", "Tilix"}, PasteRoute::kKeystroke, "ctrl+shift+v"},
      {{"terminator", "Terminator"}, PasteRoute::kKeystroke, "ctrl+shift+v"},
      {{"Alacritty", "Alacritty"}, PasteRoute::kKeystroke, "ctrl+shift+v"},
      {{"kitty", "kitty"}, PasteRoute::kKeystroke, "ctrl+shift+v"},
      {{"lxterminal", "Lxterminal"}, PasteRoute::kKeystroke, "ctrl+shift+v"},
      {{"mate-terminal", "Mate-terminal"}, PasteRoute::kKeystroke, "ctrl+shift+v"},
      {{"urxvt", "URxvt"}, PasteRoute::kKeystroke, "ctrl+alt+v"},
      {{"gedit", "Gedit"}, PasteRoute::kKeystroke, "ctrl+v"},
      {{"Navigator", "firefox-esr"}, PasteRoute::kKeystroke, "ctrl+v"},
      {{"", ""}, PasteRoute::kKeystroke, "ctrl+v"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window.instance) + " / " + std::string(c.window.name));
    const PasteWay way = paste_way_for(c.window);
    EXPECT_EQ(way.route, c.route);
    EXPECT_EQ(way.keys, c.keys);
  }
}

TEST(PasteRouteTest, EitherNameFindsTheRow) {
  // Some programs set only one of the two names, or change the class's case.
  EXPECT_EQ(paste_way_for({"kitty", ""}).keys, "ctrl+shift+v");
  EXPECT_EQ(paste_way_for({"", "KITTY"}).keys, "ctrl+shift+v");
}

}  // namespace
}  // namespace sevanto::clipboard
