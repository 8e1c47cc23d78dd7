#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a set time each, from its seed corpus in
# fuzz/corpus/<target>/. New inputs go to build/fuzz/corpus/<target>/ (the seeds stay as they
# are); a crash, leak or sanitizer report stops that target, leaves its input in
# build/fuzz/findings/<target>/ and makes the whole run fail.
set -uo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/fuzz}"
seconds="${2:-60}"
status=0
for exe in "$build"/fuzz/fuzz_*; do
  [ -x "$exe" ] || continue
  name="$(basename "$exe")"
  name="${name#fuzz_}"
  work="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$work" "$findings"
  seeds="fuzz/corpus/$name"
  echo "fuzz: $name for ${seconds}s"
  if ! "$exe" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$work" "$seeds" >"$build/fuzz-$name.log" 2>&1; then
    echo "fuzz: $name FOUND A PROBLEM (see $build/fuzz-$name.log and $findings/)" >&2
    tail -n 30 "$build/fuzz-$name.log" >&2
    status=1
  else
    grep -E "stat::number_of_executed_units" "$build/fuzz-$name.log" | sed "s/^/fuzz: $name: /"
  fi
done
exit $status
