/*
 * Feeds addresses to validated_api_base_url, which either returns the cleaned address or refuses
 * with one fixed message. HTTPS is accepted, and plain HTTP just for the loopback names.
 */
#include "nimbrel/api_base_url.h"

#include <gtest/gtest.h>

namespace sevanto::nimbrel {
namespace {

TEST(ApiBaseUrlTest, AcceptsHttpsAndTheLoopbackDevelopmentServerCleaned) {
  const std::pair<const char*, const char*> accepted[] = {
      {"https://api.example.org", "https://api.example.org"},
      {"  https://api.example.org///  ", "https://api.example.org"},
      {"\t\u00a0https://api.example.org/v2/\n", "https://api.example.org/v2"},
      {"http://localhost:8787", "http://localhost:8787"},
      {"http://127.0.0.1", "http://127.0.0.1"},
      {"http://127.0.0.1/", "http://127.0.0.1"},
      {"http://localhost/base?x#y", "http://localhost/base?x#y"},
      {"http://localhost:65535", "http://localhost:65535"},
  };
  for (const auto& [given, cleaned] : accepted) {
    Result<std::string> base = validated_api_base_url(given);
    ASSERT_TRUE(base) << given;
    EXPECT_EQ(*base, cleaned) << given;
  }
}

TEST(ApiBaseUrlTest, RefusesEverythingElse) {
  for (const char* given : {"http://api.example.org", "http://localhost.example.org", "http://localhostx:8787",
                            "http://127.0.0.10", "http://localhost:", "http://localhost:80a", "http://localhost:65536",
                            "http://user@localhost", "HTTPS://api.example.org", "Https://api.example.org",
                            "ftp://api.example.org", "api.example.org", "", "   ", "///", " / / "}) {
    Result<std::string> base = validated_api_base_url(given);
    ASSERT_FALSE(base) << given;
    EXPECT_EQ(base.error(), "Nimbrel API URL must use HTTPS.") << given;
  }
}

}  // namespace
}  // namespace sevanto::nimbrel
