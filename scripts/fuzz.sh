#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS]: feeds mutated frames to the client under ASan and UBSan, for ten minutes unless
# told otherwise. An input that fails is saved in build-fuzz/; once mended, make a test of it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/build.sh

# Older clangs lack parts of C++20, and newer ones reject the RapidJSON of Debian 12.
install_packages clang-16 libclang-rt-16-dev
build build-fuzz frame-fuzzer -DCMAKE_CXX_COMPILER=clang++-16 -DKORVANI_FUZZ=ON -DKORVANI_SANITIZE=ON

mkdir -p build-fuzz/corpus
build-fuzz/bin/frame-fuzzer -max_total_time="${1:-600}" -timeout=10 -artifact_prefix=build-fuzz/ \
    -dict=tests/fuzz/frames.dict build-fuzz/corpus tests/fuzz/seeds
