"""Writes hatch_patterns.dxf, hatches with patterns as ezdxf makes them, for the golden picture.

Run with Debian's python3-ezdxf: /usr/bin/python3 make_hatch_patterns.py
"""
import ezdxf

doc = ezdxf.new("R2013")
msp = doc.modelspace()
# Plain lines at 45 degrees in a square.
hatch = msp.add_hatch()
hatch.set_pattern_fill("ANSI31", scale=0.4)
hatch.paths.add_polyline_path([(2, 2), (14, 2), (14, 14), (2, 14)])
# Dashed families (bricks) around a hole.
hatch = msp.add_hatch()
hatch.set_pattern_fill("BRICK", color=5, scale=0.08)
hatch.paths.add_polyline_path([(16, 2), (38, 2), (38, 14), (16, 14)])
hatch.paths.add_polyline_path([(22, 5), (32, 5), (32, 11), (22, 11)], flags=16)
# Dots in a circle.
hatch = msp.add_hatch()
hatch.set_pattern_fill("DOTS", color=1, scale=0.4)
hatch.paths.add_edge_path().add_arc((20, 22), 6, 0, 360)
doc.saveas("hatch_patterns.dxf")
