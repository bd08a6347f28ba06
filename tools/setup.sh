#!/usr/bin/env bash
# Usage: tools/setup.sh play|test
# Makes sure that the packages for playing, or for testing too, are there. On Debian 12 it installs the missing ones;
# elsewhere it names them.
set -euo pipefail

# Debian's name of each package, and how to tell on another system whether it is there.
for_play=(
    "g++ program c++"
    "cmake program cmake"
    "ninja-build program ninja"
    "pkgconf program pkg-config"
    "librsvg2-bin program rsvg-convert"
    "libsdl2-dev module sdl2"
    "libsdl2-mixer-dev module SDL2_mixer"
    "libgles-dev module glesv2"
    "libegl1 library libEGL"
    "libgl1-mesa-dri library libGLESv2"
    "libbox2d-dev header box2d/box2d.h"
    "libfreetype-dev module freetype2"
    "libraqm-dev module raqm"
    "libunibreak-dev module libunibreak"
    "libfontconfig-dev module fontconfig"
    "libgmp-dev module gmp"
    "nlohmann-json3-dev header nlohmann/json.hpp"
    "libsqlite3-dev module sqlite3"
    "libcurl4-openssl-dev module libcurl"
    "libglm-dev header glm/glm.hpp"
    "libfmt-dev module fmt"
    "libstb-dev module stb"
    "libpng-dev module libpng"
    "fonts-play font Play"
    "fonts-noto-core font Noto Sans Arabic"
    "fonts-noto-cjk font Noto Sans CJK JP"
)
for_tests=(
    "libgtest-dev header gtest/gtest.h"
    "libgmock-dev header gmock/gmock.h"
    "default-jdk-headless program javac"
    "ccache program ccache"
    "clang-format program clang-format"
    "clang-tidy program clang-tidy"
    "xvfb program Xvfb"
    "xdotool program xdotool"
    "x11-apps program xwd"
    # The X server's own fonts: without one Xvfb shows no box for a start that fails.
    "xfonts-base file /usr/share/fonts/X11/misc/fonts.dir"
)

on_debian_12() {
    [[ -r /etc/os-release && $(. /etc/os-release && echo "${ID:-} ${VERSION_ID:-}") == "debian 12" ]]
}

present() {
    local package=$1 kind=$2 name=$3
    if $debian; then
        [[ $(dpkg-query -W -f '<${db:Status-Status}>' "$package") == *"<installed>"* ]]
        return
    fi
    case $kind in
    program) command -v "$name" ;;
    module) pkg-config --exists "$name" ;;
    header) c++ -std=c++20 -E -x c++ - <<<"#include <$name>" ;;
    library) [[ $(PATH=$PATH:/sbin ldconfig -p) == *"$name.so"* ]] ;;
    font) fc-list -q "$name" ;;
    file) [[ -e $name ]] ;;
    esac
}

case ${1:-} in
play) wanted=("${for_play[@]}") ;;
test) wanted=("${for_play[@]}" "${for_tests[@]}") ;;
*) echo "usage: $0 play|test" >&2 && exit 2 ;;
esac

debian=false
on_debian_12 && debian=true
missing=()
for entry in "${wanted[@]}"; do
    read -r package kind name <<<"$entry"
    present "$package" "$kind" "$name" &>/dev/null || missing+=("$package")
done
((${#missing[@]})) || exit 0

if ! $debian; then
    echo "Scrapline needs these packages (Debian's names); please install them and try again: ${missing[*]}" >&2
    exit 1
fi
as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo here. Please run this as root and try again: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing what Scrapline needs${as_root:+ (through sudo)}: ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
