#!/usr/bin/env bash
# The game in a phone's browser (WebGL 2). Installs what is missing (Debian packages only), builds
# the libraries for the web once into build-web/prefix/ and the game into build-web/
# (woodshop.html, .js, .wasm, .data), then:
#   ./web.sh                 only builds
#   ./web.sh --serve [PORT]  serves build-web/ on http://127.0.0.1:PORT/woodshop.html (8080)
#   ./web.sh --test          plays a lathe, carving and laser level in headless chromium and checks
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-}" in
  "" | --serve | --test) ;;
  *) echo "usage: ./web.sh [--serve [PORT] | --test]" >&2; exit 2 ;;
esac
tools/web/install-deps.sh
tools/web/build-deps.sh
tools/web/build-game.sh
# Debian's python, which has the DevTools client (python3-websocket).
case "${1:-}" in
  --serve) exec /usr/bin/python3 tools/web/serve.py "${2:-8080}" build-web ;;
  --test) exec /usr/bin/python3 tools/web/web_test.py build-web ;;
esac
