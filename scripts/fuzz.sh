#!/usr/bin/env bash
# Fuzzes the reader, the writer and the renderer for SECONDS with libFuzzer (clang), under the
# sanitizers: every input must give a one-line error, or a drawing that writes, reads back to
# the same text, and draws. Starts from fuzz/seeds, the reproducers of tests/fuzz/corpus, the
# examples, the installation folder's drawings and LibreCAD's samples; what it learns is kept in
# FUZZ_DIR (default /tmp/marvo-fuzz) for the next run, and what fails in FUZZ_DIR/crashes.
set -euo pipefail
seconds=${1:?usage: scripts/fuzz.sh SECONDS}
cd "$(dirname "$0")/.."
work=${FUZZ_DIR:-/tmp/marvo-fuzz}
mkdir -p "$work/corpus" "$work/crashes"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -DMARVO_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target dxf_fuzzer

seeds=(fuzz/seeds tests/fuzz/corpus examples install/Templates install/Wzory/Swiatla)
[ -d /usr/share/librecad ] && seeds+=(/usr/share/librecad)
# One worker (the machine is shared), which carries on after a failure to find the next.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  build-fuzz/fuzz/dxf_fuzzer "$work/corpus" "${seeds[@]}" \
  -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
  -dict=fuzz/dxf.dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/crashes/" \
  && status=0 || status=$?

found=$(find "$work/crashes" -type f | wc -l)
if [ "$found" -gt 0 ]; then
  echo "$found input(s) failed, in $work/crashes. Replay one with:"
  echo "  build-fuzz/fuzz/dxf_fuzzer $work/crashes/FILE"
  echo "make it smaller with:"
  echo "  build-fuzz/fuzz/dxf_fuzzer -minimize_crash=1 -max_total_time=60 -exact_artifact_path=SMALL.dxf $work/crashes/FILE"
  echo "and add it to tests/fuzz/corpus/ under a name that says what it does."
fi
exit "$status"
