#!/usr/bin/env bash
# make run: the app, with the development backend (funvale-devserver) at a free port unless
# OFFLINE=1. The server keeps its accounts in $BUILD_DIR/devserver-data and logs to
# $BUILD_DIR/devserver.log (e-mail codes too); it stops when the app exits. The app's speech
# client gets the server's service account through FUNVALE_SPEECH_CREDENTIALS.
# With a display: the app in a window. Without one: off-screen until the menu has shown for a
# second, a screenshot every 60 frames in out/.
set -euo pipefail

build=${BUILD_DIR:-build}
app=("$build/app/funvale" --content-dir content)
server=""

stop_server() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
}
trap stop_server EXIT

if [[ ${OFFLINE:-0} != 1 ]]; then
  log="$build/devserver.log"
  mkdir -p "$build/devserver-data"
  "$build/devserver/funvale-devserver" --port 0 --data-dir "$build/devserver-data" >"$log" 2>&1 &
  server=$!
  url=""
  for _ in $(seq 100); do
    url=$(head -n 1 "$log" 2>/dev/null | sed -n 's/^listening on //p')
    [[ -n $url ]] && break
    if ! kill -0 "$server" 2>/dev/null; then
      echo "run: the development backend did not start:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.1
  done
  if [[ -z $url ]]; then
    echo "run: the development backend gave no address (see $log)" >&2
    exit 1
  fi
  echo "Development backend at $url (log: $log)"
  app+=(--backend "$url")
  # The English game's V2 speech client takes its tokens with the server's service account.
  export FUNVALE_SPEECH_CREDENTIALS="$(cd "$build/devserver-data" && pwd)/speech-service-account.json"
fi

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  "${app[@]}" "$@"
else
  # Paced, so that the start's downloads take the time they take on a device; it ends a second
  # after the menu is up (30 s at most).
  "${app[@]}" --headless --paced --seconds 30 --screenshot-every 60 out \
    --script "$(dirname "$0")/run-headless.script" "$@"
  echo "Screenshots are in $PWD/out/"
fi
