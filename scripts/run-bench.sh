#!/usr/bin/env bash
# Runs every benchmark program of a build folder. Figures only: nothing here fails a build.
set -euo pipefail
build_dir=${1:-build/default}
shopt -s nullglob
for b in "$build_dir"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.05 || echo "(benchmark $(basename "$b") exited with $?)"
done
