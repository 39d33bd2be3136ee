#!/usr/bin/env python3
"""Writes the fuzzers' starting inputs into tests/fuzz/seeds/, one folder a fuzzer.

Usage: python3 tests/fuzz/make_seeds.py

Every seed is written out below, by name, so each run writes the same files; the folders are
emptied first. libFuzzer only reads these folders: what it finds goes to a corpus in the
build tree.
"""

import pathlib
import shutil
import struct
import sys

SEEDS = pathlib.Path(__file__).resolve().parent / "seeds"

# The largest double written out in full: the longest whole part the reader accepts.
LARGEST_DOUBLE = str(int(sys.float_info.max))

# Texts for the numbers fuzzer: a text, or two coordinate texts around a comma.
NUMBERS = {
    "plain": "12",
    "signed": " -7.5 ",
    "fraction": ".5",
    "half": "255.5",
    "above": "300",
    "huge": "123456",
    "top_half": "32767.5",
    "bottom_half": "-32768.5",
    "underflow": "." + "0" * 400 + "1",
    "longest_whole": LARGEST_DOUBLE,
    "too_long_whole": LARGEST_DOUBLE + "0",
    "pair": "12,\t34.5",
}

# Texts for the lookups fuzzer: a level, or two levels around a comma.
LOOKUPS = {
    "seven": "7",
    "leading_zero": "07",
    "negative": "-1",
    "half": ".5",
    "top": "999",
    "first_sewer_level": "1",
    "last_sewer_level": "16",
    "two_levels": "12.5,13",
}


def write_folder(name, seeds):
    folder = SEEDS / name
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for seed_name, content in seeds.items():
        data = content.encode("ascii") if isinstance(content, str) else content
        (folder / seed_name).write_bytes(data)


def main():
    write_folder("numbers", NUMBERS)
    write_folder("lookups", LOOKUPS)


if __name__ == "__main__":
    main()
