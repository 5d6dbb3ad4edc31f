"""Runs the basket-curve example through the command line host and reads the saved drawing
back with ezdxf: one open polyline with the worked example's vertices and bulges."""
import subprocess
import sys

import ezdxf

EXPECTED = [  # x, y, bulge
    (1.3270, 0.0, -0.065543),
    (0.8093, 0.0681, -0.267949),
    (0.1022, 0.7753, -0.065543),
    (0.0, 1.5517, 0.0),
]


def main(host, script, output):
    subprocess.run([host, "run", script, "-o", output], check=True)
    doc = ezdxf.readfile(output)
    auditor = doc.audit()
    assert not auditor.errors, [str(e) for e in auditor.errors]
    entities = list(doc.modelspace())
    assert [e.dxftype() for e in entities] == ["LWPOLYLINE"], entities
    polyline = entities[0]
    assert not polyline.closed
    points = polyline.get_points("xyb")
    assert len(points) == len(EXPECTED), points
    for (x, y, bulge), (ex, ey, eb) in zip(points, EXPECTED):
        assert round(x, 4) == ex and round(y, 4) == ey, (x, y, ex, ey)
        assert abs(bulge - eb) < 5e-7, (bulge, eb)
    print("basket curve example: one open LWPOLYLINE as in the worked example")


if __name__ == "__main__":
    main(*sys.argv[1:4])
