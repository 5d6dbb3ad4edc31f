#!/usr/bin/python3
"""Checks that the committed installation folder is what its generator writes today.

usage: check_generated.py GENERATOR INSTALL_DIR
"""
import filecmp
import os
import subprocess
import sys
import tempfile


def files(root):
    return sorted(os.path.relpath(os.path.join(folder, name), root)
                  for folder, _, names in os.walk(root) for name in names)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    generator, installed = sys.argv[1:]
    with tempfile.TemporaryDirectory() as fresh:
        subprocess.run([sys.executable, generator, fresh], check=True)
        written = files(fresh)
        _, mismatch, errors = filecmp.cmpfiles(fresh, installed, written, shallow=False)
    for name in mismatch + errors:
        print(f"{name}: differs from the generator's output or is missing")
    sys.exit(1 if mismatch or errors else 0)


if __name__ == "__main__":
    main()
