#!/usr/bin/python3
"""Writes a large road plan for the load/save benchmark: lines, polylines with bulges, circles and
multiline texts spread over a grid, as an R2013 DXF written by ezdxf.

usage: generate_plan.py OUT.dxf [ENTITIES]
"""
import math
import random
import sys

import ezdxf


def main():
    out = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200_000
    random.seed(7)
    doc = ezdxf.new("R2013")
    for name in ("KRAWEDZIE", "OSIE", "OZNAKOWANIE", "OPISY"):
        doc.layers.add(name)
    msp = doc.modelspace()
    side = int(math.sqrt(count)) + 1
    for i in range(count):
        x, y = (i % side) * 20.0, (i // side) * 20.0
        kind = i % 4
        if kind == 0:
            msp.add_line((x, y), (x + random.uniform(1, 15), y + random.uniform(-5, 5)),
                         dxfattribs={"layer": "KRAWEDZIE"})
        elif kind == 1:
            points = [(x + k * 3.0, y + random.uniform(-1, 1), 0, 0, random.uniform(-0.4, 0.4))
                      for k in range(5)]
            msp.add_lwpolyline(points, format="xyseb", dxfattribs={"layer": "OZNAKOWANIE"})
        elif kind == 2:
            msp.add_circle((x, y), random.uniform(0.5, 4), dxfattribs={"layer": "OSIE"})
        else:
            msp.add_mtext(f"km {i / 1000:.3f}\\PP-{i % 25}", dxfattribs={
                "layer": "OPISY", "insert": (x, y), "char_height": 1.5, "width": 12.0})
    doc.saveas(out)


if __name__ == "__main__":
    main()
