#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Korvinel and starts it (./build.sh run) or runs every test (./build.sh test).
# Installs the Debian packages it needs when they are missing (root, or through sudo).
#
# The tests run twice: once in the ordinary build, once built by clang with
# AddressSanitizer, UndefinedBehaviorSanitizer and leak detection, where a short
# fuzzing run of the box's number reader joins them. Any finding fails.
set -euo pipefail

cd "$(dirname "$0")"
BUILD_DIR=build
SANITIZE_DIR=build-sanitize

# Every Debian package that building, running or testing needs, in one place, one per
# line, each tagged with what it is for:
#   run:  needed to build and start the program (./build.sh run installs only these),
#         among them the faces of every language's letters (fonts-*)
#   test: needed only for the tests, the sanitizer build, the benchmarks or packaging,
#         and what the program can do without (the Wayland platform and its beep)
# ./build.sh test installs both.
PACKAGES=(
    run:cmake
    run:make
    run:g++
    run:pkgconf
    run:qt6-base-dev
    run:qt6-qpa-plugins
    run:libxcb1-dev
    run:qt6-tools-dev
    run:qt6-l10n-tools
    run:qt6-translations-l10n
    run:fonts-liberation2
    run:fonts-dejavu-core
    run:fonts-ipaexfont-gothic
    run:fonts-wqy-microhei
    run:libcanberra-dev
    test:libgtest-dev
    test:qt6-wayland
    test:sound-theme-freedesktop
    test:libcanberra-pulse
    test:clang
    test:libclang-rt-dev
    test:llvm
    test:locales
    test:xvfb
    test:xauth
    test:xdotool
    test:openbox
    test:x11-utils
    test:libx11-dev
    test:dbus-daemon
    test:dbus-bin
    test:at-spi2-core
    test:python3
    test:python3-gi
    test:gir1.2-atspi-2.0
    test:orca
    test:weston
    test:pulseaudio
    test:pulseaudio-utils
    test:desktop-file-utils
    test:appstream
    test:dpkg-dev
    test:file
    test:libbenchmark-dev
    test:lintian
    test:reuse
    test:git
    test:groff-base
    test:man-db
)

# ensure_packages run|test: installs what is missing of the run packages, or of all.
ensure_packages() {
    local want=$1
    local missing=()
    local entry tag package
    for entry in "${PACKAGES[@]}"; do
        tag=${entry%%:*}
        package=${entry#*:}
        case "$tag" in
            run) ;;
            test) [ "$want" = test ] || continue ;;
            *) echo "build.sh: unknown tag in PACKAGES: $entry" >&2; exit 2 ;;
        esac
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIR [cmake options...]: configures DIR and builds everything in it.
build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DKORVINEL_WERROR=ON -DBUILD_TESTING=ON "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

# build_program DIR: the program alone, without the tests and their tools.
build_program() {
    cmake -S . -B "$1" -DKORVINEL_WERROR=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$1" -j "$(nproc)" --target korvinel
}

run_tests() {
    ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
}

case "${1:-}" in
    deps)
        ensure_packages test
        ;;
    run)
        ensure_packages run
        build_program "$BUILD_DIR"
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "korvinel: no display to open the window on; start it from a desktop session (or try: xvfb-run $BUILD_DIR/ui/korvinel)" >&2
            exit 1
        fi
        exec "$BUILD_DIR/ui/korvinel"
        ;;
    test)
        ensure_packages test
        build "$BUILD_DIR"
        run_tests "$BUILD_DIR"
        echo "== the same tests with sanitizers, and the fuzz smoke run =="
        CC=clang CXX=clang++ build "$SANITIZE_DIR" -DKORVINEL_SANITIZE=ON -DKORVINEL_FUZZ=ON
        ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
            run_tests "$SANITIZE_DIR"
        ;;
    *)
        echo "usage: $0 run|test|deps" >&2
        exit 2
        ;;
esac
