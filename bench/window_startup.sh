#!/usr/bin/env bash
# Window start-up: from process start to the window mapped on an X server
# (Xvfb), side by side in one run with a one-label Qt Widgets program built
# the same way and with galculator (apt-get install galculator; left out when
# missing), and the resident memory of each after a second at rest.
# Targets: at most 1.2 x the one-label program, at most half of galculator,
# under 40 MB resident. A second one-label program, linked also with the
# shared libraries that the converter links beyond Qt Widgets (QtSvg, and
# libcurl for the rate download), shows what loading those costs.
# Usage: bench/window_startup.sh [rounds]   (default 20; needs Xvfb, libx11-dev)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-20}
build=build-bench
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The converter as it ships: optimised, no sanitizers.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEX_SANITIZE=OFF -DVEX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target vexAEROMATE >/dev/null
flags="-O2 -g -DNDEBUG -fPIC -std=c++20"
# shellcheck disable=SC2046
c++ $flags bench/minimal_window.cpp -o "$work/minimal_window" $(pkg-config --cflags --libs Qt6Widgets)
# shellcheck disable=SC2046
c++ $flags bench/minimal_window.cpp -o "$work/minimal_libs" $(pkg-config --cflags Qt6Widgets) \
  -Wl,--no-as-needed $(pkg-config --libs Qt6Widgets) -lQt6Svg -lcurl -Wl,--as-needed
cc -O2 bench/window_probe.c -o "$work/window_probe" -lX11

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

names=(minimal minimal+libs vexAEROMATE)
cmds=("$work/minimal_window" "$work/minimal_libs" "$build/bin/vexAEROMATE --locale en_US --folder $work")
if command -v galculator >/dev/null; then
  names+=(galculator)
  cmds+=("galculator")
else
  echo "galculator is not installed: compared with the one-label program only" >&2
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
    t = [float(r[0]) for r in rows]
    kb = [int(r[1]) for r in rows]
    res[n] = (statistics.median(t), min(t), max(t), statistics.median(kb) / 1024)
print(f"{'program':<12} {'median s':>9} {'min s':>7} {'max s':>7} {'RSS MB':>7}   ({len(rows)} rounds)")
for n in names:
    m, lo, hi, mb = res[n]
    print(f"{n:<12} {m:9.3f} {lo:7.3f} {hi:7.3f} {mb:7.1f}")
ours = res["vexAEROMATE"]
print(f"vexAEROMATE / minimal:    {ours[0] / res['minimal'][0]:.2f}  (target at most 1.20)")
print(f"minimal+libs / minimal:   {res['minimal+libs'][0] / res['minimal'][0]:.2f}  (the cost of loading QtSvg and libcurl)")
if "galculator" in res:
    print(f"vexAEROMATE / galculator: {ours[0] / res['galculator'][0]:.2f}  (target at most 0.50)")
print(f"vexAEROMATE resident:     {ours[3]:.1f} MB  (target under 40)")
PY
