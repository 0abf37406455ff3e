/*
 * Turns a requested link into one that may be opened, or refuses it. trusted_link() trims the
 * text, rejects control characters, then tries the https rule and after it the mail rule. An
 * accepted https link goes on as written, while a mail link is rebuilt from the configured address
 * and the fields kept from the input. open_external_url() passes only that result to the opener,
 * and the command supplies the hosts and the address from the settings.
 */
#include "links/external_links.h"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/command_table.h"
#include "config/app_config.h"
#include "paths/text.h"

namespace sevanto::links {
namespace {

// Controls (general category Cc: U+0000..U+001F and U+007F..U+009F); bytes
// that are not valid UTF-8 are not controls.
bool has_control(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (text[pos] == '\0') return true;  // GLib reports a NUL as malformed
    const gunichar c = g_utf8_get_char_validated(text.data() + pos, static_cast<gssize>(text.size() - pos));
    // GLib's answers for malformed and cut-off sequences. Neither is a character with a length, so
    // the scan moves on by one byte: a lone 0x85 passes, while C2 85 is read as U+0085 and
    // refused.
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
      ++pos;
      continue;
    }
    if (c <= 0x1F || (c >= 0x7F && c <= 0x9F)) return true;
    pos += static_cast<std::size_t>(g_unichar_to_utf8(c, nullptr));
  }
  return false;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool is_trusted_https(std::string_view link, const TrustedLinks& trusted) {
  constexpr std::string_view kPrefix = "https://";
  // The scheme must be in lower case here. Backslashes are refused anywhere, because browsers may
  // read one as a slash and so see a different host.
  if (!link.starts_with(kPrefix) || link.find('\\') != std::string_view::npos) return false;
  const std::string_view rest = link.substr(kPrefix.size());
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) return false;  // user information
  // "Docs.example.org:8443" splits into the port "8443", which may be any run of digits, and a
  // host compared as "docs.example.org". A bracketed IPv6 address splits at its first colon and
  // fails the digit test.
  if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return false;
    }
    authority = authority.substr(0, colon);
  }
  const std::string host = lower(authority);
  // The whole host must be equal, so a subdomain of a listed host needs an entry of its own.
  return std::any_of(trusted.web_hosts.begin(), trusted.web_hosts.end(),
                     [&](std::string_view allowed) { return !host.empty() && host == lower(allowed); });
}

// `value` without encoded carriage returns and line feeds ("%0D", "%0A" in
// either case): in a subject they would start a new mail header.
std::string without_encoded_line_breaks(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '%' && i + 2 < value.size() && value[i + 1] == '0') {
      const char code = static_cast<char>(std::toupper(static_cast<unsigned char>(value[i + 2])));
      if (code == 'A' || code == 'D') {
        i += 2;
        continue;
      }
    }
    out += value[i];
  }
  return out;
}

// "mailto:<support>" plus only its subject and body fields, or nothing.
std::optional<std::string> trusted_mail_link(std::string_view link, const TrustedLinks& trusted) {
  const std::string address = "mailto:" + lower(trusted.support_email);
  const std::string lowered = lower(link);
  // The "?" is part of the comparison, so an address that merely begins with the support address
  // does not match.
  if (lowered != address && !lowered.starts_with(address + "?")) return std::nullopt;
  std::string result = "mailto:" + std::string(trusted.support_email);
  if (lowered == address) return result;

  // lower() changes bytes one for one, so a length measured on the lowered address also fits the
  // original link, whose values keep their case.
  std::string_view query = link.substr(address.size() + 1);
  query = query.substr(0, query.find('#'));
  std::vector<std::string> kept;
  bool have_subject = false;
  bool have_body = false;
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view field = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    const std::size_t equals = field.find('=');
    const std::string name = lower(field.substr(0, equals));
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : field.substr(equals + 1);
    // For any other field name this refers to have_body, but the name test comes first and leaves
    // the flag untouched. The first field of each name wins: "Subject=A&cc=x&subject=B" keeps only
    // "subject=A".
    bool& seen = name == "subject" ? have_subject : have_body;
    if ((name == "subject" || name == "body") && !seen) {
      seen = true;
      kept.push_back(name + "=" + (name == "subject" ? without_encoded_line_breaks(value) : std::string(value)));
    }
  }
  for (std::size_t i = 0; i < kept.size(); ++i) result += (i == 0 ? "?" : "&") + kept[i];
  return result;
}

}  // namespace

Result<std::string> trusted_link(std::string_view url, const TrustedLinks& trusted) {
  const std::string_view link = paths::trim_white_space(url);
  if (link.empty() || has_control(link)) return fail(std::string(kUntrustedLinkText));
  if (is_trusted_https(link, trusted)) return std::string(link);
  if (std::optional<std::string> mail = trusted_mail_link(link, trusted)) return *mail;
  return fail(std::string(kUntrustedLinkText));
}

Result<void> open_external_url(std::string_view url, const TrustedLinks& trusted, ExternalOpener& opener) {
  Result<std::string> link = trusted_link(url, trusted);
  if (!link) return link.failure();
  Result<void> opened = opener.open(*link);
  // A missing handler gets a fixed text telling the user to copy the link. Other failures keep
  // their kind and the opener's own words.
  if (!opened && opened.error_kind() == ErrorKind::kNotFound) return fail(std::string(kNoLinkHandlerText));
  if (!opened) return fail(opened.error_kind(), "Unable to open link: " + opened.error());
  return {};
}

void add_link_commands(CommandTable& table, ExternalOpener& opener) {
  table.add({"open_external_url", CommandMode::kSerial, [&opener](CommandCall& call) -> Result<nlohmann::ordered_json> {
               const std::string url = call.args.text("url");
               // A missing or unusable argument shows up here, and must end the call before the
               // text is used as a link.
               if (call.args.failed()) return call.args.failure();
               const config::NativeSettings& native = config::native();
               Result<void> opened = open_external_url(url, {native.maker_web_hosts, native.support_email}, opener);
               if (!opened) return opened.failure();
               // Becomes JSON null: success has no value to report.
               return nullptr;
             }});
}

}  // namespace sevanto::links
