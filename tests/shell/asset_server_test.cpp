/*
 * Checks how requests under the application's own scheme are answered and which URIs count as its
 * own. Pages are compared with the embedded asset table, and anything outside that table or that
 * origin must get a 404. Both kinds of reply have to carry the content security policy. The origin
 * and blob checks are tested apart from serving, with addresses that resemble the real origin.
 */
#include "shell/asset_server.h"

#include <gtest/gtest.h>

#include <string>

#include "assets/asset_table.h"
#include "config/app_config.h"

namespace sevanto::shell {
namespace {

// Names are compared with exact case and the first match wins. A missing header gives an empty
// string, so it shows up as a mismatch against "nosniff".
std::string header(const SchemeResponse& response, std::string_view name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return {};
}

TEST(AssetServerTest, ServesThePageWithThePolicy) {
  SchemeResponse response = serve_app_request("sevanto://localhost/index.html");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.content_type, "text/html");
  // The table holds compressed data, so the reply must contain the unpacked bytes.
  EXPECT_EQ(response.body, assets::decompress(*assets::find("/index.html")).value());
  EXPECT_EQ(header(response, "Content-Security-Policy"), config::content_security_policy());
  EXPECT_EQ(header(response, "X-Content-Type-Options"), "nosniff");
}

TEST(AssetServerTest, EveryAssetIsServedWithItsType) {
  // Walking the table covers a newly added asset without a change here. Each path begins with its
  // own slash, so it is appended directly to the origin, and size means the unpacked length.
  for (const assets::Asset& asset : assets::all()) {
    SchemeResponse response = serve_app_request("sevanto://localhost" + std::string(asset.path));
    EXPECT_EQ(response.status, 200) << asset.path;
    EXPECT_EQ(response.content_type, asset.content_type) << asset.path;
    EXPECT_EQ(response.body.size(), asset.size) << asset.path;
  }
}

TEST(AssetServerTest, UnknownPathsAndForeignOriginsAre404) {
  // "localhost.evil" and "localhostx" both begin with the text of the real origin, so a bare
  // prefix comparison would accept them.
  for (std::string_view uri : {"sevanto://localhost/missing.js", "sevanto://localhost/assets/",
                               "sevanto://localhost.evil/index.html", "sevanto://localhostx/index.html",
                               "sevanto://other/index.html", "https://localhost/index.html", ""}) {
    SchemeResponse response = serve_app_request(uri);
    EXPECT_EQ(response.status, 404) << uri;
    EXPECT_EQ(response.reason, "Not Found") << uri;
    EXPECT_EQ(header(response, "Content-Security-Policy"), config::content_security_policy()) << uri;
  }
}

TEST(AssetServerTest, OwnOriginIsMatchedExactly) {
  // After the origin only the end of the text, a slash or a question mark is accepted here. A dot,
  // a port or an @ makes it a different authority, and an upper-case scheme is refused as well.
  const struct {
    std::string_view uri;
    bool ours;
  } cases[] = {
      {"sevanto://localhost", true},
      {"sevanto://localhost/", true},
      {"sevanto://localhost/index.html?x#y", true},
      {"sevanto://localhost?x", true},
      {"sevanto://localhost.evil.com/", false},
      {"sevanto://localhost:8080/", false},
      {"sevanto://localhost@evil/", false},
      {"SEVANTO://localhost/", false},
      {"sevanto:/localhost/", false},
      {"https://localhost/", false},
      {"about:blank", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_app_origin_uri(c.uri), c.ours) << c.uri;
  EXPECT_EQ(app_page_url("index.html"), "sevanto://localhost/index.html");
}

TEST(AssetServerTest, OnlyBlobsOfOurOwnOriginAreOurs) {
  // The blob: prefix is required in lower case, and what follows must pass as our origin. The
  // plain application URI without the prefix is therefore not a blob.
  const struct {
    std::string_view uri;
    bool ours;
  } cases[] = {
      {"blob:sevanto://localhost/5f0c-41d2", true},
      {"blob:sevanto://localhost.evil.com/5f0c", false},
      {"blob:https://evil.example/5f0c", false},
      {"blob:null/5f0c", false},
      {"sevanto://localhost/5f0c", false},
      {"BLOB:sevanto://localhost/5f0c", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_app_blob_uri(c.uri), c.ours) << c.uri;
}

}  // namespace
}  // namespace sevanto::shell
