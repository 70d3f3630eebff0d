#!/usr/bin/env bash
# Remakes the README's screenshots (docs/screenshots/*.png) with the app
# itself: a first start in English on a phone-sized window, both palettes;
# then the web app's three, through the web runner.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default --target proporzioni >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sed "s#@OUT@#$PWD/docs/screenshots#" docs/screenshots/screens.txt >"$work/screens.txt"
env -u LC_ALL LANG=en_US.UTF-8 XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="proporzioni.*.info=false" \
    build/default/app/proporzioni --script "$work/screens.txt"
# The web app's pictures, from the same kind of script in the web runner.
sed "s#@OUT@#$PWD/docs/screenshots#" docs/screenshots/web-screens.txt >"$work/web-screens.txt"
bash scripts/web.sh --script "$work/web-screens.txt" --dump "$work/web.jsonl" --lang en-US >/dev/null
