#!/usr/bin/python3
"""A desktop portal for tests, on the session bus of a dbus-run-session.

Owns org.freedesktop.portal.Desktop (FileChooser.OpenFile with Request objects that answer
Close) and org.freedesktop.portal.Documents (FileTransfer.RetrieveFiles). The test steers it
through org.corvantis.test.FakePortal on the Desktop name:
  Configure(a{sv}): "respond" (b, answer each OpenFile at once), "code" (u), "uris" (as),
                    "uri" (as), "openError" (s, fail OpenFile with this D-Bus error message),
                    "wrongPath" (b, return another request path), "files" (a{sas}, key -> paths),
                    "retrieveError" (s)
  Respond(o path, u code, a{sv} results): emit Response on an open request
  Log() -> as: one line per call ("OpenFile <path> <parent> <title> <options>", "Close <path>",
               "RetrieveFiles <key>")
Prints "ready" once both names are owned.
"""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

DESKTOP = "org.freedesktop.portal.Desktop"
DOCUMENTS = "org.freedesktop.portal.Documents"
REQUEST_IFACE = "org.freedesktop.portal.Request"
CONTROL_IFACE = "org.corvantis.test.FakePortal"

log = []
config = {"respond": False, "code": 0, "uris": [], "uri": [], "openError": "", "wrongPath": False,
          "files": {}, "retrieveError": ""}
requests = {}


class Request(dbus.service.Object):
    def __init__(self, bus, path):
        dbus.service.Object.__init__(self, bus, path)
        self.path = path

    @dbus.service.method(REQUEST_IFACE, in_signature="", out_signature="")
    def Close(self):
        # The object stays, so a test can still make it answer as a late portal would.
        log.append("Close " + self.path)

    @dbus.service.signal(REQUEST_IFACE, signature="ua{sv}")
    def Response(self, code, results):
        pass


class Desktop(dbus.service.Object):
    def __init__(self, bus):
        dbus.service.Object.__init__(self, bus, "/org/freedesktop/portal/desktop")
        self.bus = bus

    @dbus.service.method("org.freedesktop.portal.FileChooser", in_signature="ssa{sv}", out_signature="o",
                         sender_keyword="sender")
    def OpenFile(self, parent, title, options, sender=None):
        token = str(options.get("handle_token", "t"))
        path = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender[1:].replace(".", "_"), token)
        shown = {str(k): (bytes(v).decode("utf-8", "replace") if isinstance(v, dbus.Array) and v.signature == "y"
                     else str(v)) for k, v in options.items()}
        log.append("OpenFile %s %s %s %s" % (path, parent, title, sorted(shown.items())))
        if config["openError"]:
            raise dbus.exceptions.DBusException(config["openError"], name="org.freedesktop.portal.Error.Failed")
        request = Request(self.bus, path)
        requests[path] = request
        if config["respond"]:
            GLib.idle_add(lambda: self.answer(path, config["code"]) and False)
        if config["wrongPath"]:
            return dbus.ObjectPath("/org/freedesktop/portal/desktop/request/other/path")
        return dbus.ObjectPath(path)

    def answer(self, path, code, results=None):
        request = requests.get(path)
        if request is None:
            return False
        if results is None:
            results = {}
            if config["uris"]:
                results["uris"] = dbus.Array(config["uris"], signature="s")
            else:
                results["uris"] = dbus.Array([], signature="s")
            if config["uri"]:
                results["uri"] = dbus.Array(config["uri"], signature="s")
        request.Response(dbus.UInt32(code), dbus.Dictionary(results, signature="sv"))
        return True

    @dbus.service.method(CONTROL_IFACE, in_signature="a{sv}", out_signature="")
    def Configure(self, values):
        for key, value in values.items():
            if key == "files":
                config[key] = {str(k): [str(p) for p in v] for k, v in value.items()}
            elif key in ("uris", "uri"):
                config[key] = [str(u) for u in value]
            elif key in ("respond", "wrongPath"):
                config[key] = bool(value)
            elif key == "code":
                config[key] = int(value)
            else:
                config[key] = str(value)

    @dbus.service.method(CONTROL_IFACE, in_signature="oua{sv}", out_signature="b")
    def Respond(self, path, code, results):
        return self.answer(str(path), int(code), results if len(results) else None)

    @dbus.service.method(CONTROL_IFACE, in_signature="", out_signature="as")
    def Log(self):
        return log

    @dbus.service.method(CONTROL_IFACE, in_signature="", out_signature="as")
    def OpenRequests(self):
        return sorted(requests.keys())

    @dbus.service.method(CONTROL_IFACE, in_signature="", out_signature="")
    def Reset(self):
        log.clear()
        for request in list(requests.values()):
            request.remove_from_connection()
        requests.clear()
        config.update({"respond": False, "code": 0, "uris": [], "uri": [], "openError": "", "wrongPath": False,
                       "files": {}, "retrieveError": ""})


class Documents(dbus.service.Object):
    def __init__(self, bus):
        dbus.service.Object.__init__(self, bus, "/org/freedesktop/portal/documents")

    @dbus.service.method("org.freedesktop.portal.FileTransfer", in_signature="sa{sv}", out_signature="as")
    def RetrieveFiles(self, key, options):
        log.append("RetrieveFiles " + str(key))
        if config["retrieveError"]:
            raise dbus.exceptions.DBusException(config["retrieveError"], name="org.freedesktop.portal.Error.NotFound")
        return dbus.Array(config["files"].get(str(key), []), signature="s")


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    desktop_name = dbus.service.BusName(DESKTOP, bus)
    documents_name = dbus.service.BusName(DOCUMENTS, bus)
    Desktop(bus)
    Documents(bus)
    print("ready", flush=True)
    loop = GLib.MainLoop()
    # The test ends the portal by closing its standard input.
    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_HUP | GLib.IO_IN, lambda *a: loop.quit())
    loop.run()
    del desktop_name, documents_name


if __name__ == "__main__":
    main()
