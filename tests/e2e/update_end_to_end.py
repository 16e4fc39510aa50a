#!/usr/bin/env python3
"""Updates end to end: the host started first (as `scripts/project run`
starts it), then QuorvelDorud; the update gateway and the installer's
download are HTTPS stand-ins on 127.0.0.1 with a CA made here. The host's
answer brings up the update prompt and the menu's badge; the prompt's
update button downloads the installer through the host, which checks it
and runs it through SetupNormal.sh beside the host. Runs in a network
namespace (a veth gives the PC a network) under Xvfb."""
import glob
import hashlib
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

from screen_pixels import find_colour

BIN = os.path.join(os.environ["ZR_BINARY_DIR"], "bin")
SRC = os.environ["ZR_SOURCE_DIR"]
SHOTS = os.environ.get("ZR_SCREENSHOT_DIR", "") or tempfile.mkdtemp(prefix="zr-update-")
DISPLAY = os.environ["DISPLAY"]
BLUE = (0x2A, 0x73, 0xFF)
SECRET = "5b0e3c1a-2d4f-4e6a-8b9c-0d1e2f3a4b5c"
PROCESSES = []


def run(*args, check=True):
    return subprocess.run(args, check=check, capture_output=True, text=True).stdout


def fail(why, logs=()):
    print("FAIL: " + why, file=sys.stderr)
    for name in logs:
        for path in sorted(glob.glob(name)):
            with open(path, errors="replace") as f:
                print("--- " + path, file=sys.stderr)
                print("\n".join(f.read().splitlines()[-30:]), file=sys.stderr)
    sys.exit(1)


