"""Writes drawings as ezdxf makes them, for the reading and writing tests.

Run with Debian's python3-ezdxf: /usr/bin/python3 make_ezdxf_drawings.py
"""
import ezdxf

# An R12 plan: its layouts' blocks are $MODEL_SPACE and $PAPER_SPACE.
doc = ezdxf.new("R12")
msp = doc.modelspace()
msp.add_line((0, 0), (10, 0))
msp.add_polyline2d([(0, 0), (5, 5), (10, 0)])
doc.saveas("ezdxf_r12.dxf")

# Entities and table records R12 gives without subclass markers, of types the database carries.
doc = ezdxf.new("R12")
msp = doc.modelspace()
msp.add_point((1, 1))
msp.add_solid([(0, 0), (1, 0), (0, 1)])
msp.add_3dface([(0, 0, 0), (1, 0, 0), (0, 1, 0)])
msp.add_polyline3d([(0, 0, 0), (1, 1, 1), (2, 0, 3)])
msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(10, 0)).render()
doc.saveas("r12_carried.dxf")

# A multiline text whose direction is given as a rotation (group 50), not a vector, and one
# without a width (group 41).
doc = ezdxf.new("R2013")
doc.modelspace().add_mtext("km 1+234.56", dxfattribs={"insert": (1, 1), "char_height": 2.5,
                                                      "width": 20, "rotation": 30})
doc.modelspace().add_mtext("no wrapping", dxfattribs={"insert": (1, 5), "char_height": 2.5})
doc.saveas("mtext_rotation.dxf")
