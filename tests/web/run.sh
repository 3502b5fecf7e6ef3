#!/usr/bin/env bash
# Builds the browser version (scripts/web.sh, with the simulation for Node) and runs its tests:
# the page in headless Chromium (against the native time server), and the Node simulation
# against the native one.
#   tests/web/run.sh [NATIVE_VELMORA]   (default: build/release-tests/app/velmora)
set -euo pipefail
cd "$(dirname "$0")/../.."
native="${1:-build/release-tests/app/velmora}"
missing=()
for p in chromium node-ws; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
./scripts/web.sh --sim
NODE_PATH=/usr/share/nodejs VELMORA_PAGE=build/web/page VELMORA_NATIVE="$native" \
  VELMORA_TIMESERVER="$(dirname "$native")/timeserver/velmora-timeserver" \
  VELMORA_NODE_SIM=build/web/velmora-sim.js node --test tests/web/
