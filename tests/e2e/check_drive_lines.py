#!/usr/bin/env python3
"""Checks a screenshot of the widget against the layout of the lines it shows.

Arguments: raw RGB file of the whole screen, screen width, screen height, the
window's X, Y, WIDTH, HEIGHT as the X server reports them, and the number of
lines the window should hold. The panel is painted 0x8080FF (RGB) everywhere but
on the text, so the screenshot shows where the window is, how many lines it holds
and where their text lies. The layout, in twips at 15 twips per pixel: line k's
label at left 100 and top 150 + k * 18h inside the frame (h: label height in
pixels, so 1.2 line heights are 18h twips), the frame 90 twips above the window,
the window 67 twips below the last step and 190 twips right of the widest label.
"""
import sys

PANEL = (0x80, 0x80, 0xFF)
TPP = 15


def pixels(twips):
    # twips to whole pixels, halves to even, as the widget rounds them
    return round(twips / TPP)


def row_holds(data, width, y, colour):
    # whether a pixel of row y has the colour (a match must start on a pixel)
    row = data[y * width * 3:(y + 1) * width * 3]
    return any(row[i:i + 3] == colour for i in range(0, len(row), 3))


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def main():
    path, sw, sh, wx, wy, ww, wh, expected_lines = sys.argv[1], *map(int, sys.argv[2:9])
    data = open(path, "rb").read()
    if len(data) != sw * sh * 3:
        fail(f"screenshot holds {len(data)} bytes, not {sw}x{sh} RGB")

    def at(x, y):
        i = (y * sw + x) * 3
        return tuple(data[i:i + 3])

    # The panel colour covers exactly the window the server reports.
    rows = [y for y in range(sh) if row_holds(data, sw, y, bytes(PANEL))]
    if not rows:
        fail("no panel-coloured pixel on the screen")
    top, bottom = min(rows), max(rows)
    xs = [x for y in (top, bottom) for x in range(sw) if at(x, y) == PANEL]
    left, right = min(xs), max(xs)
    if (left, top, right - left + 1, bottom - top + 1) != (wx, wy, ww, wh):
        fail(f"panel seen at {left},{top} size {right - left + 1}x{bottom - top + 1}, "
             f"window is at {wx},{wy} size {ww}x{wh}")

    # Text: every pixel of the window that is not the panel colour.
    text_rows = [y for y in range(wh) if any(at(wx + x, wy + y) != PANEL for x in range(ww))]
    text_cols = [x for x in range(ww) if any(at(wx + x, wy + y) != PANEL for y in range(wh))]
    if not text_rows:
        fail("the window shows no line")
    bands = []  # [first row, last row] of each line's text
    for y in text_rows:
        if bands and y == bands[-1][1] + 1:
            bands[-1][1] = y
        else:
            bands.append([y, y])

    # The label height h that gives this window height for this many lines, and
    # for which every line's text lies inside its label's place.
    lines = len(bands)
    if lines != expected_lines:
        fail(f"the window shows {lines} line(s), not {expected_lines}: text rows {bands}")
    frame_top = pixels(-90)
    fits = []
    for h in range(4, 400):
        if pixels(lines * 18 * h + 67) != wh:
            continue
        label_tops = [frame_top + pixels(150 + k * 18 * h) for k in range(lines)]
        if all(t <= first and last < t + h for (first, last), t in zip(bands, label_tops)):
            fits.append(h)
    if not fits:
        fail(f"{lines} line(s) with text rows {bands} do not fit a window {wh} px high")

    # The widest label starts 100 twips from the left edge, and the window ends
    # 190 twips right of its left edge plus its width; the text lies inside it,
    # close to both of its ends.
    label_left = pixels(100)
    widths = [w for w in range(1, ww + 1) if pixels(TPP * w + 190) == ww]
    if not widths:
        fail(f"no label width gives a window {ww} px wide")
    label_right = label_left + widths[0] - 1
    if not (label_left <= min(text_cols) <= label_left + 3):
        fail(f"text starts at column {min(text_cols)}, the labels at {label_left}")
    if not (label_right - 4 <= max(text_cols) <= label_right):
        fail(f"widest text ends at column {max(text_cols)}, the widest label at {label_right}")
    print(f"drive lines: {lines} line(s), label height {fits[0]} px, window {ww}x{wh} px: layout matches")


if __name__ == "__main__":
    main()
