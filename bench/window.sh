#!/usr/bin/env bash
# The desktop window against the floor SDL itself sets (bench/floor: a bare SDL2 + SDL_ttf program
# drawing 300 rectangles and 300 captions), both under one virtual X server (Xvfb) in the same run and
# measured the same way, with the software renderer and with SDL's default one:
#   first frame: from the start of the program to the X server's damage event that first brings a
#     picture (more than one colour) into its window (bench/first_frame.py);
#   idle CPU: the time the process's threads ran over 10 s of wall time, from /proc/PID/task/*/schedstat;
#   peak memory: VmHWM.
# The game runs with fresh progress and no sound device; it idles on the title screen, then on level
# 10's wall, reached by clicks sent through XTEST. One warm-up run, then the median of RUNS runs.
# "software" is SDL's software renderer presenting through X11 shared memory: without
# SDL_FRAMEBUFFER_ACCELERATION=0, SDL would put even that picture on the screen through OpenGL.
# usage: bench/window.sh BUILD_DIR [RUNS]   (the build that holds app/plumbrook and bench/floor/floor)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: bench/window.sh BUILD_DIR [RUNS]}
runs=${2:-3}
game="$build/app/plumbrook"
floor="$build/bench/floor/floor"
for program in "$game" "$floor"; do
  [ -x "$program" ] || { echo "window.sh: no $program (build with platform/sdl and the benchmarks)" >&2; exit 1; }
done
command -v Xvfb > /dev/null || { echo "window.sh: Xvfb is not installed" >&2; exit 1; }

display=":$((100 + $$ % 100))"
work=$(mktemp -d)
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2> /dev/null || true
  kill "$xvfb" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do xwininfo -display "$display" -root > /dev/null 2>&1 && break; sleep 0.05; done

run_ns() { cat /proc/"$pid"/task/*/schedstat 2> /dev/null | awk '{n += $1} END {printf "%.0f", n}'; }
peak_kib() { awk '/^VmHWM/ {print $2}' "/proc/$pid/status"; }
# CPU use in percent of one core over `seconds` of idling.
idle_cpu() {
  local seconds=$1 before after
  before=$(run_ns)
  sleep "$seconds"
  after=$(run_ns)
  awk -v d=$((after - before)) -v s="$seconds" 'BEGIN {printf "%.2f", d / 1e7 / s}'
}
# Starts a program; sets pid and first (ms to its first picture).
start() {
  local out
  out=$(python3 bench/first_frame.py "$display" "$@") || exit 1
  pid=${out% *}
  first=${out#* }
}
stop() {
  kill "$pid" 2> /dev/null || true
  while kill -0 "$pid" 2> /dev/null; do sleep 0.05; done
  pid=
}
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf (b > 0 ? "%.2f" : "-"), a / b}'; }

measure() {
  local renderer=$1
  local -a floor_first=() floor_cpu=() floor_peak=() game_first=() title_cpu=() title_peak=() level_cpu=() level_peak=()
  for run in $(seq 0 "$runs"); do
    start "$floor"
    if [ "$run" -gt 0 ]; then
      floor_first+=("$first")
      sleep 1
      floor_cpu+=("$(idle_cpu 10)")
      floor_peak+=("$(peak_kib)")
    fi
    stop

    local data="$work/data-$renderer-$run" began
    mkdir -p "$data"
    began=$(date +%s%N)
    PLUMBROOK_DATA_DIR=$data SDL_AUDIODRIVER=dummy start "$game" --windowed
    if [ "$run" -gt 0 ]; then
      game_first+=("$first")
      # The loading screen counts up and waits a second before the title.
      sleep "$(awk -v e=$((($(date +%s%N) - began) / 1000000)) 'BEGIN {s = 7 - e / 1000; print (s > 0 ? s : 0)}')"
      title_cpu+=("$(idle_cpu 10)")
      title_peak+=("$(peak_kib)")
      local origin
      origin=$(xwininfo -display "$display" -root -tree | grep '"Plumbrook"' | awk '{print $NF}')
      python3 bench/click_to_level10.py "$display" "$origin" scenes/shell.json
      level_cpu+=("$(idle_cpu 10)")
      level_peak+=("$(peak_kib)")
    fi
    stop
  done

  local ff fc fp gf tc tp lc lp
  ff=$(median "${floor_first[@]}") fc=$(median "${floor_cpu[@]}") fp=$(median "${floor_peak[@]}")
  gf=$(median "${game_first[@]}") tc=$(median "${title_cpu[@]}") tp=$(median "${title_peak[@]}")
  lc=$(median "${level_cpu[@]}") lp=$(median "${level_peak[@]}")
  mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
  echo "== $renderer renderer (median of $runs)"
  echo "floor:              first frame ${ff} ms, idle CPU ${fc} %, peak memory $(mib "$fp") MiB"
  echo "game, title screen: first frame ${gf} ms, idle CPU ${tc} %, peak memory $(mib "$tp") MiB"
  echo "game, level 10:                         idle CPU ${lc} %, peak memory $(mib "$lp") MiB"
  echo "game / floor: first frame $(ratio "$gf" "$ff"), peak memory $(ratio "$tp" "$fp") (title), $(ratio "$lp" "$fp") (level 10);" \
    "idle CPU: title $(awk -v a="$tc" -v b="$fc" 'BEGIN {printf "%+.2f", a - b}') points," \
    "level 10 $(awk -v a="$lc" -v b="$tc" 'BEGIN {printf "%+.2f", a - b}') points over the title"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 measure software
measure default
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
