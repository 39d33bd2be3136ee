#!/usr/bin/env python3
"""Start-up time and memory of the main window beside a bare Qt window showing the same picture,
and of the main window in German beside the main window in English.

Start-up is the wall time from starting the process to the report of its first painted frame.
Both programs are run in turn, several times, and the medians are compared.

    bench/startup.py [BUILD_DIR] [--runs N] [--budget]

With --budget it also holds the main window to its start-up budget beside the bare window with a
caption: at most x1.10 the time and 1 MiB more resident memory. Memory over budget fails (exit
status 1); time over budget is only reported, since one run's time ratio moves by several
hundredths on a busy machine: run it again before judging.
"""
import argparse
import os
import statistics
import subprocess
import tempfile
import time

TIME_BUDGET = 1.10  # main window to the captioned bare window
MEMORY_BUDGET_MIB = 1.0


# The desktop's language: English, which the program has no translation for, or German.
ENGLISH = {"LANGUAGE": "en", "LC_ALL": "C.UTF-8"}
GERMAN = {"LANGUAGE": "de", "LC_ALL": "C.UTF-8"}


def start_once(language, program, *args):
    """Seconds until the probe reports its first frame, and every figure it printed (KiB)."""
    begin = time.perf_counter()
    probe = subprocess.Popen([program, *args], stdout=subprocess.PIPE, text=True,
                             env={**os.environ, **language})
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
    parser.add_argument("--budget", action="store_true",
                        help="fail when the main window's memory is over its budget")
    options = parser.parse_args()
    os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")
    os.environ.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
    bare = os.path.join(options.build_dir, "bench", "bare_window_probe")
    main_window = os.path.join(options.build_dir, "bench", "main_window_probe")

    contenders = {
        "bare window": (ENGLISH, bare),
        "bare window with a caption": (ENGLISH, bare, "--caption"),
        "main window": (ENGLISH, main_window),
        "main window in German": (GERMAN, main_window),
    }
    for command in contenders.values():
        start_once(*command)  # warms the file cache before measuring
    times = {name: [] for name in contenders}
    memory = {name: [] for name in contenders}
    for _ in range(options.runs):
        for name, command in contenders.items():
            elapsed, figures = start_once(*command)
            times[name].append(elapsed * 1000)
            memory[name].append(figures["painted"] / 1024)
    _, full = start_once(ENGLISH, main_window, "--full-log")

    print(f"platform: {os.environ['QT_QPA_PLATFORM']}, {options.runs} runs each, medians")
    main_ms = statistics.median(times["main window"])
    main_mib = statistics.median(memory["main window"])
    for name in contenders:
        ms = statistics.median(times[name])
        mib = statistics.median(memory[name])
        print(f"{name:28} start-up {ms:6.1f} ms (main window x{main_ms / ms:.2f})"
              f"   resident {mib:5.1f} MiB (main window {main_mib - mib:+.1f} MiB)")
    print(f"main window with 1000 hints drawn: resident {full['full'] / 1024:.1f} MiB")
    if options.budget:
        captioned = "bare window with a caption"
        ratio = main_ms / statistics.median(times[captioned])
        extra_mib = main_mib - statistics.median(memory[captioned])
        if ratio > TIME_BUDGET:
            print(f"time x{ratio:.2f} is over its budget of x{TIME_BUDGET:.2f} in this run:"
                  " run again, on a quiet machine, before judging")
        if extra_mib > MEMORY_BUDGET_MIB:
            raise SystemExit(f"memory {extra_mib:+.1f} MiB is over its budget of"
                             f" +{MEMORY_BUDGET_MIB:.1f} MiB")
        print(f"within budget: memory {extra_mib:+.1f} MiB, time x{ratio:.2f}")


if __name__ == "__main__":
    main()
