#!/usr/bin/env bash
# Builds the game and opens it on a practice server of its own, which starts again if it stops (scripts/play.sh).
# Arguments go to the client, for example: ./run.sh --size 1024x768
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"
source scripts/build.sh

if [[ -z ${DISPLAY-}${WAYLAND_DISPLAY-}${SDL_VIDEODRIVER-} ]]; then
    echo "There is no display, so the tour is played instead. Its screens are saved in build/tour."
    build build all
    exec ctest --test-dir build --label-regex '^play$' --parallel "$(nproc)" --output-on-failure --no-tests=error
fi

build build game
bin=$PWD/build/bin
play=$PWD/scripts/play.sh
cd "$caller"
exec "$play" "$bin" "$@"
