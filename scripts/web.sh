#!/usr/bin/env bash
# Builds the game for the browser and prints the folder to serve.
#
#   ./scripts/web.sh              # installs what it needs, builds, prints the folder
#   ./scripts/web.sh --sim        # also the simulation for Node (tests/web compares it)
#
# zlib, FreeType, SDL2 and SDL2_ttf are compiled to WebAssembly from Debian's source packages, once,
# into a cache folder outside the clone ($VELMORA_WEB_CACHE, default
# ${XDG_CACHE_HOME:-$HOME/.cache}/velmora-web); only what the game uses of them is built. The
# game itself is built in build/web. VELMORA_JOBS limits the parallel jobs (default: every core,
# at most 5).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs="${VELMORA_JOBS:-$(nproc)}"
[ "$jobs" -gt 5 ] && jobs=5
sim=OFF
[ "${1:-}" = "--sim" ] && sim=ON

packages=(emscripten cmake ninja-build xz-utils fonts-dejavu-core
          libspdlog-dev libfmt-dev libtomlplusplus-dev libcli11-dev nlohmann-json3-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "web: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cache="${VELMORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velmora-web}"
prefix="$cache/prefix"
# The libraries are built again whenever their recipe changes.
recipe=$(sha256sum web/build-libraries.sh | cut -c1-16)
# Node finds the packages emscripten's tools need where Debian puts them.
export NODE_PATH=/usr/share/nodejs

if [ ! -f "$prefix/.built-$recipe" ]; then
  echo "web: building zlib, FreeType, SDL2 and SDL2_ttf for the browser into $cache (once)"
  web/build-libraries.sh "$prefix" "$jobs"
  touch "$prefix/.built-$recipe"
fi

build="$root/build/web"
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVELMORA_WEB_PREFIX="$prefix" -DVELMORA_WEB_SIM="$sim" \
  -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF >"$build.configure.log" 2>&1 ||
  { cat "$build.configure.log" >&2; exit 1; }
cmake --build "$build" -j "$jobs"
echo "$build/page"
