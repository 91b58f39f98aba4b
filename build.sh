#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quelmo, builds it, and either starts the viewer or runs every
# test (a normal build, then one under AddressSanitizer and UndefinedBehaviorSanitizer).
#
#   ./build.sh run    install what is missing, build, start the viewer
#   ./build.sh test   install what is missing, build, run all tests in both builds
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ qt6-base-dev fonts-comic-neue fonts-liberation2 fonts-terminus)
# The desktop test drives the viewer on a private X server with a window manager.
test_packages=(xvfb openbox xdotool wmctrl x11-utils)

install_missing() { # install_missing PACKAGE...
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install ${missing[*]}" >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -q </dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}" </dev/null
}

build() { # build DIR [CMAKE OPTIONS...]
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel
}

case "${1:-}" in
run)
    install_missing "${packages[@]}"
    build build-run -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    exec build-run/quelmo
    ;;
test)
    install_missing "${packages[@]}" "${test_packages[@]}"
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
    (cd build && ctest --output-on-failure --no-tests=error --parallel "$(nproc)")
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DQUELMO_SANITIZE=ON
    (cd build-sanitize &&
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
        LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp":print_suppressions=0 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --output-on-failure --no-tests=error --parallel "$(nproc)")
    ;;
*)
    sed -n '2,6p' "$0"
    exit 2
    ;;
esac
