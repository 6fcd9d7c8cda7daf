#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fuzzes the box's number reader for as long as asked: bench/fuzz.sh [seconds] (default 600).
# New inputs go to build-sanitize/fuzz/found; the seed corpus stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
CC=clang CXX=clang++ cmake -S . -B build-sanitize -DKORVINEL_SANITIZE=ON -DKORVINEL_FUZZ=ON >/dev/null
cmake --build build-sanitize --target box_reading_fuzzer -j "$(nproc)"
mkdir -p build-sanitize/fuzz/found
exec build-sanitize/fuzz/box_reading_fuzzer -max_total_time="$seconds" -max_len=64 -print_final_stats=1 \
    build-sanitize/fuzz/found fuzz/corpus/box_reading
