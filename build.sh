#!/usr/bin/env bash
# Builds Korvinel and starts it (./build.sh run) or runs every test (./build.sh test).
# Installs the Debian packages it needs when they are missing (root, or through sudo).
set -euo pipefail

cd "$(dirname "$0")"
BUILD_DIR=build

# Everything the build, the program and the tests need from Debian, in one place.
PACKAGES=(
    cmake make g++ pkgconf
    qt6-base-dev qt6-qpa-plugins
    fonts-liberation2
    libgtest-dev
    locales
    xvfb xauth xdotool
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
    cmake -S . -B "$BUILD_DIR" -DKORVINEL_WERROR=ON "$@" >/dev/null
    cmake --build "$BUILD_DIR" -j "$(nproc)"
}

case "${1:-}" in
    run)
        ensure_packages
        build
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "korvinel: no display to open the window on; start it from a desktop session (or try: xvfb-run $BUILD_DIR/ui/korvinel)" >&2
            exit 1
        fi
        exec "$BUILD_DIR/ui/korvinel"
        ;;
    test)
        ensure_packages
        build
        ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
