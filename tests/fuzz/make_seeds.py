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


# Actions for the log fuzzer, five bytes each: an opcode, then x and y as little-endian 16-bit
# numbers. The opcode's low four bits choose Draw (0..9, the direction code being the value
# modulo 5), Undo (10), Reset (13) or filling the log up (14); its top bit lets x and y be any
# 16-bit value instead of a position on the map.
NONE, NE, NW, SE, SW = range(5)
UNDO, RESET, FILL = 10, 13, 14
ANY_VALUE = 0x80


def action(op, x=0, y=0):
    return struct.pack("<Bhh", op, x, y)


def draws(*hints):
    return b"".join(action(direction, x, y) for x, y, direction in hints)


LOG = {
    "three_hints": draws((100, 100, NE), (150, 120, SW), (130, 110, NE), (130, 110, NE)),
    "contradictory_hints": draws((114, 174, NW), (114, 182, NW), (116, 184, SE), (116, 176, NE),
                                 (108, 185, SW), (108, 185, SW), (108, 185, SW)),
    "origin_first": draws((0, 0, NE), (5, 5, SE)),
    "no_direction": draws((100, 100, NE), (120, 90, NONE), (140, 100, SW)),
    "full_log": action(FILL, 10, 20) + draws((200, 200, NE), (200, 200, NE)),
    "undo": draws((100, 100, NE), (150, 120, SW)) + action(UNDO) * 3 + draws((90, 90, NW)),
    "undo_when_full": action(FILL, 40, 40) + action(UNDO) + draws((7, 7, SE), (8, 8, SE)),
    "reset_midway": draws((100, 100, NE), (150, 120, SW)) + action(RESET) + draws((30, 30, SE)),
    "off_the_map": b"".join(action(ANY_VALUE | d, x, y) for x, y, d in
                            ((-32768, 32767, SE), (32767, -32768, NW), (300, -5, NE))),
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
    write_folder("log", LOG)


if __name__ == "__main__":
    main()
