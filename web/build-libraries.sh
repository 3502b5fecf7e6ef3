#!/usr/bin/env bash
# Compiles the libraries the browser build links (zlib, FreeType, SDL2, SDL2_ttf) to WebAssembly
# from Debian's source packages, into PREFIX/include and PREFIX/lib.
#
#   web/build-libraries.sh PREFIX JOBS
#
# Each library is compiled from a fixed list of its sources with the browser configuration it
# ships (SDL2's SDL_config_emscripten.h, a FreeType module list of our own), never through its
# own configure step: under the browser toolchain every configure check is a compiler start, and
# SDL2's few hundred of them took four minutes of the five the libraries cost on two cores.
# Only what the game uses is built: TrueType fonts, no compressed fonts, no text shaping.
set -euo pipefail
prefix=$1
jobs=$2
work="$prefix.work"
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$prefix/include" "$prefix/lib"

# Debian's source packages, through an apt configuration of our own: the machine's sources stay
# as they are.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
echo "deb-src http://deb.debian.org/debian $codename main" >"$work/apt/sources.list"
cat >"$work/apt/apt.conf" <<EOF
Dir::Etc::SourceList "$work/apt/sources.list";
Dir::Etc::SourceParts "/dev/null";
Dir::State::Lists "$work/apt/lists";
Dir::Cache "$work/apt/cache";
Debug::NoLocking "true";
APT::Sandbox::User "root";
EOF
APT_CONFIG="$work/apt/apt.conf" apt-get update -qq
(cd "$work" && APT_CONFIG="$work/apt/apt.conf" apt-get source -qq --download-only \
  zlib libsdl2 libsdl2-ttf freetype 2>/dev/null)
for pkg in zlib libsdl2 libsdl2-ttf freetype; do
  mkdir -p "$work/$pkg"
  tar -xf "$(ls "$work/${pkg}_"*.orig.tar.* | head -1)" -C "$work/$pkg" --strip-components=1
done

# Compiles the named sources (relative to the library's folder) into one archive, a batch of
# files to each compiler start.
archive() {
  local name=$1 dir=$2 flags=$3
  shift 3
  local objs="$work/obj/$name"
  mkdir -p "$objs"
  printf '%s\n' "$@" | xargs -P "$jobs" -n 12 sh -c \
    'cd "$0" && for f; do emcc -c -O2 '"$flags"' "$f" -o "'"$objs"'/$(echo "$f" | tr / _).o" || exit 255; done' "$dir"
  emar rcs "$prefix/lib/lib$name.a" "$objs"/*.o
}

# zlib: the backend writes its PNG captures with it.
z="$work/zlib"
archive z "$z" "" adler32.c compress.c crc32.c deflate.c trees.c zutil.c inflate.c inftrees.c \
  inffast.c uncompr.c
cp "$z/zlib.h" "$z/zconf.h" "$prefix/include/"

# FreeType: the TrueType driver, its tables and the smooth renderer (and WOFF's unpacking, which
# the tables' code asks for, over the zlib above).
ft="$work/freetype"
cat >"$ft/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF
archive freetype "$ft" "-DFT2_BUILD_LIBRARY -DFT_CONFIG_OPTION_SYSTEM_ZLIB -I$ft/include -I$prefix/include" \
  src/base/ftsystem.c src/base/ftinit.c src/base/ftdebug.c src/base/ftbase.c src/base/ftbbox.c \
  src/base/ftglyph.c src/base/ftbitmap.c src/base/ftstroke.c src/base/ftmm.c \
  src/truetype/truetype.c src/sfnt/sfnt.c src/smooth/smooth.c src/psnames/psnames.c src/gzip/ftgzip.c
cp -r "$ft/include/." "$prefix/include/"

# SDL2 with the browser configuration it ships: the browser's video, events, sound and timers;
# every other platform's sources are left out.
sdl="$work/libsdl2"
sdl_dirs=(. atomic audio audio/emscripten audio/dummy audio/disk cpuinfo dynapi events file
          filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten joystick/virtual
          libm loadso/dlopen locale locale/emscripten misc misc/emscripten power
          power/emscripten render render/opengles2 render/software sensor sensor/dummy stdlib
          thread thread/generic timer timer/unix video video/emscripten video/yuv2rgb)
sdl_sources=()
for d in "${sdl_dirs[@]}"; do
  for f in "$sdl/src/$d"/*.c; do [ -e "$f" ] && sdl_sources+=("${f#"$sdl/"}"); done
done
archive SDL2 "$sdl" "-I$sdl/include" "${sdl_sources[@]}"
mkdir -p "$prefix/include/SDL2"
cp "$sdl"/include/*.h "$prefix/include/SDL2/"

# SDL2_ttf over that FreeType, without text shaping.
ttf="$work/libsdl2-ttf"
archive SDL2_ttf "$ttf" "-I$prefix/include -I$prefix/include/SDL2" SDL_ttf.c
cp "$ttf/SDL_ttf.h" "$prefix/include/SDL2/"

rm -rf "$work"
