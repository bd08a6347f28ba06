#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/setup.sh" play
if [[ ! -f $root/build/release/build.ninja ]]; then
    echo "Building Scrapline. The first time takes a few minutes." >&2
    cmake -S "$root" --preset release -DSCRAPLINE_TESTS=OFF --log-level=WARNING >&2
fi
cmake --build "$root/build/release" --target scrapline >&2
exec "$root/build/release/scrapline" "$@"
