#!/usr/bin/env bash
# Builds everything and runs every test, each in a process of its own and then each program whole. --sanitize
# does so under ASan and UBSan. Other arguments go to ctest alone, for example: ./test.sh -L rules
set -euo pipefail
cd "$(dirname "$0")"
source scripts/build.sh

folder=build sanitize=OFF
if [[ ${1-} == --sanitize ]]; then
    folder=build-sanitize sanitize=ON
    shift
fi

build "$folder" all -DKORVANI_SANITIZE=$sanitize
ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
if (($# == 0)); then
    scripts/run-whole.sh "$folder"
fi
