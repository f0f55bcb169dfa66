#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game, such as --size 480x800.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target marivelle art recordings
exec build/release/marivelle "$@"
