#!/usr/bin/python3
"""Writes roundabout.dxf: a roundabout of outer radius 20 m with a central island of radius
12 m, and the axes of its four arms running 40 m out to the east, north, west and south; the
circles on layer "Krawedz", the axes on layer "Os". usage: make_roundabout.py [OUT.dxf]"""
import sys

import ezdxf

OUTER_RADIUS = 20.0
ISLAND_RADIUS = 12.0
ARM_LENGTH = 40.0
DIRECTIONS = [(1, 0), (0, 1), (-1, 0), (0, -1)]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "roundabout.dxf"
    doc = ezdxf.new("R2013", units=6)
    doc.layers.add("Os", color=1)
    doc.layers.add("Krawedz", color=7)
    msp = doc.modelspace()
    for radius in (OUTER_RADIUS, ISLAND_RADIUS):
        msp.add_circle((0, 0), radius, dxfattribs={"layer": "Krawedz"})
    for dx, dy in DIRECTIONS:
        start = (dx * OUTER_RADIUS, dy * OUTER_RADIUS)
        end = (dx * (OUTER_RADIUS + ARM_LENGTH), dy * (OUTER_RADIUS + ARM_LENGTH))
        msp.add_line(start, end, dxfattribs={"layer": "Os"})
    doc.saveas(out)


if __name__ == "__main__":
    main()
