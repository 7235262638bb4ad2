#!/usr/bin/env bash
# Formats every C++ file. With --check it only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1-} == --check ]] && mode=(--dry-run --Werror)
find . -path './build*' -prune -o -name '*.[ch]pp' -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
