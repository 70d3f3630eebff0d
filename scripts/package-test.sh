#!/usr/bin/env bash
# The Debian package as a user gets it: made by scripts/package.sh, checked
# by lintian (no errors), installed with apt into a fresh Debian root made by
# debootstrap, where its Depends alone must bring everything it needs
# (recommended packages are left out), and used there as a user: every file
# dpkg lists is in place, the desktop entry's Exec and Icon resolve, the
# self-test passes, the command line solves, and a first start and a report
# leave their files where the README says. The web tarball must hold the
# built site as it is and its nginx site file.
#
#   bash scripts/package-test.sh [-j N]
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

bash scripts/package.sh "$@"
version=$(sed -n 's/^project(proporzioni VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=build/package/proporzioni_${version}_amd64.deb
tarball=build/package/proporzioni-web-${version}.tar.gz
app_id=$(sed -n 's/^PROPORZIONI_APP_ID:STRING=//p' build/package-build/CMakeCache.txt)

fail() {
    echo "package test: $*" >&2
    exit 1
}

echo "== the package: $(stat -c %s "$deb") bytes, $(dpkg-deb --field "$deb" Installed-Size) KiB installed"
dpkg-deb --field "$deb" Depends Recommends

echo "== lintian"
# Warnings are shown and left to judgement; an error fails.
lintian --fail-on error --display-info "$deb" 2>&1 | grep -v "running with root privileges" || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian found errors"

work=$(mktemp -d "$PWD/build/package/test.XXXXXX")
root=$work/root
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

echo "== the web tarball"
tar -xzf "$tarball" -C "$work"
unpacked=$work/proporzioni-web-$version
diff -r build/wasm/web/site "$unpacked/site" >/dev/null || fail "the tarball's site is not the built one"
cmp -s web/deploy/nginx.conf "$unpacked/nginx.conf" ||
    grep -q "connect-src 'self' http" "$unpacked/nginx.conf" || fail "the tarball's nginx.conf is not the deployed one"
[ -f "$unpacked/site/index.html" ] && [ -f "$unpacked/site/sw.js" ] || fail "index.html and sw.js keep their names"
# The server's ETag is a file's time and size: a version must not carry the
# times of the last (sw.js keeps its size between versions).
[ "$(stat -c %Y "$unpacked/site/sw.js")" -ge "$(stat -c %Y build/wasm/web/site/sw.js)" ] ||
    fail "the tarball's sw.js is older than the built one"
echo "$(tar -tzf "$tarball" | grep -c -v '/$') files, $(stat -c %s "$tarball") bytes"

echo "== a fresh Debian root (debootstrap) with the package installed by apt"
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=${PROPORZIONI_DEBIAN_MIRROR:-http://deb.debian.org/debian}
t0=$SECONDS
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log"; fail "debootstrap failed"; }
# The same archives as this machine's (its security and update suites).
rm -f "$root/etc/apt/sources.list"
cp -a /etc/apt/sources.list.d/. "$root/etc/apt/sources.list.d/"
if [ -s /etc/apt/sources.list ]; then cp /etc/apt/sources.list "$root/etc/apt/"; fi
cp "$deb" "$root/tmp/"
chroot "$root" apt-get update -q >"$work/apt.log" 2>&1 || { tail -20 "$work/apt.log"; fail "apt-get update failed"; }
DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -q --no-install-recommends \
    "/tmp/$(basename "$deb")" >>"$work/apt.log" 2>&1 || { tail -20 "$work/apt.log"; fail "apt-get install failed"; }
echo "root made and the package installed in $((SECONDS - t0)) s ($(grep -c '^Setting up' "$work/apt.log") packages set up)"

echo "== where the metadata says"
missing=$(chroot "$root" sh -c 'dpkg -L proporzioni | while read -r f; do [ -e "$f" ] || echo "$f"; done')
[ -z "$missing" ] || fail "listed by dpkg but not installed: $missing"
for f in /usr/bin/proporzioni /usr/bin/proporzioni-cli "/usr/share/applications/$app_id.desktop" \
    "/usr/share/metainfo/$app_id.metainfo.xml" "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    /usr/share/man/man1/proporzioni.1.gz /usr/share/man/man1/proporzioni-cli.1.gz \
    /usr/share/bash-completion/completions/proporzioni-cli /usr/share/doc/proporzioni/copyright; do
    chroot "$root" dpkg -S "$f" >/dev/null 2>&1 || fail "$f is not the package's"
done
for size in 48 64 128 256 512; do
    [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "no ${size}px icon"
done
desktop=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
resolved=$(chroot "$root" sh -c "command -v ${exec_line%% *}") || fail "Exec=$exec_line is not on the PATH"
echo "Exec=$exec_line resolves to $resolved"
icons=$(cd "$root" && ls usr/share/icons/hicolor/*/apps/"$icon".* 2>/dev/null | wc -l)
[ "$icons" -eq 6 ] || fail "Icon=$icon: $icons files in the hicolor theme, not 6"
echo "Icon=$icon resolves to $icons files in the hicolor theme"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo does not launch $app_id.desktop"
chroot "$root" bash -c 'source /usr/share/bash-completion/completions/proporzioni-cli && complete -p proporzioni-cli' >/dev/null ||
    fail "the completion does not load"

echo "== the installed programs, as a user"
chroot "$root" useradd --create-home student
as_student() { chroot --userspec=student:student "$root" env -i HOME=/home/student PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"; }
# A first start in a fresh home, then the rest.
cat >"$root/home/student/first-start.txt" <<'SCRIPT'
tap italiano
tap fatto
tap acconsenti
tap impostazioni
tap report
key Tab
key dal pacchetto
tap invia
wait
SCRIPT
as_student proporzioni --script /home/student/first-start.txt >"$work/script.log" 2>&1 ||
    { tail -5 "$work/script.log"; fail "the first start and a report"; }
grep -q "^lingua=Italiano" "$root/home/student/.config/Proporzioni/proporzioni.ini" ||
    fail "the settings are not in ~/.config/Proporzioni/proporzioni.ini"
reports=$(find "$root/home/student/.local/share/Proporzioni/proporzioni/outbox" -name description.txt 2>/dev/null | wc -l)
[ "$reports" -eq 1 ] || fail "$reports reports waiting in ~/.local/share/Proporzioni/proporzioni/outbox, not 1"
others=$(cd "$root/home/student" && find . -type f ! -path './.config/Proporzioni/*' ! -path './.local/share/Proporzioni/*' \
    ! -name first-start.txt ! -name .bashrc ! -name .profile ! -name .bash_logout)
[ -z "$others" ] || fail "the app wrote files elsewhere in the home: $others"
echo "settings in ~/.config/Proporzioni/proporzioni.ini, the report waiting in ~/.local/share/Proporzioni/proporzioni/outbox, nothing else"
as_student proporzioni --selftest >"$work/selftest.log" 2>&1 || { tail -5 "$work/selftest.log"; fail "proporzioni --selftest"; }
tail -1 "$work/selftest.log"
solved=$(as_student proporzioni-cli solve x 9 12 30) || fail "proporzioni-cli solve x 9 12 30"
echo "$solved"
grep -q "3.6" <<<"$solved" || fail "proporzioni-cli did not give x = 3.6"

echo "== the package test took $((SECONDS - started)) s"
