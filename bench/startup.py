#!/usr/bin/env python3
"""Start-up time and memory of the main window beside a bare Qt window showing the same picture.

Start-up is the wall time from starting the process to the report of its first painted frame.
Both programs are run in turn, several times, and the medians are compared.

    bench/startup.py [BUILD_DIR] [--runs N]
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time


def start_once(program, *args):
    """Seconds until the probe reports its first frame, and every figure it printed (KiB)."""
    begin = time.perf_counter()
    probe = subprocess.Popen([program, *args], stdout=subprocess.PIPE, text=True)
    first_line = probe.stdout.readline()
    elapsed = time.perf_counter() - begin
    lines = [first_line] + probe.stdout.readlines()
    if probe.wait() != 0 or not first_line.startswith("painted"):
        raise SystemExit(f"{program} failed: {lines}")
    figures = dict(line.split() for line in lines if line.strip())
    return elapsed, {key: int(value) for key, value in figures.items()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=30)
    options = parser.parse_args()
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    os.environ.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
    bare = os.path.join(options.build_dir, "bench", "bare_window_probe")
    main_window = os.path.join(options.build_dir, "bench", "main_window_probe")

    start_once(bare)  # warm the file cache for both before measuring
    start_once(main_window)
    times = {bare: [], main_window: []}
    memory = {bare: [], main_window: []}
    for _ in range(options.runs):
        for program in (bare, main_window):
            elapsed, figures = start_once(program)
            times[program].append(elapsed)
            memory[program].append(figures["painted"])
    _, full = start_once(main_window, "--full-log")

    bare_ms = statistics.median(times[bare]) * 1000
    main_ms = statistics.median(times[main_window]) * 1000
    bare_kib = statistics.median(memory[bare])
    main_kib = statistics.median(memory[main_window])
    print(f"platform: {os.environ['QT_QPA_PLATFORM']}, {options.runs} runs each, medians")
    print(f"start-up   bare window {bare_ms:7.1f} ms   main window {main_ms:7.1f} ms"
          f"   ratio {main_ms / bare_ms:.3f}")
    print(f"resident   bare window {bare_kib / 1024:7.1f} MiB  main window {main_kib / 1024:7.1f} MiB"
          f"  difference {(main_kib - bare_kib) / 1024:+.1f} MiB")
    print(f"resident   main window with 1000 hints drawn {full['full'] / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
