#!/usr/bin/env bash
# Builds the libraries the game links into build-web/prefix, each once: a dependency whose stamp
# is there is skipped (delete build-web/prefix/stamps/NAME to build it again).
source "$(dirname "$0")/common.sh"
mkdir -p "$prefix/stamps" "$web_build/deps"
# In order: SDL2_ttf needs FreeType and SDL2, SDL2_mixer needs SDL2.
for dep in headers stb freetype sdl2 sdl2_ttf sdl2_mixer box2d polyclipping; do
  stamp="$prefix/stamps/$dep"
  [ -f "$stamp" ] && continue
  echo "Building $dep for the web"
  start=$SECONDS
  "$root/tools/web/deps/$dep.sh"
  echo "$dep built in $((SECONDS - start)) s"
  touch "$stamp"
done
