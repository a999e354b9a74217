#!/usr/bin/env bash
# Builds the benchmarks (preset bench) and runs every program, or the ones named,
# then prints one table of every target: each case's figure, its bound, met
# or missed.
# Usage: scripts/bench.sh [--short] [--json FILE] [program...]
#   A full run, on a quiet machine, fails on a case stopped with an error (an
#   allocation, outputs that disagree, a stopped scenario) and on a missed time
#   target.  --short runs each case briefly and fails on errors only: its times
#   mean nothing (CI).  --json FILE writes the table to FILE as JSON too.
set -euo pipefail
start=$PWD
cd "$(dirname "$0")/.."
short=0
json=
while [ $# -gt 0 ]; do
  case "$1" in
    --short) short=1; shift ;;
    --json)
      if [ $# -lt 2 ]; then echo "bench: --json needs a file" >&2; exit 2; fi
      case "$2" in /*) json=$2 ;; *) json=$start/$2 ;; esac
      shift 2 ;;
    *) break ;;
  esac
done
scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  for src in bench/*_bench.cpp; do programs+=("$(basename "$src" .cpp)"); done
fi
args=()
if [ $short -eq 1 ]; then args+=(--benchmark_min_time=0.01); fi

outs=$(mktemp -d)
trap 'rm -rf "$outs"' EXIT
failed=()
for name in "${programs[@]}"; do
  echo "-- $name"
  out="$outs/$name.txt"
  status=0
  build/bench/bench/"$name" "${args[@]}" --benchmark_out="$outs/$name.json" --benchmark_out_format=json \
    >"$out" 2>&1 || status=$?
  cat "$out"
  if [ $status -ne 0 ]; then failed+=("$name (exit $status)"); fi
  if grep -q "ERROR OCCURRED" "$out"; then failed+=("$name (a case stopped with an error)"); fi
  if [ $short -eq 0 ] && grep -q "target missed: " "$out"; then failed+=("$name (a time target missed)"); fi
done

# Every counter K of a case with a sibling K_max (at most) or K_min (at least)
# is a target (bench/time_target.h).
python3 - "$outs" "$short" "$json" "${programs[@]}" <<'EOF'
import json, os, sys

outs, short, path, programs = sys.argv[1], sys.argv[2] == "1", sys.argv[3], sys.argv[4:]
rows = []
for program in programs:
    try:
        with open(os.path.join(outs, program + ".json")) as f:
            doc = json.load(f)
    except (OSError, ValueError):
        continue
    for case in doc.get("benchmarks", []):
        if case.get("run_type") == "aggregate":
            continue
        for key, value in case.items():
            for suffix, sense in (("_max", "at most"), ("_min", "at least")):
                bound = case.get(key + suffix)
                if bound is None or not isinstance(value, (int, float)) or key.endswith(("_max", "_min")):
                    continue
                met = value <= bound if sense == "at most" else value >= bound
                rows.append({"program": program, "case": case["name"], "figure_name": key,
                             "figure": value, "sense": sense, "target": bound,
                             "met": met, "error": bool(case.get("error_occurred"))})

def num(v):
    return "%.3g" % v if abs(v) < 1000 else "%.0f" % v

head = ("program", "case", "figure", "value", "target", "result")
table = [head] + [(r["program"], r["case"], r["figure_name"], num(r["figure"]),
                   ("<= " if r["sense"] == "at most" else ">= ") + num(r["target"]),
                   "error" if r["error"] else "met" if r["met"] else "MISSED") for r in rows]
widths = [max(len(row[i]) for row in table) for i in range(len(head))]
print()
print("bench: targets" + (" (short run: the times mean nothing)" if short else ""))
for row in table:
    print("  ".join(cell.ljust(w) for cell, w in zip(row, widths)).rstrip())
missed = sum(1 for r in rows if not r["met"])
print("bench: %d targets, %d met, %d missed" % (len(rows), len(rows) - missed, missed))
if path:
    with open(path, "w") as f:
        json.dump({"short": short, "targets": rows}, f, indent=1)
        f.write("\n")
EOF

if [ ${#failed[@]} -gt 0 ]; then
  printf 'bench: failed: %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "bench: ${#programs[@]} programs, no error"
