#!/usr/bin/env python3
"""Fails when PROGRAM names any of the given libraries among the shared
libraries it needs (its NEEDED entries), so that a library meant to be
loaded on first need does not come back into every start.

    needed_libraries_check.py PROGRAM NAME...

A NAME matches a NEEDED entry that is NAME itself or NAME followed by a
dot or a dash (libavcodec matches libavcodec.so.59)."""
import re
import subprocess
import sys


def needed(program):
    out = subprocess.run(["readelf", "-d", "-W", program], check=True,
                         capture_output=True, text=True).stdout
    return re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", out)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    program, unwanted = sys.argv[1], sys.argv[2:]
    libraries = needed(program)
    if not libraries:
        sys.exit("%s: no NEEDED entries read; is it a dynamic program?" % program)
    found = [lib for lib in libraries
             for name in unwanted if lib == name or lib.startswith(name + ".") or lib.startswith(name + "-")]
    print("%s needs %d libraries: %s" % (program, len(libraries), " ".join(libraries)))
    if found:
        sys.exit("FAIL: it needs %s, meant to be loaded only when used" % ", ".join(found))
    print("ok: none of %s" % ", ".join(unwanted))


if __name__ == "__main__":
    main()
