#!/usr/bin/env bash
# Plays copy 3's generated stage headless: writes the host's built-in asset
# set out as files, then runs the host on that folder with ship 1 of copy 3
# (plane code 10) for 900 frames. The last line is the stage's outcome.
# Usage: scripts/stage-run.sh [--host BINARY] [--dir FOLDER] [host arguments...]
#   --host  a built host to use (default: build the release host)
#   --dir   the folder for the assets and the writable files (default: a new
#           temporary folder); emptied first
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
host=""
dir=""
while [ $# -gt 0 ]; do
  case "$1" in
    --host) host="$2"; shift 2 ;;
    --dir) dir="$2"; shift 2 ;;
    *) break ;;
  esac
done
if [ -z "$host" ]; then
  cd "$root"
  scripts/setup.sh
  cmake --preset release >/dev/null
  cmake --build --preset release
  host="$root/build/release/host/qv_host"
fi
if [ -z "$dir" ]; then
  dir="$(mktemp -d)"
  trap 'rm -rf "$dir"' EXIT
fi
rm -rf "$dir/assets" "$dir/writable"
# Copy 3's stage definition (kGeneratedStage_3_ in host/stage_images.h).
stage=2
"$host" --write-assets "$dir/assets"
"$host" --assets "$dir/assets" --writable "$dir/writable" --stage "$stage" --plane 10 --frames 900 "$@"
