#!/usr/bin/env bash
# Update install benchmark (not run by CI): an update of 1,000 files and
# 200 MB, one archive of 100 MB among them, installed by the real install
# (check + install, no window) and, side by side in the same run on the same
# disk, by `unzip -o` followed by `cp -p` of the same files to the same
# folder. Repeated, alternating; prints each time and the medians.
#
#   bench/update_install.sh [BUILD_DIR] [REPEATS]
#
# BUILD_DIR is an optimised build with tests on (it holds bin/vex_install_runner,
# the windowless check + install); made here when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench-update}
repeats=${2:-5}
if [ ! -x "$build/bin/vex_install_runner" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEX_SANITIZE=OFF -DVEX_BUILD_TESTS=ON >/dev/null
  cmake --build "$build" --target vex_install_runner >/dev/null
fi
runner=$(realpath "$build/bin/vex_install_runner")

work=$(mktemp -d "${TMPDIR:-/var/tmp}/vex-update-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The update: 999 loose files of 100 KiB and one archive of 100 files of
# 1 MiB (random bytes, so the archive is 100 MiB too).
python3 - "$work/template" <<'PY'
import os, sys, zipfile
root = sys.argv[1]
os.makedirs(f"{root}/support")
for i in range(999):
    with open(f"{root}/support/f{i:03}.txt", "wb") as f:
        f.write(os.urandom(100 * 1024))
with zipfile.ZipFile(f"{root}/support/update.zip", "w", zipfile.ZIP_DEFLATED, compresslevel=1) as z:
    for i in range(100):
        z.writestr(f"data/a{i:03}.dat", os.urandom(1024 * 1024))
with open(f"{root}/support/../vexsoft.ini", "w") as f:
    f.write("[vexSoft]\r\nUpdate=1\r\n")
PY
mkdir -p "$work/template/Tech" && mv "$work/template/vexsoft.ini" "$work/template/Tech/vexSoft.ini"
echo "update: $(find "$work/template/support" -type f | wc -l) files, $(du -sm "$work/template/support" | cut -f1) MB"

now() { date +%s%N; }
seconds() { awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e9 }'; }
fresh() { rm -rf "$work/suite"; cp -a "$work/template" "$work/suite"; sync; }

baseline() {
  fresh
  local t0; t0=$(now)
  unzip -o -q "$work/suite/support/update.zip" -d "$work/suite/support"
  find "$work/suite/support" -type f ! -name '*.zip' -exec cp -p -t "$work/suite/Tech" {} +
  seconds $(( $(now) - t0 ))
}

install() {
  fresh
  local t0; t0=$(now)
  "$runner" "$work/suite"
  seconds $(( $(now) - t0 ))
  # The install placed what the baseline placed.
  [ "$(ls "$work/suite/Tech" | wc -l)" -eq 1100 ] || { echo "install incomplete" >&2; exit 1; }
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >"$work/base.txt"; : >"$work/inst.txt"
for r in $(seq "$repeats"); do
  b=$(baseline); i=$(install)
  echo "$b" >>"$work/base.txt"; echo "$i" >>"$work/inst.txt"
  printf 'run %d: unzip -o + cp -p %.3f s, install %.3f s\n' "$r" "$b" "$i"
done
mb=$(median <"$work/base.txt"); mi=$(median <"$work/inst.txt")
awk -v b="$mb" -v i="$mi" 'BEGIN { printf "median: unzip -o + cp -p %.3f s, install %.3f s, ratio %.2f\n", b, i, i / b }'
