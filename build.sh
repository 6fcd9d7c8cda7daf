#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds Korvinel and starts it (./build.sh run) or runs every test (./build.sh test).
# Optionally, ./build.sh package [DIR] builds the Debian source and binary packages from
# the committed tree into DIR (default build-deb/), and ./build.sh web [DIR] builds the
# browser page, one self-contained file, DIR/korvinel.html (default build-web/). Installs
# the Debian packages it needs when they are missing (root, or through sudo).
#
# The tests run twice: once in the ordinary build, once built by clang with
# AddressSanitizer, UndefinedBehaviorSanitizer and leak detection, where a short
# fuzzing run of the box's number reader, the practice answers' reader and the task codes'
# reader joins them.
# Any finding fails. Then the core's tests run once more compiled to WebAssembly, under
# Node, and the browser page is built and driven in Debian's Chromium.
set -euo pipefail

cd "$(dirname "$0")"
BUILD_DIR=build
SANITIZE_DIR=build-sanitize

# Every Debian package that building, running or testing needs, in one place, one per
# line, each tagged with what it is for:
#   run:  needed to build and start the program (./build.sh run installs only these),
#         among them the faces of every language's letters (fonts-*)
#   pkg:  needed besides to build the Debian package with the tests of its build
#         (./build.sh package installs run and pkg; debian/control's Build-Depends, and
#         its Build-Depends-Indep, which build the page for korvinel-web)
#   web:  needed to build the browser page (./build.sh web installs only these)
# A package needed for several of these carries each tag, joined by "+" (run+web:cmake).
#   test: needed only for the other tests, the sanitizer build, the benchmarks and the
#         checks of the package, and what the program can do without (the Wayland
#         platform and its beep)
# ./build.sh test installs all four. A package whose command is on the PATH already
# (COMMANDS_ELSEWHERE: npm that came with a Node.js from outside Debian) is not installed.
PACKAGES=(
    run+web:cmake
    run+web:make
    run:g++
    run:pkgconf
    run:qt6-base-dev
    run:qt6-qpa-plugins
    run:libxcb1-dev
    run:qt6-tools-dev
    run:qt6-l10n-tools
    run:qt6-translations-l10n
    run:qt6-speech-dev
    run:qt6-declarative-dev
    run:qt6-speech-speechd-plugin
    run:libspeechd-dev
    run:fonts-liberation2
    run:fonts-dejavu-core
    run:fonts-ipaexfont-gothic
    run:fonts-wqy-microhei
    run:fonts-freefont-ttf
    run:fonts-lohit-beng-bengali
    run:libcanberra-dev
    run:libx11-dev
    pkg:libgtest-dev
    pkg+web:python3
    pkg:locales
    pkg:debhelper
    pkg:dpkg-dev
    pkg:build-essential
    pkg:git
    pkg+web:emscripten
    pkg+web:nodejs
    pkg+web:node-qrcode-generator
    pkg+web:esbuild
    test:googletest
    test:chromium
    test:zbar-tools
    test:node-acorn
    test:node-eslint-scope
    test:node-globals
    test:npm
    test:qt6-wayland
    test:sound-theme-freedesktop
    test:libcanberra-pulse
    test:clang
    test:libclang-rt-dev
    test:llvm
    test:xvfb
    test:xauth
    test:xdotool
    test:x11-xkb-utils
    test:openbox
    test:x11-utils
    test:dbus-daemon
    test:dbus-bin
    test:at-spi2-core
    test:python3-gi
    test:gir1.2-atspi-2.0
    test:orca
    test:weston
    test:pulseaudio
    test:pulseaudio-utils
    test:speech-dispatcher
    test:speech-dispatcher-espeak-ng
    test:espeak-ng
    test:desktop-file-utils
    test:appstream
    test:file
    test:libbenchmark-dev
    test:lintian
    test:blhc
    test:autopkgtest
    test:diffoscope-minimal
    test:reuse
    test:groff-base
    test:man-db
)

COMMANDS_ELSEWHERE=(npm)

