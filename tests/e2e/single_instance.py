#!/usr/bin/env python3
"""One QuorvelDorud per user: a second start ends at once with exit code 0
and logs "Client is running, quit now"; with the restart flag "r" a second
instance runs beside the first. Runs in a network namespace under Xvfb."""
import glob
import os
import subprocess
import sys
import tempfile
import time

BIN = os.path.join(os.environ["ZR_BINARY_DIR"], "bin", "QuorvelDorud")


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)


def has_window(pid):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True).stdout
    return bool(out.split())


def wait_window(process, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if process.poll() is not None:
            fail("instance %d ended with %s before showing a window" % (process.pid, process.returncode))
        if has_window(process.pid):
            return
        time.sleep(0.1)
    fail("instance %d showed no window" % process.pid)


def log_text(folder):
    text = ""
    for name in glob.glob(os.path.join(folder, "QuorvelDorud", "Log", "QuorvelDorud.log.*")):
        with open(name, errors="replace") as f:
            text += f.read()
    return text


def main():
    work = tempfile.mkdtemp(prefix="zr-single-")
    env = dict(os.environ, XDG_CONFIG_HOME=work + "/config", XDG_DATA_HOME=work + "/data",
               XDG_RUNTIME_DIR=work + "/runtime", GLOG_logbufsecs="0")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    quiet = dict(stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    first = subprocess.Popen([BIN], **quiet)
    others = []
    try:
        wait_window(first)
        second = subprocess.run([BIN], timeout=30, **quiet)
        if second.returncode != 0:
            fail("the second instance ended with %d, not 0" % second.returncode)
        if "Client is running, quit now" not in log_text(work + "/data"):
            fail("the second instance did not log that the client runs")
        # "R" and "-r" are no restart flag: those end like the second one.
        for argument in ("R", "-r"):
            if subprocess.run([BIN, argument], timeout=30, **quiet).returncode != 0:
                fail("'%s' did not end with 0" % argument)
        restarted = subprocess.Popen([BIN, "--from-installer", "r"], **quiet)
        others.append(restarted)
        wait_window(restarted)
        if first.poll() is not None:
            fail("the first instance ended")
        print("PASS single instance, restart flag")
    finally:
        for process in [first] + others:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()


if __name__ == "__main__":
    main()
