"""Writes the plan with old-style polylines as road axes that the kilometrage tests read.

Run with Debian's python3-ezdxf: /usr/bin/python3 make_old_polyline_axis.py
"""
import ezdxf

doc = ezdxf.new("R2000")
post = doc.blocks.new("Slupek1")
post.add_circle((0, 0), 0.5)
msp = doc.modelspace()
# A 2-D axis: 20 straight along x, then a half circle of radius 5 up to (20, 10).
msp.add_polyline2d([(0, 0, 0, 0, 0), (20, 0, 0, 0, 1), (20, 10)], format="xyseb")
# A 3-D polyline, which cannot serve as an axis.
msp.add_polyline3d([(0, 50, 0), (20, 50, 3)])
# A post 12 along the 2-D axis, beside it.
msp.add_blockref("Slupek1", (12, -3))
doc.saveas("old_polyline_axis.dxf")
