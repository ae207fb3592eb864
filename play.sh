#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game (try --help).
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/install-packages.sh"
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target merrovan)
exec "$root/build/release/merrovan" "$@"
