#!/usr/bin/python3
"""Every drawing ezdxf reads, ezdxf also reads once `marvo convert` has written it.

Sweeps the corpus folders (again and again while the fuzzer named by --while-pid runs, so that
new inputs are checked as they come) and keeps each input whose output ezdxf refuses in
REJECTS, with ezdxf's message beside it (NAME.txt).

    fuzz/ezdxf_check.py MARVO REJECTS FOLDER... [--while-pid PID]
"""
import argparse
import logging
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import ezdxf

# Some inputs take ezdxf long; they prove nothing either way.
SECONDS_PER_READ = 20


class TooLong(Exception):
    pass


def on_alarm(signum, frame):
    raise TooLong()


def ezdxf_refusal(path):
    """ezdxf's message when it cannot read the file; None when it reads it."""
    signal.alarm(SECONDS_PER_READ)
    try:
        ezdxf.readfile(path)
        return None
    except TooLong:
        raise
    except Exception as e:  # any failure of ezdxf is a refusal
        return f"{type(e).__name__}: {e}"
    finally:
        signal.alarm(0)


def check(marvo, path, scratch):
    """ezdxf's message on marvo's output of an input that ezdxf reads; None when none."""
    try:
        if ezdxf_refusal(path) is not None:
            return None
    except TooLong:
        return None
    out = os.path.join(scratch, "out.dxf")
    converted = subprocess.run([marvo, "convert", path, "-o", out], capture_output=True,
                               timeout=60)
    if converted.returncode != 0:
        return None  # marvo refused it, with its own message
    try:
        return ezdxf_refusal(out)
    except TooLong:
        return f"ezdxf took over {SECONDS_PER_READ} s on the output, not on the input"


def running(pid):
    """Whether the process runs (one that ended but was not waited for yet does not)."""
    if pid is None:
        return False
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("marvo")
    parser.add_argument("rejects")
    parser.add_argument("folders", nargs="+")
    parser.add_argument("--while-pid", type=int)
    args = parser.parse_args()
    logging.disable(logging.CRITICAL)  # ezdxf logs what it repairs; only refusals count here
    signal.signal(signal.SIGALRM, on_alarm)
    os.makedirs(args.rejects, exist_ok=True)
    checked, rejected = set(), 0
    with tempfile.TemporaryDirectory() as scratch:
        while True:
            fuzzing = running(args.while_pid)
            for folder in args.folders:
                for name in sorted(os.listdir(folder)):
                    path = os.path.join(folder, name)
                    if path in checked or not os.path.isfile(path):
                        continue
                    checked.add(path)
                    message = check(args.marvo, path, scratch)
                    if message is None:
                        continue
                    rejected += 1
                    stem = os.path.join(args.rejects, os.path.splitext(name)[0])
                    shutil.copy(path, stem + ".dxf")
                    with open(stem + ".txt", "w") as f:
                        f.write(f"ezdxf: {message} (reading the output of marvo convert; "
                                "ezdxf reads this input)\n")
                    print(f"ezdxf refuses marvo's output of {path}: {message}", flush=True)
            if not fuzzing:
                break
            time.sleep(10)
    print(f"ezdxf check: {len(checked)} input(s), {rejected} output(s) refused", flush=True)
    return 1 if rejected else 0


if __name__ == "__main__":
    sys.exit(main())
