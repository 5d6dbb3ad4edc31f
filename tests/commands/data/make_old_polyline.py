"""Writes old_polyline.dxf: an R12 plan with a line and, last, what the drawing only carries as read.

Run with Debian's Python (python3-ezdxf): /usr/bin/python3 make_old_polyline.py OUT.dxf
  line        (20,0)-(30,0), layer "KRAWĘDŹ"
  polyline    old-style POLYLINE (0,0) (10,0) (10,10), layer "Oś"
"""
import sys

import ezdxf

doc = ezdxf.new("R12")
doc.layers.add("KRAWĘDŹ", color=1)
doc.layers.add("Oś", color=3)
msp = doc.modelspace()
msp.add_line((20, 0), (30, 0), dxfattribs={"layer": "KRAWĘDŹ"})
msp.add_polyline2d([(0, 0), (10, 0), (10, 10)], dxfattribs={"layer": "Oś"})
doc.saveas(sys.argv[1])
