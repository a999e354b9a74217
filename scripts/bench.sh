#!/usr/bin/env bash
# Builds the benchmarks (preset bench) and runs every program, or the ones named.
# Usage: scripts/bench.sh [--short] [program...]
#   A full run, on a quiet machine, fails on a case stopped with an error (an
#   allocation, outputs that disagree, a stopped scenario) and on a missed time
#   target.  --short runs each case briefly and fails on errors only: its times
#   mean nothing (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
short=0
if [ "${1:-}" = --short ]; then
  short=1
  shift
fi
scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for src in bench/*_bench.cpp; do programs+=("$(basename "$src" .cpp)"); done
fi
args=()
if [ $short -eq 1 ]; then args+=(--benchmark_min_time=0.01); fi

failed=()
for name in "${programs[@]}"; do
  echo "-- $name"
  out=$(mktemp)
  status=0
  build/bench/bench/"$name" "${args[@]}" >"$out" 2>&1 || status=$?
  cat "$out"
  if [ $status -ne 0 ]; then failed+=("$name (exit $status)"); fi
  if grep -q "ERROR OCCURRED" "$out"; then failed+=("$name (a case stopped with an error)"); fi
  if [ $short -eq 0 ] && grep -q "target missed: " "$out"; then failed+=("$name (a time target missed)"); fi
  rm -f "$out"
done
if [ ${#failed[@]} -gt 0 ]; then
  printf 'bench: failed: %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "bench: ${#programs[@]} programs, no error"
