#!/usr/bin/env bash
# The desktop window under a virtual X server (Xvfb), fresh progress, no sound device:
#   time to the first frame (until the game's window is mapped on the screen),
#   CPU use and peak memory over 10 s idle on the title screen,
#   the same over 10 s idle on a level view (level 10's wall, reached by clicks sent through XTEST).
# usage: bench/window.sh BUILD_DIR   (the build that holds app/plumbrook)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: bench/window.sh BUILD_DIR}
game="$build/app/plumbrook"
[ -x "$game" ] || { echo "window.sh: no $game (the window needs platform/sdl in PLUMBROOK_DIRS)" >&2; exit 1; }
command -v Xvfb > /dev/null || { echo "window.sh: Xvfb is not installed" >&2; exit 1; }

display=":$((100 + $$ % 100))"
data=$(mktemp -d)
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2> /dev/null || true
  kill "$xvfb" 2> /dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT
for _ in $(seq 100); do xwininfo -display "$display" -root > /dev/null 2>&1 && break; sleep 0.05; done

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
peak_kib() { awk '/^VmHWM/ {print $2}' "/proc/$pid/status"; }
# CPU use in percent of one core over `seconds` of idling.
idle_cpu() {
  local seconds=$1 before after
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  awk -v d=$((after - before)) -v t="$ticks" -v s="$seconds" 'BEGIN {printf "%.1f", 100 * d / t / s}'
}

start=$(date +%s%N)
DISPLAY=$display PLUMBROOK_DATA_DIR=$data SDL_AUDIODRIVER=dummy "$game" --windowed > /dev/null 2>&1 &
pid=$!
window=
for _ in $(seq 5000); do
  window=$(xwininfo -display "$display" -root -tree 2> /dev/null | grep '"Plumbrook"' || true)
  [ -n "$window" ] && break
  sleep 0.002
done
[ -n "$window" ] || { echo "window.sh: the game's window never appeared" >&2; exit 1; }
first_ms=$((($(date +%s%N) - start) / 1000000))
# "0x200008 "Plumbrook": (...)  1200x700+40+50  +40+50": the last pair is the window's place on the screen.
origin=$(echo "$window" | awk '{print $NF}')

sleep 7  # the loading screen counts up and waits a second before the title
title_cpu=$(idle_cpu 10)
title_peak=$(peak_kib)

# Stage points of the title's play button, the strip's arrow towards level 1 and level 10's tile on its
# page, from the scene data; the shell puts page p of the strip at x = -1000 (p - 1).
python3 - "$display" "$origin" scenes/shell.json << 'PY'
import ctypes, json, sys, time
display, origin, scene = sys.argv[1], sys.argv[2], sys.argv[3]
ox, oy = (int(v) for v in origin.lstrip("+").split("+"))
symbols = json.load(open(scene))["symbols"]
def child(symbol, name):
    return next(c for c in symbols[symbol]["children"] if c["name"] == name)
def centre(c, x=0.0, y=0.0):
    look = symbols[c["symbol"]]["look"]
    left, top = look.get("origin", [0, 0])
    return x + c["x"] + left + look["width"] / 2, y + c["y"] + top + look["height"] / 2
coml, comlevel = child("Mainclass", "coml"), child("LevelStripHolder", "comlevel")
play = centre(child("Mainclass", "play_btn"))
arrow = centre(child("Mainclass", "nextlevel"))
tile = centre(child("LevelStrip", "levl10"), coml["x"] - 4000, coml["y"] + comlevel["y"])
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
d = x11.XOpenDisplay(display.encode())
def click(point, pause):
    xtst.XTestFakeMotionEvent(d, -1, int(ox + point[0]), int(oy + point[1]), 0)
    xtst.XTestFakeButtonEvent(d, 1, 1, 0)
    xtst.XTestFakeButtonEvent(d, 1, 0, 0)
    x11.XFlush(d)
    time.sleep(pause)
click(play, 1.0)
for _ in range(4):  # from the page of levels 17 and 18 to that of 9 and 10; a slide takes a second
    click(arrow, 1.3)
click(tile, 3.0)
PY
level_cpu=$(idle_cpu 10)
level_peak=$(peak_kib)

echo "first frame (window mapped): ${first_ms} ms"
echo "title screen, 10 s idle: CPU ${title_cpu} % of one core, peak memory $((title_peak / 1024)) MiB"
echo "level 10 view, 10 s idle: CPU ${level_cpu} % of one core, peak memory $((level_peak / 1024)) MiB"
