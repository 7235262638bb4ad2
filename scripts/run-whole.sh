#!/usr/bin/env bash
# run-whole.sh BUILD_FOLDER: runs each test program of that build whole, all its tests in one process, from the
# folder and with the environment that ctest gives them. ctest runs every test in a process of its own, which
# would hide what a test leaves behind for the next one.
set -uo pipefail
folder=$(realpath "$1")
logs="$folder/whole"
mkdir -p "$logs"

failed=()
for program in "$folder"/bin/*-tests; do
    name=$(basename "$program")
    echo "Whole: $name"
    if ! (cd "$folder/tests" && ASAN_OPTIONS=intercept_tls_get_addr=0 timeout 3600 "$program" --gtest_brief=1 \
        >"$logs/$name.log" 2>&1); then
        tail -n 60 "$logs/$name.log"
        failed+=("$name")
    fi
done

if ((${#failed[@]})); then
    echo "Failed when run whole: ${failed[*]} (logs in $logs)"
    exit 1
fi
