#!/usr/bin/env bash
# SDL2_ttf over the FreeType built before it.
source "$(dirname "$0")/../common.sh"
src=$(debian_source libsdl2-ttf)
cmake_install "$src" "$web_build/deps/sdl2_ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_HARFBUZZ=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
