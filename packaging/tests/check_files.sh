#!/usr/bin/env bash
# The files a desktop reads, as its own tools read them: the desktop entry
# (desktop-file-validate), the metainfo (appstreamcli, offline), the man
# pages (man's warnings, as lintian runs it), the icons at the size their
# folder names, and the version in the metainfo's and the changelog's
# newest entries, which must be the project's.
#
#   check_files.sh FILES_DIR APP_ID VERSION
set -uo pipefail
dir=$1 id=$2 version=$3
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

desktop-file-validate "$dir/$id.desktop" || fail "desktop-file-validate $id.desktop"
out=$(appstreamcli validate --no-net --explain "$dir/$id.metainfo.xml" 2>&1) || fail "appstreamcli validate: $out"
echo "$out"
for page in "$dir"/*.1; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done
for size in 48 64 128 256 512; do
    got=$(/usr/bin/python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8] == b"\x89PNG\r\n\x1a\n" else "not a PNG")' "$dir/icons/$size/$id.png")
    [ "$got" = "${size}x${size}" ] || fail "icon $size: $got"
done
grep -q '<path' "$dir/icons/scalable/$id.svg" && ! grep -q '<text' "$dir/icons/scalable/$id.svg" ||
    fail "the scalable icon must draw its letters as outlines"
newest=$(grep -o '<release version="[^"]*"' "$dir/$id.metainfo.xml" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest, the project is $version"
logged=$(head -1 "$dir/changelog" | sed -n 's/^proporzioni (\([^)]*\)).*/\1/p')
[ "$logged" = "$version" ] || fail "the changelog's newest entry is $logged, the project is $version"
[ "$fails" -eq 0 ]
