#!/usr/bin/env bash
# Builds the release host and runs the game headless.
# Usage: scripts/run.sh                    boots, passes the logo and the title and
#                                          plays copy 3's generated stage to its end,
#                                          writing the play as an animated picture
#        scripts/run.sh [host arguments...] runs the host with those arguments
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
host="$PWD/build/release/host/qv_host"
if [ $# -gt 0 ]; then
  exec "$host" "$@"
fi
# The stage run's set and touches, every fourth arcade frame into the picture.
dir="$PWD/build/release/run"
mkdir -p "$dir"
scripts/stage-run.sh --host "$host" --dir "$dir" --arcade-gif "$dir/play.gif" --arcade-png-every 4
echo "animation: $dir/play.gif"
