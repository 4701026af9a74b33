#!/usr/bin/env python3
"""vexFLIGHTBOOK with no update waiting: time from the launcher's process
start to the start of vexapp1.exe (the 1000 ms of Timer1 plus the launcher's
own work), unattended and with the window on the offscreen platform.

Usage: bench/launcher_handover.py [build-dir] [runs]   (default: build, 20)
The figure includes about 2 ms for the recording script's own start."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
exe = os.path.abspath(os.path.join(build, "bin", "vexFLIGHTBOOK"))

with tempfile.TemporaryDirectory() as work:
    suite = os.path.join(work, "suite")
    runtime = os.path.join(work, "runtime")
    os.makedirs(os.path.join(suite, "tech"))
    os.makedirs(runtime, mode=0o700)
    with open(os.path.join(suite, "tech", "vexsoft.ini"), "w", newline="") as f:
        f.write("[vexSoft]\r\nUpdate=411858085\r\n")
    app = os.path.join(suite, "vexapp1.exe")
    with open(app, "w") as f:
        f.write('#!/bin/sh\ndate +%s%N > "$(dirname "$0")/started.tmp" && mv "$(dirname "$0")/started.tmp" "$(dirname "$0")/started"\n')
    os.chmod(app, 0o755)
    started = os.path.join(suite, "started")

    for label, unattended in (("unattended", "1"), ("window (offscreen)", "")):
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="offscreen", VEX_UNATTENDED=unattended)
        times = []
        for _ in range(runs):
            if os.path.exists(started):
                os.remove(started)
            t0 = time.time_ns()
            subprocess.run([exe, suite], env=env, check=False)
            while not os.path.exists(started):
                time.sleep(0.0005)
            with open(started) as f:
                times.append((int(f.read()) - t0) / 1e6)
        times.sort()
        print(f"{label}: median {statistics.median(times):.0f} ms, "
              f"min {times[0]:.0f} ms, max {times[-1]:.0f} ms over {runs} runs")
