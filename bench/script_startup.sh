#!/usr/bin/env bash
# A one-conversion --script run, process start to exit, side by side with two
# command-line converters (install them with: apt-get install hyperfine qalc units).
# Usage: bench/script_startup.sh [build-dir]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
exe="$build/bin/vexAEROMATE"
script=$(mktemp)
trap 'rm -f "$script"' EXIT
printf 'page 1\ntype 1\nrow 1\nshow\n' > "$script"
hyperfine -N --warmup 5 --runs 50 \
  "$exe --script $script --locale en_US" \
  "qalc -t '1 kg to lb'" \
  "units -t '1 kg' lb"
