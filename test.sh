#!/usr/bin/env bash
# Builds everything and runs every test: ./test.sh [--sanitize]
set -euo pipefail
cd "$(dirname "$0")"

preset=default
[ "${1:-}" = "--sanitize" ] && preset=sanitize

scripts/install-deps.sh --tests
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
