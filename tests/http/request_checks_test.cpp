#include "http/request_checks.h"

#include <gtest/gtest.h>

namespace sevanto::http {
namespace {

TEST(RequestChecksTest, OnlyHttpsOrPlainHttpToLoopbackWhenAllowed) {
  struct Case {
    const char* url;
    bool loopback_allowed;
    bool accepted;
  };
  const Case cases[] = {
      {"https://downloads.example.org/latest.json", false, true},
      {"https://127.0.0.1:8443/x", false, true},
      {"http://127.0.0.1:8787/health", true, true},
      {"http://localhost/health", true, true},
      {"http://LOCALHOST:1/", true, true},
      {"http://[::1]:8080/", true, true},
      {"http://127.0.0.1:8787/health", false, false},
      {"http://localhost.example.org/", true, false},
      {"http://10.0.0.1/", true, false},
      {"ftp://example.org/file", true, false},
      {"file:///etc/passwd", true, false},
      {"downloads.example.org/latest.json", true, false},
      {"https://exa mple.org/", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(check_request_url(c.url, c.loopback_allowed).ok(), c.accepted) << c.url;
  }
  EXPECT_EQ(check_request_url("http://10.0.0.1/", true).error(),
            "Refusing to request http://10.0.0.1/: only https addresses are allowed.");
}

TEST(RequestChecksTest, HeaderValuesWithLineBreaksOrControlsAreRefused) {
  EXPECT_TRUE(check_header({"x-user-id", "  spaced\tand tabbed  "}));
  EXPECT_TRUE(check_header({"Authorization", "Bearer \xc3\xa9t\xc3\xa9"}));
  EXPECT_TRUE(check_header({"X-Empty", ""}));
  for (const char* value : {"a\r\nX-Injected: 1", "a\nb", "a\rb", "nul\x01", "del\x7f"}) {
    EXPECT_FALSE(check_header({"x-user-id", value})) << value;
  }
  EXPECT_EQ(check_header({"x-user-id", "a\nb"}).error(),
            "Refusing to send the header x-user-id: its value holds a line break or another control character.");
  for (const char* name : {"", "Bad Name", "Bad:Name", "Bad\nName"}) {
    EXPECT_FALSE(check_header({name, "v"})) << name;
  }
}

TEST(RequestChecksTest, HostOfAUrl) {
  EXPECT_EQ(url_host("https://downloads.example.org/latest.json"), "downloads.example.org");
  EXPECT_EQ(url_host("https://user:secret@api.example.org:8443/health?x#y"), "api.example.org");
  EXPECT_EQ(url_host("http://127.0.0.1:8787/health"), "127.0.0.1");
  EXPECT_EQ(url_host("http://[::1]:8080/"), "[::1]");
  EXPECT_EQ(url_host("not a url"), "");
}

}  // namespace
}  // namespace sevanto::http
