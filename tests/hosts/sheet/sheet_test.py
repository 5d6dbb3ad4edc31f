"""The main job's marked road at 1:500 on an A3 landscape sheet: pdfinfo reports the A3 page, and
every description label of the plan is in the PDF's text. The golden picture test draws the same
sheet from a copy of the plan, which must stay the plan the main job makes.

usage: sheet_test.py MARVO SOURCE_DIR OUTDIR
"""
import re
import subprocess
import sys
from pathlib import Path

import ezdxf

MARVO, SOURCE, OUT = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
OUT.mkdir(parents=True, exist_ok=True)
FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)


plan, sheet = OUT / "marking_lines.dxf", OUT / "marking_lines-A3.pdf"
subprocess.run([MARVO, "run", SOURCE / "examples/marking_lines.txt", "-d", SOURCE / "examples/sample_road.dxf",
                "-o", plan], check=True, capture_output=True)
copy = SOURCE / "tests/platform/render/data/marked_road.dxf"
check(plan.read_bytes() == copy.read_bytes(), f"{copy} is no longer the main job's plan: copy {plan} over it")

drawn = subprocess.run([MARVO, "render", plan, "--paper", "A3", "--scale", "1:500", "-o", sheet],
                       capture_output=True, text=True)
check(drawn.returncode == 0, f"render: {drawn.stderr}")
info = subprocess.run(["pdfinfo", sheet], capture_output=True, text=True, check=True).stdout
check(re.search(r"Page size:\s+1190\.55 x 841\.89 pts \(A3\)", info), f"not an A3 page:\n{info}")

# Texts turned across the page come out a glyph a line: the labels are looked for with the line
# breaks taken out.
text = subprocess.run(["pdftotext", "-raw", sheet, "-"], capture_output=True, text=True, check=True).stdout
text = text.replace("\n", "")
doc = ezdxf.readfile(plan)
inserts = doc.modelspace().query("INSERT")
labels = [attribute.dxf.text for insert in inserts
          for attribute in insert.attribs if not attribute.is_invisible and attribute.dxf.text]
titles = {text.plain_text() if text.dxftype() == "MTEXT" else text.dxf.text
          for name in {insert.dxf.name for insert in inserts}
          for text in doc.blocks[name].query("TEXT MTEXT")}
check(len(labels) == 25 and titles, f"the plan's description labels: {labels} {titles}")
labels += sorted(titles)
missing = [label for label in labels if label not in text]
check(not missing, f"labels not in the sheet's text: {missing}\n{text}")

for failure in FAILURES:
    print("FAILED:", failure)
sys.exit(1 if FAILURES else 0)
