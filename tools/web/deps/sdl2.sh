#!/usr/bin/env bash
# SDL2 with its emscripten backend: canvas, touch, WebGL 2 context and Web Audio.
source "$(dirname "$0")/../common.sh"
src=$(debian_source libsdl2)
cmake_install "$src" "$web_build/deps/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
