#!/usr/bin/python3
"""Writes the installation folder's drawings and linetype file: the description templates of both
language builds, the signal-head templates and Marvo.lin. The output is committed; running the
tool again gives the same bytes.

usage: make_install_folder.py [INSTALL_DIR]     (default: install/ beside tools/)
"""
import math
import os
import sys

import ezdxf

# Description templates: block name, then the attribute tags of its rows from top to bottom.
# Each build's tags are its default tags of the drawing settings record.
DESCRIPTIONS = [
    ("P_Description_Vertical", ["Symbol", "Destination", "Size", "Irradiation", "Additional"]),
    ("P_Description_Horizontal", ["Symbol", "Length", "Area", "Destination", "Area_of_rm"]),
    ("P_Description_Light", ["Sygnalizator", "Destination", "Sygnalization_group",
                             "Attended_group", "Light_type", "Lens_diameter", "Light_source"]),
    ("P_Opis_Pionowe", ["Symbol", "Stan", "Wielkość", "Odblaskowość", "Dodatkowe"]),
    ("P_Opis_Poziome", ["Symbol", "Długość", "Powierzchnia", "Stan", "Powierzchnia_na_mb"]),
    ("P_Opis_Sygnalizator", ["Sygnalizator", "Stan", "Grupa_sygnalizacyjna", "Grupa_nadzorowana",
                             "Typ_latarni", "Średnica_soczewki", "Żródło_światła"]),
]

# Description label in drawing units (metres on a 1:500 plan, inserted at scale 1).
ROW_HEIGHT = 1.0
LABEL_HEIGHT = 0.4
VALUE_HEIGHT = 0.6
VALUE_WIDTH = 6.0
PADDING = 0.25
CHAR_WIDTH = 0.8  # of the text height; wide enough for the shipped font's labels

# Signal heads: columns of lens cells separated by "|", from the driver's left to right; in a
# column the cells run from the top lens down, "." leaves a cell empty. A cell is a colour letter
# and an optional glyph after ":". Plain circles are full signals.
COLOURS = {"R": 1, "Y": 2, "G": 3, "W": 7}
HEADS = [
    ("s_a1", "R Y G"),                              # general
    ("s_b1", "R Y G | . . G:r"),                    # general with a conditional arrow to the right
    ("s_c1", "R:u Y:u G:u"),                        # directional: straight on
    ("s_c2", "R:l Y:l G:l"),                        # left
    ("s_c3", "R:r Y:r G:r"),                        # right
    ("s_c4", "R:ul Y:ul G:ul"),                     # straight on or left
    ("s_c5", "R:ur Y:ur G:ur"),                     # straight on or right
    ("s_c6", "R:lr Y:lr G:lr"),                     # left or right
    ("s_c7", "R:hl Y:hl G:hl"),                     # half left
    ("s_c8", "R:hr Y:hr G:hr"),                     # half right
    ("s_d1", "R:stand G:walk"),                     # pedestrians
    ("s_d2", "R:bike G:bike"),                      # cyclists, two lenses
    ("s_d3", "R:stand G:walk | R:bike G:bike"),     # pedestrians and cyclists side by side
    ("s_e1", "R:bike Y:bike G:bike"),               # cyclists, three lenses
    ("s_f1", ". . G:l | R Y G"),                    # general with a conditional arrow to the left
    ("s_g1", "W:stop W:dot W:go"),                  # public transport: straight on
    ("s_g2", "W:stop W:dot W:goleft"),              # left
    ("s_g3", "W:stop W:dot W:goright"),             # right
    ("s_g4", "W:stop W:dot W:go W:goleft"),         # straight on or left
    ("s_g5", "W:stop W:dot W:go W:goright"),        # straight on or right
    ("s_g6", "W:stop W:dot W:goleft W:goright"),    # left or right
    ("s_h1", "R:x G:u"),                            # lane control: the lane is open ahead
    ("s_i1", "R:x Y:hl G:u"),                       # lane control with the change-lane arrow
    ("s_j1", "Y Y"),                                # warning: two yellow flashing in turn
    ("s_k1", "R R"),                                # crossing: two red flashing in turn
    ("s_l1", "R G"),                                # two-lens vehicle head (entry, works)
    ("s_m1", ". . G:l | R Y G | . . G:r"),          # general with conditional arrows both ways
    ("s_n1", "W:stop W:go"),                        # public transport, stop and go only
    ("s_o1", "R Y G W:go"),                         # general with a public transport lens
    ("s_p1", "Y:walk Y:walk"),                      # warning of pedestrians
]

# Head geometry in template units: inserted at 0.005, a two-lens head is about one drawing unit
# long and a four-lens head about two.
LENS_RADIUS = 35.0
LENS_PITCH = 90.0
COLUMN_PITCH = 100.0
HOUSING_END = 25.0   # above the top lens and below the bottom one
HOUSING_SIDE = 15.0  # beside the lenses


