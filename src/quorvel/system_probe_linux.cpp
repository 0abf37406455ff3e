/*
 * Answers questions about the machine from text files under the /proc, /sys and /etc roots in
 * sources_, with one child program for adapter names and one system call for the processor count.
 * Small parsers turn the text into optional values, so an unreadable or malformed file becomes a
 * missing answer or a fallback. Adapters come from two places joined by PCI slot: drm_cards
 * decides which cards exist, and pci_names only supplies better names. Text that reaches the
 * caller is made valid UTF-8 first.
 */
#include "quorvel/system_probe_linux.h"

#include <glib.h>
#include <sched.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>
#include <system_error>

#include "paths/small_files.h"
#include "process/process_runner.h"

namespace sevanto::quorvel {
namespace {

// /proc/cpuinfo of a machine with hundreds of processors runs past 1 MiB;
// the first processor's lines are all the brand needs.
constexpr std::size_t kCpuInfoPrefix = 256 * 1024;
// A listing cut off at this size is not used at all; see graphics_adapters.
constexpr std::size_t kPciListingCap = 1 << 20;

// The result points into the caller's text. The set of blanks is spelled out so that it does not
// depend on the locale.
std::string_view trim_ascii(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The views point into `text`, which must outlive them. Blank lines are kept, but a final newline
// adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string valid_utf8(std::string_view text) {
  // GLib returns a new string, with invalid bytes replaced by U+FFFD, that must be released with
  // g_free.
  gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result(valid);
  g_free(valid);
  return result;
}

// The whole trimmed text must be the number, so a sign, trailing characters or a value past 64
// bits gives none. from_chars does not take a "0x" prefix, hence its removal: "0x10de\n" in base
// 16 gives 4318.
std::optional<std::uint64_t> parse_number(std::string_view text, int base) {
  text = trim_ascii(text);
  if (base == 16 && (text.starts_with("0x") || text.starts_with("0X"))) text.remove_prefix(2);
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The reason for a failure is dropped: to the callers, an absent file and an unreadable one are
// the same.
std::optional<std::string> read_text(const std::filesystem::path& path) {
  Result<std::string> content = paths::read_whole_file(path);
  if (!content) return std::nullopt;
  return std::move(content).value();
}

// "key: value" lines (/proc/cpuinfo, /proc/meminfo): the first value of `key`.
std::optional<std::string_view> field(std::string_view text, std::string_view key) {
  for (std::string_view line : lines_of(text)) {
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos && trim_ascii(line.substr(0, colon)) == key) {
      // This view lies in `text`, so the caller must keep that string alive while using it.
      return trim_ascii(line.substr(colon + 1));
    }
  }
  return std::nullopt;
}

// KEY=value and KEY="value" lines of os-release.
std::string os_release_value(std::string_view text, std::string_view key) {
  for (std::string_view line : lines_of(text)) {
    line = trim_ascii(line);
    // The "=" must follow the key directly, which keeps "ID" from matching "ID_LIKE=". The size is
    // compared before that character is read.
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != '=') continue;
    std::string_view value = line.substr(key.size() + 1);
    // The minimum size of 2 keeps a lone quote from being taken for both the opening and the
    // closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
  }
  return "";
}

// Slot ("0000:01:00.0") -> "Vendor Device", from lspci -vmm records.
std::map<std::string, std::string, std::less<>> pci_names(std::string_view listing) {
  std::map<std::string, std::string, std::less<>> names;
  std::string slot, vendor, device;
  // Stores the record gathered so far and clears it for the next. It does nothing on an empty
  // record, so several blank lines in a row are harmless.
  const auto finish = [&] {
    if (!slot.empty() && (!vendor.empty() || !device.empty())) {
      names[slot] = vendor.empty() ? device : device.empty() ? vendor : vendor + " " + device;
    }
    slot.clear();
    vendor.clear();
    device.clear();
  };
  for (std::string_view line : lines_of(listing)) {
    if (trim_ascii(line).empty()) {
      finish();
      continue;
    }
    // Only the first colon separates key and value, because a slot such as "0000:01:00.0" contains
    // colons itself.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, colon);
    const std::string value(trim_ascii(line.substr(colon + 1)));
    // Keys are compared whole, so the subsystem lines "SVendor" and "SDevice" do not overwrite the
    // adapter's own names.
    if (key == "Slot") slot = value;
    if (key == "Vendor") vendor = value;
    if (key == "Device") device = value;
  }
  // The last record may end without a blank line after it.
  finish();
  return names;
}

// Any number not listed, including the 0 that drm_cards stores for an unparsable id, is called
// "PCI".
std::string vendor_name(std::uint64_t vendor) {
  switch (vendor) {
    case 0x10de: return "NVIDIA";
    case 0x1002:
    case 0x1022: return "AMD";
    case 0x8086: return "Intel";
    default: return "PCI";
  }
}

std::string hex4(std::uint64_t value) {
  char text[17];
  // 64 bits need at most 16 hexadecimal digits, so the buffer always suffices and the error can be
  // ignored. to_chars writes no terminator, hence the string built from `end`.
  const auto [end, error] = std::to_chars(text, text + sizeof text - 1, value, 16);
  std::string digits(text, end);
  // Pads only: 0xa becomes "000a", and a longer value is not cut.
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return digits;
}

// The slot is the key that joins a card to its name in the PCI listing; it stays empty when the
// uevent file names none.
struct DrmCard {
  unsigned number = 0;
  std::string slot;
  std::uint64_t vendor = 0;
  std::uint64_t device = 0;
  std::optional<std::uint64_t> vram_bytes;
};

// The PCI graphics cards of /sys/class/drm ("card0", "card1", ...; not their
// connectors "card0-HDMI-A-1"), in card order, each device once.
std::vector<DrmCard> drm_cards(const std::filesystem::path& sys_root) {
  std::vector<DrmCard> cards;
  std::error_code error;
  // With the error argument, a missing folder yields an empty walk and so no cards, where the
  // plain constructor would throw.
  for (const auto& entry : std::filesystem::directory_iterator(sys_root / "class" / "drm", error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("card") || name.size() == 4) continue;
    std::optional<std::uint64_t> number = parse_number(std::string_view(name).substr(4), 10);
    // parse_number already refuses "0-HDMI-A-1"; the digit check also refuses white space, which
    // parse_number would trim away.
    if (!number || name.find_first_not_of("0123456789", 4) != std::string::npos) continue;
    const std::filesystem::path device = entry.path() / "device";
    std::optional<std::string> vendor = read_text(device / "vendor");
    std::optional<std::string> device_id = read_text(device / "device");
    if (!vendor || !device_id) continue;  // not a PCI device (simpledrm, virtual displays)
    DrmCard card;
    card.number = static_cast<unsigned>(*number);
    card.vendor = parse_number(*vendor, 16).value_or(0);
    card.device = parse_number(*device_id, 16).value_or(0);
    if (std::optional<std::string> uevent = read_text(device / "uevent")) {
      for (std::string_view line : lines_of(*uevent)) {
        // 14 is the length of "PCI_SLOT_NAME=".
        if (line.starts_with("PCI_SLOT_NAME=")) card.slot = trim_ascii(line.substr(14));
      }
    }
    // A card without this file keeps none, which means an unknown size and not zero.
    if (std::optional<std::string> vram = read_text(device / "mem_info_vram_total")) {
      card.vram_bytes = parse_number(*vram, 10);
    }
    cards.push_back(std::move(card));
  }
  // Directory order is unspecified. Sorting by number, not by name, puts card2 before card10.
  std::sort(cards.begin(), cards.end(), [](const DrmCard& a, const DrmCard& b) { return a.number < b.number; });
  std::vector<DrmCard> unique;
  for (DrmCard& card : cards) {
    // Since the cards are sorted, the lowest number of a shared slot is the one kept. Cards
    // without a slot cannot be compared and all stay.
    const bool seen = !card.slot.empty() && std::any_of(unique.begin(), unique.end(),
                                                        [&](const DrmCard& other) { return other.slot == card.slot; });
    if (!seen) unique.push_back(std::move(card));
  }
  return unique;
}

}  // namespace

