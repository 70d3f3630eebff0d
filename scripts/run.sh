#!/usr/bin/env bash
# Builds the phone app and starts it with the given arguments (for example
# --size 1024x1366, --theme dark, --developer). Without a display the app
# gets a VNC server of its own that listens on 127.0.0.1 only, port 5900
# (PROPORZIONI_VNC_PORT to change it), without a password: only this
# machine can view it. PROPORZIONI_APP names a built app to start instead
# of building one.
set -euo pipefail
cd "$(dirname "$0")/.."
app="${PROPORZIONI_APP:-}"
if [ -z "$app" ]; then
    bash scripts/install-deps.sh
    cmake --preset default >/dev/null
    # The first build takes a minute or two; ninja shows where it is.
    echo "Building the app (the first time takes a minute or two, later builds seconds)..." >&2
    cmake --build --preset default --target proporzioni >&2
    app=build/default/app/proporzioni
fi
if [ -n "${QT_QPA_PLATFORM:-}" ] || [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$app" "$@"
fi
case " $* " in
    *" --selftest "* | *" --store-screenshots "* | *" --script "* | *" --help "* | *" --controls "*) exec "$app" "$@" ;;
esac

port="${PROPORZIONI_VNC_PORT:-5900}"
size=390x844
prev=""
for a in "$@"; do
    if [ "$prev" = "--size" ] && [[ "$a" =~ ^[0-9]{1,4}x[0-9]{1,4}$ ]]; then size="$a"; fi
    prev="$a"
done
# An X server with the VNC server built in, bound to the loopback address
# (Qt's own VNC platform listens on every interface and cannot be told
# otherwise). It picks a free display number and writes it to fd 3.
work="$(mktemp -d)"
trap 'kill ${shown:-} ${vnc:-} 2>/dev/null || true; rm -rf "$work"' EXIT
trap 'exit 143' TERM INT HUP
Xvnc -displayfd 3 -geometry "$size" -depth 24 -rfbport "$port" -interface 127.0.0.1 -localhost \
    -SecurityTypes None -nolisten tcp -AlwaysShared 3>"$work/display" 2>"$work/vnc.log" &
vnc=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$vnc" 2>/dev/null || break
    sleep 0.1
done
if ! [ -s "$work/display" ]; then
    echo "The VNC server did not start:" >&2
    cat "$work/vnc.log" >&2
    exit 1
fi
echo "No display here: the app is served over VNC on localhost:$port, for this machine only (or run it under xvfb-run)." >&2
# That X server has no OpenGL: Qt Quick draws in software.
DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=software "$app" "$@" &
shown=$!
wait "$shown"
