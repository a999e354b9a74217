#!/usr/bin/env bash
# Builds and runs every test.  Usage: scripts/test.sh [preset]   (debug by default;
# sanitize runs the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# tsan the threaded ones under ThreadSanitizer, operator the online tests with
# the operator tools built in)
#        scripts/test.sh shuffle [seed]
# runs each debug test program once more, whole, its tests in the order the seed
# shuffles them (QV_SHUFFLE_SEED, else 1): a test that leans on another's leftovers
# fails there. Change the seed by hand to try other orders.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
if [ "$preset" = clang ]; then scripts/setup.sh --fuzz; else scripts/setup.sh; fi

if [ "$preset" = shuffle ]; then
  seed="${2:-${QV_SHUFFLE_SEED:-1}}"
  cmake --preset debug >/dev/null
  cmake --build --preset debug
  echo "shuffle: seed $seed (scripts/test.sh shuffle N tries another)"
  export QV_TEST_SOURCE_DIR="$PWD"
  logs=build/debug/shuffle
  rm -rf "$logs"
  mkdir -p "$logs"
  programs=(build/debug/tests/*_tests)
  # The programs run side by side, each in the folder CTest runs it in.
  for program in "${programs[@]}"; do
    name=$(basename "$program")
    (cd build/debug/tests && "./$name" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
       >"../shuffle/$name.log" 2>&1 || touch "../shuffle/$name.failed") &
  done
  wait
  failed=()
  for program in "${programs[@]}"; do
    name=$(basename "$program")
    if [ -e "$logs/$name.failed" ]; then
      failed+=("$name")
      echo "== $name (seed $seed)"
      grep -E '^\[  FAILED  \]|Failure$|^[^ ]*:[0-9]+: ' "$logs/$name.log" | head -n 40 || tail -n 40 "$logs/$name.log"
    fi
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "shuffle: failed with seed $seed: ${failed[*]} (logs: $logs/)" >&2
    exit 1
  fi
  echo "shuffle: ${#programs[@]} programs passed with seed $seed"
  exit 0
fi

cmake --preset "$preset" >/dev/null
# The operator tools' build only needs the online tests, which its preset runs.
targets=()
if [ "$preset" = operator ]; then targets=(--target online_tests); fi
cmake --build --preset "$preset" "${targets[@]}"
ctest --preset "$preset"
