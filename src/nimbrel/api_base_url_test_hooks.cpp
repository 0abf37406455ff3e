// Test builds only: the Nimbrel base URL from the environment, so end-to-end
// tests send dictations to a loopback service.
#include <cstdlib>

#include "nimbrel/api_base_url.h"

namespace sevanto::nimbrel {

std::string effective_api_base_url(std::string_view page_base_url) {
  const char* replacement = std::getenv("SEVANTO_TEST_NIMBREL_API_URL");
  if (replacement == nullptr || *replacement == '\0') return std::string(page_base_url);
  return replacement;
}

}  // namespace sevanto::nimbrel