LinuxSystemProbe::LinuxSystemProbe(process::ProcessRunner& runner, LinuxProbeSources sources)
    : runner_(runner), sources_(std::move(sources)) {}

std::string LinuxSystemProbe::cpu_brand() {
  Result<std::string> cpuinfo = paths::read_file_prefix(sources_.proc_root / "cpuinfo", kCpuInfoPrefix);
  if (!cpuinfo) return "unknown";
  std::optional<std::string_view> brand = field(*cpuinfo, "model name");
  if (!brand) return "unknown";
  // The brand is a view into the file's text, so it is copied out before that text goes away.
  return valid_utf8(*brand);
}

std::optional<std::uint64_t> LinuxSystemProbe::total_memory_bytes() {
  // Installed memory: the memory blocks the kernel has online. MemTotal
  // would leave out what the kernel and firmware reserve.
  const std::filesystem::path memory = sources_.sys_root / "devices" / "system" / "memory";
  if (std::optional<std::string> block_text = read_text(memory / "block_size_bytes")) {
    // The kernel writes this size in hexadecimal without a prefix: "8000000" is 128 MiB, and 128
    // such blocks make 16 GiB.
    const std::optional<std::uint64_t> block_size = parse_number(*block_text, 16);
    std::uint64_t blocks = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(memory, error)) {
      const std::string name = entry.path().filename().string();
      // Only "memory" followed by digits is a block; the folder also holds files such as
      // block_size_bytes.
      if (!name.starts_with("memory") || name.size() == 6 ||
          name.find_first_not_of("0123456789", 6) != std::string::npos) {
        continue;
      }
      std::optional<std::string> online = read_text(entry.path() / "online");
      // A block counts unless its file says something other than 1, so one without a readable
      // "online" file is taken as present.
      if (!online || trim_ascii(*online) == "1") ++blocks;
    }
    // The division tests for overflow before multiplying. A missing size or no blocks falls
    // through to MemTotal.
    if (block_size && *block_size > 0 && blocks > 0 && blocks <= UINT64_MAX / *block_size) return blocks * *block_size;
  }
  if (std::optional<std::string> meminfo = read_text(sources_.proc_root / "meminfo")) {
    if (std::optional<std::string_view> total = field(*meminfo, "MemTotal")) {
      std::string_view kilobytes = *total;
      // The space left before the unit is trimmed by parse_number: "16384 kB" gives 16384 x 1024 =
      // 16777216 bytes.
      if (kilobytes.ends_with("kB")) kilobytes.remove_suffix(2);
      std::optional<std::uint64_t> value = parse_number(kilobytes, 10);
      if (value && *value <= UINT64_MAX / 1024) return *value * 1024;
    }
  }
  return std::nullopt;
}

