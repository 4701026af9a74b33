#!/usr/bin/python3
"""The converter window as a screen reader meets it: started with Qt's
accessibility bridge on a private session bus (dbus-run-session; the at-spi
bus and registry are started from it, in a runtime folder of this run's
own), on an X server of its own (Xvfb on a free display), and read with
pyatspi. Runs side by side share nothing. On Temperature, 25 typed and Space
give 77.00 in the Fahrenheit row; the display and the rows are read through
at-spi, and their changes arrive as events. On the Runway Condition page
(its button named by the page's title) each typed key is told once and the
display reads the whole line, also where it shows only its end. On the
Altitudes page an OAT below the dew point brings a notice the screen reader
hears, once the rows read the new values.

Usage: /usr/bin/python3 atspi_window.py VEXAEROMATE
"""
import ctypes
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

# Only what must end is bounded, and generously: a sanitizer build on a busy
# machine starts slowly.
BOUND_SECONDS = 120

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what, flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(predicate, what):
    end = time.monotonic() + BOUND_SECONDS
    while time.monotonic() < end:
        pump()
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    failures.append("timed out waiting for " + what)
    print("FAILED: timed out waiting for " + what, flush=True)
    return None


def nodes(node):
    """Every node under node, depth first."""
    for child in node:
        if child is None:
            continue
        yield child
        yield from nodes(child)


def text_of(node):
    if "Text" not in node.get_interfaces():
        return None
    return node.queryText().getText(0, -1)


def find(root, role, name):
    for n in nodes(root):
        if n.getRoleName() == role and n.name == name:
            return n
    return None


def find_prefix(root, role, prefix):
    for n in nodes(root):
        if n.getRoleName() == role and n.name.startswith(prefix):
            return n
    return None


