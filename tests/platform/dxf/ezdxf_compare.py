"""Compares two drawings as an independent reader sees them.

Usage: ezdxf_compare.py ORIGINAL WRITTEN
Prints one line per difference and exits 1 when there is any: entity counts per type and layout,
the set of handles, the names in each symbol table, and audit errors the written file has that
the original has not.
"""
import sys
from collections import Counter

import ezdxf


def summary(path):
    doc = ezdxf.readfile(path)
    layouts = {}
    for layout in doc.layouts:
        layouts[layout.name] = Counter(e.dxftype() for e in layout)
    for block in doc.blocks:
        if not block.is_any_layout:
            layouts["block " + block.name] = Counter(e.dxftype() for e in block)
    handles = {e.dxf.handle for e in doc.entitydb.values() if e.dxf.hasattr("handle")}
    tables = {}
    for name in ("layers", "linetypes", "styles", "dimstyles", "appids", "ucs", "views"):
        tables[name] = sorted(t.dxf.name.upper() for t in getattr(doc, name))
    tables["blocks"] = sorted(b.name.upper() for b in doc.blocks)
    errors = Counter(e.code for e in doc.audit().errors)
    return layouts, handles, tables, errors, doc.dxfversion


def main():
    original, written = summary(sys.argv[1]), summary(sys.argv[2])
    problems = []
    if original[0] != written[0]:
        for key in sorted(set(original[0]) | set(written[0])):
            if original[0].get(key) != written[0].get(key):
                problems.append(f"entities of {key}: {dict(original[0].get(key, {}))} -> {dict(written[0].get(key, {}))}")
    if original[4] != "AC1009":
        lost = original[1] - written[1]
        if lost:
            problems.append(f"handles lost: {sorted(lost)[:10]}")
    for name in original[2]:
        if original[2][name] != written[2][name]:
            problems.append(f"table {name}: {original[2][name]} -> {written[2][name]}")
    new_errors = written[3] - original[3]
    if new_errors:
        problems.append(f"new audit errors: {dict(new_errors)}")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
