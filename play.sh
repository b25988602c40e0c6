#!/usr/bin/env bash
# Installs what is missing, builds a release build into build/ and starts the game; flags go to woodshop.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DWOODSHOP_TESTS=OFF -DWOODSHOP_BENCH=ON >/dev/null
cmake --build build --target woodshop woodshop_bench
exec build/woodshop "$@"
