"""Runs the roundabout example through the command line host and reads the saved drawing back
with ezdxf: a clean audit, the base drawing kept, and each island drawn twice, on arms a
quarter turn apart, as the same polylines turned by that quarter turn."""
import subprocess
import sys

import ezdxf

POLYLINES_PER_ARM = {"Triangle": 4, "Paralell": 5}


def quarter_turn(points):
    return [(round(-y, 6), round(x, 6), round(b, 6)) for x, y, b in points]


def rounded(points):
    return [(round(x, 6), round(y, 6), round(b, 6)) for x, y, b in points]


def main(host, script, base, output):
    subprocess.run([host, "run", script, "-d", base, "-o", output], check=True)
    doc = ezdxf.readfile(output)
    auditor = doc.audit()
    assert not auditor.errors, [str(e) for e in auditor.errors]
    msp = doc.modelspace()
    assert len(msp.query("CIRCLE")) == 2 and len(msp.query("LINE")) == 4
    polylines = [(p.closed, p.get_points("xyb")) for p in msp.query("LWPOLYLINE")]
    at = 0
    for kind, count in POLYLINES_PER_ARM.items():
        first = polylines[at:at + count]
        second = polylines[at + count:at + 2 * count]
        at += 2 * count
        assert len(second) == count, (kind, len(polylines))
        for (closed, points), (turned_closed, turned) in zip(first, second):
            assert closed == turned_closed, kind
            assert quarter_turn(points) == rounded(turned), (kind, points, turned)
    assert at == len(polylines), len(polylines)
    print("roundabout example: four arms, each island pair a quarter turn apart")


if __name__ == "__main__":
    main(*sys.argv[1:5])
