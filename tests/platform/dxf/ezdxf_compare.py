"""Compares two drawings as an independent reader sees them, the way the outside check does.

Usage: ezdxf_compare.py ORIGINAL WRITTEN
Prints one line per difference and exits 1 when there is any.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))
from dxf_outside_check import differences, summary  # noqa: E402


def main():
    original = summary(sys.argv[1])
    problems = differences(original, summary(sys.argv[2], original[2] is not None))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
