#!/usr/bin/python3
"""Outside check of DXF files written by marvo: ezdxf must read each output the way it reads the
input. For every input that ezdxf reads, `marvo convert` loads and saves it; then the counts of
entity types per layout, the set of handles (where the input has handles), the names in every
symbol table and the audit errors of input and output are compared.

usage: dxf_outside_check.py MARVO OUTDIR (FILE|DIR)...
"""
import collections
import multiprocessing
import os
import subprocess
import sys

import ezdxf

TABLES = ("layers", "linetypes", "styles", "dimstyles", "appids", "ucs", "views", "viewports",
          "block_records")


def summary(path):
    doc = ezdxf.readfile(path)
    layouts = {}
    for layout in doc.layouts:
        layouts[layout.name] = collections.Counter(e.dxftype() for e in layout)
    tables = {name: sorted(str(entry.dxf.name).upper() for entry in getattr(doc, name))
              for name in TABLES}
    # An R12 file saved without handles gets them from ezdxf, in an order of its own: such
    # invented handles are not part of the drawing and are not compared.
    carries_handles = doc.dxfversion > "AC1009" or doc.header.get("$HANDLING", 0) == 1
    handles = set(doc.entitydb.keys()) if carries_handles else None
    audit = doc.audit()
    errors = collections.Counter(error.code for error in audit.errors)
    return layouts, tables, handles, errors


def differences(before, after):
    (layouts_in, tables_in, handles_in, errors_in) = before
    (layouts_out, tables_out, handles_out, errors_out) = after
    found = []
    if layouts_in != layouts_out:
        found.append(f"entity counts per layout differ: {layouts_in} != {layouts_out}")
    for name in TABLES:
        if tables_in[name] != tables_out[name]:
            found.append(f"table {name} differs: {tables_in[name]} != {tables_out[name]}")
    if handles_in is not None and handles_in != handles_out:
        lost = sorted(handles_in - handles_out)[:10]
        new = sorted(handles_out - handles_in)[:10]
        found.append(f"handles differ: lost {lost}, new {new}")
    new_errors = errors_out - errors_in
    if new_errors:
        found.append(f"audit finds new errors (code: count): {dict(new_errors)}")
    return found


def check(job):
    marvo, outdir, number, path = job
    try:
        before = summary(path)
    except Exception:  # ezdxf cannot read it: not part of the check
        return path, None
    # Numbered: the corpus holds files of the same name in different folders.
    out = os.path.join(outdir, f"{number:05d}_{os.path.basename(path)}")
    run = subprocess.run([marvo, "convert", path, "-o", out], capture_output=True, text=True,
                         timeout=120)
    if run.returncode != 0:
        return path, [f"marvo convert failed ({run.returncode}): {run.stderr.strip()}"]
    try:
        after = summary(out)
    except Exception as error:
        return path, [f"ezdxf cannot read the output: {error}"]
    return path, differences(before, after)


def inputs(arguments):
    for argument in arguments:
        if os.path.isdir(argument):
            for folder, _, names in sorted(os.walk(argument)):
                yield from (os.path.join(folder, n) for n in sorted(names)
                            if n.lower().endswith(".dxf"))
        else:
            yield argument


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    marvo, outdir = sys.argv[1], sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    jobs = [(marvo, outdir, number, path) for number, path in enumerate(inputs(sys.argv[3:]))]
    checked = failed = 0
    with multiprocessing.Pool() as pool:
        for path, found in pool.imap_unordered(check, jobs, chunksize=4):
            if found is None:
                continue
            checked += 1
            if found:
                failed += 1
                print(f"FAIL {path}")
                for line in found:
                    print(f"  {line}")
    print(f"{checked} files checked, {failed} failed, {len(jobs) - checked} not readable by ezdxf")
    sys.exit(1 if failed or checked == 0 else 0)


if __name__ == "__main__":
    main()
