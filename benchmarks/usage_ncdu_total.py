#!/usr/bin/env python3
"""The allocated total of an ncdu export (ncdu -o): every item's disk size,
a file with several hard links once, items on other file systems left out.

Usage: usage_ncdu_total.py EXPORT.json
"""
import json
import sys


def walk(item, seen):
    if isinstance(item, list):
        head, children = item[0], item[1:]
        total = 0 if head.get("excluded") else head.get("dsize", 0)
        return total + sum(walk(child, seen) for child in children)
    if item.get("excluded"):
        return 0
    if item.get("hlnkc"):
        if item["ino"] in seen:
            return 0
        seen.add(item["ino"])
    return item.get("dsize", 0)


with open(sys.argv[1], "rb") as export:
    # Names are the file system's bytes, not always UTF-8.
    print(walk(json.loads(export.read().decode("utf-8", "surrogateescape"))[3], set()))
