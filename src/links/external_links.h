// Opening links in the user's browser or mail program, limited to the
// maker's own web pages and the support mail address.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/result.h"
#include "links/external_opener.h"

namespace sevanto {
class CommandTable;
}  // namespace sevanto

namespace sevanto::links {

inline constexpr std::string_view kUntrustedLinkText =
    "Only trusted Sevanto web and support email links can be opened from Sevanto.";
inline constexpr std::string_view kNoLinkHandlerText =
    "Unable to open this link automatically. Copy it into your browser.";


struct TrustedLinks {
  std::span<const std::string_view> web_hosts;  // https hosts, compared without case
  std::string_view support_email;
};

// The link to open for `url`, or kUntrustedLinkText. Surrounding white space
// is removed; https links must name one of the hosts exactly and carry no
// user information or backslashes; a support mail link keeps only its
// "subject" and "body" fields.
Result<std::string> trusted_link(std::string_view url, const TrustedLinks& trusted);

// Checks and opens `url`: the body of the open_external_url command.
Result<void> open_external_url(std::string_view url, const TrustedLinks& trusted, ExternalOpener& opener);

// Adds open_external_url, which checks its link against the maker's hosts and
// support address from the build-time settings. `opener` must outlive the table.
void add_link_commands(CommandTable& table, ExternalOpener& opener);

}  // namespace sevanto::links
