#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, then one under AddressSanitizer and
# UndefinedBehaviorSanitizer. The checks over the LibreCAD corpus run in the normal build only:
# the sanitizer build replays the fuzz corpus, and the corpus would only take it longer.
# Last, the build a packager makes: Release, without the tests (built, not run).
# Every build links with lld, which links the many test programs several times faster.
set -euo pipefail
cd "$(dirname "$0")/.."
phases=()
phase() {  # phase NAME COMMAND...: runs it and keeps its time
  local start=$SECONDS
  "${@:2}"
  phases+=("$1: $((SECONDS - start)) s")
}
phase "dependencies" scripts/install-deps.sh
jobs=$(nproc)
lld=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld)
for variant in normal sanitize; do
  dir=build-test-$variant
  sanitize=OFF
  exclude=()
  if [ $variant = sanitize ]; then
    sanitize=ON
    exclude=(-LE corpus)
  fi
  phase "$variant configure" cmake -S . -B "$dir" -DMARVO_SANITIZE=$sanitize "${lld[@]}"
  phase "$variant build" cmake --build "$dir" -j"$jobs"
  phase "$variant tests" env ASAN_OPTIONS=detect_leaks=0 \
    ctest --test-dir "$dir" --output-on-failure -j"$jobs" "${exclude[@]}"
done
phase "release configure" cmake -S . -B build-test-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "${lld[@]}"
phase "release build" cmake --build build-test-release -j"$jobs"
echo "Phase times:"
printf '  %s\n' "${phases[@]}"
echo "  total: $SECONDS s"
