#!/usr/bin/env bash
# Installs what is missing, builds the tests under ASan and UBSan into build-test/ and runs them all.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
# Line tables only (-g1): enough for the sanitizers' stack traces, and the build is quicker.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DWOODSHOP_SANITIZE=ON \
  -DWOODSHOP_WERROR=ON >/dev/null
cmake --build build-test
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Leaks are checked, except the GL driver's and SDL's own, which live until exit. Thread-local
# storage is not scanned: this toolchain's leak checker reads a thread's TLS block list at exit
# and, for some processes (it depends on the environment and the paths they were given), crashes
# on an entry that isn't there, failing a test that passed. What only TLS holds (the loader's and
# GLib's) is in the suppressions instead.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0:use_tls=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd build-test
ctest --output-on-failure -j "$(nproc)"
