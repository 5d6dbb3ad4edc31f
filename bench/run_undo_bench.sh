#!/usr/bin/env bash
# Undo from a script on the large plan: `marvo run` with 20 basket curves each taken back by U,
# against `marvo run` of an empty script (the same load, plug-in and save, nothing run; the
# plug-in's loading adds its text style, so `marvo convert` is not the same file). Prints both
# CPU times and their ratio, and checks that the two runs saved the same file.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build-bench}
plan=${MARVO_BENCH_PLAN:-/tmp/plan.dxf}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMARVO_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target marvo marvo-en >/dev/null
[ -f "$plan" ] || /usr/bin/python3 bench/generate_plan.py "$plan"
marvo=$(find "$build" -name marvo -type f -perm -u+x | head -n 1)
script=$(mktemp --suffix=.txt)
empty=$(mktemp --suffix=.txt)
trap 'rm -f "$script" "$empty" /tmp/plan_loaded.dxf /tmp/plan_undone.dxf' EXIT
for i in $(seq 1 20); do
  printf 'M_Koszowa\n1\n%d,0\n0,0\n0,%d\nU\n' $((10 + i)) $((10 + i)) >>"$script"
done
cpu() { /usr/bin/time -f "%U %S" "$@" 2>&1 >/dev/null | tail -n 1 | awk '{print $1 + $2}'; }
loaded=$(cpu "$marvo" run "$empty" -d "$plan" -o /tmp/plan_loaded.dxf)
undone=$(cpu "$marvo" run "$script" -d "$plan" -o /tmp/plan_undone.dxf)
echo "load and save (marvo run of an empty script): ${loaded} s CPU"
echo "20 x (basket curve + U) (marvo run): ${undone} s CPU"
awk -v a="$undone" -v b="$loaded" 'BEGIN { printf "ratio: %.2f (goal: under 1.3)\n", a / b }'
cmp /tmp/plan_loaded.dxf /tmp/plan_undone.dxf && echo "the run saved the file a plain load and save does"
