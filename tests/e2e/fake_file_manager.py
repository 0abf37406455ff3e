"""A stand-in file manager on the session bus: owns
org.freedesktop.FileManager1 and writes every ShowItems call, one JSON line
each, to the file named by its first argument. Prints "ready" once the name is
owned. Runs under the system Python, which has PyGObject."""
import json
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.freedesktop.FileManager1"
INTERFACE = """
<node>
  <interface name="org.freedesktop.FileManager1">
    <method name="ShowItems">
      <arg type="as" name="uris" direction="in"/>
      <arg type="s" name="startupId" direction="in"/>
    </method>
  </interface>
</node>"""


def main(log_path):
    loop = GLib.MainLoop()
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)

    def on_call(_bus, _sender, _path, _interface, method, params, invocation):
        uris, startup_id = params.unpack()
        with open(log_path, "a", encoding="utf-8") as log:
            log.write(json.dumps({"method": method, "uris": uris, "startupId": startup_id}) + "\n")
        invocation.return_value(None)

    def on_bus(bus, _name):
        bus.register_object("/org/freedesktop/FileManager1", node.interfaces[0], on_call, None, None)

    def on_name(_bus, _name):
        print("ready", flush=True)

    Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE, on_bus, on_name, lambda *_: loop.quit())
    loop.run()


if __name__ == "__main__":
    main(sys.argv[1])
