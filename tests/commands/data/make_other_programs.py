"""Writes other_programs.dxf: a plan (R2007, as LibreCAD saves) with what other programs write
that the host must take.

Run with Debian's Python (python3-ezdxf): /usr/bin/python3 make_other_programs.py OUT.dxf
  line        (20,0)-(30,0), layer "KRAWĘDŹ"
  insert      block "FLAT" at (40,0) with a z scale of 0, as LibreCAD writes block references
              (ezdxf makes such a scale 1, so the group is written into the text afterwards)
  polyline    last: an old-style POLYLINE (0,0) (10,0) (10,10), layer "Oś", which the drawing
              only carries as read
"""
import io
import sys

import ezdxf

doc = ezdxf.new("R2007")
doc.layers.add("KRAWĘDŹ", color=1)
doc.layers.add("Oś", color=3)
block = doc.blocks.new("FLAT")
block.add_line((0, 0), (2, 0))
msp = doc.modelspace()
msp.add_line((20, 0), (30, 0), dxfattribs={"layer": "KRAWĘDŹ"})
msp.add_blockref("FLAT", (40, 0))
msp.add_polyline2d([(0, 0), (10, 0), (10, 10)], dxfattribs={"layer": "Oś"})

text = io.StringIO()
doc.write(text)
placed = "AcDbBlockReference\n  2\nFLAT\n 10\n40.0\n 20\n0.0\n 30\n0.0\n"
flat = text.getvalue().replace(placed, placed + " 41\n1.0\n 42\n1.0\n 43\n0.0\n")
assert flat != text.getvalue()
with open(sys.argv[1], "w", encoding="utf-8") as out:
    out.write(flat)
