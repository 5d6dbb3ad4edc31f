#!/usr/bin/python3
"""Outside check of DXF files written by marvo: ezdxf must read each output the way it reads the
input. For every input that ezdxf reads, `marvo convert` loads and saves it; then the counts of
entity types per layout, the set of handles (where the input has handles), the names in every
symbol table, the audit errors, and every attribute ezdxf reads of each entity, table entry and
block header of input and output are compared.

usage: dxf_outside_check.py MARVO OUTDIR (FILE|DIR)...
"""
import collections
import math
import multiprocessing
import os
import subprocess
import sys

import ezdxf

TABLES = ("layers", "linetypes", "styles", "dimstyles", "appids", "ucs", "views", "viewports",
          "block_records")


# Group codes whose values are handles: ezdxf invents them for R12 files saved without handles.
HANDLE_CODES = {5, 105, 1005} | set(range(320, 370)) | set(range(390, 400)) | {480, 481}


def records(doc, carries_handles):
    """Each entity, table entry and block header, keyed the same way in input and output: by
    handle where the file has handles, otherwise by its place and position."""
    found = {}
    for name in TABLES:
        found[(name, "TABLE")] = getattr(doc, name).head
        for entry in getattr(doc, name):
            found[(name, str(entry.dxf.name).upper())] = entry
    for block in doc.blocks:
        place = "block " + block.name.upper()
        found[(place, "BLOCK")] = block.block
        for number, entity in enumerate(block):
            found[(place, number)] = entity
    if not carries_handles:
        return found
    return {entity.dxf.handle: entity for entity in found.values()}


def attributes(entity, carries_handles, table_entry):
    values = {}
    for name, value in entity.dxf.all_existing_dxf_attribs().items():
        # Handle 0 is no owner; a table entry belongs to its table, where some writers name
        # another owner.
        if name == "owner" and (table_entry or value == "0"):
            continue
        attribute = entity.DXFATTRIBS.get(name)
        if not carries_handles and attribute is not None and attribute.code in HANDLE_CODES:
            continue
        if attribute is not None and attribute.default is not None and is_default(value, attribute.default):
            continue  # written out or left out, the default reads the same
        values[name] = value
    if carries_handles and entity.reactors:
        values["reactors"] = sorted(entity.reactors.get())
    return entity.dxftype(), values


def is_default(value, default):
    # Names such as the linetype BYLAYER are the same in any case.
    if isinstance(value, str) and isinstance(default, str):
        return value.upper() == default.upper()
    return same(value, default)


def same(a, b):
    if a is None or b is None:
        return a is b
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return math.isclose(a, b, rel_tol=1e-9, abs_tol=1e-9)
    if isinstance(a, (tuple, list)) and isinstance(b, (tuple, list)):
        return len(a) == len(b) and all(same(x, y) for x, y in zip(a, b))
    if hasattr(a, "isclose") and hasattr(b, "__iter__"):
        return same(tuple(a), tuple(b))
    return a == b


def summary(path, carries_handles=None):
    """What ezdxf reads in a file; an output is read as its input was, with or without handles."""
    doc = ezdxf.readfile(path)
    layouts = {}
    for layout in doc.layouts:
        layouts[layout.name] = collections.Counter(e.dxftype() for e in layout)
    tables = {name: sorted(str(entry.dxf.name).upper() for entry in getattr(doc, name))
              for name in TABLES}
    # An R12 file saved without handles gets them from ezdxf, in an order of its own: such
    # invented handles are not part of the drawing and are not compared.
    if carries_handles is None:
        carries_handles = doc.dxfversion > "AC1009" or doc.header.get("$HANDLING", 0) == 1
    handles = set(doc.entitydb.keys()) if carries_handles else None
    entries = {id(entry) for name in TABLES for entry in getattr(doc, name)}
    values = {key: attributes(entity, carries_handles, id(entity) in entries)
              for key, entity in records(doc, carries_handles).items()}
    audit = doc.audit()
    errors = collections.Counter(error.code for error in audit.errors)
    return layouts, tables, handles, values, errors


def value_differences(values_in, values_out):
    found = []
    for key, (kind, attributes_in) in values_in.items():
        if key not in values_out:
            found.append(f"{kind} {key} is missing")
            continue
        kind_out, attributes_out = values_out[key]
        if kind != kind_out:
            found.append(f"{kind} {key} became {kind_out}")
            continue
        for name in sorted(set(attributes_in) | set(attributes_out)):
            a, b = attributes_in.get(name), attributes_out.get(name)
            if not same(a, b):
                found.append(f"{kind} {key} {name}: {a!r} != {b!r}")
    return found


def differences(before, after):
    (layouts_in, tables_in, handles_in, values_in, errors_in) = before
    (layouts_out, tables_out, handles_out, values_out, errors_out) = after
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
    found += value_differences(values_in, values_out)[:10]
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
        after = summary(out, before[2] is not None)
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
