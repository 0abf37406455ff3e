/*
 * Uses the base URL the page passed, with no environment override.
 */
#include "nimbrel/api_base_url.h"

namespace sevanto::nimbrel {

std::string effective_api_base_url(std::string_view page_base_url) { return std::string(page_base_url); }

}  // namespace sevanto::nimbrel
