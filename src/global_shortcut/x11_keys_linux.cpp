/*
 * Turns the key part of an accelerator into an X keysym by trying several readings in a fixed
 * order. A text of one code point stands for that character; any other text is lower-cased and
 * looked up in kNamedKeys, then read as a letter's key code name, then as a numbered function,
 * numpad or digit key. The first reading that fits wins, and a text that none fits gives nothing.
 */
#include "global_shortcut/x11_keys_linux.h"

#include <X11/keysym.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>

namespace sevanto::global_shortcut {
namespace {

std::string lower_case(std::string_view text) {
  std::string lower(text);
  // std::tolower is defined for unsigned char values and EOF, so a byte above 0x7F must not reach
  // it as a negative char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The one code point a UTF-8 text holds, or nothing when it holds another
// number of them or is not UTF-8.
std::optional<char32_t> single_code_point(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t point = 0;
  if (lead < 0x80) {
    length = 1;
    point = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    point = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    point = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    point = lead & 0x07u;
  } else {
    return std::nullopt;
  }
  // The lead byte alone fixes the length. "up" starts with an ASCII byte, so length is 1 while the
  // size is 2: it is no single character and is left to the name lookup.
  if (text.size() != length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: "é" is C3 A9, so 0x03 shifted by six gives 0xC0, and
    // 0x29 completes it to 0xE9.
    point = (point << 6) | (byte(i) & 0x3Fu);
  }
  return point;
}

// Latin-1 characters are their own keysyms; the rest of Unicode lies at
// 0x01000000 + the code point.
KeySym keysym_for_character(char32_t point) {
  // "K" (0x4B) becomes 0x6B, the same keysym as "k". Outside Latin-1, U+20AC becomes 0x010020AC.
  if (point >= 'A' && point <= 'Z') point = point - 'A' + 'a';
  if ((point >= 0x20 && point <= 0x7E) || (point >= 0xA0 && point <= 0xFF)) return point;
  return 0x01000000 + point;
}

struct NamedKey {
  std::string_view name;  // lower case
  KeySym keysym;
};

constexpr std::array kNamedKeys = std::to_array<NamedKey>({
    {"space", XK_space},        {"spacebar", XK_space},       {"enter", XK_Return},
    {"return", XK_Return},      {"tab", XK_Tab},              {"escape", XK_Escape},
    {"esc", XK_Escape},         {"backspace", XK_BackSpace},  {"delete", XK_Delete},
    {"del", XK_Delete},         {"insert", XK_Insert},        {"ins", XK_Insert},
    {"home", XK_Home},          {"end", XK_End},              {"pageup", XK_Prior},
    {"pagedown", XK_Next},      {"arrowup", XK_Up},           {"up", XK_Up},
    {"arrowdown", XK_Down},     {"down", XK_Down},            {"arrowleft", XK_Left},
    {"left", XK_Left},          {"arrowright", XK_Right},     {"right", XK_Right},
    {"printscreen", XK_Print},  {"pause", XK_Pause},          {"contextmenu", XK_Menu},
    {"minus", XK_minus},        {"equal", XK_equal},          {"plus", XK_plus},
    {"comma", XK_comma},        {"period", XK_period},        {"slash", XK_slash},
    {"backslash", XK_backslash}, {"semicolon", XK_semicolon}, {"quote", XK_apostrophe},
    {"backquote", XK_grave},    {"bracketleft", XK_bracketleft}, {"bracketright", XK_bracketright},
    {"numpadadd", XK_KP_Add},   {"numpadsubtract", XK_KP_Subtract}, {"numpadmultiply", XK_KP_Multiply},
    {"numpaddivide", XK_KP_Divide}, {"numpaddecimal", XK_KP_Decimal}, {"numpadenter", XK_KP_Enter},
});

// "F1" to "F24", "Numpad0" to "Numpad9", "Digit0" to "Digit9".
std::optional<KeySym> numbered_key(const std::string& name) {
  const auto number_after = [&](std::string_view prefix) -> std::optional<int> {
    // One or two characters must follow the prefix, which also keeps the number at 99 or below.
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 2) {
      return std::nullopt;
    }
    int number = 0;
    for (char c : name.substr(prefix.size())) {
      if (c < '0' || c > '9') return std::nullopt;
      number = number * 10 + (c - '0');
    }
    return number;
  };
  // name[1] exists here because a digit followed the "f". Testing it refuses "f05", while "f12"
  // gives XK_F1 + 11.
  if (auto n = number_after("f"); n && *n >= 1 && *n <= 24 && name[1] != '0') {
    return static_cast<KeySym>(XK_F1 + (*n - 1));
  }
  // The size check admits exactly one digit: "numpad05" has eight characters and is refused,
  // although its number is 5.
  if (auto n = number_after("numpad"); n && *n <= 9 && name.size() == 7) return static_cast<KeySym>(XK_KP_0 + *n);
  if (auto n = number_after("digit"); n && *n <= 9 && name.size() == 6) return static_cast<KeySym>(XK_0 + *n);
  return std::nullopt;
}

}  // namespace

std::optional<KeySym> keysym_for_key(std::string_view key) {
  if (auto point = single_code_point(key)) {
    // Control characters, such as a literal tab, are refused here; the Tab key is reached by its
    // name.
    if (*point < 0x20 || *point == 0x7F) return std::nullopt;
    return keysym_for_character(*point);
  }
  const std::string name = lower_case(key);
  for (const NamedKey& named : kNamedKeys) {
    if (name == named.name) return named.keysym;
  }
  // "KeyD": the key of a letter, as physical key codes name it.
  if (name.size() == 4 && name.starts_with("key") && name[3] >= 'a' && name[3] <= 'z') {
    return static_cast<KeySym>(name[3]);
  }
  return numbered_key(name);
}

}  // namespace sevanto::global_shortcut
