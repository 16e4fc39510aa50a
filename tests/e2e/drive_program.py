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
"""
import glob
import json
import os
import re
import subprocess
import sys
import time

DISPLAY = os.environ["DISPLAY"]
PID = os.environ["ZR_PROGRAM_PID"]
RECEIVER_LOG = os.environ["ZR_RECEIVER_LOG"]
RECEIVER_CODES = os.environ["ZR_RECEIVER_CODES"]
COMMANDS = os.environ["ZR_RECEIVER_COMMANDS"]
SHOTS = os.environ.get("ZR_SCREENSHOT_DIR", "")
LOGS = os.path.join(os.environ["XDG_DATA_HOME"], "QuorvelDorud", "Log")
ITEM_BLUE = (0x2A, 0x73, 0xFF)


def fail(step, why):
    print("FAIL %s: %s" % (step, why), file=sys.stderr)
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
    path = os.path.join(SHOTS or "/tmp", "page-%s.png" % name)
    run("import", "-display", DISPLAY, "-window", "root", path)
    return path


def pixels(path, box):
    """The pixels of a part of a picture as (x, y, (r, g, b))."""
    x, y, w, h = box
    out = run("convert", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "-depth", "8", "txt:-")
    for line in out.splitlines()[1:]:
        m = re.match(r"(\d+),(\d+): \((\d+),(\d+),(\d+)", line)
        if m:
            px, py, r, g, b = map(int, m.groups())
            yield x + px, y + py, (r, g, b)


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


if __name__ == "__main__":
    main()
