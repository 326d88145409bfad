#!/usr/bin/env python3
"""Reads the usage window's tree map off a screenshot of the window.

usage_map.py tiles RGB WIDTH HEIGHT: prints the map's rectangle, then each
outermost folder tile (its border and label strip are drawn in the colour of the
outer folders, the chosen tile's edge in the colour of the choice) as "share
left top" biggest first, the share being the tile's
part of the map's area and left/top relative to the map.

usage_map.py lines RGB WIDTH HEIGHT: prints the middle row of each band of text
on the panel (rows holding any pixel that is not the panel's colour).
"""
import sys

MAP_BACKGROUND = (0x30, 0x30, 0x30)  # the frame colour the map is laid on
OUTER_FOLDER = (0x2D, 0x52, 0xA0)    # the shown folder's own folders
SELECTED = (0xFF, 0xC0, 0x00)        # the frame of the chosen tile, inside its edge
FILE = (0x88, 0xB8, 0x70)
INNER_FOLDERS = ((0x70, 0xA0, 0xD0), (0xB8, 0xD8, 0xF0))
MAP_COLOURS = (MAP_BACKGROUND, OUTER_FOLDER, SELECTED, FILE) + INNER_FOLDERS
PANEL = (0x80, 0x80, 0xFF)


def load(path, width, height):
    data = open(path, "rb").read()
    return [[tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]


def bounding_box(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def components(pixels, colours):
    """The connected regions (4-neighbours) of the colours, as lists of points."""
    height, width = len(pixels), len(pixels[0])
    seen = [[False] * width for _ in range(height)]
    regions = []
    for y in range(height):
        for x in range(width):
            if seen[y][x] or pixels[y][x] not in colours:
                continue
            stack, region = [(x, y)], []
            seen[y][x] = True
            while stack:
                px, py = stack.pop()
                region.append((px, py))
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if 0 <= nx < width and 0 <= ny < height and not seen[ny][nx] and pixels[ny][nx] in colours:
                        seen[ny][nx] = True
                        stack.append((nx, ny))
            regions.append(region)
    return regions


def tiles(pixels):
    # The map: the one region of the map's colours (its labels' letters lie inside).
    regions = components(pixels, MAP_COLOURS)
    if not regions:
        sys.exit("no tree map on the screenshot")
    left, top, right, bottom = bounding_box(max(regions, key=len))
    print(left, top, right - left, bottom - top)
    area = (right - left) * (bottom - top)
    found = []
    # A tile's frame and strip, with the chosen tile's frame over its edge.
    for region in components(pixels, (OUTER_FOLDER, SELECTED)):
        if sum(1 for x, y in region if pixels[y][x] == OUTER_FOLDER) < 50:
            continue  # a letter's stroke or a chosen file's frame, not a folder tile
        x0, y0, x1, y1 = bounding_box(region)
        found.append(((x1 - x0) * (y1 - y0) / area, x0 - left, y0 - top))
    for share, x, y in sorted(found, reverse=True):
        print("%.3f %d %d" % (share, x, y))


def lines(pixels):
    rows = [y for y, row in enumerate(pixels) if any(c != PANEL for c in row[2:-2])]
    bands, start, last = [], None, None
    for y in rows:
        if start is None or y != last + 1:
            if start is not None:
                bands.append((start + last) // 2)
            start = y
        last = y
    if start is not None:
        bands.append((start + last) // 2)
    for middle in bands:
        print(middle)


if __name__ == "__main__":
    command, path, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    {"tiles": tiles, "lines": lines}[command](load(path, width, height))
