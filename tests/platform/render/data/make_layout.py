"""Writes layout.dxf (R2013) and layout_r12.dxf, a paper space layout with two viewports onto
the model space as ezdxf makes them, for the golden picture.

Run with Debian's python3-ezdxf: /usr/bin/python3 make_layout.py
"""
import ezdxf

for version, name in (("R2013", "layout.dxf"), ("R12", "layout_r12.dxf")):
    doc = ezdxf.new(version)
    doc.layers.add("Trees", color=3)
    msp = doc.modelspace()
    msp.add_polyline2d([(0, 0), (100, 0), (100, 60), (0, 60)], close=True)
    msp.add_line((0, 30), (100, 30), dxfattribs={"color": 1})
    msp.add_line((50, 0), (50, 60), dxfattribs={"color": 5})
    for x in (20, 40, 60, 80):
        msp.add_circle((x, 45), 4, dxfattribs={"layer": "Trees"})
    # A 40 x 30 sheet: the whole model at 1:5 on the left, its middle at 1:2 turned by 30 degrees
    # on the right, without the trees.
    sheet = doc.layouts.new("Sheet")
    sheet.page_setup(size=(40, 30), margins=(0, 0, 0, 0), units="mm")
    sheet.add_polyline2d([(1, 1), (39, 1), (39, 29), (1, 29)], close=True)
    sheet.add_viewport(center=(11, 15), size=(18, 26), view_center_point=(50, 30), view_height=130)
    detail = sheet.add_viewport(center=(29, 15), size=(16, 20), view_center_point=(50, 30), view_height=40)
    detail.dxf.view_twist_angle = 30
    detail.frozen_layers = ["Trees"]
    # R12 keeps one paper space: the active layout's.
    doc.layouts.set_active_layout("Sheet")
    doc.saveas(name)
