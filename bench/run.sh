#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the benchmarks (Release) and prints every figure: start-up and peak memory
# against a bare Qt window, repainted area per bead click, the cost of a click and of a
# Reset, memory over Resets (1,000 in the offscreen platform, 600 File > New typed into
# the real program on a virtual X display, without and with a window manager), and the time
# from a bead click to its sound on Wayland.
set -euo pipefail
cd "$(dirname "$0")/.."
./build.sh deps
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKORVINEL_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j "$(nproc)" >/dev/null
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
echo "machine: $(nproc) cores, $(free -g | awk '/^Mem:/ {print $2}') GiB, $(date -u +%Y-%m-%d)"
python3 bench/startup.py build-bench/bench "${RUNS:-15}"
build-bench/bench/repaint_area 20000 2>/dev/null
build-bench/bench/reset_memory 2>/dev/null
bench/reset_memory_x11.sh build-bench/ui/korvinel 600
bench/reset_memory_x11.sh build-bench/ui/korvinel 600 openbox
build-bench/bench/operations_bench --benchmark_min_time=1 2>/dev/null
/usr/bin/python3 -B bench/sound_latency.py build-bench/ui/korvinel "${CLICKS:-25}"
