"""Runs the sign-board examples through the command line host and reads the saved drawings back
with ezdxf: a clean audit, the road kept, every board type placed as a sign with its post,
leader and description, the board to be removed crossed out, and the sheet's board at full
size. LibreCAD must open the plan too (it prints it to a PDF)."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../tools"))
from plan_readers import librecad_prints, read_audited  # noqa: E402

BOARDS = {  # block: (the description's symbol, its destination)
    "E-17a_Gdynia_": ("E-17a", "Desi"),
    "E-21_Orłowo_": ("E-21", "Exis"),
    "E-5_Sopot 12 km_S": ("E-5", "Desi"),
    "E-4_Gdańsk_D_": ("E-4", "Dele"),
    "E-18a_Gdynia_": ("E-18a", "Desi"),
}


def check_plan(path):
    msp = read_audited(path).modelspace()
    roads = [p for p in msp.query("LWPOLYLINE") if p.dxf.layer in ("Os", "Krawedz")]
    assert len(roads) == 3, len(roads)
    inserts = msp.query("INSERT")
    boards = [i for i in inserts if i.dxf.name in BOARDS]
    assert sorted(b.dxf.name for b in boards) == sorted(BOARDS), [i.dxf.name for i in inserts]
    assert len([i for i in inserts if i.dxf.name == "Slupek1"]) == len(BOARDS)
    assert len(msp.query("LEADER")) == len(BOARDS)
    descriptions = [i for i in inserts if i.dxf.name == "P_Description_Vertical"]
    described = {(d.get_attrib_text("Symbol"), d.get_attrib_text("Destination")) for d in descriptions}
    assert described == set(BOARDS.values()), described
    crosses = [p for p in msp.query("LWPOLYLINE") if p.dxf.color == 1 and p.dxf.const_width == 0.5]
    assert len(crosses) == 2, len(crosses)
    for board in boards:
        assert board.dxf.xscale == 0.005, (board.dxf.name, board.dxf.xscale)


def check_sheet(path):
    [board] = read_audited(path).modelspace().query("INSERT")
    assert board.dxf.name == "E-5_Gdańsk_W_" and board.dxf.xscale == 1, board.dxf.name


def main(host, examples, output):
    plan = os.path.join(output, "sign_boards.dxf")
    sheet = os.path.join(output, "board_sheet.dxf")
    subprocess.run([host, "run", os.path.join(examples, "sign_boards.txt"),
                    "-d", os.path.join(examples, "sample_road.dxf"), "-o", plan], check=True)
    subprocess.run([host, "run", os.path.join(examples, "board_sheet.txt"), "-o", sheet], check=True)
    check_plan(plan)
    check_sheet(sheet)
    librecad_prints(plan)
    print("sign board examples: five signs along the road, one crossed out, one sheet")


if __name__ == "__main__":
    main(*sys.argv[1:4])
