#!/usr/bin/env bash
# Builds and runs every test.  Usage: scripts/test.sh [preset]   (debug by default;
# sanitize runs the same tests under AddressSanitizer and UndefinedBehaviorSanitizer)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
if [ "$preset" = clang ]; then scripts/setup.sh --fuzz; else scripts/setup.sh; fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
