#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for a while, several at once.
# Usage: scripts/fuzz.sh [seconds per target]   (10 by default; QV_FUZZ_JOBS targets
# at a time, the machine's cores by default)
# Each target starts from its saved corpus (fuzz/corpus/<target>/); what it finds
# new goes to build/fuzz/new_corpus/<target>/, never into the repository. A crash
# fails the run and leaves its input in fuzz/crashers/<target>/, where a fixed
# crash is kept (fuzz/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
jobs="${QV_FUZZ_JOBS:-$(nproc)}"
scripts/setup.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

logs=build/fuzz/logs
rm -rf "$logs"
mkdir -p "$logs"

run() {
  local target=$1
  local fresh=build/fuzz/new_corpus/$target
  local saved=()
  mkdir -p "$fresh" "fuzz/crashers/$target"
  [ -d "fuzz/corpus/$target" ] && saved+=("fuzz/corpus/$target")
  # The first folder is the one libFuzzer adds to.
  if build/fuzz/fuzz/"${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="fuzz/crashers/$target/" "$fresh" "${saved[@]}" >"$logs/$target.log" 2>&1; then
    echo "fuzz: $target ok"
  else
    echo "fuzz: $target FAILED (log: $logs/$target.log)"
    touch "$logs/$target.failed"
  fi
}

targets=()
for src in fuzz/*_fuzz.cpp; do
  name=$(basename "$src" .cpp)
  targets+=("${name%_fuzz}")
done
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run "$target" &
done
wait

failed=()
for target in "${targets[@]}"; do
  if [ -e "$logs/$target.failed" ]; then failed+=("$target"); fi
done
# The crash folders made for targets that found nothing are left as they were.
for target in "${targets[@]}"; do rmdir "fuzz/crashers/$target" 2>/dev/null || true; done
if [ ${#failed[@]} -gt 0 ]; then
  for target in "${failed[@]}"; do
    echo "== $target"
    tail -n 40 "$logs/$target.log"
  done
  echo "fuzz: failed: ${failed[*]}; the inputs are in fuzz/crashers/<target>/" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets, ${seconds}s each, no crash"
