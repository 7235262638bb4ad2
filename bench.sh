#!/usr/bin/env bash
# Builds and runs the benchmarks, prints each figure beside its limit, and fails when one is missed.
# Arguments go to the benchmark program, for example: ./bench.sh --benchmark_filter=canBeat
set -euo pipefail
cd "$(dirname "$0")"
source scripts/build.sh

build build korvani-bench
build/bin/korvani-bench "$@"
