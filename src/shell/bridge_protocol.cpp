/*
 * Carries calls between a page's script and native code as JSON. The injected script encodes a
 * call as text; parse_bridge_message_text() first scans its nesting, then parses it and leaves the
 * checks of its shape to parse_bridge_message(). The answer travels back in an envelope whose "ok"
 * tells the script whether to resolve or reject the page's promise. The functions here keep no
 * state between calls.
 */
#include "shell/bridge_protocol.h"

namespace sevanto::shell {

Result<BridgeCall> parse_bridge_message(const nlohmann::ordered_json& message) {
  if (!message.is_object()) return fail("A bridge message must be an object.");
  auto cmd = message.find("cmd");
  if (cmd == message.end() || !cmd->is_string() || cmd->get_ref<const std::string&>().empty()) {
    return fail("A bridge message must name its command in \"cmd\".");
  }
  // Missing or null "args" leave this empty object in place, so a parsed call has an object there
  // whatever the page sent; a list such as [1] fails below.
  BridgeCall call{cmd->get<std::string>(), nlohmann::ordered_json::object()};
  if (auto args = message.find("args"); args != message.end() && !args->is_null()) {
    if (!args->is_object()) return fail("The arguments of " + call.command + " must be an object.");
    call.args = *args;
  }
  return call;
}

// Counts open brackets and stops at the first one past the limit: with a limit of 2, "[[[" answers
// true at its third character, while {"a":"[[["} reaches depth 1 because brackets within strings
// do not count.
bool json_nests_deeper_than(std::string_view text, int limit) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        // Skips the escaped character, so the quote in \" does not end the string. After a
        // backslash at the very end, the index passes the size and the loop stops.
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

Result<BridgeCall> parse_bridge_message_text(std::string_view text) {
  // The extra level is the message object itself: {"cmd":"x","args":{"a":[1]}} nests 3 deep, but
  // its arguments only 2. The scan must come before the parse, or the deep tree would already have
  // been built.
  if (json_nests_deeper_than(text, kMaxArgumentDepth + 1)) {
    return fail(ErrorKind::kInvalidArgument, "The arguments are nested more than " +
                                                 std::to_string(kMaxArgumentDepth) + " levels deep.");
  }
  // The false turns exceptions off: bad text yields a discarded value, which has to be tested
  // before the message is used.
  const nlohmann::ordered_json message = nlohmann::ordered_json::parse(text, nullptr, false);
  if (message.is_discarded()) return fail(ErrorKind::kInvalidArgument, "A bridge message must be JSON text.");
  return parse_bridge_message(message);
}

// The library reads a list of pairs that each start with a string as an object, not as an array,
// and ordered_json keeps "ok" ahead of "value".
nlohmann::ordered_json success_envelope(nlohmann::ordered_json value) {
  return {{"ok", true}, {"value", std::move(value)}};
}

nlohmann::ordered_json error_envelope(std::string_view text) {
  return {{"ok", false}, {"error", std::string(text)}};
}

bool is_shell_command(std::string_view command) { return command.starts_with("plugin:"); }

std::string command_not_found_text(std::string_view command) {
  return "Command " + std::string(command) + " not found";
}

std::string command_not_allowed_text(std::string_view command) {
  return std::string(command) + " not allowed";
}

std::string bridge_script(std::string_view window_label, std::string_view handler_name) {
  // Dumping as JSON adds the quotes and escapes the text, so both names can be spliced into the
  // script as string literals: a label ma"in becomes "ma\"in". The dump throws on text that is not
  // valid UTF-8.
  const std::string label = nlohmann::ordered_json(std::string(window_label)).dump();
  const std::string handler = nlohmann::ordered_json(std::string(handler_name)).dump();
  // The replacer given to JSON.stringify runs with `this` set to the object holding the key, so
  // `paths` can build each path from its parent's: a function at args.a.b is reported as
  // "args.a.b". A cycle makes JSON.stringify throw its own error, which gets the prefix naming the
  // command. In deliver(), the listeners are copied before the loop, so one that unregisters
  // itself does not disturb the round, and one that throws is logged while the rest still run.
  return R"JS((() => {
  'use strict';
  const handler = window.webkit.messageHandlers[)JS" + handler + R"JS(];
  // Only what JSON carries crosses: anything else rejects the call here, with
  // the argument's path, instead of vanishing or leaving the call pending.
  const refused = (path, what) => new TypeError(`The argument ${path} is ${what}, which cannot be sent to Sevanto.`);
  const wellFormed = (text) => (typeof text.toWellFormed === 'function'
    ? text.toWellFormed()
    : text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD'));
  const encode = (cmd, args) => {
    const paths = new Map();
    return JSON.stringify({ cmd: String(cmd), args }, function (key, value) {
      const path = this === undefined || key === 'args' || key === 'cmd' ? key : `${paths.get(this) ?? 'args'}.${key}`;
      if (typeof value === 'function') throw refused(path, 'a function');
      if (typeof value === 'symbol') throw refused(path, 'a symbol');
      if (typeof value === 'bigint') throw refused(path, 'a BigInt');
      if (typeof value === 'string') return wellFormed(value);
      if (value !== null && typeof value === 'object') {
        if (typeof Node !== 'undefined' && value instanceof Node) throw refused(path, 'a page element');
        if (typeof value.then === 'function') throw refused(path, 'a promise');
        paths.set(value, path);
      }
      return value;
    });
  };
  const invoke = (cmd, args = {}) => {
    let message;
    try {
      message = encode(cmd, args);
    } catch (error) {
      return Promise.reject(error instanceof TypeError && error.message.startsWith('The argument ')
        ? error.message
        : `The arguments of ${String(cmd)} cannot be sent to Sevanto: ${error.message}`);
    }
    return handler.postMessage(message).then((text) => {
      const envelope = JSON.parse(text);
      return envelope.ok ? envelope.value : Promise.reject(envelope.error);
    });
  };
  const listeners = new Map();
  const listen = (event, callback) => {
    const name = String(event);
    if (!listeners.has(name)) listeners.set(name, new Set());
    const entry = (record) => callback(record);
    listeners.get(name).add(entry);
    return Promise.resolve(() => { listeners.get(name)?.delete(entry); });
  };
  const deliver = (event, payload) => {
    for (const entry of [...(listeners.get(event) ?? [])]) {
      try { entry({ event, payload }); } catch (error) { console.error(error); }
    }
  };
  const define = (name, value) => Object.defineProperty(window, name, {
    value, writable: false, configurable: false, enumerable: false,
  });
  define('__SEVANTO_DELIVER__', deliver);
  define('__SEVANTO__', Object.freeze({
    windowLabel: )JS" + label + R"JS(,
    invoke,
    listen,
    emit: (event, payload = null) => invoke('plugin:event|emit', { event, payload }),
    emitTo: (target, event, payload = null) => invoke('plugin:event|emit_to', { target, event, payload }),
  }));
})();
)JS";
}

}  // namespace sevanto::shell
