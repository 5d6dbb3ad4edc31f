"""Runs the main example through the command line host: the sign boards on the sample road, then
their chainage and the removal of one sign. Reads the saved plan back with ezdxf: a clean
audit, a label beside every post with its chainage, the axis carrying its chainage state, the
E-21 sign crossed out with its description marked "Deleted", and the rest of the plan kept.
LibreCAD must open the plan too (it prints it to a PDF)."""
import os
import subprocess
import sys

import ezdxf.bbox

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../tools"))
from plan_readers import librecad_prints, read_audited  # noqa: E402

# The road starts at km 2+150; the posts stand beside its straight start, the last one 20 m
# along the straight after the 45° curve of radius 50 that follows the first 60 m.
LABELS = {"km 2+158.00", "km 2+172.00", "km 2+188.00", "km 2+202.00", "km 2+269.26"}
LABEL_DISTANCE = 1.3
CROSS_WIDTH = 0.1


def crosses_of(msp, width):
    return [p for p in msp.query("LWPOLYLINE")
            if p.dxf.color == 1 and len(p) == 2 and p[0][2] == width and p[0][3] == width]


def corners(polyline):
    return {(round(x, 6), round(y, 6)) for x, y, *_ in polyline.get_points()}


def check_labels(msp):
    posts = [i for i in msp.query("INSERT") if i.dxf.name == "Slupek1"]
    labels = msp.query("MTEXT")
    assert {t.text for t in labels} == LABELS, [t.text for t in labels]
    for label in labels:
        distances = [label.dxf.insert.vec2.distance(post.dxf.insert.vec2) for post in posts]
        assert abs(min(distances) - LABEL_DISTANCE) < 1e-9, (label.text, distances)
        assert label.dxf.char_height == 1.0, label.dxf.char_height
    [axis] = [p for p in msp.query("LWPOLYLINE") if p.dxf.layer == "Os"]
    assert [(t.code, t.value) for t in axis.get_xdata("Marvo")] == [(1000, "n"), (1040, 2150.0)]


def check_deletion(msp):
    inserts = msp.query("INSERT")
    descriptions = {d.get_attrib_text("Symbol"): d.get_attrib_text("Destination")
                    for d in inserts if d.dxf.name == "P_Description_Vertical"}
    assert descriptions == {"E-17a": "Desi", "E-21": "Deleted", "E-5": "Desi", "E-4": "Dele",
                            "E-18a": "Desi"}, descriptions
    [board] = [i for i in inserts if i.dxf.name == "E-21_Orłowo_"]
    [post] = [i for i in inserts if i.dxf.name == "Slupek1" and i.dxf.insert[0] == 22]
    crossed = [corners(p) for p in crosses_of(msp, CROSS_WIDTH)]
    assert len(crossed) == 4, crossed
    for element in (post, board):
        box = ezdxf.bbox.extents([element])
        low, high = box.extmin, box.extmax
        for diagonal in ({(low.x, low.y), (high.x, high.y)}, {(low.x, high.y), (high.x, low.y)}):
            rounded = {(round(x, 6), round(y, 6)) for x, y in diagonal}
            assert rounded in crossed, (element.dxf.name, rounded, crossed)
    # The board drawn as deleted keeps its own cross.
    assert len(crosses_of(msp, 0.0)) == 2


def check_plan(path):
    msp = read_audited(path).modelspace()
    roads = [p for p in msp.query("LWPOLYLINE") if p.dxf.layer in ("Os", "Krawedz")]
    assert len(roads) == 3, len(roads)
    check_labels(msp)
    check_deletion(msp)


def main(host, examples, output):
    signs = os.path.join(output, "sign_boards.dxf")
    plan = os.path.join(output, "chainage_and_deletion.dxf")
    subprocess.run([host, "run", os.path.join(examples, "sign_boards.txt"),
                    "-d", os.path.join(examples, "sample_road.dxf"), "-o", signs], check=True)
    subprocess.run([host, "run", os.path.join(examples, "chainage_and_deletion.txt"),
                    "-d", signs, "-o", plan], check=True)
    check_plan(plan)
    librecad_prints(plan)
    print("chainage and deletion example: five posts labelled, the E-21 sign to be removed")


if __name__ == "__main__":
    main(*sys.argv[1:4])
