#!/usr/bin/env bash
# The layers are a check, not a hope: the core includes no Qt header and
# none of the hosts, and the headless host includes neither Qt nor the app.
# Inside the core the lowest floors hold too: number text and UTF-8 under
# everything, presentation above them, the term arithmetic above that, the
# platform's interfaces under every component, and the session (with the
# records it holds) beside the components, never including one.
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
# The shipped app drives itself through Qt's event delivery: QtTest is the tests' alone.
check app '^\s*#\s*include\s*[<"](QTest|QtTest|QSignalSpy)' "app/ includes QtTest"
# A floor of core/ may include, of this project's own headers, only those in the
# folders named (its own folder always); a standard or system header is free.
floor() {
    local folder="$1" allowed="$2" why="$3"
    local folders="$folder" found
    for below in $allowed; do folders+="|$below"; done
    found="$(grep -rnE --include='*.cpp' --include='*.hpp' '^\s*#\s*include\s*"' "core/$folder" |
        grep -vE "#\s*include\s*\"core/($folders)/" || true)"
    if [ -n "$found" ]; then
        echo "layering: $why"
        echo "$found"
        status=1
    fi
}
floor portability '' "core/portability/ includes another part of the core"
floor numbers 'portability' "core/numbers/ includes more than portability/"
floor text 'portability' "core/text/ includes more than portability/"
floor presentation 'portability numbers text' "core/presentation/ includes more than numbers/ and text/"
floor arithmetic 'portability numbers text presentation' \
    "core/arithmetic/ includes more than numbers/, text/ and presentation/"
floor platform 'portability text' "core/platform/ includes a component"

# The session owns the records the components keep and runs their screens;
# the components reach it, so it never reaches them: nothing core/session/
# includes, nor any record it holds (a *_record.hpp), leads to a header that
# declares a component, however many includes away.
components="$(grep -rlE --include='*.hpp' 'public (platform::Component|ProportionSolver<)' core || true)"
reaches_component() {
    local start="$1" file next
    local -A seen=()
    local queue=("$start")
    while [ "${#queue[@]}" -gt 0 ]; do
        file="${queue[0]}"
        queue=("${queue[@]:1}")
        [ -n "${seen[$file]:-}" ] && continue
        seen[$file]=1
        if [ "$file" != "$start" ] && grep -qxF "$file" <<<"$components"; then
            echo "$start leads to the component header $file"
            return 0
        fi
        for next in $(sed -nE 's/^\s*#\s*include\s*"(core\/[^"]+)".*/\1/p' "$file"); do
            [ -f "$next" ] && queue+=("$next")
        done
    done
    return 1
}
for file in core/session/*.hpp core/session/*.cpp core/*/*_record.hpp; do
    [ -f "$file" ] || continue
    if found="$(reaches_component "$file")"; then
        echo "layering: the session or a record includes a component"
        echo "$found"
        status=1
    fi
done
exit $status
