#!/usr/bin/env bash
# Builds Marvo and runs the main job: the plug-in's commands through the command line host on
# example drawings, each result checked with ezdxf and drawn as a PNG and a PDF in out/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)"
mkdir -p out

# The outside check of a plan: ezdxf reads it and its audit finds no errors.
audit() {
  /usr/bin/python3 -c 'import sys, ezdxf; a = ezdxf.readfile(sys.argv[1]).audit(); print(sys.argv[1], "audit:", len(a.errors), "errors"); sys.exit(len(a.errors) > 0)' "$1"
}

# A basket curve of middle radius 1 into a right-angled corner, on a new drawing.
build/hosts/marvo/marvo run examples/basket_curve.txt -o out/basket_curve.dxf

# Marking lines along a sample road, then the outside check of the result.
build/hosts/marvo/marvo run examples/marking_lines.txt -d examples/sample_road.dxf -o out/marking_lines.dxf
audit out/marking_lines.dxf

# One arrow end to end: P-8A short, designed, with its description; then the outside check.
build/hosts/marvo/marvo run examples/arrow.txt -o out/arrow.dxf
audit out/arrow.dxf

# The islands of a four-arm roundabout, both types, on a drawing of its circles and arm axes.
build/hosts/marvo/marvo run examples/roundabout_islands.txt -d examples/roundabout.dxf -o out/roundabout_islands.dxf
audit out/roundabout_islands.dxf

# Sign boards of every type as signs along the sample road, one to be removed and crossed out;
# then one board at full size on a sheet of its own. Each with the outside check.
build/hosts/marvo/marvo run examples/sign_boards.txt -d examples/sample_road.dxf -o out/sign_boards.dxf
audit out/sign_boards.dxf
build/hosts/marvo/marvo run examples/board_sheet.txt -o out/board_sheet.dxf
audit out/board_sheet.dxf

# The same plan with every sign post labelled with its chainage and the district board marked
# to be removed; with the outside check.
build/hosts/marvo/marvo run examples/chainage_and_deletion.txt -d out/sign_boards.dxf -o out/sign_boards_marked.dxf
audit out/sign_boards_marked.dxf

# Traffic signal heads at a T-junction drawn in millimetres, each with its description, and an
# information table beside them; with the outside check.
build/hosts/marvo/marvo run examples/signal_heads.txt -d examples/junction.dxf -o out/signal_heads.dxf
audit out/signal_heads.dxf

# Pictures of every plan the demo wrote: PNG to look at, PDF for reviewers.
shopt -s nullglob
for plan in out/*.dxf; do
  build/hosts/marvo/marvo render "$plan" -o "${plan%.dxf}.png"
  build/hosts/marvo/marvo render "$plan" -o "${plan%.dxf}.pdf"
done
# The marked road as handed in: an A3 sheet at 1:500.
build/hosts/marvo/marvo render out/marking_lines.dxf --paper A3 --scale 1:500 -o out/marking_lines-A3.pdf

# The bill of quantities of every plan with descriptions, for a spreadsheet and for reviewers.
for plan in out/marking_lines.dxf out/arrow.dxf out/sign_boards.dxf out/sign_boards_marked.dxf \
            out/signal_heads.dxf; do
  build/hosts/marvo/marvo quantities "$plan" -o "${plan%.dxf}-quantities.csv"
  build/hosts/marvo/marvo quantities "$plan" -o "${plan%.dxf}-quantities.pdf"
done
