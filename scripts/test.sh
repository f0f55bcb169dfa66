#!/usr/bin/env bash
# Builds everything and runs all tests. `scripts/test.sh sanitize` does so under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
