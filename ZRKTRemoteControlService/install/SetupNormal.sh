#!/bin/sh
# Runs the downloaded installer the update host has just verified, from
# this folder; its exit code is ours. The host calls it with the
# installer's path as the one argument, never through a shell line.
set -u
[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 <installer>" >&2; exit 2; }
chmod 0700 -- "$1" || exit 1
"$1"
exit $?
