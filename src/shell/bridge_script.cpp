/*
 * Builds the script through which a page calls native commands and listens for events. A call is
 * encoded to JSON text, posted to the native handler, and settled from the envelope that comes
 * back, whether the handler's promise resolves or rejects. Events take the other way: native code
 * calls the delivery function, which runs the listeners registered under that name.
 */
#include "shell/bridge_script.h"

#include <nlohmann/json.hpp>

namespace sevanto::shell {

std::string bridge_script(std::string_view window_label, std::string_view handler_name) {
  // Both names enter the script as quoted, escaped JSON strings, which also serve as JavaScript
  // literals; the brackets after messageHandlers therefore accept a handler name that is no plain
  // identifier.
  const std::string label = nlohmann::ordered_json(std::string(window_label)).dump();
  const std::string handler = nlohmann::ordered_json(std::string(handler_name)).dump();
  // settle() serves both outcomes of postMessage(): an error whose message is
  // {"ok":true,"value":3} still resolves the call with 3, and {"ok":false,"error":"x"} rejects
  // with message "x" and kind "other". Text that does not parse, or lacks a boolean "ok", becomes
  // the message of a failure. Arguments that cannot be encoded reject with kind "invalidArgument"
  // before anything is posted. listen() wraps each callback in a new function, so one callback
  // registered twice runs twice, and each returned function removes only its own registration. The
  // two window properties are neither writable nor configurable, so page code cannot replace them
  // later.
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
  // A failed call rejects with an Error: its message is the native text
  // unchanged, its kind the envelope's ("other" when the envelope has none).
  const failure = (message, kind) => Object.assign(new Error(message), { kind: kind ?? 'other' });
  const invoke = (cmd, args = {}) => {
    let message;
    try {
      message = encode(cmd, args);
    } catch (error) {
      return Promise.reject(failure(error instanceof TypeError && error.message.startsWith('The argument ')
        ? error.message
        : `The arguments of ${String(cmd)} cannot be sent to Sevanto: ${error.message}`, 'invalidArgument'));
    }
    // The shell answers with the envelope's JSON text as the reply's error
    // message; any other rejection is WebKit's own and fails the call.
    const settle = (text) => {
      let envelope = null;
      try { envelope = JSON.parse(text); } catch { /* not an envelope */ }
      if (envelope === null || typeof envelope !== 'object' || typeof envelope.ok !== 'boolean') {
        return Promise.reject(failure(String(text)));
      }
      return envelope.ok ? envelope.value : Promise.reject(failure(envelope.error, envelope.kind));
    };
    return handler.postMessage(message).then(settle, (error) => settle(error?.message));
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
