#!/usr/bin/env bash
# SDL2_mixer without codecs: the game synthesises its sounds and plays no music files.
source "$(dirname "$0")/../common.sh"
src=$(debian_source libsdl2-mixer)
cmake_install "$src" "$web_build/deps/sdl2_mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"
