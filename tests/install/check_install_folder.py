#!/usr/bin/python3
"""Checks the installation folder's contents: every drawing reads with a clean ezdxf audit, each
description template carries its build's attribute tags, the thirty signal heads exist at a
usable size, and Marvo.lin defines the sixteen marking linetypes with the painted share the line
catalogue's areas call for.

usage: check_install_folder.py INSTALL_DIR
"""
import os
import sys

import ezdxf
from ezdxf import bbox

DESCRIPTIONS = {
    "P_Description_Vertical": ["Symbol", "Destination", "Size", "Irradiation", "Additional"],
    "P_Description_Horizontal": ["Symbol", "Length", "Area", "Destination", "Area_of_rm"],
    "P_Description_Light": ["Sygnalizator", "Destination", "Sygnalization_group", "Attended_group",
                            "Light_type", "Lens_diameter", "Light_source"],
    "P_Opis_Pionowe": ["Symbol", "Stan", "Wielkość", "Odblaskowość", "Dodatkowe"],
    "P_Opis_Poziome": ["Symbol", "Długość", "Powierzchnia", "Stan", "Powierzchnia_na_mb"],
    "P_Opis_Sygnalizator": ["Sygnalizator", "Stan", "Grupa_sygnalizacyjna", "Grupa_nadzorowana",
                            "Typ_latarni", "Średnica_soczewki", "Żródło_światła"],
}
DESCRIPTION_TEXT_HEIGHT = (0.5, 1.0)

HEADS = ["s_a1", "s_b1", "s_c1", "s_c2", "s_c3", "s_c4", "s_c5", "s_c6", "s_c7", "s_c8",
         "s_d1", "s_d2", "s_d3", "s_e1", "s_f1", "s_g1", "s_g2", "s_g3", "s_g4", "s_g5",
         "s_g6", "s_h1", "s_i1", "s_j1", "s_k1", "s_l1", "s_m1", "s_n1", "s_o1", "s_p1"]
HEAD_SCALE = 0.005          # inserted with the default settings
HEAD_LENGTH = (1.0, 2.0)    # drawing units

LINETYPES = ["P-1A", "P-1B", "P-1C", "P-1D", "P-1E", "P-6", "P-6a", "P-7A", "P-7B", "P-7C",
             "P-7D", "P-12", "P-13", "P-14", "P-19", "P-25"]
# Single lines: width and area per metre of the line catalogue.
SINGLE_LINES = {"P-1A": (0.12, 0.04), "P-1B": (0.12, 0.04), "P-1C": (0.24, 0.12),
                "P-1D": (0.12, 0.06), "P-1E": (0.24, 0.12), "P-6": (0.12, 0.08),
                "P-7A": (0.24, 0.12), "P-7B": (0.24, 0.24), "P-7C": (0.12, 0.06),
                "P-7D": (0.12, 0.12), "P-19": (0.24, 0.12)}


def read_clean(path, problems):
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFError) as error:
        problems.append(f"{path}: cannot be read: {error}")
        return None
    auditor = doc.audit()
    for entry in auditor.errors + auditor.fixes:
        problems.append(f"{path}: audit: {entry.message}")
    if tuple(doc.header.get("$INSBASE", (0, 0, 0))) != (0, 0, 0):
        problems.append(f"{path}: base point is not the origin")
    if doc.header.get("$INSUNITS", 0) != 0:
        problems.append(f"{path}: has drawing units a host would convert on insertion")
    return doc


def check_description(path, tags, problems):
    doc = read_clean(path, problems)
    if doc is None:
        return
    attdefs = doc.modelspace().query("ATTDEF")
    found = [attdef.dxf.tag for attdef in attdefs]
    if sorted(found) != sorted(set(tags)):
        problems.append(f"{path}: tags {found}, expected {tags}")
    for attdef in attdefs:
        if attdef.is_const or not attdef.dxf.get("prompt"):
            problems.append(f"{path}: {attdef.dxf.tag} is constant or has no prompt")
        if not DESCRIPTION_TEXT_HEIGHT[0] <= attdef.dxf.height <= DESCRIPTION_TEXT_HEIGHT[1]:
            problems.append(f"{path}: {attdef.dxf.tag} is {attdef.dxf.height} high")
    extents = bbox.extents(doc.modelspace())
    if not extents.inside((0, 0, 0)):
        problems.append(f"{path}: the label does not reach its base point")


def check_head(path, problems):
    doc = read_clean(path, problems)
    if doc is None:
        return
    extents = bbox.extents(doc.modelspace())
    length = max(extents.size.x, extents.size.y) * HEAD_SCALE
    if not HEAD_LENGTH[0] <= length <= HEAD_LENGTH[1]:
        problems.append(f"{path}: {length:.3f} drawing units long at scale {HEAD_SCALE}")
    if not extents.inside((0, 0, 0)):
        problems.append(f"{path}: the base point lies outside the head")


def read_linetypes(path):
    """name -> pattern elements of a linetype file."""
    patterns = {}
    name = None
    with open(path, encoding="utf-8") as lin:
        for line in lin:
            line = line.strip()
            if line.startswith("*"):
                name = line[1:].split(",", 1)[0]
                if name in patterns:
                    raise ValueError(f"{name} is defined twice")
                patterns[name] = None
            elif line.startswith("A,"):
                patterns[name] = [float(element) for element in line.split(",")[1:]]
            elif line and not line.startswith(";"):
                raise ValueError(f"unexpected line: {line}")
    return patterns


def check_linetypes(path, problems):
    try:
        patterns = read_linetypes(path)
    except (OSError, ValueError) as error:
        problems.append(f"{path}: {error}")
        return
    if sorted(patterns) != sorted(LINETYPES):
        problems.append(f"{path}: defines {sorted(patterns)}, expected {sorted(LINETYPES)}")
    for name, pattern in patterns.items():
        if not pattern or pattern[0] < 0 or sum(abs(e) for e in pattern) <= 0:
            problems.append(f"{path}: {name} has no usable pattern: {pattern}")
    for name, (width, area) in SINGLE_LINES.items():
        pattern = patterns.get(name)
        if not pattern:
            continue
        share = sum(e for e in pattern if e > 0) / sum(abs(e) for e in pattern)
        if abs(share - area / width) > 1e-9:
            problems.append(f"{path}: {name} paints {share}, expected {area / width}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    problems = []
    for name, tags in DESCRIPTIONS.items():
        check_description(os.path.join(root, "Templates", name + ".dxf"), tags, problems)
    for code in HEADS:
        check_head(os.path.join(root, "Wzory", "Swiatla", code + ".dxf"), problems)
    check_linetypes(os.path.join(root, "Marvo.lin"), problems)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problems")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
