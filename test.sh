#!/usr/bin/env bash
# Builds everything and runs every test. --sanitize does so under ASan and UBSan.
# Other arguments go to ctest, for example: ./test.sh -L rules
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
