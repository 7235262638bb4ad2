#!/usr/bin/env bash
# scripts/tidy.sh [REGEX...]: runs clang-tidy over the game, the server and the tools, or over the files whose
# paths match.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build.sh

# Older clangs lack parts of C++20.
install_packages clang-tidy-16
cmake -S . -B build -G Ninja --log-level=WARNING

(($#)) || set -- "^$PWD/(engine|platform|Classes|server|tools)/"
run-clang-tidy-16 -p build -quiet -extra-arg=-Wno-unknown-warning-option "$@"
