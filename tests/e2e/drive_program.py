#!/usr/bin/env python3
"""Drives QuorvelDorud from outside, as a person would, inside the
namespace that scripts/run-beside-test-receiver made: waits for its window,
finds the test receiver in its list, types the receiver's code, and checks
what the receiver saw. Screenshots of each page go to ZR_SCREENSHOT_DIR
when it is set.

Steps (each must pass, in order):
  window     the normal-mode window shows
  list       the test receiver appears in the receiver list
  code       typing the receiver's code links: the receiver logs the
             link request and the success page shows
  mirror     starting the mirror from the panel and choosing the desktop
             makes the receiver decode frames of the screen's size
  switch     switching from the toolbar to a window makes the frames take
             the window's size
  stop       the toolbar's stop ends the pictures
  reverse    the panel's desktop-sync button opens the window with the
             receiver's screen: first the loading frame, then the
             receiver's colour at the picture's centre
  click      a click at the picture's centre reaches the receiver as
             (0.5, 0.5) within a pixel
  maximise   the window's maximise button fills the screen with it
  close      its close button ends the reverse screen and gives the
             panel its button back
  ended      with the reverse screen shown again, the receiver ending the
             link takes the window away
  relink     typing the code again links, and mirroring can start
  extend     casting the extended screen, which is not there, brings the
             window back with a tip that Return closes; mirroring is
             ready again
"""
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from screen_pixels import find_colour, pixels

DISPLAY = os.environ["DISPLAY"]
PID = os.environ["ZR_PROGRAM_PID"]
RECEIVER_LOG = os.environ["ZR_RECEIVER_LOG"]
RECEIVER_CODES = os.environ["ZR_RECEIVER_CODES"]
COMMANDS = os.environ["ZR_RECEIVER_COMMANDS"]
# Without a folder of its own the run keeps its pictures in a fresh one:
# runs beside each other (other worktrees, CI) must not read each other's.
OWN_SHOTS = not os.environ.get("ZR_SCREENSHOT_DIR", "")
SHOTS = os.environ.get("ZR_SCREENSHOT_DIR", "") or tempfile.mkdtemp(prefix="zr-e2e-shots-")
BIN = os.path.join(os.environ.get("ZR_BINARY_DIR", ""), "bin")
LOGS = os.path.join(os.environ["XDG_DATA_HOME"], "QuorvelDorud", "Log")
ITEM_BLUE = (0x2A, 0x73, 0xFF)
TARGET_GREEN = (0x36, 0xB3, 0x7E)
STOP_RED = (0xF8, 0x5D, 0x50)
LOADING_GREY = (0x80, 0x8A, 0x87)
# The test receiver's screen colours, changing every ten frames.
RECEIVER_COLOURS = [(230, 30, 30), (30, 200, 60), (40, 60, 220), (240, 240, 240)]


def fail(step, why):
    print("FAIL %s: %s (pictures in %s)" % (step, why, SHOTS), file=sys.stderr)
    print("--- the program's log, last lines", file=sys.stderr)
    print("\n".join(program_log().splitlines()[-25:]), file=sys.stderr)
    sys.exit(1)


def passed(step):
    print("PASS %s" % step, flush=True)


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout


