#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The core's tests (types/, board/, readout/, layout/, practice/) compiled to WebAssembly with emscripten and
# run under Node: configure BUILD_DIR with emcmake, build, run ctest. Fails on any failure.
#
#   tests/wasm/run_core_tests.sh BUILD_DIR
#
# Debian packages (Debian 12 and 13): emscripten nodejs googletest
# (googletest brings the source in /usr/src/googletest; libgtest-dev depends on it).
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build_dir=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

# Debian's emscripten runs its JavaScript tools with Node and finds their modules
# (acorn and others) only here.
if [ -d /usr/share/nodejs ]; then
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
fi

for tool in emcmake node; do
    if ! command -v "$tool" > /dev/null; then
        echo "$0: $tool is missing (Debian packages: emscripten nodejs googletest)" >&2
        exit 1
    fi
done
if [ ! -f /usr/src/googletest/CMakeLists.txt ]; then
    echo "$0: /usr/src/googletest is missing (Debian package googletest)" >&2
    exit 1
fi

emcmake cmake -S "$source_dir" -B "$build_dir" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKORVINEL_BUILD_UI=OFF \
    -DBUILD_TESTING=ON \
    -DKORVINEL_WERROR=ON
cmake --build "$build_dir" -j"$(nproc)"
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
