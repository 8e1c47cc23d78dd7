#!/usr/bin/env bash
# Starts the local stand-in servers on a free loopback port, points the game at them, runs
# the game, and stops the servers when it ends. Without a built devserver it runs the game alone.
set -euo pipefail
exe=$1; shift
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "$(dirname "$exe")" && pwd)
devserver="$build_dir/tools/devserver/devserver"
if [ ! -x "$devserver" ]; then
  exec "$exe" "$@"
fi

# The keys the game and the stand-in real-name service share: fresh for every run unless given.
export GH_REAL_NAME_SIGN_KEY=${GH_REAL_NAME_SIGN_KEY:-$(shuf -i 10000000-99999999 -n 1)}
export GH_REAL_NAME_HEADER_KEY=${GH_REAL_NAME_HEADER_KEY:-$(shuf -i 10000000-99999999 -n 1)}
# The desktop plays against the SDK stand-ins, which take any credentials: fresh ones per run.
export GH_TAP_CLIENT_TOKEN=${GH_TAP_CLIENT_TOKEN:-$(shuf -i 10000000-99999999 -n 1)}
export GH_TAP_AD_MEDIA_KEY=${GH_TAP_AD_MEDIA_KEY:-$(shuf -i 10000000-99999999 -n 1)}

out="$build_dir/devserver.out"
: > "$out"
"$devserver" --settings "$root/tools/devserver/devserver.json" --port 0 \
  --whiteListFile "$root/tools/devserver/WhiteList.json" \
  --telemetryFile "$build_dir/telemetry.jsonl" > "$out" 2> "$build_dir/devserver.log" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT

url=""
for _ in $(seq 1 100); do
  url=$(sed -n 's/^devserver listening on //p' "$out")
  [ -n "$url" ] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$url" ]; then
  echo "run-game: the devserver did not start (see $build_dir/devserver.log)" >&2
  exit 1
fi
echo "run-game: stand-in servers at $url"

status=0
"$exe" --tapClientId devclient000000001 --gameServerUrl "$url" --objectStoreUrl "$url" --statsUrl "$url" --giftServiceUrl "$url" "$@" || status=$?
exit "$status"
