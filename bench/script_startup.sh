#!/usr/bin/env bash
# A one-conversion --script run, process start to exit, against GNU units
# doing one conversion (`units -t`), in one interleaved run so that both see
# the same machine; prints the medians, their ratio and the script run's
# peak resident memory.
# Targets: at most 0.5 x units (aim 0.25 x); at most 8 MB resident.
# Usage: bench/script_startup.sh [rounds]   (default 200; needs units)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-200}
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEX_SANITIZE=OFF -DVEX_BUILD_TESTS=OFF >/dev/null
nice -n 10 cmake --build "$build" --target vexAEROMATE -j 4 >/dev/null
script=$(mktemp)
trap 'rm -f "$script"' EXIT
printf 'page 1\ntype 1\nrow 1\nshow\n' > "$script"

python3 - "$rounds" "$build/bin/vexAEROMATE" "$script" "$(command -v units)" <<'PY'
import os, statistics, sys, time
rounds, exe, script, units = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
runs = {
    "vexAEROMATE --script": [exe, "--script", script, "--locale", "en_US"],
    "units -t": [units, "-t", "1 kg", "lb"],
}
null = os.open(os.devnull, os.O_WRONLY)
def once(argv):
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[(os.POSIX_SPAWN_DUP2, null, 1)])
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{argv[0]} failed with status {status}")
    return elapsed * 1000
times = {name: [] for name in runs}
for name, argv in runs.items():  # warm-up
    for _ in range(5):
        once(argv)
for _ in range(rounds):
    for name, argv in runs.items():
        times[name].append(once(argv))
print(f"{'run':<22} {'median ms':>9} {'min ms':>7}   ({rounds} rounds, interleaved)")
for name in runs:
    print(f"{name:<22} {statistics.median(times[name]):9.2f} {min(times[name]):7.2f}")
ratio = statistics.median(times["vexAEROMATE --script"]) / statistics.median(times["units -t"])
print(f"vexAEROMATE --script / units -t: {ratio:.2f}  (at most 0.5, aim 0.25)")

# The peak resident memory of the script run itself: read from the process
# (VmHWM) while, its lines done, it waits for the end of its input. A child's
# rusage would count what its parent had mapped before exec.
import subprocess
with open(script) as f:
    lines = f.read()
p = subprocess.Popen([exe, "--script", "-", "--locale", "en_US"], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
p.stdin.write(lines)
p.stdin.flush()
time.sleep(0.5)
hwm = next(int(l.split()[1]) for l in open(f"/proc/{p.pid}/status") if l.startswith("VmHWM:"))
p.stdin.close()
p.wait()
print(f"script run peak resident:        {hwm / 1024:.1f} MB  (at most 8)")
PY
