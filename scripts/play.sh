#!/usr/bin/env bash
# Builds the release configuration and starts the game with its own time server beside it, on a
# free port of this machine, so that the hourly reward and everything that checks the time work.
# The server stops when the game exits. Extra arguments go to the game (--offline plays without).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

bin=./build/release/app
for arg in "$@"; do
  if [ "$arg" = "--offline" ] || [ "$arg" = "--time-server" ] || [[ "$arg" == --time-server=* ]]; then
    exec "$bin/velmora" "$@"
  fi
done

log_dir="${XDG_STATE_HOME:-$HOME/.local/state}/velmora"
mkdir -p "$log_dir"
port_file="$(mktemp)"
server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -f "$port_file"
}
trap stop_server EXIT INT TERM

# Port 0: the server takes a free one and prints it once it is listening.
"$bin/timeserver/velmora-timeserver" --port 0 --print-port >"$port_file" 2>>"$log_dir/timeserver.log" &
server_pid=$!
port=""
for _ in $(seq 1 100); do
  port="$(head -n1 "$port_file" 2>/dev/null || true)"
  [ -n "$port" ] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$port" ]; then
  echo "play: the time server did not start (see $log_dir/timeserver.log); playing offline" >&2
  "$bin/velmora" --offline "$@"
  exit $?
fi
echo "play: time server on http://127.0.0.1:$port (log: $log_dir/timeserver.log)"
"$bin/velmora" --time-server "http://127.0.0.1:$port" "$@"
