#include "nimbrel/nimbrel_commands.h"

#include "core/command_table.h"
#include "nimbrel/api_base_url.h"
#include "nimbrel/json_text.h"

namespace sevanto::nimbrel {
namespace {

using json = nlohmann::ordered_json;

// The body is serialised straight from the call's arguments: a recording is
// tens of megabytes of base64, and a copy of the JSON value besides its text
// would double what the call holds.
Result<std::string> serialised(const json& body) { return compact_json_text(body); }

}  // namespace

void add_nimbrel_commands(CommandTable& table, http::HttpClient& client, Executor& reader, NimbrelLimits limits) {
  table.add_async("nimbrel_transcription_request", [&client, &reader, limits](CommandCall& call, CommandReply reply) {
    const std::string api_base_url = call.args.text("apiBaseUrl");
    const std::optional<std::string> authorization = call.args.optional_text("authorization");
    const std::optional<std::string> user_id = call.args.optional_text("userId");
    std::string body = call.args.decode<std::string>("body", serialised);
    if (call.args.failed()) {
      reply.answer(call.args.failure());
      return;
    }
    Result<std::string> base = validated_api_base_url(effective_api_base_url(api_base_url));
    if (!base) {
      reply.answer(base.failure());
      return;
    }
    http::HttpRequest request = json_post(*base + std::string(kTranscribePath), std::move(body), limits);
    apply_identity(request, authorization, user_id);
    send_json(client, std::move(request), kTranscribeContext, reply.cancellation(), reader,
              [reply](Result<json> answer) { reply.answer(std::move(answer)); });
  });
}

}  // namespace sevanto::nimbrel
