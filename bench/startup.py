#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Korvinel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up time and peak memory of Korvinel against a bare Qt window of the same size.

Starts the two probes alternately, on a virtual X display (Xvfb) and on the offscreen
platform, and reports medians and the ratios korvinel/baseline of the time from exec to
the first finished paint and of the peak resident memory.
Usage: startup.py <bench build folder> [runs]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(program, env):
    start = time.monotonic_ns()
    child = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    output = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0 or not output.strip():
        raise SystemExit(f"{program} failed with status {child.returncode}")
    painted = int(output.split()[0])
    return (painted - start) / 1e6, usage.ru_maxrss  # milliseconds, KiB


def measure(folder, env, runs):
    programs = {"baseline": os.path.join(folder, "startup_probe_baseline"),
                "text floor": os.path.join(folder, "startup_probe_text_floor"),
                "menu bar": os.path.join(folder, "startup_probe_menu_bar"),
                "korvinel": os.path.join(folder, "startup_probe")}
    for program in programs.values():  # warm the file cache once
        run_once(program, env)
    results = {name: ([], []) for name in programs}
    for _ in range(runs):
        for name, program in programs.items():
            ms, kib = run_once(program, env)
            results[name][0].append(ms)
            results[name][1].append(kib)
    return {name: (statistics.median(t), statistics.median(m)) for name, (t, m) in results.items()}


def report(platform, medians):
    (base_ms, base_kib), (ours_ms, ours_kib) = medians["baseline"], medians["korvinel"]
    floor_ms, floor_kib = medians["text floor"]
    print(f"startup [{platform}]: first paint {ours_ms:.1f} ms vs baseline {base_ms:.1f} ms "
          f"(ratio {ours_ms / base_ms:.2f}); peak RSS {ours_kib / 1024:.1f} MiB vs baseline "
          f"{base_kib / 1024:.1f} MiB (ratio {ours_kib / base_kib:.2f})")
    print(f"startup [{platform}]: a bare window with one caption: {floor_ms:.1f} ms "
          f"(ratio {floor_ms / base_ms:.2f}), {floor_kib / 1024:.1f} MiB (ratio {floor_kib / base_kib:.2f}); "
          f"korvinel against it: {ours_ms / floor_ms:.2f} time, {ours_kib / floor_kib:.2f} memory")
    menu_ms, menu_kib = medians["menu bar"]
    print(f"startup [{platform}]: a bare main window with the same File menu: {menu_ms:.1f} ms, "
          f"{menu_kib / 1024:.1f} MiB; korvinel against it: {ours_ms / menu_ms:.2f} time, "
          f"{ours_kib / menu_kib:.2f} memory")


def main():
    folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())

    read_fd, write_fd = os.pipe()
    # -noreset: every start meets the same server, not one resetting after the last run left.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                             "-noreset"],
                            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    display = os.read(read_fd, 16).decode().strip()
    try:
        report("xcb on Xvfb", measure(folder, dict(env, DISPLAY=f":{display}"), runs))
    finally:
        xvfb.terminate()
        xvfb.wait()
    env.pop("DISPLAY", None)
    report("offscreen", measure(folder, dict(env, QT_QPA_PLATFORM="offscreen"), runs))


if __name__ == "__main__":
    main()
