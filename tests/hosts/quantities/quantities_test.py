"""marvo quantities: totals against ezdxf's own sums of the description attributes on the main
job's plans, both languages, a plan with faults, and the PDF page as a picture and as text.

usage: quantities_test.py MARVO EXAMPLES OUTDIR
"""
import collections
import csv
import decimal
import subprocess
import sys
from pathlib import Path

import ezdxf

MARVO, EXAMPLES, OUT = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
OUT.mkdir(parents=True, exist_ok=True)
FAILURES = []

# The main job's plans: the example script, the drawing it starts from, and the builds it runs
# in (the chainage script answers its keyword prompt in English).
PLANS = [
    ("marking_lines", "marking_lines.txt", EXAMPLES / "sample_road.dxf", ("en", "pl")),
    ("arrow", "arrow.txt", None, ("en", "pl")),
    ("sign_boards", "sign_boards.txt", EXAMPLES / "sample_road.dxf", ("en", "pl")),
    ("sign_boards_marked", "chainage_and_deletion.txt", OUT / "sign_boards", ("en",)),
    ("signal_heads", "signal_heads.txt", EXAMPLES / "junction.dxf", ("en", "pl")),
]
DESTINATIONS = {
    "en": {"Exis": "Existing", "Desi": "Designed", "Temp": "Templorary", "Dele": "Deleted"},
    "pl": {"Istn": "Istniejący", "Proj": "Projektowany", "Tymc": "Tymczasowy", "Usuw": "Usuwany"},
}
# Each build names the description blocks and their attributes in its language.
NAMES = {
    "en": {"horizontal": "P_Description_Horizontal", "vertical": "P_Description_Vertical",
           "signal": "P_Description_Light", "destination": "DESTINATION", "symbol": "SYMBOL",
           "length": "LENGTH", "area": "AREA", "per_metre": "AREA_OF_RM", "size": "SIZE",
           "head": "SYGNALIZATOR"},
    "pl": {"horizontal": "P_Opis_Poziome", "vertical": "P_Opis_Pionowe",
           "signal": "P_Opis_Sygnalizator", "destination": "STAN", "symbol": "SYMBOL",
           "length": "DŁUGOŚĆ", "area": "POWIERZCHNIA", "per_metre": "POWIERZCHNIA_NA_MB",
           "size": "WIELKOŚĆ", "head": "SYGNALIZATOR"},
}
NO_DESTINATION = {"en": "No destination", "pl": "Bez przeznaczenia"}
SECTIONS = {
    "en": {"lines": "Marking lines", "arrows": "Arrows", "boards": "Boards",
           "heads": "Signal heads"},
    "pl": {"lines": "Linie", "arrows": "Strzałki", "boards": "Tablice", "heads": "Sygnalizatory"},
}


def check(condition, what):
    if not condition:
        FAILURES.append(what)


def quantities(plan, *args):
    return subprocess.run([MARVO, "quantities", str(plan), *args], capture_output=True, text=True)


