#!/usr/bin/python3
"""Writes sample_road.dxf: a two-lane road, 7 m wide, whose axis runs 60 m east, turns left
through 45 degrees on a 50 m curve and runs 60 m on; the axis on layer "Os", the two edges on
layer "Krawedz". usage: make_sample_road.py [OUT.dxf [R12]]: R12 draws the lines as old-style
POLYLINEs."""
import math
import sys

import ezdxf

STRAIGHT = 60.0
RADIUS = 50.0
TURN = math.radians(45)
HALF_WIDTH = 3.5


def road_line(offset):
    """The polyline at `offset` left of the axis: straight, curve, straight (x, y, bulge)."""
    radius = RADIUS - offset
    centre = (STRAIGHT, RADIUS)
    start = (0.0, offset)
    curve_start = (STRAIGHT, offset)
    curve_end = (centre[0] + radius * math.sin(TURN), centre[1] - radius * math.cos(TURN))
    end = (curve_end[0] + STRAIGHT * math.cos(TURN), curve_end[1] + STRAIGHT * math.sin(TURN))
    bulge = math.tan(TURN / 4)
    return [(*start, 0.0), (*curve_start, bulge), (*curve_end, 0.0), (*end, 0.0)]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "sample_road.dxf"
    r12 = len(sys.argv) > 2 and sys.argv[2] == "R12"
    doc = ezdxf.new("R12" if r12 else "R2013", units=6)
    doc.layers.add("Os", color=1)
    doc.layers.add("Krawedz", color=7)
    msp = doc.modelspace()
    add_polyline = msp.add_polyline2d if r12 else msp.add_lwpolyline
    add_polyline(road_line(0.0), format="xyb", dxfattribs={"layer": "Os"})
    for offset in (HALF_WIDTH, -HALF_WIDTH):
        add_polyline(road_line(offset), format="xyb", dxfattribs={"layer": "Krawedz"})
    doc.saveas(out)


if __name__ == "__main__":
    main()
