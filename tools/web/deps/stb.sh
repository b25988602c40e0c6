#!/usr/bin/env bash
# stb: Debian ships it as a compiled library; the game uses the PNG reader and writer, so those two
# headers are copied and their code compiled into an archive here.
source "$(dirname "$0")/../common.sh"
mkdir -p "$prefix/include" "$prefix/lib" "$web_build/deps/stb"
cp /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h "$prefix/include/"
cat >"$web_build/deps/stb/stb.c" <<'C'
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image.h"
#include "stb_image_write.h"
C
emcc -O2 -I"$prefix/include" -c "$web_build/deps/stb/stb.c" -o "$web_build/deps/stb/stb.o"
rm -f "$prefix/lib/libstb.a"
emar rcs "$prefix/lib/libstb.a" "$web_build/deps/stb/stb.o"
