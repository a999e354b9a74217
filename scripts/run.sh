#!/usr/bin/env bash
# Builds the release host and runs the game headless on its built-in default.
# Usage: scripts/run.sh [host arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/host/qv_host "$@"
