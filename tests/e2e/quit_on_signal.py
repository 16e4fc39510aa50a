#!/usr/bin/env python3
"""SIGTERM (a logout) and SIGINT quit QuorvelDorud in order, as the tray's
quit does: exit code 0, "Exit" logged, no crash report; the next start
runs as usual. Crash reports of earlier runs are pruned with the log
files. Runs in a network namespace under Xvfb."""
import glob
import os
import signal
import subprocess
import sys
import tempfile
import time

BIN = os.path.join(os.environ["ZR_BINARY_DIR"], "bin", "QuorvelDorud")


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)


def wait_window(process, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if process.poll() is not None:
            fail("the program ended with %s before showing a window" % process.returncode)
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                             capture_output=True, text=True).stdout
        if out.split():
            return
        time.sleep(0.1)
    fail("the program showed no window")


def main():
    work = tempfile.mkdtemp(prefix="zr-quit-")
    env = dict(os.environ, XDG_CONFIG_HOME=work + "/config", XDG_DATA_HOME=work + "/data",
               XDG_RUNTIME_DIR=work + "/runtime", GLOG_logbufsecs="0")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    logs = os.path.join(work, "data", "QuorvelDorud", "Log")
    os.makedirs(logs)
    for i in range(14):
        path = os.path.join(logs, "crash-%d.txt" % (100 + i))
        with open(path, "w") as f:
            f.write("old report %d\n" % i)
        os.utime(path, (1_700_000_000 + i, 1_700_000_000 + i))
    for number in (signal.SIGTERM, signal.SIGINT):
        process = subprocess.Popen([BIN], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        try:
            wait_window(process)
            process.send_signal(number)
            code = process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            process.kill()
            fail("%s did not end the program" % number.name)
        if code != 0:
            fail("%s ended the program with %d, not 0" % (number.name, code))
        if os.path.exists(os.path.join(logs, "crash-%d.txt" % process.pid)):
            fail("%s wrote a crash report" % number.name)
        text = ""
        for name in glob.glob(os.path.join(logs, "QuorvelDorud.log.*")):
            with open(name, errors="replace") as f:
                text += f.read()
        if "Quit on signal %d" % number not in text or "] [1] main: Exit" not in text:
            fail("no orderly quit logged for %s" % number.name)
    reports = sorted(glob.glob(os.path.join(logs, "crash-*.txt")))
    if len(reports) != 10 or os.path.join(logs, "crash-100.txt") in reports:
        fail("crash reports not pruned to the newest ten: %s" % reports)
    print("PASS SIGTERM and SIGINT quit in order; crash reports pruned")


if __name__ == "__main__":
    main()
