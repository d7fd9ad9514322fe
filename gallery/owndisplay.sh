#!/bin/sh
# Runs a command on an X server of its own: Xvfb with Mesa's OpenGL, as large
# as the larger panel. The gallery's display pages are checked in shards side
# by side, each on its own server, so that none waits for the one display the
# display tests take turns on, and no window of another run takes the focus
# from theirs.
#
#   owndisplay.sh COMMAND [ARGUMENT]...
set -u
number=$(mktemp)
server=
finish() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -f "$number"
}
trap finish EXIT
# Xvfb takes a free display itself and writes its number once it accepts
# clients.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$number" 2>/dev/null &
server=$!
waited=0
while [ ! -s "$number" ]; do
  if ! kill -0 "$server" 2>/dev/null || [ "$waited" -ge 300 ]; then
    echo "owndisplay.sh: Xvfb did not start" >&2
    exit 1
  fi
  sleep 0.1
  waited=$((waited + 1))
done
status=0
DISPLAY=:$(tr -d '[:space:]' <"$number") "$@" || status=$?
exit "$status"
