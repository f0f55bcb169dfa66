#!/usr/bin/env bash
# Checks the formatting, and runs clang-tidy over the game and its tools. Needs a configured release build.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tools tests \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run -Werror
find src tools -name '*.cpp' -print0 |
  xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build/release --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
  sed '/ generated\.$/d'
