#!/usr/bin/env bash
# The bash completions offer what the programs take: the command line's
# commands and term operations as its own usage lists them, the keypad's
# captions as its key table has them, and the right words at each place.
#
#   completion_test.sh PROPORZIONI_CLI
set -uo pipefail
cli=$1
here=$(cd "$(dirname "$0")/.." && pwd)
root=$(cd "$here/.." && pwd)
export LC_ALL=C.UTF-8
# shellcheck source=/dev/null
source "$here/completion/proporzioni-cli"
# shellcheck source=/dev/null
source "$here/completion/proporzioni"
fails=0

# What completing the last word of the line offers, sorted, one line.
offered() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMPREPLY=()
    local fn
    fn=$(complete -p "$1" | sed 's/.*-F \([^ ]*\) .*/\1/')
    "$fn"
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' '
}
expect() {
    local want=$1 got
    shift
    got=$(offered "$@")
    [ "$got" = "$want" ] || { echo "FAIL: completing '$*' offers '$got', not '$want'"; fails=$((fails + 1)); }
}
sorted() { sort | paste -sd' '; }

commands=$("$cli" --help | sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' | sort -u | sorted)
operations=$("$cli" term 2>&1 >/dev/null | sed -n 's/^  \([A-Za-z_]*\) .*/\1/p' | sorted)
keys=$(sed -n 's/^ *{"\([^"]*\)", "tasto_[a-z0-9_]*",.*/\1/p' "$root/core/entry/keypad_keys.hpp" | sorted)
[ -n "$commands" ] && [ -n "$operations" ] && [ -n "$keys" ] || { echo "FAIL: no lists read"; exit 1; }

expect "$commands" proporzioni-cli ""
expect "$operations" proporzioni-cli term ""
expect "$keys" proporzioni-cli keys ""
expect "$keys" proporzioni-cli keys 1 "/" 2 ""
expect "solve solve-continued" proporzioni-cli so
expect "--help" proporzioni-cli --
expect "--json --lang --steps" proporzioni-cli solve x 9 --
expect "--json --lang" proporzioni-cli verify --
expect "--json" proporzioni-cli selftest -
expect "English Español" proporzioni-cli solve --lang E
expect "Français" proporzioni-cli verify 1 2 3 4 --lang = F
expect "English Español Français Italiano" proporzioni-cli solve --lang =
expect "Divisione" proporzioni-cli --json term Div
expect "" proporzioni-cli term Somma 1
expect "√" proporzioni-cli keys 9 √
expect "English" proporzioni-cli translate En
expect "" proporzioni-cli translate English ""
expect "" proporzioni-cli solve x 9 12 ""
# After "--" a "-3" is a value, not an option to complete.
expect "" proporzioni-cli solve -- -
expect "dark" proporzioni --theme d
expect 'Cell\ 5.5 Cell\ 6.5 Cell\ 720x1280' proporzioni --store-screenshots C
expect "--script --selftest --size --store-screenshots" proporzioni --s
[ "$fails" -eq 0 ] && echo "completions: all offered as expected"
[ "$fails" -eq 0 ]
