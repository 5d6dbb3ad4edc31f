#!/usr/bin/python3
"""Renders every DXF file below a folder with `marvo render` at a small size, several at a time,
and fails when one crashes, hangs, or draws nothing although ezdxf finds entities in its model
space. Prints how many entities were left without a picture, by kind.

usage: corpus_check.py MARVO_BINARY FOLDER [--timeout SECONDS]
"""
import argparse
import collections
import os
import re
import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib
from concurrent.futures import ProcessPoolExecutor

import ezdxf

SIZE = "160x120"


def png_pixels(path):
    """Rows of an 8-bit RGB or RGBA PNG as bytes, unfiltered."""
    data = pathlib.Path(path).read_bytes()
    pos, idat, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, _, color_type = struct.unpack(">IIBB", body[:10])
            channels = 4 if color_type == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return rows, channels


def draws_something(path):
    rows, channels = png_pixels(path)
    background = rows[0][:channels]
    return any(row != background * (len(row) // channels) for row in rows)


def model_space_entities(path):
    try:
        return len(ezdxf.readfile(path).modelspace())
    except Exception:  # ezdxf cannot read it either: nothing to compare with
        return 0


def skipped_kinds(stderr):
    """The kinds of "Skipped 3 entities without a picture: 2 DIMENSION, 1 VIEWPORT"."""
    found = collections.Counter()
    for line in stderr.splitlines():
        if line.startswith("Skipped "):
            for count, kind in re.findall(r"(\d+) (\w+)", line.split(":", 1)[1]):
                found[kind] += int(count)
    return found


def check(job):
    """The failure or None, and the kinds the picture left out."""
    marvo, path, timeout = job
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "picture.png")
        try:
            run = subprocess.run([marvo, "render", path, "-o", out, "--size", SIZE],
                                 capture_output=True, text=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            return f"{path}: no picture after {timeout} s", collections.Counter()
        return problem(path, run, out), skipped_kinds(run.stderr)


def problem(path, run, out):
    """Why the picture of the drawing at path fails the check; None when it passes."""
    if run.returncode < 0 or run.returncode > 2:
        return f"{path}: crashed ({run.returncode}) {run.stderr.strip()[-300:]}"
    entities = model_space_entities(path)
    if entities == 0:
        return None
    if run.returncode != 0:
        return f"{path}: ezdxf finds {entities} entities, marvo drew none: {run.stderr.strip()[-300:]}"
    if not draws_something(out):
        return f"{path}: ezdxf finds {entities} entities, the picture is empty"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("marvo")
    parser.add_argument("folder")
    parser.add_argument("--timeout", type=int, default=60)
    args = parser.parse_args()
    files = sorted(str(p) for p in pathlib.Path(args.folder).rglob("*") if p.suffix.lower() == ".dxf")
    jobs = [(args.marvo, f, args.timeout) for f in files]
    skipped = collections.Counter()
    failures = []
    with ProcessPoolExecutor(os.cpu_count()) as pool:
        for failure, kinds in pool.map(check, jobs, chunksize=8):
            skipped += kinds
            if failure:
                failures.append(failure)
    for failure in failures:
        print(failure)
    print(f"{len(files)} drawings rendered, {len(failures)} failed")
    print("entities without a picture: " +
          (", ".join(f"{n} {kind}" for kind, n in skipped.most_common()) or "none"))
    return 1 if failures or not files else 0


if __name__ == "__main__":
    sys.exit(main())
