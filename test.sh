#!/usr/bin/env bash
# Installs what is missing, then runs every check and test. Needs no display and no sound device.
# Usage: ./test.sh [release] [sanitize] [lint]    (all three when none is named)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/setup.sh test
unset DISPLAY WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy

configure() {
    cmake --preset "$1" -DSCRAPLINE_TESTS=ON --log-level=WARNING
}

stages=("$@")
((${#stages[@]})) || stages=(lint release sanitize)
for stage in "${stages[@]}"; do
    echo "=== $stage"
    case $stage in
    lint)
        configure release
        tools/lint.sh
        ;;
    release | sanitize)
        configure "$stage"
        cmake --build --preset "$stage"
        ctest --preset "$stage" --parallel "$(nproc)"
        ;;
    *) echo "usage: $0 [release] [sanitize] [lint]" >&2 && exit 2 ;;
    esac
done
