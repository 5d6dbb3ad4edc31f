#!/usr/bin/env bash
# Builds Marvo and runs the main job: the sample plan through the command line host.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)"
mkdir -p out
echo "Built. The command line host comes next."

# A basket curve of middle radius 1 into a right-angled corner, on a new drawing.
build/hosts/marvo/marvo run examples/basket_curve.txt -o out/basket_curve.dxf
