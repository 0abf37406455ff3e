/*
 * Turns the body of a release manifest into a ReleaseManifest. A text field that is missing or of
 * another type becomes an empty string, and only an empty version or the lack of an archive then
 * fails the parse. The entry for this platform is tried first, the top level of the document
 * second.
 */
#include "updater/release_manifest.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "core/outside_json.h"

namespace sevanto::updater {
namespace {

std::string text_or_empty(const nlohmann::ordered_json& object, const char* key) {
  auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The object's url and signature when both are non-empty texts.
bool read_archive(const nlohmann::ordered_json& object, ReleaseManifest& manifest) {
  if (!object.is_object()) return false;
  std::string url = text_or_empty(object, "url");
  std::string signature = text_or_empty(object, "signature");
  if (url.empty() || signature.empty()) return false;
  // Stored only once both texts are known to be there, so a false answer leaves the manifest
  // untouched for the second attempt.
  manifest.archive_url = std::move(url);
  manifest.signature = std::move(signature);
  return true;
}

}  // namespace

bool is_rfc3339_date_time(std::string_view text) {
  // Compiled once, on the first call; the initialisation of a local static is thread-safe. Seconds
  // run to 60 to admit a leap second.
  static const std::regex pattern(
      R"(\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])[Tt]([01]\d|2[0-3]):[0-5]\d:([0-5]\d|60)(\.\d+)?([Zz]|[+-]([01]\d|2[0-3]):[0-5]\d))");
  return std::regex_match(text.begin(), text.end(), pattern);
}

Result<ReleaseManifest> parse_release_manifest(std::string_view body) {
  const std::optional<nlohmann::ordered_json> parsed = parse_outside_json(body);
  if (!parsed || !parsed->is_object()) return fail(ErrorKind::kInvalidArgument, "the manifest is not a JSON object.");
  ReleaseManifest manifest;
  manifest.version = text_or_empty(*parsed, "version");
  if (manifest.version.empty()) return fail(ErrorKind::kInvalidArgument, "the manifest has no version.");
  manifest.notes = text_or_empty(*parsed, "notes");
  manifest.pub_date = text_or_empty(*parsed, "pub_date");
  if (!is_rfc3339_date_time(manifest.pub_date)) manifest.pub_date.clear();

  auto platforms = parsed->find("platforms");
  bool found = platforms != parsed->end() && platforms->is_object() && platforms->contains(kPlatformKey) &&
               read_archive(platforms->at(std::string(kPlatformKey)), manifest);
  // Also reached when the platform's entry exists but lacks a url or a signature.
  if (!found) found = read_archive(*parsed, manifest);
  if (!found) {
    return fail(ErrorKind::kInvalidArgument,
                "the manifest has no archive for " + std::string(kPlatformKey) + ".");
  }
  return manifest;
}

}  // namespace sevanto::updater
