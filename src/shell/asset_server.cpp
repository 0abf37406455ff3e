/*
 * Turns a request URI into a complete response: the origin is checked first, the rest of the URI
 * looks up an embedded asset, and the asset is decompressed anew for each request. Successes and
 * failures alike leave through with_policy(), so both carry the same headers. The URI predicates
 * share that origin test but also accept the origin the windows' pages load from.
 */
#include "shell/asset_server.h"

#include "assets/asset_table.h"
#include "config/app_config.h"

namespace sevanto::shell {
namespace {

SchemeResponse with_policy(SchemeResponse response) {
  response.headers.emplace_back("Content-Security-Policy",
                                std::string(config::content_security_policy()));
  response.headers.emplace_back("X-Content-Type-Options", "nosniff");
  return response;
}

SchemeResponse failure(int status, std::string reason) {
  std::string body = reason;
  return with_policy({status, std::move(reason), "text/plain; charset=utf-8", std::move(body), {}});
}

bool is_under_origin(std::string_view uri, std::string_view origin) {
  if (!uri.starts_with(origin)) return false;
  const std::string_view rest = uri.substr(origin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

// Where the windows' pages come from: the embedded front end, or in a
// development build (scripts/dev only) the development server.
std::string_view pages_origin() {
#ifdef SEVANTO_DEV_SERVER
  // With its trailing slashes gone, the rest of a matching URI starts with '/', as
  // is_under_origin() needs, and app_page_url() adds the only one.
  std::string_view url = config::development_url();
  while (url.ends_with('/')) url.remove_suffix(1);
  return url;
#else
  return config::app_origin();
#endif
}

}  // namespace

bool is_app_origin_uri(std::string_view uri) {
  return is_under_origin(uri, config::app_origin()) || is_under_origin(uri, pages_origin());
}

bool is_app_blob_uri(std::string_view uri) {
  constexpr std::string_view kBlob = "blob:";
  return uri.starts_with(kBlob) && is_app_origin_uri(uri.substr(kBlob.size()));
}

std::string app_page_url(std::string_view page) { return std::string(pages_origin()) + "/" + std::string(page); }

SchemeResponse serve_app_request(std::string_view uri) {
  if (!is_under_origin(uri, config::app_origin())) return failure(404, "Not Found");
  // The lookup key keeps its leading slash: "/assets/index-x.js".
  const assets::Asset* asset = assets::find(uri.substr(config::app_origin().size()));
  if (asset == nullptr) return failure(404, "Not Found");
  Result<std::string> bytes = assets::decompress(*asset);
  if (!bytes) return failure(500, "Internal Server Error");
  return with_policy({200, "OK", std::string(asset->content_type), std::move(bytes).value(), {}});
}

}  // namespace sevanto::shell
