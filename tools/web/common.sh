# Shared by the web build's scripts (sourced): where things go and how a dependency is built.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
web_build="$root/build-web"
prefix="$web_build/prefix"
sources="$web_build/src"
# emcc's own tools are node scripts that need Debian's node modules.
export NODE_PATH=/usr/share/nodejs
# Never more than four jobs: the machine is shared with other builds. WEB_JOBS=2 times a small one.
jobs=${WEB_JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}

# Unpacks Debian's source package $1 under build-web/src (once) and prints its folder.
debian_source() {
  local package=$1
  mkdir -p "$sources/$package"
  if [ ! -f "$sources/$package/.unpacked" ]; then
    (cd "$sources/$package" && apt-get source -qq "$package" >/dev/null 2>&1) || {
      echo "apt-get source $package failed: is a deb-src entry there (tools/web/install-deps.sh)?" >&2
      exit 1
    }
    touch "$sources/$package/.unpacked"
  fi
  find "$sources/$package" -mindepth 1 -maxdepth 1 -type d | head -n1
}

# Configures, builds and installs the CMake project in $1 into the prefix as static archives.
cmake_install() {
  local source_dir=$1 build_dir=$2
  shift 2
  emcmake cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_POLICY_DEFAULT_CMP0077=NEW "$@" >"$build_dir.log" 2>&1 ||
    { tail -n 30 "$build_dir.log" >&2; exit 1; }
  cmake --build "$build_dir" -j "$jobs" >>"$build_dir.log" 2>&1 || { tail -n 30 "$build_dir.log" >&2; exit 1; }
  cmake --install "$build_dir" >>"$build_dir.log" 2>&1 || { tail -n 30 "$build_dir.log" >&2; exit 1; }
}