def read_csv(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return list(csv.reader(f))


def expected_totals(path, lang):
    """(destination, section, code, variant) -> [count, length, area], from the attributes as
    ezdxf reads them."""
    totals = collections.defaultdict(lambda: [0, decimal.Decimal(0), decimal.Decimal(0)])
    n = NAMES[lang]
    for insert in ezdxf.readfile(path).modelspace().query("INSERT"):
        values = {a.dxf.tag.upper(): a.dxf.text for a in insert.attribs}
        written = values.get(n["destination"], "")
        destination = DESTINATIONS[lang].get(written[:4], written) if written else NO_DESTINATION[lang]
        sections = SECTIONS[lang]
        if insert.dxf.name == n["horizontal"]:
            line = values[n["per_metre"]] != ""
            key = (destination, sections["lines" if line else "arrows"], values[n["symbol"]],
                   "" if line else values[n["length"]])
            totals[key][0] += 1
            totals[key][1] += decimal.Decimal(values[n["length"]]) if line else 0
            totals[key][2] += decimal.Decimal(values[n["area"]])
        elif insert.dxf.name == n["vertical"]:
            totals[(destination, sections["boards"], values[n["symbol"]], values[n["size"]])][0] += 1
        elif insert.dxf.name == n["signal"]:
            totals[(destination, sections["heads"], values[n["head"]], "")][0] += 1
    return totals


def csv_totals(rows, lang):
    found = {}
    for row in rows[1:]:
        destination, section, code, variant, count, length, area = row[:7]
        if section in SECTIONS[lang].values():
            found[(destination, section, code, variant)] = [
                int(count), decimal.Decimal(length or 0), decimal.Decimal(area or 0)]
    return found


# The main job's plans: every description counted, every destination in its section.
# Each language's build draws the plans and reads their quantities.
for name, script, start, lang in [(*plan[:3], lang) for plan in PLANS for lang in plan[3]]:
    plan = OUT / f"{name}-{lang}.dxf"
    if start and start.parent == OUT:
        start = OUT / f"{start.stem}-{lang}.dxf"
    run = [MARVO, "run", str(EXAMPLES / script), "-o", str(plan), "--lang", lang]
    made = subprocess.run(run + (["-d", str(start)] if start else []), capture_output=True, text=True)
    check(made.returncode == 0, f"{name} {lang}: the example did not run: {made.stderr}")
    if made.returncode == 0:
        bill = OUT / f"{name}-{lang}.csv"
        result = quantities(plan, "-o", str(bill), "--lang", lang)
        check(result.returncode == 0, f"{name} {lang}: status {result.returncode}: {result.stderr}")
        rows = read_csv(bill)
        check(rows[0][0] == {"en": "Destination", "pl": "Przeznaczenie"}[lang],
              f"{name} {lang}: column titles {rows[0]}")
        expected = expected_totals(plan, lang)
        found = csv_totals(rows, lang)
        check(found == dict(expected), f"{name} {lang}: totals\n  {found}\n  expected {dict(expected)}")
        check(not any("Unreadable" in row[0] or "Length differs" in row[0] for row in rows),
              f"{name} {lang}: a finding on a plan the plug-in drew: {rows}")

# The information table of the junction, counted by the size of its board.
rows = read_csv(OUT / "signal_heads-en.csv")
tables = [row[:5] for row in rows[1:] if row[1] == "Information tables" and row[2] != "Total"]
check(tables == [["No destination", "Information tables", "", "2000 × 729", "1"]],
      f"information tables: {tables}")

# Deleted elements in a section of their own, after the others; posts take their board's destination.
rows = read_csv(OUT / "sign_boards_marked-en.csv")
destinations = [row[0] for row in rows[1:] if row[1] in ("Boards", "Posts")]
check(destinations and destinations[-1] == "Deleted" and "Designed" in destinations,
      f"destinations in order, Deleted last: {destinations}")
posts = {row[0]: int(row[4]) for row in rows[1:] if row[1] == "Posts"}
check(posts == {"Designed": 3, "Deleted": 2}, f"posts by destination: {posts}")

# A plan with faults: each one reported, nothing dropped, and the status says it.
fixture = OUT / "faults.dxf"
doc = ezdxf.new("R2013")
description = doc.blocks.new("P_Description_Horizontal")
for number, tag in enumerate(("Symbol", "Length", "Area", "Destination", "Area_of_rm")):
    description.add_attdef(tag, (0, -number))
doc.blocks.new("P-8A_K").add_line((0, 0), (1, 0))
msp = doc.modelspace()


def add_description(symbol, length, area, per_metre, destination="Desi."):
    ref = msp.add_blockref("P_Description_Horizontal", (0, 0))
    ref.add_auto_attribs({"Symbol": symbol, "Length": length, "Area": area,
                          "Destination": destination, "Area_of_rm": per_metre})
    return ref


drawn = msp.add_lwpolyline([(0, 0), (10, 0)], dxfattribs={"linetype": "Continuous", "const_width": 0.12})
edited = add_description("P-2A", "12.00", "1.44", "0.12")
doc.groups.new().extend([drawn, edited])
matching = msp.add_lwpolyline([(0, 5), (20, 5)], dxfattribs={"linetype": "Continuous", "const_width": 0.12})
good = add_description("P-2A", "20.00", "2.40", "0.12")
doc.groups.new().extend([matching, good])
broken_line = msp.add_lwpolyline([(0, 9), (5, 9)], dxfattribs={"linetype": "Continuous", "const_width": 0.12})
broken = add_description("P-2A", "5,00", "0.60", "0.12")
doc.groups.new().extend([broken_line, broken])
lonely = add_description("P-4", "7.50", "1.80", "0.24", "Dele.")
bare_arrow = msp.add_blockref("P-8A_K", (30, 0))
# Anonymous blocks: an information table shown at half size, and a look-alike in another style.
doc.styles.new("Sevrat")
for style, at in (("Sevrat", (0, 50)), ("Standard", (0, 80))):
    table = doc.blocks.new_anonymous_block()
    table.add_lwpolyline([(-500, 0), (500, 0), (500, 400), (-500, 400)], close=True)
    table.add_mtext("Objazd", dxfattribs={"style": style})
    msp.add_blockref(table.name, at, dxfattribs={"xscale": 0.5, "yscale": 0.5, "layer": "Projektowane"})
doc.saveas(fixture)
# Its layer is the plan's layer of designed elements.
subprocess.run([MARVO, "settings", str(fixture), "--set", "layerDesigned=Projektowane", "-o", str(fixture)],
               check=True, capture_output=True)

bill = OUT / "faults.csv"
result = quantities(fixture, "-o", str(bill))
check(result.returncode == 3, f"faults: status {result.returncode}, expected 3: {result.stderr}")
rows = read_csv(bill)
findings = {(row[0], row[7]) for row in rows[1:]}
for finding, handle in [("Unreadable", broken.dxf.handle),
                        ("Length differs from the drawn line", edited.dxf.handle),
                        ("Description without element", lonely.dxf.handle),
                        ("Element without description", bare_arrow.dxf.handle)]:
    check((finding, handle) in findings, f"faults: {finding} {handle} not listed in {rows}")
    check(handle in result.stderr and finding in result.stderr,
          f"faults: {finding} {handle} not told on standard error: {result.stderr}")
tables = [row[:5] for row in rows[1:] if row[1] == "Information tables" and row[2] != "Total"]
check(tables == [["Designed", "Information tables", "", "500 × 200", "1"]], f"faults: information tables: {tables}")
check('Length "5,00"' in result.stderr, f"faults: the unreadable value is named: {result.stderr}")
totals = csv_totals(rows, "en")
check(totals == {("Designed", "Marking lines", "P-2A", ""): [2, decimal.Decimal("32.00"), decimal.Decimal("3.84")],
                 ("Deleted", "Marking lines", "P-4", ""): [1, decimal.Decimal("7.50"), decimal.Decimal("1.80")]},
      f"faults: totals leave out only the unreadable one: {totals}")

# Markdown on standard output, with the totals.
shown = quantities(OUT / "marking_lines-en.dxf")
check(shown.returncode == 0 and shown.stdout.startswith("# Bill of quantities\n\nmarking_lines-en.dxf, "),
      f"markdown: {shown.stdout[:200]} {shown.stderr}")
check("| Designed | Marking lines | P-7B |  | 1 | 156.52 | 37.57 |  |  |" in shown.stdout,
      f"markdown row: {shown.stdout}")
check("| **Designed** | **Marking lines** | **Total** |  | **5** | **477.81** | **89.63** |  |  |" in shown.stdout,
      f"markdown total: {shown.stdout}")

# The PDF: a page that is not blank, and its text.
for lang, title in (("en", "Bill of quantities"), ("pl", "Zestawienie ilości")):
    pdf = OUT / f"marking_lines-{lang}.pdf"
    result = quantities(OUT / f"marking_lines-{lang}.dxf", "-o", str(pdf), f"--lang={lang}")
    check(result.returncode == 0, f"pdf {lang}: {result.stderr}")
    text = subprocess.run(["pdftotext", "-layout", str(pdf), "-"], capture_output=True, text=True).stdout
    for expected in (title, f"marking_lines-{lang}.dxf", "P-7B", "156.52", "477.81"):
        check(expected in text, f"pdf {lang}: {expected!r} not in the page's text:\n{text}")
    subprocess.run(["pdftoppm", "-r", "60", "-gray", "-singlefile", str(pdf), str(OUT / f"page-{lang}")], check=True)
    # A binary PGM: "P5", width, height and maximum, then a byte a pixel.
    pixels = (OUT / f"page-{lang}.pgm").read_bytes().split(maxsplit=4)[4]
    dark = sum(1 for value in pixels if value < 128)
    check(dark > 500, f"pdf {lang}: the page is blank ({dark} dark pixels)")

# Wrong arguments: status 2 and the value that was wrong.
for args, message in [(["-o", "bill.txt"], "-o bill.txt: the bill must be a .csv, .md or .pdf file"),
                      (["--colour", "red"], "--colour")]:
    result = quantities(OUT / "arrow-en.dxf", *args)
    check(result.returncode == 2 and message in result.stderr, f"{args}: {result.returncode} {result.stderr}")
missing = quantities(OUT / "no such plan.dxf")
check(missing.returncode == 1 and "no such plan.dxf" in missing.stderr, f"missing plan: {missing.stderr}")
nowhere = OUT / "no such folder" / "bill.pdf"
unwritten = quantities(OUT / "arrow-en.dxf", "-o", str(nowhere))
check(unwritten.returncode == 1 and f'cannot write "{nowhere}"' in unwritten.stderr and not nowhere.exists(),
      f"unwritable bill: {unwritten.returncode} {unwritten.stderr}")

for failure in FAILURES:
    print("FAILED:", failure)
sys.exit(1 if FAILURES else 0)
