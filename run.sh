#!/usr/bin/env bash
# Builds the game and opens it on a practice server of its own, which starts again if it stops. Arguments
# go to the client, for example: ./run.sh --size 1024x768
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

# Sets server_pid, and url from the server's first line, "listening on URL". Without that line the server
# has said what is wrong.
start_server() {
    coproc server {
        umask 077
        exec "$bin/korvani-server" --port "$port" --database "$database" --settings "$settings"
    }
    # shellcheck disable=SC2154 # set by coproc
    server_pid=$server_PID
    read -r _ _ url <&"${server[0]}"
}

start_server
# A server started again takes the same port, where the game looks for it.
port=${url##*:}
port=${port%/}

"$bin/korvani" --server "$url" "$@" &
client_pid=$!

# The game ends the script. A server that stops is started again, and the game's "Thử lại" finds it.
while :; do
    status=0
    wait -n -p ended "$client_pid" "$server_pid" || status=$?
    [[ $ended == "$client_pid" ]] && exit "$status"
    echo "The practice server has stopped, so it starts again."
    sleep 1
    start_server || true
done
