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
# modulo 5), Undo (10), Redo (11), Leave out (12, the hint's number from x), Reset (13) or
# filling the log up (14); its top bit lets x and y be any 16-bit value instead of a position
# on the map.
NONE, NE, NW, SE, SW = range(5)
UNDO, REDO, LEAVE_OUT, RESET, FILL = 10, 11, 12, 13, 14
ANY_VALUE = 0x80


def action(op, x=0, y=0):
    return struct.pack("<Bhh", op, x, y)


def draws(*hints):
    return b"".join(action(direction, x, y) for x, y, direction in hints)


def leave_out(*hints):
    return b"".join(action(LEAVE_OUT, hint) for hint in hints)


CONTRADICTORY = draws((114, 174, NW), (114, 182, NW), (116, 184, SE), (116, 176, NE),
                      (108, 185, SW), (108, 185, SW), (108, 185, SW))

LOG = {
    "three_hints": draws((100, 100, NE), (150, 120, SW), (130, 110, NE), (130, 110, NE)),
    "contradictory_hints": CONTRADICTORY,
    "origin_first": draws((0, 0, NE), (5, 5, SE)),
    "no_direction": draws((100, 100, NE), (120, 90, NONE), (140, 100, SW)),
    "full_log": action(FILL, 10, 20) + draws((200, 200, NE), (200, 200, NE)),
    "undo": draws((100, 100, NE), (150, 120, SW)) + action(UNDO) * 3 + draws((90, 90, NW)),
    "undo_when_full": action(FILL, 40, 40) + action(UNDO) + draws((7, 7, SE), (8, 8, SE)),
    "undo_and_redo": draws((100, 100, NE), (150, 120, SW), (130, 110, NE)) + action(UNDO) * 2
    + action(REDO) * 3 + action(UNDO),
    "new_step_after_undo": draws((100, 100, NE), (150, 120, SW)) + action(UNDO)
    + draws((90, 90, NW)) + action(REDO) + action(UNDO) * 2 + action(REDO),
    "reset_midway": draws((100, 100, NE), (150, 120, SW)) + action(RESET) + draws((30, 30, SE)),
    "undo_reset": draws((100, 100, NE), (150, 120, SW)) + action(RESET) + action(UNDO)
    + action(REDO) + action(UNDO) + draws((140, 100, SE)),
    "direction_change": draws((100, 100, NE), (150, 120, NE), (150, 120, SW), (150, 120, SW))
    + action(UNDO) + action(REDO),
    "leave_out_each_end": draws((100, 100, NE), (150, 120, SW), (130, 110, NE), (120, 115, SE))
    + leave_out(1, 3, 0, 17) + action(UNDO) * 2,
    "leave_out_between_equals": draws((50, 50, NE), (60, 60, SW), (50, 50, NE)) + leave_out(2)
    + action(UNDO) + action(REDO),
    "leave_out_contradictory": CONTRADICTORY + draws((0, 0, NE), (200, 200, SW)) + leave_out(7)
    + action(UNDO) + leave_out(3),
    "leave_out_when_full": action(FILL, 10, 20) + leave_out(16, 1) + action(UNDO),
    "hints_toward_one_grate": draws((60, 60, SE), (200, 80, NW), (180, 190, NE), (90, 170, NE),
                                    (130, 120, SW), (40, 120, SE), (128, 128, NE)),
    "off_the_map": b"".join(action(ANY_VALUE | d, x, y) for x, y, d in
                            ((-32768, 32767, SE), (32767, -32768, NW), (300, -5, NE)))
    + action(ANY_VALUE | LEAVE_OUT, -1) + action(ANY_VALUE | LEAVE_OUT, 2),
}


# Operations for the hunt fuzzer, three bytes each: an opcode, then x and y (0..255). The
# opcode's low four bits choose a Draw at (x, y) (0..4, the direction code), a Draw at the last
# hint's position (5..8, directions NE to SW), a Draw at the cross toward a grate at (x, y), as a
# true hint points (9), Undo, Redo, leaving out hint x % 32 (12), searching wider (13), a tick
# (14; with the top bit, of the position to search numbered 256 * x + y) or Reset (15).
AT_CROSS, SEARCH_WIDER, TICK, HUNT_RESET = 9, 13, 14, 15
TO_SEARCH = 0x80


def op(code, x=0, y=0):
    return bytes((code, x, y))


def toward(x, y, draws):
    """Draws at the cross, the first at (0, 0), each toward the grate at (x, y)."""
    return op(AT_CROSS, x, y) * draws


def tick_to_search(*numbers):
    return b"".join(op(TICK | TO_SEARCH, number // 256, number % 256) for number in numbers)


TRUE_HUNT = toward(140, 90, 9)  # ends after its eighth hint, 60 positions to search

HUNT = {
    "true_hunt_to_its_end": TRUE_HUNT + op(UNDO) * 2 + op(REDO) * 2,
    "ticks": toward(140, 90, 8) + tick_to_search(0, 1, 59) + op(UNDO) + op(REDO)
    + op(TICK, 3, 3) + op(TICK, 3, 3) + tick_to_search(0) + op(HUNT_RESET) + op(UNDO)
    + op(REDO) + op(UNDO),
    "ticks_without_hints": op(TICK, 3, 3) + op(TICK, 200, 10) + op(HUNT_RESET) + op(UNDO)
    + op(REDO) + op(UNDO) + op(TICK, 3, 3) + op(SEARCH_WIDER) + op(NE, 3, 3),
    "contradiction": op(NW, 114, 174) + op(NW, 114, 182) + op(SE, 116, 184) + op(NE, 116, 176)
    + op(SW, 108, 185) + op(LEAVE_OUT, 3) + op(UNDO) + op(REDO) + op(LEAVE_OUT, 1)
    + op(SEARCH_WIDER) + op(UNDO),
    "widening": toward(140, 90, 8) + tick_to_search(5) + op(SEARCH_WIDER) + toward(120, 60, 3)
    + op(SEARCH_WIDER) + op(UNDO) * 3 + op(REDO) * 2 + op(TICK, 140, 90),
    "direction_change": op(NE, 0, 0) + op(NE, 0, 0) + op(NE + 4, 0, 0) + op(SW + 4, 0, 0)
    + op(AT_CROSS, 200, 30) + op(NW, 200, 30) + op(SE + 4) + op(UNDO) + op(REDO) + op(UNDO) * 2,
    "every_hint_left_out_after_widening": op(NE, 100, 100) + op(SW, 150, 120)
    + op(SEARCH_WIDER) + op(LEAVE_OUT, 1) + op(LEAVE_OUT, 1) + op(SEARCH_WIDER) + op(UNDO)
    + op(REDO) + op(NONE, 30, 30) + op(HUNT_RESET) + op(UNDO),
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
    write_folder("hunt", HUNT)


if __name__ == "__main__":
    main()
