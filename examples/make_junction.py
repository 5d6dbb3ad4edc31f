#!/usr/bin/python3
"""Writes junction.dxf: a T-junction in millimetres, a main road 7 m wide running east and a side
road 7 m wide joining it from the south; axes on layer "Os", edges on layer "Krawedz". The
drawing carries the plug-in's settings record with the unit factor 1, as a millimetre drawing
needs, and smaller descriptions. usage: make_junction.py [OUT.dxf]"""
import sys

import ezdxf

HALF = 3500.0
REACH = 20000.0


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "junction.dxf"
    doc = ezdxf.new("R2013", units=4)
    doc.layers.add("Os", color=1)
    doc.layers.add("Krawedz", color=7)
    msp = doc.modelspace()
    msp.add_lwpolyline([(-REACH, 0), (REACH, 0)], dxfattribs={"layer": "Os"})
    msp.add_lwpolyline([(0, 0), (0, -REACH)], dxfattribs={"layer": "Os"})
    msp.add_lwpolyline([(-REACH, HALF), (REACH, HALF)], dxfattribs={"layer": "Krawedz"})
    for side in (-1, 1):
        msp.add_lwpolyline([(side * REACH, -HALF), (side * HALF, -HALF), (side * HALF, -REACH)],
                           dxfattribs={"layer": "Krawedz"})
    # The settings record: the four destination layers, signal scale, a spare text, description
    # scale, grouping and the unit factor; the later items keep their defaults.
    doc.appids.new("Marvo")
    settings = doc.rootdict.add_new_dict("V_Znaki").add_xrecord("Przeznaczenie")
    settings.set_xdata("Marvo", [(1000, "0"), (1000, "0"), (1000, "0"), (1000, "0"),
                                 (1040, 1.0), (1000, "0"), (1040, 0.2), (1000, "True"),
                                 (1040, 1.0)])
    doc.saveas(out)


if __name__ == "__main__":
    main()
