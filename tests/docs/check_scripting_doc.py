#!/usr/bin/python3
"""Checks that the committed docs/scripting.md is what the build generated from its template.

usage: check_scripting_doc.py COMMITTED GENERATED
"""
import difflib
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    committed, generated = sys.argv[1:]
    with open(committed, encoding="utf-8") as f:
        old = f.readlines()
    with open(generated, encoding="utf-8") as f:
        new = f.readlines()
    if old == new:
        return
    sys.stdout.writelines(difflib.unified_diff(old, new, committed, generated))
    sys.exit(f"{committed} is not current: copy {generated} over it")


if __name__ == "__main__":
    main()
