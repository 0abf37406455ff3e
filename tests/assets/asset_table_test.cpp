/*
 * Checks the table of embedded front-end files against the folder SEVANTO_FRONTEND_DIST it is
 * compared with, and the rule that picks a content type. Entries come from all() or find(), and
 * decompress() turns an entry back into the file's bytes or an error. The round-trip test reads
 * that folder at run time, so it must still hold the same build; the other tests use the table
 * itself or values made by hand.
 */
#include "assets/asset_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "assets/content_type.h"
#include "support/app_fakes.h"

namespace sevanto::assets {
namespace {

namespace fs = std::filesystem;

using sevanto::testing::read_file;

TEST(AssetTableTest, EveryBuiltFileRoundTripsByteForByte) {
  const fs::path dist = SEVANTO_FRONTEND_DIST;
  std::set<std::string> on_disk;
  for (const auto& item : fs::recursive_directory_iterator(dist)) {
    // Table keys start with a slash and use forward slashes: assets/a.js below the folder becomes
    // /assets/a.js.
    if (item.is_regular_file()) on_disk.insert("/" + fs::relative(item.path(), dist).generic_string());
  }
  std::set<std::string> embedded;
  for (const Asset& asset : all()) {
    embedded.insert(std::string(asset.path));
    Result<std::string> bytes = decompress(asset);
    ASSERT_TRUE(bytes.ok()) << asset.path;
    EXPECT_EQ(bytes->size(), asset.size);
    // The leading slash has to go, because joining an absolute path with operator/ would discard
    // dist.
    EXPECT_EQ(*bytes, read_file(dist / asset.path.substr(1))) << asset.path;
    // Data that does not shrink may grow a little when packed: a 10-byte file may take up to 26
    // bytes.
    EXPECT_LE(asset.compressed.size(), asset.size + 16) << asset.path;
  }
  // Comparing whole sets catches both a built file that was not embedded and an entry whose file
  // is gone.
  EXPECT_EQ(embedded, on_disk);
}

TEST(AssetTableTest, PageReferencesOneScriptAndOneStyleSheet) {
  const Asset* page = find("/index.html");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->content_type, "text/html");
  const std::string html = decompress(*page).value();
  int scripts = 0;
  int sheets = 0;
  for (const Asset& asset : all()) {
    // An index- file counts towards the totals below when the page's text holds its full path.
    if (asset.path.starts_with("/assets/index-") && html.find(asset.path) != std::string::npos) {
      if (asset.path.ends_with(".js")) {
        ++scripts;
        EXPECT_EQ(asset.content_type, "text/javascript");
      }
      if (asset.path.ends_with(".css")) {
        ++sheets;
        EXPECT_EQ(asset.content_type, "text/css");
      }
    }
  }
  EXPECT_EQ(scripts, 1);
  EXPECT_EQ(sheets, 1);
  EXPECT_NE(html.find("<div id=\"root\"></div>"), std::string::npos);
  EXPECT_EQ(html.find("<script>"), std::string::npos) << "the policy allows no inline script";
}

TEST(AssetTableTest, LookupByUrlPath) {
  const Asset* page = find("/index.html");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(find("/"), page);
  EXPECT_EQ(find(""), page);
  // The query and the fragment are cut off before the look-up, while letter case, the leading
  // slash and ".." segments are taken literally.
  EXPECT_EQ(find("/index.html?x=1#top"), page);
  EXPECT_EQ(find("/missing.js"), nullptr);
  EXPECT_EQ(find("/INDEX.HTML"), nullptr);
  EXPECT_EQ(find("index.html"), nullptr);
  EXPECT_EQ(find("/assets/../index.html"), nullptr);
}

TEST(AssetTableTest, DamagedStreamIsAnErrorNotACrash) {
  const unsigned char garbage[] = {0xff, 0x00, 0x12, 0x34};
  Asset broken{"/broken.js", "text/javascript", garbage, 100};
  Result<std::string> bytes = decompress(broken);
  ASSERT_FALSE(bytes.ok());
  EXPECT_EQ(bytes.error(), "The embedded file /broken.js is damaged.");
}

TEST(ContentTypeTest, ByContentThenExtension) {
  // The RIFF bytes give audio/x-wav even under .bin, so content wins over the extension. Their
  // length of 16 is spelled out because a string_view made from the bare literal would end at its
  // first zero byte, after 5.
  const struct {
    std::string_view path, leading, type;
  } cases[] = {
      {"/index.html", "<!doctype html>", "text/html"},
      {"/assets/index-a.js", "import", "text/javascript"},
      {"/assets/index-a.css", ":root{", "text/css"},
      {"/assets/start-a.wav", std::string_view("RIFF\x24\x00\x00\x00WAVEfmt ", 16), "audio/x-wav"},
      {"/assets/cue.bin", std::string_view("RIFF\x24\x00\x00\x00WAVEfmt ", 16), "audio/x-wav"},
      {"/icon.png", "\x89PNG\r\n\x1a\n", "image/png"},
      {"/logo.svg", "<svg", "image/svg+xml"},
      {"/data.json", "{}", "application/json"},
      {"/font.woff2", "wOF2", "font/woff2"},
      {"/unknown.xyz", "", "application/octet-stream"},
      {"/noextension", "", "application/octet-stream"},
  };
  for (const auto& c : cases) EXPECT_EQ(content_type_for(c.path, c.leading), c.type) << c.path;
}

}  // namespace
}  // namespace sevanto::assets
