"""marvo settings: show, --set, refusals, and the stored record as ezdxf reads it."""
import subprocess
import sys
import tempfile
from pathlib import Path

import ezdxf

MARVO = sys.argv[1]
FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)


def marvo(*args):
    return subprocess.run([MARVO, "settings", *args], capture_output=True, text=True)


def shown(output):
    """name -> (value, is default) from the listing."""
    items = {}
    for line in output.splitlines():
        _, rest = line.split(" ", 1)
        name, value = rest.split(" = ", 1)
        default = value.endswith(" (default)")
        items[name] = (value.removesuffix(" (default)"), default)
    return items


with tempfile.TemporaryDirectory() as folder:
    plan = Path(folder) / "plan.dxf"
    out = Path(folder) / "out.dxf"
    doc = ezdxf.new("R2013")
    doc.modelspace().add_line((0, 0), (10, 0))
    doc.saveas(plan)

    listing = marvo(str(plan))
    check(listing.returncode == 0, f"show: {listing.stderr}")
    items = shown(listing.stdout)
    check(len(items) == 31, f"31 items shown, got {len(items)}")
    check(items.get("descHorizontal") == ("P_Description_Horizontal", True), "English default")
    polish = shown(marvo(str(plan), "--lang", "pl").stdout)
    check(polish.get("tagSignDestination") == ("Stan", True), "Polish default")

    written = marvo(str(plan), "--set", "layerDesigned=PROJ", "--set", "groupElements=False",
                    "--set", "signalScale=2.5", "--set", "spareInteger=-1", "-o", str(out))
    check(written.returncode == 0, f"--set: {written.stderr}")
    items = shown(marvo(str(out)).stdout)
    check(items.get("layerDesigned") == ("PROJ", False), f"layerDesigned: {items.get('layerDesigned')}")
    check(items.get("groupElements") == ("False", False), "groupElements")
    check(items.get("signalScale") == ("2.5", False), "signalScale")
    check(items.get("spareInteger") == ("-1", False), "spareInteger")
    check(items.get("layerExisting") == ("0", True), "layerExisting keeps its default")

    doc = ezdxf.readfile(out)
    auditor = doc.audit()
    check(not auditor.has_errors, f"audit: {[str(e) for e in auditor.errors]}")
    entry = doc.rootdict["V_Znaki"]["Przeznaczenie"]
    chain = entry.get_xdata("Marvo")
    check(len(chain) == 31, f"31 stored items, got {len(chain)}")
    check([tag.code for tag in chain[:11]] == [1000] * 4 + [1040, 1000, 1040, 1000, 1040, 1040, 1070],
          f"stored types: {[tag.code for tag in chain[:11]]}")
    check(chain[1].value == "PROJ" and chain[7].value == "False" and chain[4].value == 2.5
          and chain[10].value == -1, f"stored values: {chain[:11]}")
    check(chain[11].value == "P_Description_Vertical", "block names stored")
    check(len(doc.modelspace().query("LINE")) == 1, "the drawing keeps its line")

    for args, message in [
        (["--set", "layerDesignd=X"], 'no setting is named "layerDesignd"'),
        (["--set", "signalScale=big"], 'signalScale: "big" is not a number'),
        (["--set", "boardScale=1e300"],
         'boardScale: "1e300" is out of range: a drawing holds values from -1e12 to 1e12'),
        (["--set", "unitFactor=-2e12"], 'unitFactor: "-2e12" is out of range'),
        (["--set", "groupElements=maybe"], 'groupElements: "maybe" is not True or False'),
        (["--set", "spareInteger=70000"], "spareInteger: \"70000\" is not a whole number"),
        (["--set", "layerDesigned"], "--set needs NAME=VALUE"),
        (["--set", "layerDesigned=A\nB"], "holds a control character"),
        (["--set", "layerDesigned=a/b"], 'layerDesigned: "a/b" cannot be a layer or block name: it holds "/"'),
        (["--set", "descVertical="], "descVertical: a layer or block name cannot be empty"),
        (["--set", "layerDeleted=" + "x" * 256], "is longer than a name can be (255 characters)"),
    ]:
        refused = marvo(str(plan), *args, "-o", str(Path(folder) / "refused.dxf"))
        check(refused.returncode != 0 and message in refused.stderr, f"{args}: {refused.stderr}")
        check(not (Path(folder) / "refused.dxf").exists(), f"{args} wrote a drawing")

for failure in FAILURES:
    print("FAIL:", failure)
sys.exit(1 if FAILURES else 0)