def wait_for(test, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(0.2)
    return None


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def spawn(args, env, out):
    process = subprocess.Popen(args, env=env, stdout=out, stderr=subprocess.STDOUT)
    PROCESSES.append(process)
    return process


def text_of(pattern):
    text = ""
    for path in sorted(glob.glob(pattern)):
        with open(path, errors="replace") as f:
            text += f.read()
    return text


def find_blue(path, box):
    """The prompt's update button: the program's blue not under the veil."""
    return find_colour(path, box, BLUE, tolerance=30, least=200)


def screenshot(name):
    path = os.path.join(SHOTS, "update-%s.png" % name)
    run("import", "-display", DISPLAY, "-window", "root", path)
    return path


def main():
    work = tempfile.mkdtemp(prefix="zr-update-e2e-")
    # The PC's network: the program shows its code page only with one.
    run("ip", "link", "add", "zr0", "type", "veth", "peer", "name", "zr1")
    run("ip", "addr", "add", "192.0.2.1/24", "dev", "zr0")
    run("ip", "link", "set", "zr0", "up")
    run("ip", "link", "set", "zr1", "up")

    ca = os.path.join(work, "ca")
    run(os.path.join(SRC, "tests/support/make-test-ca"), ca)
    www = os.path.join(work, "www")
    os.makedirs(www)
    record = os.path.join(work, "installer-ran.txt")
    installer = "#!/bin/sh\nprintf '%%s|%%s\\n' \"$PWD\" \"$0\" >> '%s'\n" % record
    with open(os.path.join(www, "update.bin"), "w") as f:
        f.write(installer)
    port = free_port()
    with open(os.path.join(work, "nginx.conf"), "w") as f:
        f.write("daemon off;\nmaster_process off;\npid %s/nginx.pid;\nerror_log %s/error.log;\n"
                "events { worker_connections 16; }\nhttp {\n access_log %s/access.log;\n"
                " client_body_temp_path %s/tmp;\n server {\n  listen 127.0.0.1:%d ssl;\n"
                "  ssl_certificate %s/server.pem;\n  ssl_certificate_key %s/server.key;\n  root %s;\n }\n}\n"
                % (work, work, work, work, port, ca, ca, www))
    env = dict(os.environ, XDG_CONFIG_HOME=work + "/config", XDG_DATA_HOME=work + "/data",
               XDG_RUNTIME_DIR=work + "/runtime", GLOG_logbufsecs="0")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    quiet = open(os.path.join(work, "processes.out"), "w")
    spawn(["/usr/sbin/nginx", "-p", work, "-c", work + "/nginx.conf"], env, quiet)

    answer = {"status": "1", "data": {
        "hasUpdate": True, "isForceUpdate": False, "isSilentDownload": False,
        "fileMd5": hashlib.md5(installer.encode()).hexdigest(), "fileSize": len(installer),
        "downloadUrl": "https://127.0.0.1:%d/update.bin" % port, "name": "QuorvelDorud",
        "policyId": "policy-e2e", "versionCode": "9.8.7.6", "updateDesc": "Faster casting\nNew look"}}
    with open(os.path.join(work, "answer.json"), "w") as f:
        json.dump({"code": 200, "body": json.dumps(answer)}, f)
    spawn(["/usr/bin/python3", os.path.join(SRC, "tests/support/update_gateway.py"), "--cert", ca + "/server.pem",
           "--key", ca + "/server.key", "--answer", work + "/answer.json", "--record", work + "/requests.jsonl",
           "--port-file", work + "/gateway.port", "--secret", SECRET], env, quiet)
    gateway = wait_for(lambda: open(work + "/gateway.port").read() if os.path.exists(work + "/gateway.port") else "", 20)
    if not gateway:
        fail("the gateway stand-in did not start")
    os.makedirs(work + "/config/QuorvelDorud", mode=0o700)
    with open(work + "/config/QuorvelDorud/config.ini", "w") as f:
        # A returning user: the consent cards were answered at an earlier start.
        f.write("[General]\nAgreePrivacyPolicy=true\nAgreeTermsOfService=true\n"
                "OtaReleaseBaseUrl=https://127.0.0.1:%s/\nOtaReleaseSecret=%s\nOtaCaFile=%s/ca.pem\n"
                % (gateway, SECRET, ca))

    logs = [work + "/data/QuorvelDorud/Log/*", work + "/processes.out"]
    spawn([os.path.join(BIN, "ZRKTRemoteControlService")], env, quiet)
    program = spawn([os.path.join(BIN, "QuorvelDorud")], env, quiet)
    gui_log = work + "/data/QuorvelDorud/Log/QuorvelDorud.log.*"
    if not wait_for(lambda: "update offered: 9.8.7.6" in text_of(gui_log), 60):
        fail("no update offer reached the window", logs)
    requests = [json.loads(line) for line in open(work + "/requests.jsonl")]
    if not requests or not all(r["sign_ok"] for r in requests):
        fail("the gateway did not get a correctly signed query", logs)
    print("PASS the host's answer offers the update")

    window = wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--pid", str(program.pid),
                                  check=False).split(), 30)
    if not window:
        fail("the program showed no window", logs)
    values = dict(v.split("=", 1) for v in run("xdotool", "getwindowgeometry", "--shell", window[0]).split())
    box = tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
    run("xdotool", "windowactivate", "--sync", window[0], check=False)
    shots = []

    def prompt_button():
        shots.append(screenshot("prompt"))
        return find_blue(shots[-1], box)
    button = wait_for(prompt_button, 20)
    shot = shots[-1]
    if not button:
        fail("no update button on the prompt (screenshot %s)" % shot, logs)
    run("xdotool", "mousemove", str(button[0]), str(button[1]), "click", "1")
    print("PASS the prompt's update button")

    ran = wait_for(lambda: open(record).read() if os.path.exists(record) else "", 60)
    if not ran:
        fail("the installer did not run", logs)
    folder, path = ran.splitlines()[0].split("|")
    if os.path.realpath(folder) != os.path.realpath(BIN) or not path.endswith("/update/update.exe"):
        fail("the installer ran as %r" % ran, logs)
    time.sleep(1.0)
    screenshot("about-after-download")
    print("PASS the installer was downloaded, checked and run beside the host")


if __name__ == "__main__":
    try:
        main()
    finally:
        for process in reversed(PROCESSES):
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
