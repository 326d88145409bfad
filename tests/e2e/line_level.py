#!/usr/bin/env python3
"""Tells which warning band a screenshot of the widget's window shows.

Argument: a raw RGB file of the window. A low line is drawn on an amber band
(red above green well above blue), a critical line on a red band (red far
above both green and blue, which are close). The panel's default background
(0x8080FF) and the white text are neither. Prints "normal" when fewer than
one pixel in 50 is of a band's colour, else "low" or "critical", whichever
band covers more of the window.
"""
import sys

data = open(sys.argv[1], "rb").read()
amber = red = 0
for i in range(0, len(data) - 2, 3):
    r, g, b = data[i], data[i + 1], data[i + 2]
    if r - b > 100 and g - b > 50 and r >= g:
        amber += 1
    elif r - g > 80 and abs(g - b) < 40:
        red += 1
pixels = len(data) // 3
if max(amber, red) * 50 < pixels:
    print("normal")
else:
    print("low" if amber > red else "critical")
