#!/usr/bin/env bash
# Builds the game and opens it on a practice server of its own. Arguments go to the client, for example:
# ./run.sh --size 1024x768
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

# The value of one of the client's flags. The last one counts, as it does for the client.
flag_value() {
    local flag=$1 value=$2
    shift 2
    while (($#)); do
        [[ $1 == "$flag" ]] && value=${2-}
        [[ $1 == "$flag="* ]] && value=${1#*=}
        shift
    done
    echo "$value"
}

# Paths among the arguments start from the caller's folder.
bin=$PWD/build/bin
cd "$caller"
profile=$(flag_value --profile "${XDG_DATA_HOME:-$HOME/.local/share}/korvani" "$@")
settings=$(flag_value --settings "" "$@")
database=$(realpath -m "$profile").server.sqlite
mkdir -p "$(dirname "$database")"

port=1234
if (: <"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    echo "Port $port is taken, so the practice server uses a free one."
    port=0
fi

trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
coproc server {
    umask 077
    exec "$bin/korvani-server" --port $port --database "$database" --settings "$settings"
}

# The server's first line is "listening on URL". Without one it has said what is wrong.
read -r _ _ url <&"${server[0]}"

"$bin/korvani" --server "$url" "$@" &
wait -n
