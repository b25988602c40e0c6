#!/usr/bin/env bash
# Builds the game for the browser into build-web/ (woodshop.html, .js, .wasm, .data) with the same
# CMakeLists as the desktop, against the libraries in build-web/prefix, and puts the page's other
# files beside it.
source "$(dirname "$0")/common.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
emcmake cmake -S "$root" -B "$web_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWOODSHOP_TESTS=OFF \
  -DWOODSHOP_BENCH=OFF -DWOODSHOP_WEB_PREFIX="$prefix" "${launcher[@]}" >"$web_build/configure.log" 2>&1 ||
  { tail -n 30 "$web_build/configure.log" >&2; exit 1; }
cmake --build "$web_build" -j "$jobs" --target woodshop
# The installable page's manifest, service worker and icons, where there are any.
for file in manifest.webmanifest service-worker.js icon-192.png icon-512.png; do
  [ -f "$root/web/$file" ] && cp "$root/web/$file" "$web_build/$file"
done
ls -l "$web_build"/woodshop.{html,js,wasm,data} | awk '{print $5, $9}'
