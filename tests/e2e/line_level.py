#!/usr/bin/env python3
"""Tells which warning colour a screenshot of the widget's window shows.

Argument: a raw RGB file of the window. The panel is 0x8080FF (RGB); the
default text is white, so its smoothed edges are lighter than the panel. The
warning colour (0x3C1E00) and the alarm colour (0x500000) are darker: a pixel
that is a share `a` of either over the panel has blue 0xFF * (1 - a), and red
above green by 0x1E * a (warning) or 0x50 * a (alarm). Prints "normal" when no
pixel is mostly covered by a dark colour, else "low" or "critical" from the
median of those pixels' (red - green) / a.
"""
import statistics
import sys

data = open(sys.argv[1], "rb").read()
shares = []
for i in range(0, len(data) - 2, 3):
    red, green, blue = data[i], data[i + 1], data[i + 2]
    covered = 1 - blue / 255
    if covered >= 0.5:
        shares.append((red - green) / covered)
if not shares:
    print("normal")
else:
    print("low" if statistics.median(shares) < (0x1E + 0x50) / 2 else "critical")