def direction(degrees, length=1.0):
    return (length * math.cos(math.radians(degrees)), length * math.sin(math.radians(degrees)))


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def polygon(centre, radius, sides=12):
    return [add(centre, direction(360.0 * i / sides, radius)) for i in range(sides + 1)]


def arrow(tail, *heads):
    """Arrows from a common tail through the lens centre, in a lens of radius 1."""
    start = direction(tail, 0.7)
    strokes = []
    for head in heads:
        tip = direction(head, 0.7)
        strokes.append([start, (0.0, 0.0), tip])
        strokes.append([add(tip, direction(head + 150, 0.3)), tip,
                        add(tip, direction(head - 150, 0.3))])
    return strokes


def bar(degrees):
    return [[direction(degrees, 0.7), direction(degrees + 180, 0.7)]]


# Lens symbols as polylines in a lens of radius 1, as the driver sees them (up is the head's top).
GLYPHS = {
    "u": arrow(270, 90), "l": arrow(270, 180), "r": arrow(270, 0),
    "ul": arrow(270, 90, 180), "ur": arrow(270, 90, 0), "lr": arrow(270, 180, 0),
    "hl": arrow(270, 135), "hr": arrow(270, 45),
    "x": bar(45) + bar(135),
    "stop": bar(0), "go": bar(90), "goleft": bar(120), "goright": bar(60),
    "dot": [polygon((0.0, 0.0), 0.25)],
    "stand": [polygon((0.0, 0.55), 0.15), [(0.0, 0.4), (0.0, -0.15)],
              [(-0.2, 0.0), (0.0, 0.3), (0.2, 0.0)], [(-0.12, -0.7), (0.0, -0.15), (0.12, -0.7)]],
    "walk": [polygon((0.05, 0.55), 0.15), [(0.05, 0.4), (-0.05, -0.1)],
             [(-0.35, 0.05), (0.0, 0.3), (0.3, 0.0)], [(-0.35, -0.7), (-0.05, -0.1), (0.3, -0.7)]],
    "bike": [polygon((-0.4, -0.25), 0.25), polygon((0.4, -0.25), 0.25),
             [(-0.4, -0.25), (-0.1, 0.2), (0.25, 0.2), (0.4, -0.25)],
             [(-0.1, 0.2), (0.05, -0.25)], [(0.25, 0.2), (0.2, 0.4)]],
}

# Linetypes in metres: dash > 0, gap < 0, 0 a dot. Descriptions have no commas and at most 47
# characters, as linetype files allow.
LINETYPES = [
    ("P-1A", "Single dashed long 4 m / 8 m", [4.0, -8.0]),
    ("P-1B", "Single dashed short 2 m / 4 m", [2.0, -4.0]),
    ("P-1C", "Single dashed isolating 1 m / 1 m", [1.0, -1.0]),
    ("P-1D", "Single dashed leading tight 1 m / 1 m", [1.0, -1.0]),
    ("P-1E", "Single dashed leading wide 1 m / 1 m", [1.0, -1.0]),
    ("P-6", "Warning line 4 m / 2 m", [4.0, -2.0]),
    ("P-6a", "Warning leading line 2 m / 1 m", [2.0, -1.0]),
    ("P-7A", "Edge line dashed wide 1 m / 1 m", [1.0, -1.0]),
    ("P-7B", "Edge line continuous wide", [1.0]),
    ("P-7C", "Edge line dashed tight 1 m / 1 m", [1.0, -1.0]),
    ("P-7D", "Edge line continuous tight", [1.0]),
    ("P-12", "Line of absolute stop", [1.0]),
    ("P-13", "Conditional stop triangles 0.6 m / 0.2 m", [0.6, -0.2]),
    ("P-14", "Conditional stop rectangles 0.6 m / 0.2 m", [0.6, -0.2]),
    ("P-19", "Stopping place line 1 m / 1 m", [1.0, -1.0]),
    ("P-25", "Speed breaker mark and point", [0.5, -0.25, 0.0, -0.25]),
]

LIN_HEADER = """\
;; Marvo.lin - linetypes of the horizontal road markings, lengths in drawing units (metres).
;; Drawn with linetype scale 1.0 and the marking's width as the polyline's constant width.
;; Dashed single lines paint the share of their length that is the catalogue's area per metre
;; divided by the line's width (P-1A: 0.04 / 0.12 = 1/3, 4 m line and 8 m gap); P-7B, P-7D
;; and P-12 are continuous (one dash and no gap); the stop line's width comes from the polyline.
;; P-6a keeps the warning line's 2:1 rhythm at half its length: its area per metre (0.14) is more
;; than a 0.12 m line can paint.
;; P-13 and P-14 repeat every 0.8 m: 0.6 m triangles 0.7 m high give 0.2625 m2 per metre and
;; 0.6 m rectangles of the 0.5 m line width give 0.375. A linetype cannot draw a triangle, so
;; P-13 shows the triangles' bases; P-25 alternates a 0.5 m mark with a point.
"""


