#!/bin/sh
# Runs a program on the X server that xvfb-run started, with a small window
# manager (openbox) that stacks, places and focuses windows as a desktop
# does. The manager ends with the program; the program's status is returned.
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# The manager has taken the screen once it names itself on the root window.
i=0
while [ $i -lt 100 ]; do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    break
  fi
  i=$((i + 1))
  sleep 0.1
done
"$@"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit $status
