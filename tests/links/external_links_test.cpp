#include "links/external_links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/app_fakes.h"

namespace sevanto::links {
namespace {

using sevanto::testing::RecordingOpener;

constexpr std::string_view kHosts[] = {"sevanto.app", "www.sevanto.app"};
const TrustedLinks kTrusted{kHosts, "support@sevanto.app"};

TEST(ExternalLinksTest, OpensOnlyTrustedLinks) {
  const struct {
    std::string_view url;
    std::string_view opened;  // empty: refused
  } cases[] = {
      {"https://sevanto.app/help", "https://sevanto.app/help"},
      {"https://www.sevanto.app", "https://www.sevanto.app"},
      {"https://SEVANTO.app/Docs?x=1#y", "https://SEVANTO.app/Docs?x=1#y"},
      {"https://sevanto.app:443/help", "https://sevanto.app:443/help"},
      {"  https://sevanto.app/help \n", "https://sevanto.app/help"},
      {"\u00a0https://sevanto.app/\u3000", "https://sevanto.app/"},
      {"mailto:support@sevanto.app", "mailto:support@sevanto.app"},
      {"MAILTO:SUPPORT@SEVANTO.APP", "mailto:support@sevanto.app"},
      {"  mailto:support@sevanto.app?subject=Sevanto%20feedback  ",
       "mailto:support@sevanto.app?subject=Sevanto%20feedback"},
      {"mailto:support@sevanto.app?subject=Hi&body=Text",
       "mailto:support@sevanto.app?subject=Hi&body=Text"},
      // Only subject and body travel; any other header is dropped.
      {"mailto:support@sevanto.app?subject=Hi&cc=boss@example.com&attach=/etc/passwd&bcc=x@y",
       "mailto:support@sevanto.app?subject=Hi"},
      {"mailto:support@sevanto.app?Subject=A&subject=B&body=C", "mailto:support@sevanto.app?subject=A&body=C"},
      // Encoded line breaks in the subject would start another header; the
      // body keeps its own.
      {"mailto:support@sevanto.app?subject=Hi%0D%0ABcc:%20x@y&body=a%0D%0Ab",
       "mailto:support@sevanto.app?subject=HiBcc:%20x@y&body=a%0D%0Ab"},
      {"mailto:support@sevanto.app?subject=a%0ab%0dc%0%", "mailto:support@sevanto.app?subject=abc%0%"},
      // Refused.
      {"", ""},
      {"   ", ""},
      {"HTTPS://sevanto.app/", ""},
      {"http://sevanto.app/", ""},
      {"https://sevanto.app.evil.com/", ""},
      {"https://evilsevanto.app/", ""},
      {"https://sevanto.app@evil.com/", ""},
      {"https://user:pass@sevanto.app/", ""},
      {"https://evil.com\\@sevanto.app/", ""},
      {"https://sevanto.app\\.evil.com/", ""},
      {"https://sevanto.app:/", ""},
      {"https://sevanto.app:80x/", ""},
      {"https://%73evanto.app/", ""},
      {"https://sevanto.app/\nhttps://evil.com", ""},
      {"https://sevanto.app/a\tb", ""},
      {std::string_view("https://sevanto.app/a\0b", 23), ""},
      {"https://sevanto.app/a\u0085b", ""},
      {"https://sevanto.app/\u0085", "https://sevanto.app/"},  // U+0085 is white space: trimmed
      {"file:///etc/passwd", ""},
      {"mailto:someone@sevanto.app", ""},
      {"mailto:support@sevanto.app.evil.com", ""},
      {"mailto:support@sevanto.app,evil@x.com", ""},
      {"javascript:alert(1)", ""},
  };
  for (const auto& c : cases) {
    RecordingOpener opener;
    Result<void> result = open_external_url(c.url, kTrusted, opener);
    if (c.opened.empty()) {
      ASSERT_FALSE(result.ok()) << c.url;
      EXPECT_EQ(result.error(), kUntrustedLinkText) << c.url;
      EXPECT_TRUE(opener.opened.empty()) << c.url;
    } else {
      ASSERT_TRUE(result.ok()) << c.url << ": " << result.error();
      EXPECT_EQ(opener.opened, std::vector<std::string>{std::string(c.opened)}) << c.url;
    }
  }
}

TEST(ExternalLinksTest, OpenerFailures) {
  const struct {
    ErrorKind kind;
    std::string answer;
  } cases[] = {
      // No program on this desktop handles links: the user is told what to do.
      {ErrorKind::kNotFound, std::string(kNoLinkHandlerText)},
      {ErrorKind::kOther, "Unable to open link: Failed to execute child process"},
  };
  for (const auto& c : cases) {
    RecordingOpener opener;
    opener.failure = c.kind == ErrorKind::kNotFound ? "No application is registered as handling this file"
                                                    : "Failed to execute child process";
    opener.failure_kind = c.kind;
    Result<void> result = open_external_url("https://sevanto.app/", kTrusted, opener);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), c.answer);
  }
}

}  // namespace
}  // namespace sevanto::links
