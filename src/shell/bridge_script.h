// The page side of the command bridge: the script the shell injects into the
// top frame of each window. It speaks the wire format of core/bridge_protocol.h.
#pragma once

#include <string>
#include <string_view>

namespace sevanto::shell {

// The script injected at document start into the top frame of a window: it
// defines window.__SEVANTO__ with the window's label and invoke(). invoke()
// turns its arguments into JSON text itself, so arguments that JSON cannot
// carry (a function, a symbol, a DOM node, a promise, a BigInt, a cycle)
// reject the call at once; texts with a lone UTF-16 surrogate carry U+FFFD
// in its place. A failed call rejects with an Error whose message is the
// native text and whose `kind` is the envelope's kind.
std::string bridge_script(std::string_view window_label, std::string_view handler_name);

}  // namespace sevanto::shell
