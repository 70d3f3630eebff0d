#!/usr/bin/env bash
# The web app: builds it (the wasm preset) and serves its folder of static
# files on 127.0.0.1:8080, or on ADDR with --host (the local network only:
# the server is for trying the app on a phone, not for the internet). Both
# servers send the deployed headers and precompressed files: the trial one
# (web/tools/serve.mjs) and, with --nginx, Debian's nginx with the deployed
# site file (web/deploy/nginx.conf), run as this user in a folder of its own.
#
#   bash scripts/web.sh [--host ADDR] [--port N]
#   bash scripts/web.sh --nginx [--port N]
#   bash scripts/web.sh --script FILE --dump OUT.jsonl [--size WxH] [--lang LOCALE] [--profile DIR]
#
# With --script it runs the phone app's script language against the web app
# in headless chromium (a phone's profile: 390 x 844, ratio 3, touch) and
# exits as the phone app does: 0 at the end, 1 on a failing line, 2 on a
# usage error.
set -euo pipefail
cd "$(dirname "$0")/.."

# Two runs at once take turns at the build (the packages, the configure
# and ninja's build are not made for two at a time): the second waits for
# the first's build and finds it done. The lock is the build's alone: it is
# let go before the server or the script starts, each on a port of its own.
mkdir -p build
exec 9>build/.web-build.lock
flock 9
bash scripts/install-deps.sh >&2
if [ ! -f build/wasm/build.ninja ]; then cmake --preset wasm >/dev/null; fi
# The site, and the core's script checker that a --script run judges the script with.
cmake --build --preset wasm --target proporzioni_site proporzioni_script_check >&2
exec 9>&-

for a in "$@"; do
    if [ "$a" = "--script" ]; then
        exec node web/tools/run_script.mjs "$@"
    fi
done

usage="usage: web.sh [--host ADDR] [--port N] | --nginx [--port N] | --script FILE [--dump OUT.jsonl] [--size WxH] [--lang LOCALE] [--profile DIR]"
server=web/tools/serve.mjs
options=()
while [ $# -gt 0 ]; do
    case "$1" in
        --nginx) server=web/tools/nginx.mjs; shift ;;
        --host | --port)
            options+=("$1")
            if [ $# -gt 1 ]; then options+=("$2"); shift; fi
            shift ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
done
if [ "$server" = web/tools/nginx.mjs ] && [[ " ${options[*]-} " == *" --host "* ]]; then
    echo "web.sh: --nginx serves on 127.0.0.1 only" >&2
    exit 2
fi
exec node "$server" build/wasm/web/site ${options[@]+"${options[@]}"}
