#!/usr/bin/env bash
# Opens the built game on a practice server of its own, which starts again if it stops; both end together.
# run.sh builds the programs and ends in this. Paths among the client's arguments start from the present folder.
# Usage: scripts/play.sh BIN_FOLDER [CLIENT ARGUMENT...]
# The server listens on port 1234, or on KORVANI_PORT, unless that is taken.
set -euo pipefail
bin=$(realpath "$1")
shift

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

profile=$(flag_value --profile "${XDG_DATA_HOME:-$HOME/.local/share}/korvani" "$@")
settings=$(flag_value --settings "" "$@")
database=$(realpath -m "$profile").server.sqlite
mkdir -p "$(dirname "$database")"

port=${KORVANI_PORT:-1234}
if (: <"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    echo "Port $port is taken, so the practice server uses a free one."
    port=0
fi

# The server's first line comes through a pipe of our own.
pipe=$(mktemp -d)/server
mkfifo "$pipe"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -r "${pipe%/*}"' EXIT

# Sets server_pid, and url from the server's first line, "listening on URL". False when the server ends without
# that line, having said what is wrong.
start_server() {
    (
        umask 077
        exec "$bin/korvani-server" --port "$port" --database "$database" --settings "$settings"
    ) >"$pipe" &
    server_pid=$!
    # The end of the last server's pipe is closed, and this one's kept open for as long as the server runs.
    [[ -v from_server ]] && exec {from_server}<&-
    exec {from_server}<"$pipe"
    read -r _ _ url <&"$from_server"
}

# Sets ended to the first of the given processes that is gone, or to nothing.
find_ended() {
    local pid
    ended=
    for pid; do
        kill -0 "$pid" 2>/dev/null && continue
        ended=$pid
        return
    done
}

start_server
# A server started again takes the same port, where the game looks for it.
port=${url##*:}
port=${port%/}

"$bin/korvani" --server "$url" "$@" &
client_pid=$!

# The game ends the script. A server that stops is started again, and the game's "Thử lại" finds it. One that
# cannot start again has said why; trying again and again would not help, so the game goes on without it.
watched=("$client_pid" "$server_pid")
while :; do
    status=0
    # Bash reports a process killed before the wait began, and forgets it: wait -n would pass over it.
    find_ended "${watched[@]}"
    if [[ -n $ended ]]; then
        wait "$ended" || status=$?
    else
        wait -n -p ended "${watched[@]}" || status=$?
    fi
    [[ $ended == "$client_pid" ]] && exit "$status"
    echo "The practice server has stopped, so it starts again."
    sleep 1
    if start_server; then
        watched=("$client_pid" "$server_pid")
    else
        echo "The practice server cannot start again, so the game goes on without it."
        watched=("$client_pid")
    fi
done
