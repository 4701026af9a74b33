#!/usr/bin/env bash
# Window start-up: from process start to the first frame drawn into the
# window on an X server (Xvfb), side by side in one interleaved run with a
# one-label Qt Widgets program built the same way (and galculator when it is
# installed), and the resident memory of each after a second at rest. A
# session bus runs, as on a desktop: without one, Qt's D-Bus start-up adds
# milliseconds to both programs and the figure measures that.
# Targets: first frame at most 1.15 x the one-label program (aim 1.05 x);
# resident memory at most 5 MB above it.
# Usage: bench/window_startup.sh [rounds]   (default 30; needs Xvfb,
# dbus-daemon, libx11-dev, libxdamage-dev)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-30}
build=build-bench
work=$(mktemp -d)
xvfb_pid=
bus_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The converter as it ships: Release, no sanitizers.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEX_SANITIZE=OFF -DVEX_BUILD_TESTS=OFF >/dev/null
nice -n 10 cmake --build "$build" --target vexAEROMATE -j 4 >/dev/null
flags="-O2 -DNDEBUG -fPIC -std=c++20"
# shellcheck disable=SC2046
c++ $flags bench/minimal_window.cpp -o "$work/minimal_window" $(pkg-config --cflags --libs Qt6Widgets)
cc -O2 bench/window_probe.c -o "$work/window_probe" -lX11 -lXdamage

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
bus_pid=$(echo "$bus" | sed -n 2p)

names=(minimal vexAEROMATE)
cmds=("$work/minimal_window" "$build/bin/vexAEROMATE --locale en_US --folder $work")
if command -v galculator >/dev/null; then
  names+=(galculator)
  cmds+=("galculator")
fi

# One warm-up each, then the rounds interleaved so that all see the same machine.
for i in "${!cmds[@]}"; do
  # shellcheck disable=SC2086
  "$work/window_probe" 200 ${cmds[$i]} >/dev/null
done
for _ in $(seq "$rounds"); do
  for i in "${!cmds[@]}"; do
    # shellcheck disable=SC2086
    "$work/window_probe" 1000 ${cmds[$i]} >>"$work/${names[$i]}.txt"
  done
done

python3 - "$work" "${names[@]}" <<'PY'
import statistics, sys
work, names = sys.argv[1], sys.argv[2:]
res = {}
for n in names:
    rows = [l.split() for l in open(f"{work}/{n}.txt")]
    t = [float(r[0]) * 1000 for r in rows]
    kb = [int(r[1]) for r in rows]
    res[n] = (statistics.median(t), min(t), max(t), statistics.median(kb) / 1024)
print(f"{'program':<12} {'median ms':>9} {'min ms':>7} {'max ms':>7} {'RSS MB':>7}   ({len(rows)} rounds, first frame)")
for n in names:
    m, lo, hi, mb = res[n]
    print(f"{n:<12} {m:9.1f} {lo:7.1f} {hi:7.1f} {mb:7.1f}")
ours, minimal = res["vexAEROMATE"], res["minimal"]
print(f"first frame vexAEROMATE / minimal: {ours[0] / minimal[0]:.2f}  (at most 1.15, aim 1.05)")
print(f"resident above minimal:            {ours[3] - minimal[3]:.1f} MB  (at most 5)")
if "galculator" in res:
    print(f"first frame vexAEROMATE / galculator: {ours[0] / res['galculator'][0]:.2f}")
PY
