#!/bin/sh
# The by-hand run, as a test: the receiver program prints its codes, the
# driver links by each of them. Runs inside a network namespace.
set -eu
bin=$1
log=$(mktemp)
fifo=$(mktemp -u)
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
mkfifo "$fifo"
"$bin/zr_test_receiver" --name "Room 7" <"$fifo" >"$log" 2>&1 &
receiver=$!
exec 3>"$fifo"
trap 'echo quit >&3; wait $receiver; rm -rf "$fifo" "$log" "$XDG_CONFIG_HOME"' EXIT
for _ in 1 2 3 4 5 6 7 8 9 10; do
  grep -q "listening on" "$log" && break
  sleep 0.2
done
hex=$(sed -n 's/^code (nine characters): //p' "$log")
digits=$(sed -n 's/^code (six digits, for a PC at \([0-9.]*\)): .*/\1 /p' "$log")
own=${digits% }
six=$(sed -n 's/^code (six digits, for a PC at [0-9.]*): //p' "$log")
letters=$(sed -n 's/^code (six characters): //p' "$log")
"$bin/zr_link_driver" "$hex" | grep -q "SessionLinkResponse(1,0,0,4,0,Room 7,"
"$bin/zr_link_driver" --own-ip "$own" "$six" | grep -q "SessionLinkResponse(1,"
"$bin/zr_link_driver" --own-ip "$own" "$letters" | grep -q "SessionLinkResponse(1,"
grep -q '"cmdType":1' "$log"
echo "linked by every code"
# The help lists the device and file commands; the maximum goes into the
# next link answer.
echo help >&3
echo "maximum 2" >&3
for _ in 1 2 3 4 5 6 7 8 9 10; do
  grep -q "^maximum 2 from the next link" "$log" && break
  sleep 0.2
done
grep -q "withdraw" "$log"
"$bin/zr_link_driver" "$hex" | grep -q "SessionLinkResponse(1,0,0,2,0,Room 7,"
echo "help and maximum work"
