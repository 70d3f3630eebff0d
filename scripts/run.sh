#!/usr/bin/env bash
# Builds the phone app and starts it with the given arguments (for example
# --size 1024x1366, --theme dark, --developer). Without a display the app is
# served over VNC on localhost:5900.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
# The first build takes a minute or two; ninja shows where it is.
echo "Building the app (the first time takes a minute or two, later builds seconds)..." >&2
cmake --build --preset default --target proporzioni >&2
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    case " $* " in
        *" --selftest "* | *" --store-screenshots "* | *" --script "* | *" --help "* | *" --controls "*) ;;
        *)
            echo "No display here: the app is served over VNC on localhost:5900 (or run it under xvfb-run)." >&2
            size=390x844
            prev=""
            for a in "$@"; do [ "$prev" = "--size" ] && size="$a"; prev="$a"; done
            export QT_QPA_PLATFORM="vnc:size=$size"
            ;;
    esac
fi
exec build/default/app/proporzioni "$@"
