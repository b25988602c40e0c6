#!/usr/bin/env bash
# FreeType for SDL2_ttf: plain TrueType, no compressed fonts, no shaping library.
source "$(dirname "$0")/../common.sh"
src=$(debian_source freetype)
cmake_install "$src" "$web_build/deps/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
