#!/usr/bin/env bash
# Builds and starts one of the test programs: ./run.sh [program], tervalo_1 by default.
set -euo pipefail
cd "$(dirname "$0")"

program="${1:-tervalo_1}"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default

executable="build/programs/$program"
if [ ! -x "$executable" ]; then
    echo "There is no program called '$program'. The programs are:" >&2
    ls build/programs | grep -E '^(tervalo|marivel)_[0-9]+$' >&2 || true
    exit 2
fi
exec "$executable"
