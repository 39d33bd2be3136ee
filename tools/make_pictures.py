#!/usr/bin/env python3
"""Draws the program's pictures: the sewer map at one and at two pixels a
screen point, and the ring icon at every icon theme size, as SVG, and as a Windows icon that holds every size.

Usage: python3 tools/make_pictures.py [output folder]   (default: assets/)

Standard library only. Every "random" choice comes from a fixed-seed xorshift
generator, so each run writes byte-identical files.
"""

import math
import os
import struct
import sys
import zlib

# --- PNG writing ------------------------------------------------------------


def png_chunk(kind, data):
    crc = zlib.crc32(kind + data) & 0xFFFFFFFF
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", crc)


def filter_rows(rows, bytes_per_pixel):
    """Gives each row the PNG filter with the smallest sum of absolute bytes,
    the usual heuristic; it keeps the file small and is deterministic."""
    out = bytearray()
    previous = bytes(len(rows[0]))
    for row in rows:
        candidates = []
        for kind in range(5):
            filtered = bytearray(len(row))
            for i, value in enumerate(row):
                left = row[i - bytes_per_pixel] if i >= bytes_per_pixel else 0
                up = previous[i]
                up_left = previous[i - bytes_per_pixel] if i >= bytes_per_pixel else 0
                if kind == 0:
                    predicted = 0
                elif kind == 1:
                    predicted = left
                elif kind == 2:
                    predicted = up
                elif kind == 3:
                    predicted = (left + up) // 2
                else:
                    predicted = paeth(left, up, up_left)
                filtered[i] = (value - predicted) & 0xFF
            cost = sum(b if b < 128 else 256 - b for b in filtered)
            candidates.append((cost, kind, filtered))
        cost, kind, filtered = min(candidates, key=lambda c: (c[0], c[1]))
        out.append(kind)
        out += filtered
        previous = row
    return bytes(out)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def png_bytes(width, height, colour_type, rows):
    """colour_type 2: rows of RGB bytes; 6: rows of RGBA bytes."""
    bytes_per_pixel = 3 if colour_type == 2 else 4
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    data = zlib.compress(filter_rows(rows, bytes_per_pixel), 9)
    chunks = [png_chunk(b"IHDR", header), png_chunk(b"IDAT", data), png_chunk(b"IEND", b"")]
    return b"\x89PNG\r\n\x1a\n" + b"".join(chunks)


# --- Determinism --------------------------------------------------------------


class XorShift32:
    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def below(self, n):
        return self.next() % n


def tile_hash(u, v, salt):
    """A fixed pseudo-random byte per tile, for texture."""
    h = (u * 374761393 + v * 668265263 + salt * 2246822519) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return (h ^ (h >> 16)) & 0xFF


# --- Sewer layout, in game tiles ----------------------------------------------
#
# The game's grid is 256 by 256 tiles. It is cut into 16 by 16 cells of 16
# tiles; a maze joins the cells with tunnels. Four by four cells make one of
# the 16 areas, and two by two areas make one of the four quarters around the
# entrance, which sits where all four quarters meet.

GRID = 256
CELL = 16
CELLS = GRID // CELL
AREA = 4  # cells along one side of an area

# Area number of each 4 by 4 block of cells, [v block][u block]. Within a
# quarter the area next to the entrance comes first, then the two side areas
# clockwise, then the far one.
AREA_NUMBERS = [
    [4, 3, 6, 8],
    [2, 1, 5, 7],
    [15, 13, 9, 10],
    [16, 14, 11, 12],
]

