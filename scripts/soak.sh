#!/usr/bin/env bash
# Plays 10,000 random events for each of many seeds (100, or as many as given) under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
seq "${1:-100}" | xargs -P "$(nproc)" -I SEED sh -c \
  'build/sanitize/playtest --seed SEED tests/play/monkey.play || { echo "seed SEED failed" && exit 1; }'
echo "No seed failed."
