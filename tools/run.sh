#!/usr/bin/env bash
# Configures, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja
cmake --build build -j"$(nproc)" --target kesvano
exec ./build/src/kesvano
