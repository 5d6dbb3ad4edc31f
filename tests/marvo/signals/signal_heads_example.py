"""Runs the signal-heads example through the command line host on the junction drawing and reads
the saved plan back: a clean audit, the roads kept, the four heads at scale 5 (a millimetre
drawing) each with its description naming it and grouped with it, and the information table
beside them. LibreCAD must open the plan too."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "../../tools"))
from plan_readers import librecad_prints, read_audited  # noqa: E402

HEADS = ["s_c5", "s_c4", "s_c6", "s_d1"]


def check_plan(path):
    doc = read_audited(path)
    msp = doc.modelspace()
    assert len(msp.query("LWPOLYLINE[layer=='Os']")) == 2
    assert len(msp.query("LWPOLYLINE[layer=='Krawedz']")) == 3
    heads = [i for i in msp.query("INSERT") if i.dxf.name in HEADS]
    assert [h.dxf.name for h in heads] == HEADS, [h.dxf.name for h in heads]
    assert all(h.dxf.xscale == 5 for h in heads), [h.dxf.xscale for h in heads]
    descriptions = msp.query("INSERT[name=='P_Description_Light']")
    assert [d.get_attrib_text("Sygnalizator") for d in descriptions] == HEADS
    groups = [set(e.dxf.handle for e in group) for _, group in doc.groups]
    for head, description in zip(heads, descriptions):
        assert {head.dxf.handle, description.dxf.handle} <= next(
            g for g in groups if head.dxf.handle in g), head.dxf.name
    [table] = [i for i in msp.query("INSERT") if i.dxf.name.startswith("*U")]
    texts = [e.text for e in doc.blocks[table.dxf.name].query("MTEXT")]
    assert texts == ["Sygnalizacja tymczasowa"], texts


def main(host, examples, output):
    plan = os.path.join(output, "signal_heads.dxf")
    subprocess.run([host, "run", os.path.join(examples, "signal_heads.txt"),
                    "-d", os.path.join(examples, "junction.dxf"), "-o", plan], check=True)
    check_plan(plan)
    librecad_prints(plan)
    print("signal heads example: four heads with their descriptions, one information table")


if __name__ == "__main__":
    main(*sys.argv[1:4])