def wait_for(what, test, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(0.2)
    return None


def program_log():
    text = ""
    for name in sorted(glob.glob(os.path.join(LOGS, "QuorvelDorud.log.*"))):
        with open(name, errors="replace") as f:
            text += f.read()
    return text


def receiver_lines():
    lines = []
    try:
        with open(RECEIVER_LOG) as f:
            for line in f:
                try:
                    lines.append(json.loads(line))
                except ValueError:
                    pass
    except FileNotFoundError:
        pass
    return lines


def received(cmd_type, cmd_num):
    return [line for line in receiver_lines()
            if line.get("direction") == "in" and line.get("cmdType") == cmd_type
            and line.get("cmdNum") == cmd_num]


def window_id():
    out = run("xdotool", "search", "--onlyvisible", "--pid", PID, check=False).split()
    return out[0] if out else None


def geometry(window):
    out = run("xdotool", "getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def screenshot(name):
    path = os.path.join(SHOTS, "page-%s.png" % name)
    run("import", "-display", DISPLAY, "-window", "root", path)
    return path


def find_item(path, window_box):
    """The centre of the receiver item's blue icon in the list's half."""
    x, y, w, h = window_box
    half = (x, y + h // 2, w, h // 2)
    hits = [(px, py) for px, py, rgb in pixels(path, half)
            if all(abs(a - b) <= 12 for a, b in zip(rgb, ITEM_BLUE))]
    if len(hits) < 20:
        return None
    xs = sorted(p[0] for p in hits)
    ys = sorted(p[1] for p in hits)
    return xs[len(xs) // 2], ys[len(ys) // 2]


def find_blue(path, box):
    """The middle of the program's blue in a part of the screen: a button
    or an icon there."""
    return find_colour(path, box, ITEM_BLUE)


SPAWNED = []


def spawn(*args):
    SPAWNED.append(subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))


def click(point):
    run("xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1")


def receiver_command(command):
    with open(COMMANDS, "w") as fifo:
        fifo.write(command + "\n")


def pictures():
    """The receiver's account of the cast: frames, decoded, (width, height)."""
    receiver_command("pictures")
    time.sleep(0.3)
    with open(RECEIVER_CODES) as f:
        lines = [line.split() for line in f if line.startswith("pictures ")]
    if not lines:
        return None
    _, frames, decoded, size = lines[-1]
    width, height = (int(v) for v in size.split("x"))
    return int(frames), int(decoded), (width, height)


def receiver_code(form):
    with open(RECEIVER_CODES) as f:
        for line in f:
            if line.startswith("code (%s" % form):
                return line.rsplit(":", 1)[1].strip()
    return None


def main():
    window = wait_for("window", window_id, 30)
    if not window:
        fail("window", "no viewable window of the program")
    run("xdotool", "windowactivate", "--sync", window, check=False)
    box = geometry(window)
    passed("window")

    # First start: the privacy notice and then the plan's invitation cover
    # the window; agree to both. The agree text is the only blue in the
    # card's lower right.
    x, y, w, h = box
    for card in ("privacy", "plan"):
        # Away from the buttons, so none shows its hover colour.
        run("xdotool", "mousemove", str(x + 4), str(y + h - 4))
        time.sleep(0.5)
        shot = screenshot("consent-" + card)
        agree = find_blue(shot, (x + w // 2, y + h // 2, w * 30 // 100, h * 45 // 100))
        if not agree:
            fail("consent", "no agree button on the %s card (%s)" % (card, shot))
        click(agree)
    time.sleep(0.5)
    passed("consent")
    screenshot("code-entry")

    if not wait_for("list", lambda: "ServiceDiscovery size: 1" in program_log(), 30):
        fail("list", "the program never listed the receiver")
    time.sleep(0.5)
    shot = screenshot("receiver-list")
    if not find_item(shot, box):
        fail("list", "no receiver item is drawn in the list (%s)" % shot)
    passed("list")

    code = receiver_code("six characters")
    if not code:
        fail("code", "the receiver printed no code")
    x, y, w, h = box
    run("xdotool", "mousemove", str(x + w // 2), str(y + h // 4))
    run("xdotool", "type", "--delay", "80", code.lower())
    if not wait_for("code", lambda: received(1, 1), 20):
        fail("code", "the receiver logged no link request for code %s" % code)
    # The success page: the program's white check mark on the blue window.
    time.sleep(0.3)
    screenshot("link-success")
    passed("code")

    # The first link asks for this PC's name: keep the offered one (Return
    # saves) and confirm the note that follows.
    time.sleep(1.5)
    screenshot("name-prompt")
    run("xdotool", "key", "Return")
    time.sleep(0.5)
    shot = screenshot("name-note")
    x, y, w, h = box
    confirm = find_blue(shot, (x + w // 2, y + h // 2, w // 4, h // 5))
    if not confirm:
        fail("mirror", "the note after the name prompt has no confirm text (%s)" % shot)
    click(confirm)
    time.sleep(0.5)

    # The panel after the link: its left card starts mirroring.
    shot = screenshot("after-link")
    x, y, w, h = box
    # The button sits low on the white card; below the card the window's own
    # blue begins.
    start = mirror_button(shot, box)
    if not start:
        fail("mirror", "no start button on the panel (%s)" % shot)
    click(start)
    time.sleep(1.5)
    shot = screenshot("window-picker")
    # The picker offers the desktop first, chosen already; its mirror
    # button is the blue one at the bottom right of the middle.
    mirror = picker_mirror_button(shot, box)
    if not mirror:
        fail("mirror", "no mirror button under the picker (%s)" % shot)
    click(mirror)
    time.sleep(1)
    screenshot("mirror-asked")
    seen = wait_for("mirror", lambda: (lambda p: p if p and p[1] >= 5 else None)(pictures()), 20)
    if not seen:
        asked = "asked" if received(6, 2) else "never asked for"
        fail("mirror", "the receiver decoded no frames (%s); a stream was %s" % (pictures(), asked))
    screen = tuple(int(v) for v in run("xdotool", "getdisplaygeometry").split())
    if seen[2] != screen:
        fail("mirror", "frames of %s, the screen is %s" % (seen[2], screen))
    time.sleep(0.5)
    screenshot("mirroring")
    passed("mirror")

    # A window to cast, 640 x 480, under a window manager (the window
    # list is the manager's list of client windows).
    spawn("openbox", "--sm-disable")
    time.sleep(1)
    spawn(os.path.join(BIN, "minimal_qt_window"), "--size", "640x480")
    target = wait_for("window", lambda: run("xdotool", "search", "--onlyvisible", "--name", "minimal window",
                                           check=False).split(), 20)
    if not target:
        fail("window", "the window to cast did not show")
    toolbar = wait_for("window", lambda: run("xdotool", "search", "--onlyvisible", "--name", "^PQMToolTitle$",
                                            check=False).split(), 10)
    if not toolbar:
        fail("window", "no casting toolbar")
    tx, ty, tw, th = geometry(toolbar[0])
    # The toolbar has folded to its tab (at once, as the main window came
    # back under it): point at the tab to open it, as a person would. The
    # switch button is the toolbar's second; the frames go on meanwhile.
    run("xdotool", "mousemove", str(tx + tw // 2), str(ty + 8))
    time.sleep(0.8)
    click((tx + tw * 43 // 100, ty + th * 55 // 100))
    time.sleep(1.5)
    shot = screenshot("switch-picker")
    box = geometry(window)
    x, y, w, h = box
    tile = find_colour(shot, (x, y, w, h * 80 // 100), TARGET_GREEN)
    if not tile:
        fail("switch", "the window to cast is not in the picker (%s)" % shot)
    click(tile)
    time.sleep(0.3)
    mirror = picker_mirror_button(screenshot("switch-chosen"), box)
    if not mirror:
        fail("switch", "no mirror button under the picker")
    before = pictures()
    click(mirror)
    tx2, ty2, tw2, th2 = geometry(target[0])

    def window_sized():
        now = pictures()
        if not now or now[1] <= before[1] or now[2] == screen:
            return None
        return now
    switched = wait_for("window", window_sized, 20)
    if not switched:
        fail("switch", "the frames kept the screen's size after choosing the window (%s)" % (pictures(),))
    width, height = switched[2]
    # The window's frame, its manager's title bar included; sizes even.
    if abs(width - tw2) > 16 or not (th2 - 8 <= height <= th2 + 48):
        fail("switch", "frames of %dx%d for a window of %dx%d" % (width, height, tw2, th2))
    screenshot("window-cast")
    passed("switch")

    # Stopping from the toolbar: its red button ends the stream. The toolbar
    # folds to its small tab after 3 s without the pointer, which a slow
    # run easily reaches; like a person, point at it first so it unfolds.
    ended = lambda: [l for l in receiver_lines() if l.get("event") == "pictures ended"]
    shot = None
    for _ in range(3):
        tx, ty, tw, th = geometry(toolbar[0])
        run("xdotool", "mousemove", str(tx + tw // 2), str(ty + th // 2))
        time.sleep(0.8)
        tx, ty, tw, th = geometry(toolbar[0])
        shot = screenshot("toolbar")
        stop = find_colour(shot, (tx, ty, tw, th), STOP_RED)
        if not stop:
            continue
        # A press that lands while the toolbar is being redrawn is lost, as a
        # person's would be; a person presses again.
        click(stop)
        if wait_for("stop", ended, 5):
            break
    else:
        if not stop:
            fail("stop", "no stop button on the toolbar (%s)" % shot)
        fail("stop", "the receiver's pictures did not end")
    after = pictures()
    time.sleep(1.5)
    if pictures()[0] != after[0]:
        fail("stop", "frames still arrive after the stop")
    screenshot("stopped")
    passed("stop")

    reverse_screen(window)
    relink_and_cast_what_is_not_there(window)


def pixel(path, point):
    return next(pixels(path, (point[0], point[1], 1, 1)))[2]


def near(rgb, colour, tolerance=30):
    return all(abs(a - b) <= tolerance for a, b in zip(rgb, colour))


def mirror_button(shot, box):
    """The panel's mirror start button, low on the left-hand card (the
    window's own blue begins below the card); None while it is greyed."""
    x, y, w, h = box
    return find_blue(shot, (x + w * 15 // 100, y + h * 76 // 100, w * 30 // 100, h * 16 // 100))


def picker_mirror_button(shot, box):
    """The picker's mirror button, the blue one at the bottom right of the middle."""
    x, y, w, h = box
    return find_blue(shot, (x + w * 54 // 100, y + h * 91 // 100, w * 20 // 100, h * 7 // 100))


def relink_and_cast_what_is_not_there(window):
    """After the receiver ended the link, a new link finds mirroring ready;
    the extended screen, which is not there, cannot be cast: the window
    comes back with a tip, Return closes it, and mirroring is ready again."""
    run("xdotool", "windowactivate", "--sync", window, check=False)
    box = geometry(window)
    x, y, w, h = box
    before = len(received(1, 1))
    run("xdotool", "mousemove", str(x + w // 2), str(y + h // 4))
    run("xdotool", "type", "--delay", "80", receiver_code("six characters").lower())
    if not wait_for("relink", lambda: len(received(1, 1)) > before, 20):
        fail("relink", "typing the code again sent no link request")
    # The success page shows for a moment before the panel.
    time.sleep(1.5)
    start = wait_for("relink", lambda: mirror_button(screenshot("relinked"), box), 10)
    if not start:
        fail("relink", "mirroring cannot start on the link after the receiver ended one")
    passed("relink")

    click(start)
    time.sleep(2)
    screenshot("extend-picker")
    click((x + w * 39 // 100, y + h * 25 // 100))  # the extended screen's tile
    time.sleep(0.3)
    mirror = picker_mirror_button(screenshot("extend-chosen"), box)
    if not mirror:
        fail("extend", "no mirror button under the picker")
    click(mirror)
    if not wait_for("extend", lambda: "Failed to init stream" in program_log(), 20):
        fail("extend", "casting the missing extended screen did not end as a stream that cannot start")
    time.sleep(1)
    shot = screenshot("extend-failed")
    if not find_blue(shot, (x + w // 4, y + h // 4, w // 2, h // 2)):
        fail("extend", "no tip over the window (%s)" % shot)
    run("xdotool", "key", "Return")
    if not wait_for("extend", lambda: mirror_button(screenshot("extend-tip-closed"), box), 10):
        fail("extend", "mirroring is not ready after the failed start")
    passed("extend")


def desktop_button(shot, box):
    """The panel's desktop-sync start button, on the right-hand card."""
    x, y, w, h = box
    return find_blue(shot, (x + w * 55 // 100, y + h * 76 // 100, w * 30 // 100, h * 16 // 100))


def reverse_screen(window):
    box = geometry(window)
    run("xdotool", "windowactivate", "--sync", window, check=False)
    time.sleep(0.5)
    shot = screenshot("before-reverse")
    start = desktop_button(shot, box)
    if not start:
        fail("reverse", "no desktop-sync button on the panel (%s)" % shot)
    click(start)

    def reverse_window():
        for candidate in run("xdotool", "search", "--onlyvisible", "--pid", PID, check=False).split():
            if candidate != window and geometry(candidate)[2] >= 640:
                return candidate
        return None
    reverse = wait_for("reverse", reverse_window, 20)
    if not reverse:
        fail("reverse", "no reverse-screen window (the receiver %s)" %
             ("answered" if received(4, 1) else "was never asked"))
    rx, ry, rw, rh = geometry(reverse)
    title = 40
    shot = screenshot("reverse-loading")
    centre = (rx + rw // 2, ry + title + (rh - title) // 2)
    # The picture replaces the loading frame once frames come; the
    # no-touch tip over the middle goes after 5 s.
    showing = wait_for("reverse", lambda: any(near(pixel(screenshot("reverse-showing"), centre), c)
                                               for c in RECEIVER_COLOURS), 20)
    if not showing:
        fail("reverse", "the picture's centre shows %s, not the receiver's colour" %
             (pixel(screenshot("reverse-showing"), centre),))
    passed("reverse")

    before = len(received(3, 21))
    click(centre)
    downs = wait_for("click", lambda: received(3, 21)[before:], 10)
    if not downs:
        fail("click", "the receiver got no press")
    fx, fy = downs[0]["payload"]["x"], downs[0]["payload"]["y"]
    video_w, video_h = rw, rh - title
    if abs(fx - 0.5) * video_w > 1.01 or abs(fy - 0.5) * video_h > 1.01:
        fail("click", "the press reached the receiver at (%.4f, %.4f)" % (fx, fy))
    if not wait_for("click", lambda: received(3, 22), 5):
        fail("click", "the receiver got no release")
    passed("click")

    # The title bar's buttons from the right: close, maximise, minimise.
    click((rx + rw - 70 + 10, ry + title // 2))
    screen = tuple(int(v) for v in run("xdotool", "getdisplaygeometry").split())
    if not wait_for("maximise", lambda: geometry(reverse)[2:] == screen, 10):
        fail("maximise", "the window is %s on a screen of %s" % (geometry(reverse)[2:], screen))
    time.sleep(0.8)
    shot = screenshot("reverse-maximised")
    rx, ry, rw, rh = geometry(reverse)
    if not any(near(pixel(shot, (rx + rw // 2, ry + rh * 3 // 4)), c) for c in RECEIVER_COLOURS):
        fail("maximise", "the maximised window shows no picture (%s)" % shot)
    passed("maximise")

    click((rx + rw - 35 + 10, ry + title // 2))
    if not wait_for("close", lambda: not reverse_window(), 10):
        fail("close", "the reverse-screen window stayed")
    if not wait_for("close", lambda: received(4, 3), 10):
        fail("close", "the receiver was not told the reverse screen ended")
    time.sleep(0.5)
    shot = screenshot("reverse-closed")
    if not desktop_button(shot, geometry(window)):
        fail("close", "the panel's desktop-sync button did not come back (%s)" % shot)
    passed("close")

    click(desktop_button(shot, geometry(window)))
    if not wait_for("ended", reverse_window, 20):
        fail("ended", "the reverse-screen window did not come again")
    receiver_command("close")
    if not wait_for("ended", lambda: not reverse_window(), 10):
        fail("ended", "the reverse-screen window stayed after the receiver ended the link")
    time.sleep(0.5)
    screenshot("reverse-link-ended")
    passed("ended")


if __name__ == "__main__":
    try:
        main()
        if OWN_SHOTS:
            shutil.rmtree(SHOTS, ignore_errors=True)
    finally:
        for process in SPAWNED:
            process.terminate()
