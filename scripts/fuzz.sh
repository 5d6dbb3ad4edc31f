#!/usr/bin/env bash
# Fuzzes the reader, the writer and the renderer for SECONDS with libFuzzer (clang), under the
# sanitizers: every input must give a one-line error, or a drawing that writes, reads back to
# the same text, and draws. Starts from fuzz/seeds, the reproducers of tests/fuzz/corpus, the
# examples, the installation folder's drawings and (on the first run) LibreCAD's samples; what it
# learns is kept in FUZZ_DIR (default /tmp/marvo-fuzz) for the next run, and what fails in
# FUZZ_DIR/crashes.
# With --ezdxf, every input of the corpus that ezdxf reads is also converted by `marvo convert`
# (MARVO, default build/hosts/marvo/marvo, built beforehand) and its output read by ezdxf, while
# the fuzzer runs; inputs whose output ezdxf refuses go to FUZZ_DIR/ezdxf-rejects.
set -euo pipefail
usage="usage: scripts/fuzz.sh SECONDS [--ezdxf]"
seconds=${1:?$usage}
ezdxf=${2:-}
[ -z "$ezdxf" ] || [ "$ezdxf" = --ezdxf ] || { echo "$usage" >&2; exit 2; }
cd "$(dirname "$0")/.."
work=${FUZZ_DIR:-/tmp/marvo-fuzz}
marvo=${MARVO:-build/hosts/marvo/marvo}
mkdir -p "$work/corpus" "$work/crashes"
if [ -n "$ezdxf" ] && [ ! -x "$marvo" ]; then
  echo "--ezdxf needs marvo: cmake --build build --target marvo (or set MARVO)" >&2
  exit 2
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -DMARVO_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target dxf_fuzzer

seeds=(fuzz/seeds tests/fuzz/corpus examples install/Templates install/Wzory/Swiatla)
# LibreCAD's samples are many: they seed the first run, whose findings the next runs keep.
if [ -d /usr/share/librecad ] && [ -z "$(ls -A "$work/corpus")" ]; then
  seeds+=(/usr/share/librecad)
fi
# One worker (the machine is shared), which carries on after a failure to find the next.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  build-fuzz/fuzz/dxf_fuzzer "$work/corpus" "${seeds[@]}" \
  -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -dict=fuzz/dxf.dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/crashes/" &
fuzzer=$!
ezdxf_status=0
if [ -n "$ezdxf" ]; then
  /usr/bin/python3 fuzz/ezdxf_check.py "$marvo" "$work/ezdxf-rejects" "$work/corpus" \
    --while-pid "$fuzzer" || ezdxf_status=$?
fi
wait "$fuzzer" && status=0 || status=$?
[ "$status" -ne 0 ] || status=$ezdxf_status

found=$(find "$work/crashes" -type f | wc -l)
if [ "$found" -gt 0 ]; then
  echo "$found input(s) failed, in $work/crashes. Replay one with:"
  echo "  build-fuzz/fuzz/dxf_fuzzer $work/crashes/FILE"
  echo "make it smaller with:"
  echo "  build-fuzz/fuzz/dxf_fuzzer -minimize_crash=1 -max_total_time=60 -exact_artifact_path=SMALL.dxf $work/crashes/FILE"
  echo "and add it to tests/fuzz/corpus/ under a name that says what it does."
fi
if [ -n "$ezdxf" ] && [ -n "$(ls -A "$work/ezdxf-rejects" 2>/dev/null)" ]; then
  echo "ezdxf refuses marvo's output of the inputs in $work/ezdxf-rejects (its message beside each)."
fi
exit "$status"
