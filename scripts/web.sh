#!/usr/bin/env bash
# The web app: builds it (the wasm preset) and serves its folder of static
# files on 127.0.0.1:8080, or on ADDR with --host (the local network only:
# the server is for trying the app on a phone, not for the internet).
#
#   bash scripts/web.sh [--host ADDR] [--port N]
#   bash scripts/web.sh --script FILE --dump OUT.jsonl [--size WxH] [--lang LOCALE] [--profile DIR]
#
# With --script it runs the phone app's script language against the web app
# in headless chromium (a phone's profile: 390 x 844, ratio 3, touch) and
# exits as the phone app does: 0 at the end, 1 on a failing line, 2 on a
# usage error.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh >&2
if [ ! -f build/wasm/build.ninja ]; then cmake --preset wasm >/dev/null; fi
# The site, and the core's script checker that a --script run judges the script with.
cmake --build --preset wasm --target proporzioni_site proporzioni_script_check >&2

for a in "$@"; do
    if [ "$a" = "--script" ]; then
        exec node web/tools/run_script.mjs "$@"
    fi
done

host=127.0.0.1
port=8080
while [ $# -gt 0 ]; do
    case "$1" in
        --host) host="${2:?--host needs an address}"; shift 2 ;;
        --port) port="${2:?--port needs a number}"; shift 2 ;;
        *) echo "usage: web.sh [--host ADDR] [--port N] | --script FILE [--dump OUT.jsonl] [--size WxH] [--lang LOCALE] [--profile DIR]" >&2; exit 2 ;;
    esac
done
exec node web/tools/serve.mjs build/wasm/web/site --host "$host" --port "$port"
