#!/usr/bin/env bash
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

# Everything the build, the program and the tests need from Debian, in one place.
PACKAGES=(
    cmake make g++ pkgconf
    qt6-base-dev qt6-qpa-plugins libxcb1-dev
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    fonts-liberation2
    libgtest-dev
    clang libclang-rt-14-dev
    locales
    xvfb xauth xdotool openbox x11-utils
    dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
    desktop-file-utils appstream dpkg-dev file
    libbenchmark-dev python3
    libcanberra-dev libcanberra-pulse sound-theme-freedesktop qt6-wayland
    weston pulseaudio pulseaudio-utils libx11-dev
)

ensure_packages() {
    local missing=()
    local package
    for package in "${PACKAGES[@]}"; do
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

build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DKORVINEL_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

run_tests() {
    ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
}

case "${1:-}" in
    deps)
        ensure_packages
        ;;
    run)
        ensure_packages
        build "$BUILD_DIR"
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "korvinel: no display to open the window on; start it from a desktop session (or try: xvfb-run $BUILD_DIR/ui/korvinel)" >&2
            exit 1
        fi
        exec "$BUILD_DIR/ui/korvinel"
        ;;
    test)
        ensure_packages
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
