#!/usr/bin/env bash
# Installs the game and plays it in a real window, with real mouse and key events: from the title into level 1,
# a tool, the pause popup, and out by the exit popup. The saved store shows how far it has got.
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch" >/dev/null
cd /
# There is no audio device, on purpose, and no message bus: the game needs none, and looking for one leaves memory
# behind in the bus's library.
export XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=none DBUS_SESSION_BUS_ADDRESS=disabled:
# The graphics driver is unloaded as the game ends with its memory still allocated, which the leak checker would
# lay at our door. The library preloaded into the game keeps every library loaded, so that the checker finds that
# memory held by the driver, and only a leak of ours fails the test.
marivelle=(env LD_PRELOAD="$2" ASAN_OPTIONS=verify_asan_link_order=0 "$scratch/bin/marivelle")

if env -u DISPLAY -u WAYLAND_DISPLAY "${marivelle[@]}" 2>"$scratch/complaint"; then
  echo "it ran without a display" && exit 1
fi
grep -q '^marivelle: ' "$scratch/complaint"

"${marivelle[@]}" --size 480x800 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Marivelle)
xdotool windowfocus "$window"

point() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.03; }
tap() { point "$1" "$2" && xdotool mousedown 1 sleep 0.05 mouseup 1 sleep 0.1; }
saved() { grep -rqs "\"$1\": *false" "$XDG_DATA_HOME"; }
gone() { ! kill -0 $game 2>/dev/null; }

# Repeats an action until a check passes, so that a slow machine only takes longer.
keep() {
  for _ in $(seq 120); do
    $2 && return
    $1 && sleep 0.3
  done
  echo "never got to: $2" && exit 1
}

# Play on the title; in the comic, this spot is bare.
keep "tap 290 712" "saved ShowAutoPan"
keep "tap 320 520" "saved showHandOnComic"

skipAndLather() {
  tap 443 60
  point 80 720 && xdotool mousedown 1
  for x in 150 190 230 270 310; do point $x 480; done
  xdotool mouseup 1
}
keep skipAndLather "saved FaceWashHint_Level1"

# This spot is Home on the level's pause popup, and Yes on the title's exit popup. A back key that comes too soon
# after Home takes it back, hence the rest.
leave() { xdotool key Escape sleep 1 && tap 152 432 && sleep 2 || true; }
keep leave gone
wait $game
