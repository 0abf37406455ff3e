// Test builds only: the Nimbrel base URL from the environment, so end-to-end
// tests send dictations to a loopback service.
#include "core/environment.h"
#include "nimbrel/api_base_url.h"

namespace sevanto::nimbrel {

std::string effective_api_base_url(std::string_view page_base_url) {
  return environment_text("SEVANTO_TEST_NIMBREL_API_URL").value_or(std::string(page_base_url));
}

}  // namespace sevanto::nimbrel
