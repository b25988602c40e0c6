#!/usr/bin/env bash
# Box2D, the library alone.
source "$(dirname "$0")/../common.sh"
src=$(debian_source box2d)
cmake_install "$src" "$web_build/deps/box2d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
  -DBOX2D_BUILD_DOCS=OFF
