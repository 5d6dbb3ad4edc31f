"""Writes the drawings from other programs that the marking line tests read.

Run with Debian's python3-ezdxf: /usr/bin/python3 make_foreign_curves.py
"""
import ezdxf


def save(doc, name):
    doc.saveas(name)


# An arc seen from below: centre (10, 0) in its own plane, so it runs from (-15, 0) to (-10, 5).
doc = ezdxf.new("R2000")
doc.modelspace().add_arc((10, 0), 5, 0, 90, dxfattribs={"extrusion": (0, 0, -1)})
save(doc, "mirrored_arc.dxf")

# A road edge drawn at an elevation of 7.5.
doc = ezdxf.new("R2000")
doc.modelspace().add_line((0, 0, 7.5), (30, 0, 7.5))
save(doc, "elevated_line.dxf")

# Old-style polylines: a 2-D one with a half circle, and a 3-D one that cannot be a road edge.
doc = ezdxf.new("R2000")
msp = doc.modelspace()
msp.add_polyline2d([(0, 0, 0, 0, 0), (20, 0, 0, 0, 1), (20, 10)], format="xyseb")
msp.add_polyline3d([(0, 50, 0), (20, 50, 3)])
save(doc, "old_polylines.dxf")
