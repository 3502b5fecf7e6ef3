#!/usr/bin/env bash
# Builds and runs every test twice: in the development configuration (Debug, sanitizers,
# warnings as errors) and in an optimised Release build, so that nothing passes in one build
# type only. VELMORA_JOBS limits the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${VELMORA_JOBS:-$(nproc)}"
./scripts/install-deps.sh
for preset in dev release-tests; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

# The browser version: the page in headless Chromium and the simulation in Node (tests/web).
# Its libraries are built once into a cache folder outside the clone.
VELMORA_JOBS="$jobs" ./tests/web/run.sh build/release-tests/app/velmora
