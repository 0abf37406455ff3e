/*
 * Looks up a window's two class names in a constant table and answers the matching row's route and
 * keys, or Ctrl+V when neither name has a row. The keys are views into string literals, so a
 * returned PasteWay stays valid after the caller's own strings are gone.
 */
#include "clipboard/paste_route.h"

#include <algorithm>
#include <cctype>

namespace sevanto::clipboard {
namespace {

constexpr std::string_view kCtrlV = "ctrl+v";
constexpr std::string_view kCtrlShiftV = "ctrl+shift+v";

struct ClassRow {
  std::string_view window_class;
  PasteWay way;
};

// Each terminal's own default key for pasting the clipboard.
constexpr ClassRow kClassTable[] = {
    {kOwnWindowClass, {PasteRoute::kCopyOnly, {}}},
    // xterm's keys paste only the primary selection.
    {"xterm", {PasteRoute::kType, {}}},
    {"uxterm", {PasteRoute::kType, {}}},
    {"gnome-terminal", {PasteRoute::kKeystroke, kCtrlShiftV}},
    {"gnome-terminal-server", {PasteRoute::kKeystroke, kCtrlShiftV}},
    {"konsole", {PasteRoute::kKeystroke, kCtrlShiftV}},
    {"xfce4-terminal", {PasteRoute::kKeystroke, kCtrlShiftV}},
    {"tilix", {PasteRoute::kKeystroke, kCtrlShiftV}},
    {"terminator", {PasteRoute::kKeystroke, kCtrlShiftV}},
    {"alacritty", {PasteRoute::kKeystroke, kCtrlShiftV}},
    {"kitty", {PasteRoute::kKeystroke, kCtrlShiftV}},
    {"lxterminal", {PasteRoute::kKeystroke, kCtrlShiftV}},
    {"mate-terminal", {PasteRoute::kKeystroke, kCtrlShiftV}},
    // rxvt-unicode pastes the clipboard with Ctrl+Meta+V; Meta is Alt.
    {"urxvt", {PasteRoute::kKeystroke, "ctrl+alt+v"}},
};

// Lengths must match as well, so "xterm" does not match "xterm-dev". The casts matter because
// std::tolower is undefined for a negative char.
bool same_name(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// An empty name matches nothing; the pointer returned leads into the static table.
const ClassRow* row_for(std::string_view name) {
  if (name.empty()) return nullptr;
  const auto row = std::ranges::find_if(kClassTable, [&](const ClassRow& r) { return same_name(r.window_class, name); });
  return row == std::ranges::end(kClassTable) ? nullptr : row;
}

}  // namespace

// The class name is tried first because the instance name can often be set per window: instance
// "notes" with name "XTerm" still finds the xterm row and gets the text typed.
PasteWay paste_way_for(const WindowClass& window_class) {
  if (const ClassRow* row = row_for(window_class.name)) return row->way;
  if (const ClassRow* row = row_for(window_class.instance)) return row->way;
  return {PasteRoute::kKeystroke, kCtrlV};
}

}  // namespace sevanto::clipboard
