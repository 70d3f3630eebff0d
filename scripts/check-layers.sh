#!/usr/bin/env bash
# The layers are a check, not a hope: the core includes no Qt header and
# none of the hosts, and the headless host includes neither Qt nor the app.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
check() {
    local folder="$1" pattern="$2" why="$3"
    local found
    found="$(grep -rnE --include='*.cpp' --include='*.hpp' "$pattern" "$folder" || true)"
    if [ -n "$found" ]; then
        echo "layering: $why"
        echo "$found"
        status=1
    fi
}
check core '^\s*#\s*include\s*[<"](Q[A-Za-z]|qt)' "core/ includes Qt"
check core '^\s*#\s*include\s*"(headless|app|cli|web|tests)/' "core/ includes a host or the tests"
check core '^\s*#\s*include\s*<emscripten' "core/ includes emscripten"
check headless '^\s*#\s*include\s*[<"](Q[A-Za-z]|qt)' "headless/ includes Qt"
check headless '^\s*#\s*include\s*"(app|cli|tests)/' "headless/ includes another front end or the tests"
check cli '^\s*#\s*include\s*[<"](Q[A-Za-z]|qt)' "cli/ includes Qt"
check cli '^\s*#\s*include\s*"(app|tests)/' "cli/ includes the app or the tests"
check app '^\s*#\s*include\s*"(headless|cli|web|tests)/' "app/ includes another host or the tests"
check web '^\s*#\s*include\s*[<"](Q[A-Za-z]|qt)' "web/ includes Qt"
check web '^\s*#\s*include\s*"(app|headless|cli|tests)/' "web/ includes another host or the tests"
exit $status
