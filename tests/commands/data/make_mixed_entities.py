"""Writes mixed_entities.dxf: one of each kind the host's commands meet on a real plan.

Run with Debian's Python (python3-ezdxf): /usr/bin/python3 make_mixed_entities.py OUT.dxf
Everything lies in its own place so a pick or a window takes one entity:
  line        (0,0)-(10,0), layer "KRAWĘDŹ"
  arc         centre (20,0) r 5, 0..90 degrees, layer "Oś"
  polyline    (30,0) (40,0) bulge 1 to (50,0), then (50,10); closed no; layer "Oś"
  mirrored    arc with normal (0,0,-1): centre (-60,0) in its OCS = world (60,0), r 4, 0..90 OCS degrees
  circle      centre (80,0) r 3
  insert      block "ZNAK" at (100,0), rotation 30, scale 2, with attribute "OPIS" = "żółw"
  text        "Kołobrzeg" at (120,0), height 2.5
  mtext       "ŁÓDŹ" at (140,0), height 2.5
  locked      line (0,20)-(10,20) on the locked layer "Zablokowana"
"""
import sys

import ezdxf

doc = ezdxf.new("R2013")
doc.layers.add("KRAWĘDŹ", color=1)
doc.layers.add("Oś", color=3)
locked = doc.layers.add("Zablokowana", color=5)
locked.lock()

block = doc.blocks.new("ZNAK")
block.add_lwpolyline([(0, 0), (2, 0), (2, 1), (0, 1)], close=True)
block.add_attdef("OPIS", (0, -1), dxfattribs={"height": 0.5, "prompt": "Opis znaku"})

msp = doc.modelspace()
msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "KRAWĘDŹ"})
msp.add_arc((20, 0), 5, 0, 90, dxfattribs={"layer": "Oś"})
msp.add_lwpolyline([(30, 0, 0, 0, 1), (40, 0, 0, 0, 0), (50, 0), (50, 10)], format="xyseb",
                   dxfattribs={"layer": "Oś"})
msp.add_arc((-60, 0), 4, 0, 90, dxfattribs={"extrusion": (0, 0, -1)})
msp.add_circle((80, 0), 3)
ref = msp.add_blockref("ZNAK", (100, 0), dxfattribs={"rotation": 30, "xscale": 2, "yscale": 2})
ref.add_auto_attribs({"OPIS": "żółw"})
msp.add_text("Kołobrzeg", dxfattribs={"insert": (120, 0), "height": 2.5})
msp.add_mtext("ŁÓDŹ", dxfattribs={"insert": (140, 0), "char_height": 2.5})
msp.add_line((0, 20), (10, 20), dxfattribs={"layer": "Zablokowana"})
doc.saveas(sys.argv[1])
