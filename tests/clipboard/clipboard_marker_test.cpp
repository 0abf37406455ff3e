/*
 * Checks how clipboard content is reduced to a marker, a kind plus a signature, which allows
 * comparing content without keeping it. The tests follow the data upwards: the hash, the marker of
 * a snapshot, the choice of what to read from a clipboard, and the marker's JSON form. A scripted
 * reader replaces the system clipboard and logs its reads, so the order of reading is checked as
 * well as the result. The fixed signatures tie the hash input format down; changing that format
 * changes them.
 */
#include "clipboard/clipboard_marker.h"

#include <gtest/gtest.h>

#include <numeric>

#include "clipboard/siphash.h"

namespace sevanto::clipboard {
namespace {

using json = nlohmann::ordered_json;

// Copies the characters as raw bytes, with no terminating zero, so the hash sees exactly the text.
std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Expected values come from an independent SipHash-1-3 (CPython's bytes hash
// with PYTHONHASHSEED=0, which is SipHash-1-3 with zero keys).
TEST(SipHash13Test, MatchesReferenceAcrossBlockBoundaries) {
  // SipHash works on blocks of 8 bytes, so the lengths sit just below, on and just above 8 and 16.
  // The incomplete last block is where an error would most easily hide.
  const struct {
    std::size_t length;
    std::uint64_t hash;
  } cases[] = {
      {1, 0x68a914128e01e473},  {7, 0x2f098ab0c751325a},  {8, 0xead411e67ebe2eea},  {9, 0x75927f9d95124362},
      {15, 0xf30eb725bb91c9ea}, {16, 0x8972188433a5c5b7}, {17, 0x4883c49a2c009c1d}, {64, 0x75e05fd5bbc870c6},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> input(c.length);
    // Fills the input with 0, 1, 2 and so on, so that swapped or dropped bytes change the hash.
    std::iota(input.begin(), input.end(), std::uint8_t{0});
    SipHash13 whole;
    whole.update(input);
    EXPECT_EQ(whole.finish(), c.hash) << c.length << " bytes";
    // The same input in uneven pieces.
    SipHash13 pieces;
    // Steps of 3 never line up with blocks of 8, so bytes have to be carried over between updates.
    // An input of 8 arrives as 3, 3 and 2 bytes.
    for (std::size_t pos = 0; pos < input.size(); pos += 3) {
      pieces.update(std::span(input).subspan(pos, std::min<std::size_t>(3, input.size() - pos)));
    }
    EXPECT_EQ(pieces.finish(), c.hash) << c.length << " bytes in pieces";
  }
}

// An empty text is still content and gets a full signature, while no content at all gives the kind
// "empty" with the signature "0". The two must stay distinct.
TEST(ClipboardMarkerTest, WorkedValues) {
  const struct {
    const char* what;
    std::optional<Snapshot> snapshot;
    ClipboardMarker marker;
  } cases[] = {
      {"the text abc", Text{"abc"}, {"text", "2b632b3c51fe3c6b"}},
      {"an empty text", Text{""}, {"text", "c67c6c53d6115ff0"}},
      {"non-ASCII, quotes, $HOME, newline", Text{"h\xC3\xA9llo \"q\" $HOME\nzwei"}, {"text", "fd7b7233509da8d0"}},
      {"one file", FileList{{"/etc/hostname"}}, {"files", "b7bfb11f3787d3a9"}},
      {"two files joined by a line feed",
       FileList{{"/tmp/a b.txt", "/tmp/\xC3\xBC.png"}},
       {"files", "f8593be4cd97d17c"}},
      {"a 2x1 image", Image{{255, 0, 0, 255, 0, 0, 255, 128}, 2, 1}, {"image", "e268412aa45343ba"}},
      {"nothing", std::nullopt, {"empty", "0"}},
  };
  for (const auto& c : cases) EXPECT_EQ(snapshot_marker(c.snapshot), c.marker) << c.what;
}

TEST(ClipboardMarkerTest, KindIsPartOfTheTextAndFileHashOnly) {
  const std::vector<std::uint8_t> data = bytes("/etc/hostname");
  EXPECT_NE(marker_from_bytes("text", data).signature, marker_from_bytes("files", data).signature);
  // For a single file the hashed data is just its path, with no line feed at the end.
  EXPECT_EQ(marker_from_bytes("files", data), snapshot_marker(FileList{{"/etc/hostname"}}));
  // Same pixels, different shape: a different marker.
  EXPECT_NE(snapshot_marker(Image{{1, 2, 3, 4, 5, 6, 7, 8}, 2, 1}),
            snapshot_marker(Image{{1, 2, 3, 4, 5, 6, 7, 8}, 1, 2}));
  // The 64-bit hash is written as 16 hexadecimal digits.
  EXPECT_EQ(marker_from_bytes("text", bytes("abc")).signature.size(), 16u);
}

// Answers what it was given and records which reads were made.
class ScriptedReader final : public ClipboardReader {
 public:
  bool denied = false;
  std::optional<std::vector<std::string>> files;
  std::optional<std::string> plain;
  std::optional<Image> picture;
  // One letter for each read in call order: f for files, t for text, i for image. The denied check
  // leaves no letter, so an empty string proves that no content was touched.
  std::string reads;

  bool reading_is_denied() override { return denied; }
  std::optional<std::vector<std::string>> file_paths() override {
    reads += "f";
    return files;
  }
  std::optional<std::string> text() override {
    reads += "t";
    return plain;
  }
  std::optional<Image> image() override {
    reads += "i";
    return picture;
  }
};

TEST(ReadSnapshotTest, FirstMatchWins) {
  // Two pixels of four bytes each, which makes the 8 bytes fit the 2 × 1 shape.
  const Image kImage{std::vector<std::uint8_t>(8), 2, 1};
  // Builds a reader and lets the callback fill in only what the case needs; the rest stays absent.
  // Held by pointer, the reader can still be changed through the const table, which reading needs
  // in order to log.
  const auto with = [](auto set) {
    auto reader = std::make_unique<ScriptedReader>();
    set(*reader);
    return reader;
  };
  // Reading stops at the first match, which the expected letters show: "ft" means that the image
  // was never fetched. An empty list of files falls through to the text, but an empty text counts
  // as found and hides the image.
  const struct {
    const char* what;
    std::unique_ptr<ScriptedReader> reader;
    std::string kind;
    std::string reads;
  } cases[] = {
      {"files and text: files", with([](auto& r) {
         r.files = {{"/a"}};
         r.plain = "/a";
       }),
       "files", "f"},
      {"no file paths: text", with([](auto& r) {
         r.files = std::vector<std::string>{};
         r.plain = "x";
       }),
       "text", "ft"},
      {"empty text is text", with([&](auto& r) {
         r.plain = "";
         r.picture = kImage;
       }),
       "text", "ft"},
      {"image", with([&](auto& r) { r.picture = kImage; }), "image", "fti"},
      {"nothing", with([](auto&) {}), "empty", "fti"},
      {"denied: nothing read", with([](auto& r) {
         r.denied = true;
         r.plain = "x";
       }),
       "empty", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(snapshot_marker(read_snapshot(*c.reader)).kind, c.kind) << c.what;
    EXPECT_EQ(c.reader->reads, c.reads) << c.what;
  }
}

TEST(ReadSnapshotTest, ImageLimitIsInclusive) {
  ScriptedReader at_limit;
  at_limit.picture = Image{std::vector<std::uint8_t>(kMaxImageBytes), 8192, 4096};
  EXPECT_EQ(snapshot_marker(read_snapshot(at_limit)).kind, "image");
  ScriptedReader over;
  // One byte over the limit gives the same marker as an empty clipboard, not an error.
  over.picture = Image{std::vector<std::uint8_t>(kMaxImageBytes + 1), 1, 1};
  EXPECT_EQ(snapshot_marker(read_snapshot(over)), (ClipboardMarker{"empty", "0"}));
}

// Object fields are found by name, so their order does not matter and extra ones are ignored. The
// array form goes by position, kind first.
TEST(MarkerJsonTest, ReadsObjectAndArrayForms) {
  const ClipboardMarker expected{"text", "2b632b3c51fe3c6b"};
  for (const char* text :
       {R"({"kind":"text","signature":"2b632b3c51fe3c6b"})",
        R"({"signature":"2b632b3c51fe3c6b","kind":"text","extra":1})", R"(["text","2b632b3c51fe3c6b"])"}) {
    Result<ClipboardMarker> marker = marker_from_json(json::parse(text));
    ASSERT_TRUE(marker.ok()) << text;
    EXPECT_EQ(*marker, expected) << text;
  }
  // Writing uses the object form only, with kind first.
  EXPECT_EQ(marker_json(expected).dump(), R"({"kind":"text","signature":"2b632b3c51fe3c6b"})");
}

// An absent field is named in the error, while a wrong type or shape gets the general text. The
// number 0 is not converted to "0", and an array needs exactly two items.
TEST(MarkerJsonTest, RefusesOtherShapes) {
  const struct {
    const char* value;
    const char* error;
  } cases[] = {
      {R"({"signature":"0"})", "missing field `kind`"},
      {R"({"kind":"empty"})", "missing field `signature`"},
      {R"({"kind":"empty","signature":0})", "expected a clipboard marker {\"kind\": text, \"signature\": text}"},
      {R"(["empty"])", "expected a clipboard marker {\"kind\": text, \"signature\": text}"},
      {R"(["empty","0","x"])", "expected a clipboard marker {\"kind\": text, \"signature\": text}"},
      {R"("empty")", "expected a clipboard marker {\"kind\": text, \"signature\": text}"},
  };
  for (const auto& c : cases) {
    Result<ClipboardMarker> marker = marker_from_json(json::parse(c.value));
    ASSERT_FALSE(marker.ok()) << c.value;
    EXPECT_EQ(marker.error(), c.error) << c.value;
  }
}

}  // namespace
}  // namespace sevanto::clipboard
