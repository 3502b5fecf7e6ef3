#!/usr/bin/env bash
# Builds and runs every test twice: in the development configuration (Debug, sanitizers,
# warnings as errors) and in an optimised Release build, so that nothing passes in one build
# type only; then the tests of what crosses threads under ThreadSanitizer. VELMORA_JOBS limits
# the parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${VELMORA_JOBS:-$(nproc)}"
./scripts/install-deps.sh
for preset in dev release-tests; do
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

# The tests of what crosses threads (the ad networks and their managers, the game service's
# database, the save writer, the main loop's hand-off, the sound callback) once more under
# ThreadSanitizer, in a build of their own that compiles only what they need.
cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"

# The browser version: the page in headless Chromium and the simulation in Node (tests/web).
# Its libraries are built once into a cache folder outside the clone.
VELMORA_JOBS="$jobs" ./tests/web/run.sh build/release-tests/app/velmora
