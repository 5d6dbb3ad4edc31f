#!/usr/bin/env bash
# Lists the tree's libraries, each with the libraries it links directly, from CMake's own
# dependency graph (cmake --graphviz): bottom up, so a library only links libraries listed
# above it. Fails, naming the loop, when libraries link one another in a cycle.
# Usage: scripts/library-graph.sh [FOLDER]  (a scratch build folder; a temporary one by default)
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$(mktemp -d)}"
mkdir -p "$build"
# Libraries only: no programs, tests or system libraries.
cat > "$build/CMakeGraphVizOptions.cmake" <<'OPTIONS'
set(GRAPHVIZ_EXECUTABLES FALSE)
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
OPTIONS
cmake -S "$source_dir" -B "$build" -DBUILD_TESTING=OFF --graphviz="$build/libraries.dot" >/dev/null

# Nodes read: "node0" [ label = "platform_ge", shape = ... ];  edges: "node3" -> "node0" ... // a -> b
libraries=$(sed -n 's/.*label = "\([a-z_]*\)".*/\1/p' "$build/libraries.dot" | grep -E '^(platform|marvo)_' | sort)
edges=$(sed -n 's|.*// \([a-z_]*\) -> \([a-z_]*\)$|\1 \2|p' "$build/libraries.dot" | sort -u)
# tsort puts a library before those it links and reports a loop on its own.
order=$({ echo "$edges"; for library in $libraries; do echo "$library $library"; done; } | tsort | tac)
for library in $order; do
  linked=$(echo "$edges" | awk -v from="$library" '$1 == from { printf "%s`%s`", sep, $2; sep = ", " }')
  echo "- \`$library\`${linked:+ → $linked}"
done
