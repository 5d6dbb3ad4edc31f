"""Prints what an independent reader sees in a drawing, one fact per line.

Usage: ezdxf_dump.py FILE
The first line is "audit ok" or "audit errors: N"; then one line per entity of model space and of
the blocks, then groups and the draw order of model space.
"""
import sys

import ezdxf


def fmt(v):
    return f"{v:.4f}"


def entity_line(e):
    t = e.dxftype()
    if t == "LWPOLYLINE":
        pts = " ".join(f"({fmt(x)},{fmt(y)},{fmt(s)},{fmt(w)},{fmt(b)})" for x, y, s, w, b in e.get_points("xyseb"))
        return f"LWPOLYLINE closed={int(e.closed)} {pts}"
    if t == "TEXT":
        return f"TEXT {e.dxf.text} h={fmt(e.dxf.height)}"
    if t == "MTEXT":
        return f"MTEXT {e.text} h={fmt(e.dxf.char_height)} w={fmt(e.dxf.width)} a={e.dxf.attachment_point}"
    if t == "HATCH":
        return f"HATCH {e.dxf.pattern_name} solid={e.dxf.solid_fill} assoc={e.dxf.associative} loops={len(e.paths)}"
    if t == "INSERT":
        attribs = " ".join(f"{a.dxf.tag}={a.dxf.text}" for a in e.attribs)
        return f"INSERT {e.dxf.name} at=({fmt(e.dxf.insert.x)},{fmt(e.dxf.insert.y)}) {attribs}"
    if t == "ATTDEF":
        return f"ATTDEF {e.dxf.tag} const={int(e.is_const)}"
    if t == "LEADER":
        return f"LEADER vertices={len(e.vertices)}"
    if t == "LINE":
        return f"LINE ({fmt(e.dxf.start.x)},{fmt(e.dxf.start.y)})-({fmt(e.dxf.end.x)},{fmt(e.dxf.end.y)})"
    return t


def main():
    doc = ezdxf.readfile(sys.argv[1])
    auditor = doc.audit()
    print("audit ok" if not auditor.has_errors else f"audit errors: {len(auditor.errors)} {[str(e.message) for e in auditor.errors][:3]}")
    for e in doc.modelspace():
        print(entity_line(e))
    for block in doc.blocks:
        if not block.is_any_layout:
            for e in block:
                print(f"block {block.name}: {entity_line(e)}")
    for name, group in doc.groups:
        print(f"group {len(group)} selectable={group.dxf.selectable}")
    order = doc.modelspace().get_redraw_order()
    if order:
        print("sortents " + " ".join(h for h, _ in order))
    root = doc.rootdict
    for key, value in root.items():
        if key == "V_Znaki":
            entry = value.get("Przeznaczenie")
            print("xdata " + " ".join(f"{c}:{v}" for c, v in entry.get_xdata("Marvo")))


if __name__ == "__main__":
    main()