std::vector<GpuInfo> LinuxSystemProbe::graphics_adapters(const CancellationToken& cancellation) {
  const std::vector<DrmCard> cards = drm_cards(sources_.sys_root);
  // Without cards there is nothing to name, so the listing program is not started.
  if (cards.empty()) return {};
  std::map<std::string, std::string, std::less<>> names;
  if (!sources_.pci_listing.empty()) {
    Result<process::ProcessOutcome> listed = runner_.run(
        sources_.pci_listing,
        {.time_limit = sources_.probe_time_limit, .output_cap = kPciListingCap, .cancellation = cancellation});
    // A failed, stopped or truncated listing costs only the names: the cards and their memory
    // sizes are still answered.
    if (listed && listed->succeeded() && !listed->standard_output_truncated) {
      names = pci_names(valid_utf8(listed->standard_output));
    }
  }
  std::vector<GpuInfo> adapters;
  for (const DrmCard& card : cards) {
    // pci_names stores no empty slot, so a card without one always gets the built name, such as
    // "Intel graphics adapter [8086:000a]".
    auto named = names.find(card.slot);
    std::string name = named != names.end() ? named->second
                                            : vendor_name(card.vendor) + " graphics adapter [" + hex4(card.vendor) +
                                                  ":" + hex4(card.device) + "]";
    adapters.push_back({std::move(name), card.vram_bytes});
  }
  return adapters;
}

std::string LinuxSystemProbe::system_build() {
  std::vector<std::string> parts;
  if (std::optional<std::string> os_release = read_text(sources_.etc_root / "os-release")) {
    // A key that is not there gives an empty part, which the joining loop drops.
    parts.push_back(os_release_value(*os_release, "ID"));
    parts.push_back(os_release_value(*os_release, "VERSION_ID"));
  }
  if (std::optional<std::string> kernel = read_text(sources_.proc_root / "sys" / "kernel" / "osrelease")) {
    parts.emplace_back(trim_ascii(*kernel));
  }
  std::string build;
  for (const std::string& part : parts) {
    // Skipping empty parts avoids stray spaces: "debian", "" and "6.1.0" give "debian 6.1.0".
    if (part.empty()) continue;
    if (!build.empty()) build += ' ';
    build += part;
  }
  return valid_utf8(build);
}

std::optional<unsigned> LinuxSystemProbe::logical_processors() {
  // A function set in the sources replaces the system's answer entirely.
  if (sources_.logical_processors) return sources_.logical_processors();
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  // Process id 0 means the caller. The affinity mask is counted, so a process confined to 4 of 16
  // processors gets 4.
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return std::nullopt;
  const int count = CPU_COUNT(&allowed);
  if (count <= 0) return std::nullopt;
  return static_cast<unsigned>(count);
}

std::unique_ptr<SystemProbe> new_system_probe(process::ProcessRunner& runner) {
  // No sources are passed, so the probe uses its default ones.
  return std::make_unique<LinuxSystemProbe>(runner);
}

}  // namespace sevanto::quorvel