def new_drawing():
    doc = ezdxf.new("R2013")
    doc.header["$INSUNITS"] = 0  # unitless: the plug-in scales on insertion, a host must not
    doc.styles.get("Standard").dxf.font = "Sevrata.ttf"
    return doc


def save(doc, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    doc.saveas(path)


def description(tags):
    doc = new_drawing()
    msp = doc.modelspace()
    labels = [tag.replace("_", " ") for tag in tags]
    label_width = max(len(label) for label in labels) * LABEL_HEIGHT * CHAR_WIDTH + 2 * PADDING
    width = label_width + VALUE_WIDTH
    top = len(tags) * ROW_HEIGHT / 2
    # Base point: the middle of the left edge, where the description line ends.
    msp.add_lwpolyline([(0, top), (width, top), (width, -top), (0, -top)], close=True)
    msp.add_line((label_width, top), (label_width, -top))
    for row, (tag, label) in enumerate(zip(tags, labels)):
        y = top - (row + 1) * ROW_HEIGHT
        if row:
            msp.add_line((0, y + ROW_HEIGHT), (width, y + ROW_HEIGHT))
        msp.add_text(label, dxfattribs={"height": LABEL_HEIGHT,
                                        "insert": (PADDING, y + (ROW_HEIGHT - LABEL_HEIGHT) / 2)})
        msp.add_attdef(tag, (label_width + PADDING, y + (ROW_HEIGHT - VALUE_HEIGHT) / 2), "",
                       dxfattribs={"height": VALUE_HEIGHT, "prompt": label})
    return doc


def head(layout):
    """The head drawn as the driver sees it, then turned half a turn about its base point: the
    plug-in inserts it a quarter turn left of the direction of traffic, so that its top points
    where the traffic goes and its right-hand side lies on the driver's right."""
    doc = new_drawing()
    msp = doc.modelspace()
    columns = [column.split() for column in layout.split("|")]
    rows = max(len(column) for column in columns)

    def turned(point):
        return (-point[0], -point[1])

    def polyline(points, attribs=None, close=False):
        msp.add_lwpolyline([turned(point) for point in points], close=close,
                           dxfattribs=attribs or {})

    def height(row):
        return ((rows - 1) / 2 - row) * LENS_PITCH

    # Base point: the middle of the head.
    for number, cells in enumerate(columns):
        x = (number - (len(columns) - 1) / 2) * COLUMN_PITCH
        used = [row for row, cell in enumerate(cells) if cell != "."]
        top = height(used[0]) + LENS_RADIUS + HOUSING_END
        bottom = height(used[-1]) - LENS_RADIUS - HOUSING_END
        side = LENS_RADIUS + HOUSING_SIDE
        polyline([(x - side, bottom), (x + side, bottom), (x + side, top), (x - side, top)],
                 close=True)
        for row in used:
            colour, _, glyph = cells[row].partition(":")
            centre = (x, height(row))
            attribs = {"color": COLOURS[colour]}
            msp.add_circle(turned(centre), LENS_RADIUS, dxfattribs=attribs)
            for stroke in GLYPHS[glyph] if glyph else []:
                polyline([add(centre, (px * LENS_RADIUS, py * LENS_RADIUS)) for px, py in stroke],
                         attribs)
    return doc


def linetype_file():
    lines = [LIN_HEADER]
    for name, text, pattern in LINETYPES:
        lines.append(f"*{name},{text}\nA," + ",".join(f"{length:g}" for length in pattern) + "\n")
    return "".join(lines)


def main():
    # ezdxf writes the CLASSES section in the order of a set of names: fix the hash seed so that
    # the files come out the same on every run.
    if os.environ.get("PYTHONHASHSEED") != "0":
        os.execve(sys.executable, [sys.executable, *sys.argv], {**os.environ, "PYTHONHASHSEED": "0"})
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "install")
    ezdxf.options.write_fixed_meta_data_for_testing = True  # no dates or random GUIDs
    for name, tags in DESCRIPTIONS:
        save(description(tags), os.path.join(root, "Templates", name + ".dxf"))
    for code, layout in HEADS:
        save(head(layout), os.path.join(root, "Wzory", "Swiatla", code + ".dxf"))
    with open(os.path.join(root, "Marvo.lin"), "w", encoding="utf-8", newline="\n") as out:
        out.write(linetype_file())


if __name__ == "__main__":
    main()