class X11:
    """Keyboard focus to the window and keys typed through the X server,
    as a person's keyboard would (no window manager runs here)."""

    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                      ctypes.POINTER(ctypes.c_uint)]
        self.x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + \
            [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
        self.x.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("no X display")

    def focus_window_of_size(self, width, height):
        root = self.x.XDefaultRootWindow(self.display)
        r, p, n = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_uint()
        kids = ctypes.POINTER(ctypes.c_ulong)()
        self.x.XQueryTree(self.display, root, ctypes.byref(r), ctypes.byref(p), ctypes.byref(kids), ctypes.byref(n))
        for i in range(n.value):
            g_root = ctypes.c_ulong()
            gx, gy = ctypes.c_int(), ctypes.c_int()
            gw, gh, gb, gd = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
            self.x.XGetGeometry(self.display, kids[i], ctypes.byref(g_root), ctypes.byref(gx), ctypes.byref(gy),
                                ctypes.byref(gw), ctypes.byref(gh), ctypes.byref(gb), ctypes.byref(gd))
            if gw.value == width and gh.value == height:
                self.x.XSetInputFocus(self.display, kids[i], 1, 0)
                self.x.XFlush(self.display)
                return True
        return False

    def type(self, characters):
        for ch in characters:
            code = self.x.XKeysymToKeycode(self.display, ord(ch))
            self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
            self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
            self.x.XFlush(self.display)
            time.sleep(0.05)


def start_x_server():
    """Xvfb on a display number it picks itself, so that runs side by side
    never share one. Without -noreset the server resets whenever its last
    client leaves (the at-spi bus and registry each connect and leave as they
    start), and a reset drops a client that is connecting just then: the
    window would end with "could not connect to display"."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    return server


def main():
    if sys.argv[1] == "--inside-session":
        test(sys.argv[2])
        return
    # The X server and the runtime folder come first, so that the session
    # bus and the at-spi bus it starts see them.
    x_server = start_x_server()
    runtime = tempfile.mkdtemp(prefix="vex-atspi-runtime-")
    try:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        status = subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                                  "--inside-session", sys.argv[1]], env=env, timeout=4 * BOUND_SECONDS)
        sys.exit(status)
    finally:
        x_server.terminate()
        x_server.wait(timeout=BOUND_SECONDS)
        shutil.rmtree(runtime, ignore_errors=True)


def test(program):
    folder = tempfile.mkdtemp(prefix="vex-atspi-")
    os.makedirs(os.path.join(folder, "Tech"))
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    errors = open(os.path.join(folder, "stderr.txt"), "w+")
    window = subprocess.Popen([program, "--locale", "en_US", "--folder", folder], env=env, stderr=errors)
    try:
        run(window)
    finally:
        ended_by_itself = window.poll()
        window.terminate()
        window.wait(timeout=BOUND_SECONDS)
    errors.seek(0)
    logged = errors.read()
    errors.close()
    shutil.rmtree(folder, ignore_errors=True)
    # A window that ended or failed says why only on its error output.
    if failures:
        if ended_by_itself is not None:
            print("the window had ended by itself, status %d" % ended_by_itself)
        print("the window's error output:\n" + logged, flush=True)
    # The bridge warns of every change it cannot pass on.
    check("value interface" not in logged.lower() and "ValueInterface" not in logged,
          "the bridge warned of changes it cannot pass on:\n" + logged)
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
    print("all checks passed")


def run(window):
    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "vexAEROMATE":
                return app
        return None

    app = wait_for(application, "the window on the accessibility bus")
    if app is None:
        return
    frame = wait_for(lambda: app.getChildCount() > 0 and app[0], "the window's node")
    check(frame.getRoleName() == "frame", "the window's role is a window (frame), not %r" % frame.getRoleName())
    check(frame.name == " vexAEROMATE", "the window's name: %r" % frame.name)

    # The page menu: its page buttons only; the function keys are part of
    # their descriptions, not nodes of their own.
    buttons = [n for n in nodes(frame) if n.getRoleName() == "push button"]
    check(len(buttons) >= 18 and all(b.description.startswith("Opens the page") for b in buttons),
          "the page buttons alone on the menu: %r" % [(b.name, b.description) for b in buttons])
    temperature = find(frame, "push button", "Temperature")
    check(temperature is not None and "F7" in temperature.description,
          "Temperature's description names F7")
    check(not any(n.name.startswith("F") and n.name[1:].isdigit() for n in nodes(frame)),
          "no node for a function-key label")

    events = []

    def heard(event):
        events.append((event.type, event.source.name if event.source else "", str(event.any_data)))

    for kind in ("object:text-changed:insert", "object:property-change:accessible-name",
                 "object:property-change:accessible-description", "window:activate"):
        pyatspi.Registry.registerEventListener(heard, kind)

    action = temperature.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, "the page button can be pressed: %r" % names)
    action.doAction(names.index("Press"))
    wait_for(lambda: frame.name == " vexAEROMATE - Temperature", "the Temperature page")

    # The page: one node for the divide sign, no node for an unused row, the
    # rows named "unit: value".
    check(len([n for n in nodes(frame) if n.name == "Divide"]) == 1, "one Divide node")
    check(find(frame, "push button", "Not used") is None, "no node for an unused row")
    rows = [n for n in nodes(frame) if n.getRoleName() == "push button" and " - " in n.name]
    check([r.name for r in rows] == ["celsius - °C", "fahrenheit - °F", "kelvin - K", "rankine - °R"],
          "the four rows of Temperature: %r" % [r.name for r in rows])
    display = find(frame, "label", "Display")
    check(display is not None and text_of(display) == "0.", "the display reads 0.")

    x11 = X11()
    size = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check(x11.focus_window_of_size(size.width, size.height), "the window takes the keyboard focus")
    # Typed keys reach the window only once it is active: wait for that
    # rather than for a guessed time.
    check(wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), "the window to become active"),
          "the window becomes active")
    x11.type("25")
    wait_for(lambda: text_of(display) == "25.", "the display to read 25.")
    del events[:]
    x11.type(" ")
    fahrenheit = wait_for(lambda: find_prefix(frame, "push button", "fahrenheit - °F: "), "the Fahrenheit row's value")
    if fahrenheit is None:
        return
    check(fahrenheit.name == "fahrenheit - °F: 77.00", "the Fahrenheit row's name: %r" % fahrenheit.name)
    check(text_of(fahrenheit) == "fahrenheit - °F: 77.00", "the Fahrenheit row's text: %r" % text_of(fahrenheit))
    check(wait_for(lambda: text_of(display) == "0.", "the display to read 0. after the conversion"),
          "the display reads 0. after the conversion")
    wait_for(lambda: any(e[1] == "fahrenheit - °F: 77.00" for e in events), "the Fahrenheit row's change event")
    check(any(e[0].startswith("object:property-change:accessible-name") and e[1] == "fahrenheit - °F: 77.00"
              for e in events), "the Fahrenheit row's new name is announced: %r" % events)
    check(any(e[0].startswith("object:text-changed:insert") and e[1] == "fahrenheit - °F: 77.00"
              for e in events), "the Fahrenheit row's new text is announced: %r" % events)
    check(not any(e[0].startswith("object:property-change:accessible-description") for e in events),
          "no description is sent again on a key: %r" % events)

    runway_condition(frame, x11, events)
    altitudes_notice(app, frame, x11, events)


def open_page(frame, button_name, title):
    back = find(frame, "push button", "Back to the page menu")
    if back is not None:
        back.queryAction().doAction(0)
        wait_for(lambda: frame.name == " vexAEROMATE", "the page menu")
    button = find(frame, "push button", button_name)
    check(button is not None, "a page button named %r" % button_name)
    if button is None:
        return False
    button.queryAction().doAction(0)
    return wait_for(lambda: frame.name == " vexAEROMATE - " + title, "the %s page" % title) is not None


def runway_condition(frame, x11, events):
    """Each key is told once, as the character it adds; the display reads
    the whole line though it shows only its end."""
    if not open_page(frame, "Runway Condition", "Runway Condition"):
        return
    display = find(frame, "label", "Display")
    line = "09r 5/5/1 nr/nr/nr wet/wet/wet"
    typed = ""
    for ch in line:
        del events[:]
        x11.type(ch)
        typed += ch.upper()
        wait_for(lambda: text_of(display) == typed, "the display to read %r" % typed)
        # Whatever else the key would tell comes with it.
        end = time.monotonic() + 0.3
        while time.monotonic() < end:
            pump()
            time.sleep(0.05)
        told = [e for e in events if e[0].startswith("object:text-changed:insert") and e[1] == "Display"]
        check([e[2] for e in told] == [ch.upper()], "%r is told once: %r" % (ch, told))
    check(text_of(display) == line.upper(), "the display reads the whole line: %r" % text_of(display))


def altitudes_notice(app, frame, x11, events):
    """An OAT below the dew point clears it: the notice comes as an alert the
    screen reader hears, when the rows already read the new values."""
    if not open_page(frame, "Altitudes", "Altitudes"):
        return

    def enter(keys, prefix):
        x11.type(keys)
        wait_for(lambda: text_of(find(frame, "label", "Display")) == keys + ".", "the display to read " + keys)
        find_prefix(frame, "push button", prefix).queryAction().doAction(0)

    enter("30", "OAT - ")
    wait_for(lambda: find_prefix(frame, "push button", "OAT - °C: 30"), "the OAT row to read 30")
    enter("20", "Dew Point - ")
    wait_for(lambda: find_prefix(frame, "push button", "Dew Point - °C: 20"), "the dew point row to read 20")
    del events[:]
    enter("15", "OAT - ")

    def alert():
        for window in app:
            if window is not None and window.getRoleName() == "alert":
                return window
        return None

    box = wait_for(alert, "the notice")
    if box is None:
        return
    check(box.name == "Altitudes", "the notice's title: %r" % box.name)
    texts = [n.name for n in nodes(box) if n.getRoleName() == "label"]
    check("The dew point was above the new OAT and has been cleared." in texts, "the notice's text: %r" % texts)
    check(wait_for(lambda: any(e[0] == "window:activate" and e[1] == "Altitudes" for e in events),
                   "the notice to be announced"), "the screen reader hears the notice: %r" % events)
    rows = [n.name for n in nodes(frame) if n.getRoleName() == "push button" and " - " in n.name]
    check("OAT - °C: 15.0" in rows and "Dew Point - °C" in rows,
          "the rows read the new values behind the notice: %r" % rows)
    ok = find(box, "push button", "OK")
    if ok is not None:
        ok.queryAction().doAction(0)
        wait_for(lambda: alert() is None, "the notice to close")


if __name__ == "__main__":
    main()
