#!/usr/bin/env bash
# Clipper 6.4 (polyclipping): one source file.
source "$(dirname "$0")/../common.sh"
src=$(debian_source libpolyclipping)
cmake_install "$src/cpp" "$web_build/deps/polyclipping"
