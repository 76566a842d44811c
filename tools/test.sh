#!/usr/bin/env bash
# Configures, builds and runs every test; fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DKESVANO_BUILD_BENCHMARKS=ON
cmake --build build -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"
