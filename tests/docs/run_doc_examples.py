#!/usr/bin/python3
"""Runs every ```marvo example of a document through `marvo run`, on the drawing its fence
names, in the source tree (where the files the examples name are), and fails when one does not
run to its end.

usage: run_doc_examples.py MARVO DOCUMENT SOURCE_DIR
"""
import os
import subprocess
import sys
import tempfile

FENCE = "```marvo"


def examples(path):
    """(line number, drawing, script) of each example block."""
    found, block = [], None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if block is None and line.startswith(FENCE):
                block = (number, line[len(FENCE):].strip(), [])
            elif block is not None and line == "```":
                found.append((block[0], block[1], "\n".join(block[2]) + "\n"))
                block = None
            elif block is not None:
                block[2].append(line)
    return found


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    marvo, document, source = sys.argv[1:]
    blocks = examples(document)
    if not blocks:
        sys.exit(f"{document} holds no example")
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        for number, drawing, script in blocks:
            path = os.path.join(folder, f"line{number}.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write(script)
            command = [marvo, "run", path, "-o", os.path.join(folder, f"line{number}.dxf")]
            if drawing:
                command += ["-d", os.path.join(source, drawing)]
            run = subprocess.run(command, capture_output=True, text=True, cwd=source)
            if run.returncode != 0 or run.stderr:
                failed += 1
                print(f"{document}:{number}: the example does not run (status {run.returncode})\n{run.stderr}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
