#!/bin/sh
# The forced update: runs the verified installer of an update the server
# marked as forced, from this folder; its exit code is ours. The host
# calls it with the installer's path as the one argument.
set -u
[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 <installer>" >&2; exit 2; }
chmod 0700 -- "$1" || exit 1
"$1"
exit $?
