#!/usr/bin/env python3
"""Makes a tree of files for the disk-usage benchmark, the same for the same seed.

The tree is what a lived-in drive holds: about one folder for every ten files,
folders nested a few levels deep, most files small (a quarter of them empty),
a few big ones, some sparse files with holes, files with further hard links in
other folders, symbolic links (to files, to folders, dangling and a loop), a
folder nobody may read, and names that are not plain ASCII (Japanese, blanks,
very long, and bytes that are not UTF-8). A folder "inner" is left empty for
a file system to be mounted on (the benchmark does that), which no scan may
enter.

Usage: usage_tree_generator.py ROOT ENTRIES [SEED]
"""
import os
import random
import sys


def file_size(rng):
    kind = rng.random()
    if kind < 0.25:
        return 0
    if kind < 0.85:
        return rng.randint(1, 4096)
    if kind < 0.98:
        return rng.randint(4097, 16384)
    if kind < 0.9995:
        return rng.randint(16385, 128 * 1024)
    return rng.randint(1 << 20, 4 << 20)


ODD_NAMES = [
    "報告書 2026年.txt".encode(),
    b"with  blanks  .txt",
    b"caf\xe9-latin1",
    b"\xff\xfe-not-utf8",
    b"x" * 200,
    "絵文字-\U0001F600".encode(),
]


def make_tree(root, entries, seed):
    rng = random.Random(seed)
    root = os.fsencode(root)
    os.makedirs(root, exist_ok=True)
    folders = [root]
    depths = [0]
    folder_count = max(1, entries // 11)
    for k in range(folder_count - 1):
        # Mostly below a recent folder, so the tree is deep where it grows.
        parent = rng.randrange(max(0, len(folders) - 200), len(folders)) if rng.random() < 0.7 \
            else rng.randrange(len(folders))
        if depths[parent] >= 12:
            parent = 0
        path = os.path.join(folders[parent], b"d%d" % k)
        os.mkdir(path)
        folders.append(path)
        depths.append(depths[parent] + 1)

    files = []
    made = folder_count
    block = b"x" * (8 << 20)
    k = 0
    while made < entries:
        folder = folders[rng.randrange(len(folders))]
        roll = rng.random()
        if roll < 0.01 and files:
            # Another name of a file elsewhere.
            os.link(files[rng.randrange(len(files))], os.path.join(folder, b"link%d" % k))
        elif roll < 0.02:
            target = rng.choice([b"../d1", b"missing", b".", os.path.basename(folder)])
            os.symlink(target, os.path.join(folder, b"sym%d" % k))
        elif roll < 0.021:
            path = os.path.join(folder, b"sparse%d" % k)
            with open(path, "wb") as f:
                f.seek(rng.randint(1, 64) << 20)
                f.write(block[:4096])
            files.append(path)
        elif roll < 0.0215:
            path = os.path.join(folder, ODD_NAMES[k % len(ODD_NAMES)] + b"%d" % k)
            with open(path, "wb") as f:
                f.write(block[:rng.randint(0, 9000)])
            files.append(path)
        else:
            path = os.path.join(folder, b"f%d.dat" % k)
            with open(path, "wb") as f:
                size = file_size(rng)
                if size:
                    f.write(block[:size])
            if len(files) < 100000:
                files.append(path)
        made += 1
        k += 1

    loop = os.path.join(root, b"loop")
    os.mkdir(loop)
    os.symlink(b"b", os.path.join(loop, b"a"))
    os.symlink(b"a", os.path.join(loop, b"b"))
    locked = os.path.join(root, b"locked")
    os.mkdir(locked)
    for n in range(20):
        with open(os.path.join(locked, b"secret%d" % n), "wb") as f:
            f.write(block[:5000])
    os.chmod(locked, 0)
    os.mkdir(os.path.join(root, b"inner"))


if __name__ == "__main__":
    make_tree(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]) if len(sys.argv) > 3 else 1)