HUB = (CELLS // 2 - 1, CELLS // 2 - 1)  # top-left cell of the 2 by 2 entrance hall

STEPS = [(1, 0), (-1, 0), (0, 1), (0, -1)]

ROCK, WALL, FLOOR, WATER, ROOM, PILLAR, GRATE, GRATE_BARS, SEAM = range(9)


def area_of(cell):
    return (cell[0] // AREA, cell[1] // AREA)


def neighbours(cell):
    for du, dv in STEPS:
        u, v = cell[0] + du, cell[1] + dv
        if 0 <= u < CELLS and 0 <= v < CELLS:
            yield (u, v)


class Layout:
    def __init__(self):
        self.links = {}  # cell -> set of joined neighbour cells
        self.halls = []  # top-left cells of 2 by 2 chambers

    def join(self, a, b):
        self.links.setdefault(a, set()).add(b)
        self.links.setdefault(b, set()).add(a)


def carve_area(layout, rng, block):
    """A perfect maze over the area's cells, then a few extra joins for loops."""
    cells = [(block[0] * AREA + i, block[1] * AREA + j) for i in range(AREA) for j in range(AREA)]
    start = cells[rng.below(len(cells))]
    seen = {start}
    stack = [start]
    while stack:
        here = stack[-1]
        options = [n for n in neighbours(here) if area_of(n) == block and n not in seen]
        if not options:
            stack.pop()
            continue
        there = options[rng.below(len(options))]
        layout.join(here, there)
        seen.add(there)
        stack.append(there)
    for _ in range(3):
        here = cells[rng.below(len(cells))]
        options = [n for n in neighbours(here) if area_of(n) == block]
        layout.join(here, options[rng.below(len(options))])


def add_doorway(layout, rng, block_a, block_b):
    """Joins two touching areas through one randomly chosen pair of cells."""
    pairs = [
        (a, b)
        for a in layout.links
        if area_of(a) == block_a
        for b in neighbours(a)
        if area_of(b) == block_b
    ]
    a, b = pairs[rng.below(len(pairs))]
    layout.join(a, b)


def add_hall(layout, corner):
    u, v = corner
    cells = [(u, v), (u + 1, v), (u, v + 1), (u + 1, v + 1)]
    for a in cells:
        for b in cells:
            if a < b and abs(a[0] - b[0]) + abs(a[1] - b[1]) == 1:
                layout.join(a, b)
    layout.halls.append(corner)


def make_layout(rng):
    layout = Layout()
    blocks = [(i, j) for j in range(4) for i in range(4)]
    for block in blocks:
        carve_area(layout, rng, block)
    # Every pair of touching areas gets one doorway, so the whole sewer is one
    # network; the four near areas meet again in the entrance hall.
    for a in blocks:
        for b in blocks:
            if a < b and abs(a[0] - b[0]) + abs(a[1] - b[1]) == 1:
                add_doorway(layout, rng, a, b)
    add_hall(layout, HUB)
    for block in blocks:
        while True:
            u = block[0] * AREA + rng.below(AREA - 1)
            v = block[1] * AREA + rng.below(AREA - 1)
            if abs(u - HUB[0]) > 1 or abs(v - HUB[1]) > 1:
                break
        add_hall(layout, (u, v))
    return layout


def fill(tiles, u0, u1, v0, v1, kind):
    for u in range(u0, u1):
        row = tiles[u]
        for v in range(v0, v1):
            row[v] = kind


def draw_tunnels(tiles, layout):
    """Tunnels 8 tiles wide between cell centres, a 2-tile water channel down
    the middle of each."""
    for cell, joined in layout.links.items():
        u0, v0 = cell[0] * CELL, cell[1] * CELL
        fill(tiles, u0 + 4, u0 + 12, v0 + 4, v0 + 12, FLOOR)
        for n in joined:
            du, dv = n[0] - cell[0], n[1] - cell[1]
            # The half of the tunnel that lies in this cell.
            cu0 = u0 + (12 if du > 0 else 0 if du < 0 else 4)
            cv0 = v0 + (12 if dv > 0 else 0 if dv < 0 else 4)
            cu1 = cu0 + (4 if du else 8)
            cv1 = cv0 + (4 if dv else 8)
            fill(tiles, cu0, cu1, cv0, cv1, FLOOR)
        for n in joined:
            du, dv = n[0] - cell[0], n[1] - cell[1]
            wu0 = u0 + (7 if du >= 0 else 0)
            wv0 = v0 + (7 if dv >= 0 else 0)
            wu1 = u0 + (16 if du > 0 else 9)
            wv1 = v0 + (16 if dv > 0 else 9)
            fill(tiles, wu0, wu1, wv0, wv1, WATER)


def draw_grate(tiles, u, v, size=4):
    """A square grate: iron frame around bars."""
    fill(tiles, u, u + size, v, v + size, GRATE)
    fill(tiles, u + 1, u + size - 1, v + 1, v + size - 1, GRATE_BARS)


def draw_halls(tiles, layout):
    """Chambers over 2 by 2 cells: a paved floor, a ring of pillars, a drain
    grate in the middle."""
    for u, v in layout.halls:
        u0, v0 = u * CELL + 3, v * CELL + 3
        size = 2 * CELL - 6
        fill(tiles, u0, u0 + size, v0, v0 + size, ROOM)
        for i in (5, size - 7):
            for j in range(5, size - 5, 6):
                fill(tiles, u0 + i, u0 + i + 2, v0 + j, v0 + j + 2, PILLAR)
                fill(tiles, u0 + j, u0 + j + 2, v0 + i, v0 + i + 2, PILLAR)
        if (u, v) != HUB:
            draw_grate(tiles, u * CELL + CELL - 2, v * CELL + CELL - 2)


def draw_grates(tiles, layout, rng):
    """Every dead end drains into a grate, and some tunnels have one more."""
    hall_cells = {(u + i, v + j) for u, v in layout.halls for i in (0, 1) for j in (0, 1)}
    for cell in sorted(layout.links):
        if cell in hall_cells:
            continue
        u0, v0 = cell[0] * CELL, cell[1] * CELL
        if len(layout.links[cell]) == 1:
            draw_grate(tiles, u0 + 6, v0 + 6)
        elif rng.below(6) == 0:
            side = rng.below(2)
            draw_grate(tiles, u0 + 4 + 5 * side, v0 + 4 + 5 * (1 - side), 3)


def on_area_seam(t):
    return t % (AREA * CELL) in (0, AREA * CELL - 1)


def draw_walls(tiles):
    """Rock next to any open tile becomes wall masonry; rock on the seams
    between areas gets a darker line so the areas read as blocks."""
    open_tiles = [[k != ROCK for k in row] for row in tiles]
    for u in range(GRID):
        for v in range(GRID):
            if open_tiles[u][v]:
                continue
            near = any(
                open_tiles[a][b]
                for a in range(max(u - 2, 0), min(u + 3, GRID))
                for b in range(max(v - 2, 0), min(v + 3, GRID))
            )
            if near:
                tiles[u][v] = WALL
            elif on_area_seam(u) or on_area_seam(v):
                tiles[u][v] = SEAM


def make_tiles():
    rng = XorShift32(0x5E3E7)
    layout = make_layout(rng)
    tiles = [bytearray(GRID) for _ in range(GRID)]
    draw_tunnels(tiles, layout)
    draw_halls(tiles, layout)
    draw_grates(tiles, layout, rng)
    draw_walls(tiles)
    return tiles


# --- Map picture ---------------------------------------------------------------

MAP_SIZE = 543
MAP_CENTRE = MAP_SIZE // 2  # 271: the middle pixel of each edge
WHITE = (255, 255, 255)
GREEN = (0, 255, 0)
EDGE = (52, 48, 46)

# Floor, rock and wall tones of each quarter, keyed by (u half, v half): sand
# above, slate blue right, rose below, grey left; all calm, and none green.
QUARTER_TONES = {
    (0, 0): {"floor": (212, 194, 156), "rock": (104, 88, 72), "wall": (150, 118, 84)},
    (1, 0): {"floor": (184, 192, 204), "rock": (80, 88, 104), "wall": (108, 120, 146)},
    (1, 1): {"floor": (204, 184, 172), "rock": (100, 86, 84), "wall": (146, 110, 100)},
    (0, 1): {"floor": (194, 192, 188), "rock": (84, 84, 86), "wall": (124, 122, 122)},
}
WATER_TONE = (104, 132, 150)
ROOM_TONE = (218, 208, 184)
PILLAR_TONE = (118, 104, 92)
GRATE_TONE = (44, 42, 46)
GRATE_BARS_TONE = (120, 120, 126)


def shade(rgb, amount):
    return tuple(min(255, max(0, c + amount)) for c in rgb)


def tile_colour(tiles, u, v):
    kind = tiles[u][v]
    tones = QUARTER_TONES[(u // 128, v // 128)]
    grain = (tile_hash(u // 2, v // 2, 1) % 3 - 1) * 5
    if kind == FLOOR:
        return shade(tones["floor"], grain)
    if kind == ROOM:
        # Paving slabs with darker joints.
        joint = u % 4 == 0 or v % 4 == 0
        return shade(ROOM_TONE, -22 if joint else grain)
    if kind == WATER:
        ripple = 8 if tile_hash(u, v, 2) < 24 else 0
        return shade(WATER_TONE, ripple)
    if kind == WALL:
        # Courses of bricks, 3 tiles high and 6 long, each course shifted.
        course = (u + v) // 3
        mortar = (u + v) % 3 == 0 or (u - v + 3 * (course % 2)) % 6 == 0
        return shade(tones["wall"], -26 if mortar else grain)
    if kind == PILLAR:
        return PILLAR_TONE
    if kind == GRATE:
        return GRATE_TONE
    if kind == GRATE_BARS:
        return GRATE_BARS_TONE
    if kind == SEAM:
        return shade(tones["rock"], -30)
    return shade(tones["rock"], grain)


def tile_at(x, y):
    """The game tile under a point of the map, in pixels: the inverse of the map
    projection (game (x, y) lies at twips 4055 + 15.68627 (x - y),
    4050 + 15.67627 (x + y - 255), 15 twips to a pixel)."""
    d = (x * 15 - 4055) / 15.68627
    s = (y * 15 - 4050) / 15.67627 + 255
    return round((s + d) / 2), round((s - d) / 2)


# 5 by 7 digit glyphs, one string of five bits per row.
DIGITS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
}
GLYPH_SCALE = 2
LABEL_PAPER = (238, 230, 206)
LABEL_INK = (36, 30, 26)
LABEL_PULL = 0.42  # share of the way from a quarter's middle to its area's middle


def draw_label(pixels, text, centre_x, centre_y, scale):
    """Dark digits on a light plate with a dark rim, centred on a point; at two
    pixels a point, the same plate with every pixel doubled."""
    glyph_w, glyph_h, gap, margin = 5 * GLYPH_SCALE, 7 * GLYPH_SCALE, GLYPH_SCALE, 3
    width = len(text) * glyph_w + (len(text) - 1) * gap + 2 * margin
    height = glyph_h + 2 * margin
    left, top = centre_x - width // 2, centre_y - height // 2
    plate = [[LABEL_PAPER] * width for _ in range(height)]
    for y in range(height):
        for x in range(width):
            if x in (0, width - 1) or y in (0, height - 1):
                plate[y][x] = LABEL_INK
    for n, char in enumerate(text):
        glyph_left = margin + n * (glyph_w + gap)
        for row, bits in enumerate(DIGITS[char]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(GLYPH_SCALE):
                        for dx in range(GLYPH_SCALE):
                            y = margin + row * GLYPH_SCALE + dy
                            x = glyph_left + col * GLYPH_SCALE + dx
                            plate[y][x] = LABEL_INK
    for y in range(height * scale):
        for x in range(width * scale):
            pixels[top * scale + y][left * scale + x] = plate[y // scale][x // scale]


def block_centre_pixel(block_u, block_v):
    """Picture position of the middle of a 64 by 64 tile block of areas."""
    x = (block_u + 0.5) * 64
    y = (block_v + 0.5) * 64
    return (4055 + 15.68627 * (x - y)) / 15, (4050 + 15.67627 * (x + y - 255)) / 15


def draw_area_numbers(pixels, scale):
    """Each number sits in its own area, pulled towards the middle of its
    quarter so that the four numbers of a quarter read as one group."""
    for block_v, row in enumerate(AREA_NUMBERS):
        for block_u, number in enumerate(row):
            x, y = block_centre_pixel(block_u, block_v)
            qx, qy = block_centre_pixel(block_u // 2 * 2 + 0.5, block_v // 2 * 2 + 0.5)
            label_x = round(qx + LABEL_PULL * (x - qx))
            label_y = round(qy + LABEL_PULL * (y - qy))
            draw_label(pixels, str(number), label_x, label_y, scale)


def distance_to_centre(x, y):
    """Squared distance, in pixels, from a point of the map to the centre of its
    middle pixel."""
    return (x - MAP_CENTRE - 0.5) ** 2 + (y - MAP_CENTRE - 0.5) ** 2


def draw_entrance(pixels, scale):
    """The entrance: a green dot in a dark ring at the very centre."""
    reach = 7 * scale
    middle = MAP_CENTRE * scale
    for py in range(middle - reach, middle + reach + scale):
        for px in range(middle - reach, middle + reach + scale):
            r2 = distance_to_centre((px + 0.5) / scale, (py + 0.5) / scale)
            if r2 <= 13.25:
                pixels[py][px] = GREEN
            elif r2 <= 30.25:
                pixels[py][px] = GRATE_TONE


def make_map(scale):
    """The map, `scale` pixels to each of its MAP_SIZE points along a side. Each
    pixel shows what lies under its centre, so a larger scale draws the same
    map with finer steps along its diagonals."""
    tiles = make_tiles()
    size = MAP_SIZE * scale
    pixels = []
    for py in range(size):
        row = []
        y = (py + 0.5) / scale
        for px in range(size):
            x = (px + 0.5) / scale
            # Steps from the centre of the middle pixel: the turned square's edge
            # line holds the pixels 270 and 271 steps out.
            edge_distance = abs(x - MAP_CENTRE - 0.5) + abs(y - MAP_CENTRE - 0.5)
            if edge_distance > MAP_CENTRE + 0.5:
                row.append(WHITE)
                continue
            u, v = tile_at(x, y)
            if edge_distance > MAP_CENTRE - 1.5 or not (0 <= u < GRID and 0 <= v < GRID):
                row.append(EDGE)
            else:
                row.append(tile_colour(tiles, u, v))
        pixels.append(row)
    draw_area_numbers(pixels, scale)
    draw_entrance(pixels, scale)
    rows = [bytes(c for rgb in row for c in rgb) for row in pixels]
    return png_bytes(size, size, 2, rows)


# --- Ring icon -------------------------------------------------------------------
#
# A gold ring set with a ruby, drawn for every size an icon theme asks for and
# once more as SVG. The shape is laid out on a 32-unit square and scaled, but
# what a pixel grid can show is settled per size: up to 32 pixels the ring gets
# hard edges (half-transparent pixels would blur it), a dark rim exactly one
# pixel wide and a bezel no thinner than a pixel; larger sizes get smooth edges
# and a rim that grows with them.

ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
DESIGN = 32  # units along a side of the layout square
LARGEST_SHARP = 32  # the largest size drawn with hard edges
SVG_SIZE = 256  # the SVG follows the layout of the largest picture

GOLD_DARK, GOLD_MID, GOLD_LIGHT = (92, 58, 12), (214, 160, 46), (255, 242, 176)
RUBY_DARK, RUBY_MID, RUBY_LIGHT = (70, 0, 16), (196, 18, 48), (255, 150, 168)
OUTLINE = (46, 28, 8)
TONES = {"gold": (GOLD_DARK, GOLD_MID, GOLD_LIGHT), "ruby": (RUBY_DARK, RUBY_MID, RUBY_LIGHT)}
RIM = ("rim", 0.0)  # the dark outline, which keeps the ring readable on light and dark bars

# Brightness of the stone's eight facets, from the left going clockwise, and of
# the flat table in its middle (its radius a share of the stone's).
FACETS = [0.55, 0.8, 0.95, 0.7, 0.45, 0.25, 0.15, 0.3]
TABLE, TABLE_BRIGHTNESS = 0.44, 0.88
FAR_SHADOW = 0.3  # share of the light the ring takes from the far side of its band

LIGHT = (-0.45, -0.65, 0.62)


def tone(material, brightness):
    """The material's colour at a brightness: 0 dark, 0.5 its own colour, 1 light."""
    dark, mid, light = TONES[material]
    a, b, f = (dark, mid, brightness * 2) if brightness < 0.5 else (mid, light, brightness * 2 - 1)
    return tuple(round(a[k] + (b[k] - a[k]) * f) for k in range(3))


def lit(normal):
    length = math.sqrt(sum(c * c for c in normal))
    n = [c / length for c in normal]
    diffuse = max(0.0, sum(a * b for a, b in zip(n, LIGHT)))
    half = (LIGHT[0], LIGHT[1], LIGHT[2] + 1)
    half_len = math.sqrt(sum(c * c for c in half))
    specular = max(0.0, sum(a * b / half_len for a, b in zip(n, half))) ** 24
    return min(1.0, 0.18 + 0.7 * diffuse + 0.6 * specular)


class Ring:
    """The ring's layout in pixels at one icon size."""

    def __init__(self, size):
        unit = size / DESIGN
        self.sharp = size <= LARGEST_SHARP
        # Hard-edged shapes centred on pixel corners, with whole-pixel radii,
        # come out symmetric and end in flat runs instead of one-pixel bumps.
        snap = (lambda v: math.floor(v + 0.5)) if self.sharp else float
        self.rim = max(1.0, size / 48)
        self.bezel = max(1.0, snap(1.3 * unit))
        self.gem_r = snap(4.8 * unit)
        self.gem_x = size / 2
        # Lowered where the whole-pixel bezel would push the rim off the top.
        self.gem_y = snap(max(7.5 * unit, self.rim + self.bezel + self.gem_r))
        self.band_x = size / 2
        self.band_y = snap(20.5 * unit)
        self.outer = (snap(14.5 * unit), snap(10 * unit))
        self.inner = (snap(9 * unit), snap(5.5 * unit))


def in_ellipse(dx, dy, radii):
    return math.hypot(dx / radii[0], dy / radii[1]) <= 1


def band_brightness(ring, dx, dy):
    # Position across the band, -1 at the inner edge to 1 at the outer; the
    # band's round profile tilts its normal that way.
    angle = math.atan2(dy, dx)
    r_in = 1 / math.hypot(math.cos(angle) / ring.inner[0], math.sin(angle) / ring.inner[1])
    r_out = 1 / math.hypot(math.cos(angle) / ring.outer[0], math.sin(angle) / ring.outer[1])
    across = 2 * (math.hypot(dx, dy) - r_in) / (r_out - r_in) - 1
    z = math.sqrt(max(0.0, 1 - across * across))
    brightness = lit((across * math.cos(angle), across * math.sin(angle), z + 0.1))
    return brightness * (1 - far_shadow(ring, dy))


def far_shadow(ring, dy):
    """The far side of the band lies in the ring's own shadow, deepening from
    none at the sides to FAR_SHADOW behind the hole."""
    return FAR_SHADOW * min(1.0, max(0.0, -dy / ring.inner[1]))


def ring_sample(ring, x, y):
    """What lies at a point: ("ruby" or "gold", brightness), RIM, or None."""
    gx, gy = x - ring.gem_x, y - ring.gem_y
    from_gem = math.hypot(gx, gy)
    if from_gem <= ring.gem_r:
        if from_gem < TABLE * ring.gem_r:
            return "ruby", TABLE_BRIGHTNESS
        facet = int((math.atan2(gy, gx) + math.pi) / (2 * math.pi) * 8) % 8
        return "ruby", FACETS[facet]
    if from_gem <= ring.gem_r + ring.bezel:
        # The bezel that holds the stone.
        return "gold", lit((gx, gy, 2.5 * from_gem))
    dx, dy = x - ring.band_x, y - ring.band_y
    if in_ellipse(dx, dy, ring.outer) and not in_ellipse(dx, dy, ring.inner):
        return "gold", band_brightness(ring, dx, dy)
    rim = ring.rim
    near_gem = from_gem <= ring.gem_r + ring.bezel + rim
    grown = (ring.outer[0] + rim, ring.outer[1] + rim)
    shrunk = (ring.inner[0] - rim, ring.inner[1] - rim)
    if near_gem or (in_ellipse(dx, dy, grown) and not in_ellipse(dx, dy, shrunk)):
        return RIM
    return None


def sharp_pixel(hits, total):
    """Opaque where the ring covers at least half the pixel, in the colour of
    the material covering most of it; the rim is added afterwards."""
    found = {}
    for material, brightness in hits:
        if material != RIM[0]:
            found.setdefault(material, []).append(brightness)
    if 2 * sum(len(v) for v in found.values()) < total:
        return None
    material = max(sorted(found), key=lambda m: len(found[m]))
    return tone(material, sum(found[material]) / len(found[material])) + (255,)


def smooth_pixel(hits, total):
    """The mean colour of what covers the pixel, as opaque as it is covered."""
    if not hits:
        return None
    colours = [OUTLINE if hit == RIM else tone(*hit) for hit in hits]
    mean = tuple(round(sum(c[k] for c in colours) / len(colours)) for k in range(3))
    return mean + (round(255 * len(hits) / total),)


def add_sharp_rim(pixels):
    """Makes every empty pixel beside the ring (not diagonally) part of the rim:
    a one-pixel outline without gaps."""
    size = len(pixels)

    def is_ring(x, y):
        return 0 <= x < size and 0 <= y < size and pixels[y][x] is not None

    rim = [
        (x, y)
        for y in range(size)
        for x in range(size)
        if not is_ring(x, y) and any(is_ring(x + dx, y + dy) for dx, dy in STEPS)
    ]
    for x, y in rim:
        pixels[y][x] = OUTLINE + (255,)


def make_ring_png(size):
    ring = Ring(size)
    samples = 6 if ring.sharp else 4  # per side of a pixel
    pixel_of = sharp_pixel if ring.sharp else smooth_pixel
    pixels = []
    for py in range(size):
        row = []
        for px in range(size):
            hits = []
            for sy in range(samples):
                for sx in range(samples):
                    hit = ring_sample(ring, px + (sx + 0.5) / samples, py + (sy + 0.5) / samples)
                    if hit:
                        hits.append(hit)
            row.append(pixel_of(hits, samples * samples))
        pixels.append(row)
    if ring.sharp:
        add_sharp_rim(pixels)
    rows = [bytes(c for rgba in row for c in (rgba or (0, 0, 0, 0))) for row in pixels]
    return png_bytes(size, size, 6, rows)


# --- Ring icon as SVG ------------------------------------------------------------
#
# The same layout and colours in plain shapes and gradients, which every icon
# renderer draws: no clipping, masks or filters.


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def hex_colour(rgb):
    return "#%02x%02x%02x" % rgb


def point(x, y):
    return f"{number(x)} {number(y)}"


def ellipse_arc(rx, ry, x, y, clockwise):
    """Path data for an arc of an ellipse, up to half of it, to a point."""
    return f"A{number(rx)} {number(ry)} 0 0 {1 if clockwise else 0} {point(x, y)}"


def make_ring_svg():
    ring = Ring(SVG_SIZE)
    bx, by = ring.band_x, ring.band_y
    gx, gy = ring.gem_x, ring.gem_y
    whole_band = ""
    for rx, ry in (ring.outer, ring.inner):
        whole_band += f"M{point(bx + rx, by)}" + ellipse_arc(rx, ry, bx - rx, by, True)
        whole_band += ellipse_arc(rx, ry, bx + rx, by, True) + "Z"
    (outer_x, outer_y), (inner_x, inner_y) = ring.outer, ring.inner
    far_half = (
        f"M{point(bx - outer_x, by)}"
        + ellipse_arc(outer_x, outer_y, bx + outer_x, by, True)
        + f"L{point(bx + inner_x, by)}"
        + ellipse_arc(inner_x, inner_y, bx - inner_x, by, False)
        + "Z"
    )
    # The band's colours across its front, as the pictures shade it, become a
    # radial gradient stretched to the band's shape.
    band_stops = []
    for i in range(5):
        dy = ring.inner[1] + (ring.outer[1] - ring.inner[1]) * i / 4
        colour = tone("gold", band_brightness(ring, 0.0, dy))
        band_stops.append((dy / ring.outer[1], colour))
    bezel_r = ring.gem_r + ring.bezel
    corner = bezel_r * math.sqrt(0.5)
    bezel_light = tone("gold", lit((-corner, -corner, 2.5 * bezel_r)))
    bezel_dark = tone("gold", lit((corner, corner, 2.5 * bezel_r)))
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SVG_SIZE}" height="{SVG_SIZE}"'
        f' viewBox="0 0 {SVG_SIZE} {SVG_SIZE}">',
        "  <title>Orvel Sewers: a gold ring set with a ruby</title>",
        "  <defs>",
        f'    <radialGradient id="band" gradientUnits="userSpaceOnUse" cx="{number(bx)}"'
        f' cy="{number(by)}" r="{number(ring.outer[1])}"'
        f' gradientTransform="translate({number(bx)} {number(by)})'
        f" scale({number(ring.outer[0] / ring.outer[1])} 1)"
        f' translate({number(-bx)} {number(-by)})">',
    ]
    lines += [
        f'      <stop offset="{number(offset)}" stop-color="{hex_colour(colour)}"/>'
        for offset, colour in band_stops
    ]
    lines += [
        "    </radialGradient>",
        '    <linearGradient id="bezel" x1="0" y1="0" x2="1" y2="1">',
        f'      <stop offset="0" stop-color="{hex_colour(bezel_light)}"/>',
        f'      <stop offset="1" stop-color="{hex_colour(bezel_dark)}"/>',
        "    </linearGradient>",
        f'    <linearGradient id="shadow" gradientUnits="userSpaceOnUse" x1="0" y1="{number(by)}"'
        f' x2="0" y2="{number(by - ring.inner[1])}">',
        '      <stop offset="0" stop-color="#000000" stop-opacity="0"/>',
        f'      <stop offset="1" stop-color="#000000" stop-opacity="{FAR_SHADOW}"/>',
        "    </linearGradient>",
        "  </defs>",
        f'  <path d="{whole_band}" fill="none" stroke="{hex_colour(OUTLINE)}"'
        f' stroke-width="{number(2 * ring.rim)}"/>',
        f'  <circle cx="{number(gx)}" cy="{number(gy)}" r="{number(bezel_r + ring.rim)}"'
        f' fill="{hex_colour(OUTLINE)}"/>',
        f'  <path d="{whole_band}" fill="url(#band)" fill-rule="evenodd"/>',
        f'  <path d="{far_half}" fill="url(#shadow)"/>',
        f'  <circle cx="{number(gx)}" cy="{number(gy)}" r="{number(bezel_r)}" fill="url(#bezel)"/>',
    ]
    r = ring.gem_r
    for i, brightness in enumerate(FACETS):
        start, end = -math.pi + i * math.pi / 4, -math.pi + (i + 1) * math.pi / 4
        edge = f"L{point(gx + r * math.cos(start), gy + r * math.sin(start))}"
        curve = ellipse_arc(r, r, gx + r * math.cos(end), gy + r * math.sin(end), True)
        lines.append(
            f'  <path d="M{point(gx, gy)}{edge}{curve}Z"'
            f' fill="{hex_colour(tone("ruby", brightness))}"/>'
        )
    lines += [
        f'  <circle cx="{number(gx)}" cy="{number(gy)}" r="{number(TABLE * ring.gem_r)}"'
        f' fill="{hex_colour(tone("ruby", TABLE_BRIGHTNESS))}"/>',
        "</svg>",
        "",
    ]
    return "\n".join(lines).encode()


# --- Ring icon for Windows --------------------------------------------------------


def make_ico(pngs):
    """A Windows icon file holding the given PNG pictures, smallest first: a
    directory entry for each (0 stands for 256 pixels), then the PNGs as they
    are, which Windows reads at every size."""
    header = struct.pack("<HHH", 0, 1, len(pngs))
    offset = len(header) + 16 * len(pngs)
    entries = b""
    for size, png in pngs:
        side = size % 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(png), offset)
        offset += len(png)
    return header + entries + b"".join(png for _, png in pngs)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "assets"
    icons = os.path.join(folder, "icons")
    os.makedirs(icons, exist_ok=True)
    pictures = [
        ("map.png", make_map(1)),
        ("map@2x.png", make_map(2)),
        (os.path.join("icons", "ring.svg"), make_ring_svg()),
    ]
    rings = [(size, make_ring_png(size)) for size in ICON_SIZES]
    for size, png in rings:
        pictures.append((os.path.join("icons", f"ring-{size}.png"), png))
    pictures.append((os.path.join("icons", "ring.ico"), make_ico(rings)))
    for name, data in pictures:
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
