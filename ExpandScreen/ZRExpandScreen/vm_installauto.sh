#!/bin/sh
# Checks that this display can have the virtual monitor: a free virtual
# output (VIRTUAL* or DUMMY*), or RandR 1.5 for a logical monitor. There is
# nothing to install on X; the exit status says whether it can work.
if [ -z "${DISPLAY:-}" ]; then
  echo "no X display (DISPLAY is not set)"
  exit 1
fi
if ! command -v xrandr >/dev/null 2>&1; then
  echo "xrandr is missing: cannot ask the display"
  exit 1
fi
if ! version=$(xrandr --version 2>/dev/null); then
  echo "the display $DISPLAY does not answer or has no RandR"
  exit 1
fi
if xrandr --query 2>/dev/null | grep -Eq '^(VIRTUAL|DUMMY)[^ ]* disconnected'; then
  exit 0
fi
server=$(printf '%s\n' "$version" | sed -n 's/^Server reports RandR version \([0-9]*\)\.\([0-9]*\).*/\1 \2/p')
set -- $server
if [ -n "${1:-}" ] && { [ "$1" -gt 1 ] || { [ "$1" -eq 1 ] && [ "${2:-0}" -ge 5 ]; }; }; then
  exit 0
fi
echo "the display has no free virtual output and RandR is older than 1.5"
exit 1
