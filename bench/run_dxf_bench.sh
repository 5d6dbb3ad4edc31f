#!/usr/bin/env bash
# Load and save of the large plan: ours (in-process benchmark), ezdxf's readfile, and the peak
# memory of `marvo convert`, all on the same file in one run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build-bench}
plan=${MARVO_BENCH_PLAN:-/tmp/plan.dxf}
export MARVO_BENCH_PLAN=$plan
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMARVO_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_dxf marvo >/dev/null
[ -f "$plan" ] || /usr/bin/python3 bench/generate_plan.py "$plan"
echo "plan: $plan, $(du -m "$plan" | cut -f1) MB"
"$build"/bench/bench_dxf
marvo=$(find "$build" -name marvo -type f -perm -u+x | head -n 1)
/usr/bin/time -f "marvo convert: %e s, peak memory %M KB" "$marvo" convert "$plan" -o /tmp/plan_out.dxf
/usr/bin/time -f "ezdxf.readfile: %e s, peak memory %M KB" \
  /usr/bin/python3 -c "import sys, ezdxf; ezdxf.readfile(sys.argv[1])" "$plan"