# ensure_packages run|pkg|web|test: installs what is missing of the run packages, of the
# run and pkg packages, of the web packages, or of all.
ensure_packages() {
    local want=$1
    local missing=()
    local entry tag package
    for entry in "${PACKAGES[@]}"; do
        tag=${entry%%:*}
        package=${entry#*:}
        # A package may serve several purposes: run+web.
        local wanted=false purpose
        for purpose in ${tag//+/ }; do
            case "$purpose" in
                run) [ "$want" = web ] || wanted=true ;;
                pkg) [ "$want" = pkg ] || [ "$want" = test ] && wanted=true ;;
                web) [ "$want" = web ] || [ "$want" = test ] && wanted=true ;;
                test) [ "$want" = test ] && wanted=true ;;
                *) echo "build.sh: unknown tag in PACKAGES: $entry" >&2; exit 2 ;;
            esac
        done
        $wanted || continue
        if [[ " ${COMMANDS_ELSEWHERE[*]} " == *" $package "* ]] && command -v "$package" >/dev/null; then
            continue
        fi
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

# build_web DIR: the browser page, DIR/korvinel.html, built by Debian's emscripten from the
# same core as the program.
build_web() {
    local dir=$1
    # Debian's emscripten finds its Node modules there when Node.js comes from elsewhere.
    if [ -d /usr/share/nodejs ]; then
        export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    fi
    emcmake cmake -S . -B "$dir" -DKORVINEL_BUILD_UI=OFF -DKORVINEL_BUILD_WEB=ON -DBUILD_TESTING=OFF \
        -DKORVINEL_WERROR=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$dir" -j "$(nproc)" --target korvinel_page
    cp "$dir/web/korvinel.html" "$dir/korvinel.html"
    echo "build.sh: $dir/korvinel.html, $(stat -c %s "$dir/korvinel.html") bytes, $(gzip -9c "$dir/korvinel.html" | wc -c) gzipped"
}

run_tests() {
    ctest --test-dir "$1" --output-on-failure -j "$(nproc)"
}

# make_packages DIR [dpkg-buildpackage options...]: the upstream tarball made from the
# committed tree (git archive, debian/ left out) under the name Debian gives it, the
# source package around it and the binary packages (korvinel, korvinel-web), all in DIR;
# the build's log is DIR/build.log.
make_packages() {
    local out=$1
    shift
    git rev-parse --verify -q HEAD >/dev/null || { echo "build.sh: packages are built from a git checkout's committed tree" >&2; exit 2; }
    local version upstream
    version=$(dpkg-parsechangelog -l debian/changelog -S Version)
    upstream=${version%-*}
    rm -rf "$out"
    mkdir -p "$out"
    git archive --format=tar --prefix="korvinel-$upstream/" HEAD -- . ':(exclude)debian' \
        | gzip -9n >"$out/korvinel_$upstream.orig.tar.gz"
    tar -C "$out" -xzf "$out/korvinel_$upstream.orig.tar.gz"
    git archive --format=tar HEAD debian | tar -C "$out/korvinel-$upstream" -x
    (cd "$out/korvinel-$upstream" && dpkg-buildpackage -us -uc "$@") >"$out/build.log" 2>&1 \
        || { tail -n 40 "$out/build.log" >&2; echo "build.sh: the package build failed; its log: $out/build.log" >&2; exit 1; }
    rm -rf "$out/korvinel-$upstream"
    echo "build.sh: in $out:" $(cd "$out" && ls)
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
        echo "== the core's tests compiled to WebAssembly, under Node =="
        tests/wasm/run_core_tests.sh build-wasm-tests
        echo "== the browser page, in Chromium =="
        build_web build-web
        tests/web/run.sh "$PWD/build-web/korvinel.html"
        ;;
    web)
        ensure_packages web
        build_web "${2:-build-web}"
        ;;
    package)
        ensure_packages pkg
        make_packages "${2:-build-deb}" -J"$(nproc)" "${@:3}"
        ;;
    *)
        echo "usage: $0 run|test|package [DIR]|web [DIR]|deps" >&2
        exit 2
        ;;
esac
