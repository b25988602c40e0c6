#!/usr/bin/env bash
# The header-only libraries, from the machine's own Debian packages: emcmake looks for packages only
# under its sysroot and our prefix, so their headers are copied in (CMake targets for them are made
# by tools/web/web_dependencies.cmake).
source "$(dirname "$0")/../common.sh"
mkdir -p "$prefix/include"
cp -r /usr/include/nlohmann /usr/include/glm /usr/include/CLI "$prefix/include/"
