"""A desktop portal that offers global shortcuts and nothing else, on the
session bus, for the start key's test: it makes sessions, binds shortcuts
(writing each preferred trigger to a log) and presses them when asked.
  fake_portal.py LOG     serves until ended
  fake_portal.py LOG --refuse   the same, but the user declines every binding
The user "changes" each binding to Ctrl+Shift+M in the portal's dialog.
  fake_portal.py --press presses the last bound shortcut"""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
XML = """
<node>
  <interface name="org.freedesktop.portal.GlobalShortcuts">
    <method name="CreateSession">
      <arg type="a{sv}" name="options" direction="in"/><arg type="o" name="handle" direction="out"/>
    </method>
    <method name="BindShortcuts">
      <arg type="o" name="session_handle" direction="in"/><arg type="a(sa{sv})" name="shortcuts" direction="in"/>
      <arg type="s" name="parent_window" direction="in"/><arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <signal name="Activated">
      <arg type="o" name="session_handle"/><arg type="s" name="shortcut_id"/>
      <arg type="t" name="timestamp"/><arg type="a{sv}" name="options"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
  <interface name="org.corvane.TestPortal">
    <method name="Press"/>
  </interface>
</node>"""

bound = {}  # the last binding: session and shortcut


def request_path(sender, token, kind="request"):
    return "%s/%s/%s/%s" % (PATH, kind, sender[1:].replace(".", "_"), token)


def respond(connection, sender, path, results, response=0):
    connection.emit_signal(sender, path, "org.freedesktop.portal.Request", "Response",
                           GLib.Variant("(ua{sv})", (response, results)))
    return False


def call(connection, sender, path, interface, method, params, invocation):
    if method == "CreateSession":
        options = params.unpack()[0]
        handle = request_path(sender, options["handle_token"])
        session = request_path(sender, options["session_handle_token"], "session")
        invocation.return_value(GLib.Variant("(o)", (handle,)))
        GLib.idle_add(respond, connection, sender, handle, {"session_handle": GLib.Variant("s", session)})
    elif method == "BindShortcuts":
        session, shortcuts, _, options = params.unpack()
        with open(sys.argv[1], "a") as log:
            for shortcut_id, settings in shortcuts:
                log.write("%s %s\n" % (shortcut_id, settings.get("preferred_trigger", "")))
                bound.update(session=session, id=shortcut_id)
        handle = request_path(sender, options["handle_token"])
        invocation.return_value(GLib.Variant("(o)", (handle,)))
        given = GLib.Variant("a(sa{sv})", [(shortcut_id, {"trigger_description": GLib.Variant("s", "Ctrl+Shift+M")})
                                           for shortcut_id, _ in shortcuts])
        GLib.idle_add(respond, connection, sender, handle, {"shortcuts": given}, 1 if "--refuse" in sys.argv else 0)
    elif method == "Press":
        if bound:
            connection.emit_signal(None, PATH, "org.freedesktop.portal.GlobalShortcuts", "Activated",
                                   GLib.Variant("(osta{sv})", (bound["session"], bound["id"], 0, {})))
        invocation.return_value(None)


def prop(connection, sender, path, interface, name):
    return GLib.Variant("u", 1)


if sys.argv[1] == "--press":
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync(NAME, PATH, "org.corvane.TestPortal", "Press", None, None, Gio.DBusCallFlags.NONE, 5000)
    sys.exit(0)

node = Gio.DBusNodeInfo.new_for_xml(XML)


def acquired(connection, name):
    for interface in node.interfaces:
        connection.register_object(PATH, interface, call, prop, None)


loop = GLib.MainLoop()
Gio.bus_own_name(Gio.BusType.SESSION, NAME, Gio.BusNameOwnerFlags.NONE, acquired, None, lambda *a: loop.quit())
loop.run()
