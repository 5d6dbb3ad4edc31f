"""Writes the drawing files INSERT reads as blocks, into the folder given.

Run with Debian's Python (python3-ezdxf): /usr/bin/python3 make_block_files.py OUTDIR
  opis_tablicy.dxf  insertion base (1,0); model space, of entities R12 drawings hold too: the four
                    lines of a rectangle (0,0)-(10,4) on layer "Opisy"
                    (colour 4, linetype "KRESKI"), a line on "KRAWĘDŹ" (colour 2, where the test
                    drawing has colour 1), a text in style "OpisStyl", the nested blocks "ZNAK"
                    (a circle, where the test drawing has a rectangle) at (5,5) and "STRZAŁKA"
                    at (8,0); attribute definitions in this order:
                      SYMBOL at (2,1), h 0.5, prompt "Symbol znaku", default "A-7", layer "Opisy"
                      UWAGI  at (2,2), h 0.5, prompt "Uwagi", no default
                      AUTOR  at (2,3), constant "Marvo"
                      STAN   at (2,-1), preset, default "Nowy"
  petla.dxf         its model space inserts a block named "petla": it cannot become that block
"""
import os
import sys

import ezdxf

out = sys.argv[1]

doc = ezdxf.new("R2013")
doc.header["$INSBASE"] = (1, 0, 0)
doc.linetypes.add("KRESKI", pattern=[1.5, 1.0, -0.5], description="Kreski __ __")
doc.layers.add("Opisy", color=4, linetype="KRESKI")
doc.layers.add("KRAWĘDŹ", color=2)
doc.styles.add("OpisStyl", font="Sevrata.ttf")
doc.blocks.new("ZNAK").add_circle((0, 0), 1)
doc.blocks.new("STRZAŁKA").add_line((0, 0), (2, 0))
msp = doc.modelspace()
corners = [(0, 0), (10, 0), (10, 4), (0, 4)]
for start, end in zip(corners, corners[1:] + corners[:1]):
    msp.add_line(start, end, dxfattribs={"layer": "Opisy"})
msp.add_line((0, -1), (10, -1), dxfattribs={"layer": "KRAWĘDŹ"})
msp.add_text("Opis", dxfattribs={"insert": (6, 1), "height": 0.5, "style": "OpisStyl"})
msp.add_blockref("ZNAK", (5, 5))
msp.add_blockref("STRZAŁKA", (8, 0))
msp.add_attdef("SYMBOL", (2, 1), "A-7", dxfattribs={"height": 0.5, "prompt": "Symbol znaku",
                                                    "layer": "Opisy", "style": "OpisStyl"})
msp.add_attdef("UWAGI", (2, 2), dxfattribs={"height": 0.5, "prompt": "Uwagi"})
msp.add_attdef("AUTOR", (2, 3), "Marvo", dxfattribs={"height": 0.5, "flags": 2})
msp.add_attdef("STAN", (2, -1), "Nowy", dxfattribs={"height": 0.5, "prompt": "Stan", "flags": 8})
doc.saveas(os.path.join(out, "opis_tablicy.dxf"))

loop = ezdxf.new("R2013")
loop.blocks.new("petla").add_line((0, 0), (1, 1))
loop.modelspace().add_blockref("petla", (0, 0))
loop.saveas(os.path.join(out, "petla.dxf"))
