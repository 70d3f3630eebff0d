#!/usr/bin/env bash
# Builds everything and runs every test: formatting and layering, the
# default preset (the phone app's UI tests included, offscreen) with
# clang-tidy and the QML linter, the same suite under AddressSanitizer +
# UndefinedBehaviorSanitizer, the core in WebAssembly under node, clang-tidy
# over the web host, the web app in headless chromium (and again through
# nginx with the deployed site file), the Debian package installed into a
# fresh root, and short fuzz runs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

echo "== layering check"
bash scripts/check-layers.sh

echo "== file names"
# Plain ASCII only: ctags, cscope and some archivers refuse other names.
odd="$(find . \( -path ./build -o -path ./.git -o -path ./web/node_modules \) -prune -o -print |
    LC_ALL=C grep '[^ -~]' || true)"
if [ -n "$odd" ]; then
    echo "file names that are not plain ASCII:"
    echo "$odd"
    exit 1
fi

echo "== format check"
dirs=()
for d in core cli headless tests bench fuzz app web/host web/automation; do [ -d "$d" ] && dirs+=("$d"); done
find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.hpp' \) -print0 | xargs -0 clang-format --dry-run --Werror

# A locale with a decimal comma, so that the test that number text ignores
# the process locale runs instead of skipping.
mkdir -p build/locales
if localedef -i it_IT -f UTF-8 build/locales/it_IT.UTF-8 >/dev/null 2>&1; then
    export LOCPATH="$PWD/build/locales"
fi

for preset in default asan; do
    echo "== preset $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j "$(nproc)"
    if [ "$preset" = default ]; then
        echo "== qmllint"
        cmake --build --preset default --target all_qmllint
        echo "== clang-tidy"
        run-clang-tidy -p build/default -j "$(nproc)" -quiet \
            '^(?!.*/build/).*/(core|cli|headless|app|tests/support|tests/app)/' >build/tidy.log 2>&1 ||
            { grep -E "error:|warning:" build/tidy.log; exit 1; }
    fi
done

echo "== preset wasm (the core under node, the web app in headless chromium)"
cmake --preset wasm >/dev/null
cmake --build --preset wasm
ctest --preset wasm -j "$(nproc)"
echo "== clang-tidy (the web host and the script checker's binding, as the wasm build compiles them)"
python3 scripts/wasm-tidy-db.py build/wasm build/wasm-tidy
run-clang-tidy -p build/wasm-tidy -j "$(nproc)" -quiet '/web/(host|automation)/' >build/tidy-web.log 2>&1 ||
    { grep -E "error:|warning:" build/tidy-web.log; exit 1; }
# Here a web test whose site, browser or build is missing fails; run by hand
# without a build it skips.
export PROPORZIONI_WEB_TESTS=required
# The web app's screen reader walk holds every check, and must go on doing so.
export PROPORZIONI_WEB_WALK=required
(cd web && node --test --test-concurrency="$(( $(nproc) > 8 ? 8 : $(nproc) ))" tests/)
echo "== the web app through nginx with the deployed site file"
(cd web && PROPORZIONI_WEB_SERVER=nginx node --test --test-concurrency="$(( $(nproc) > 8 ? 8 : $(nproc) ))" \
    tests/flows.test.mjs tests/offline.test.mjs tests/report.test.mjs tests/place.test.mjs tests/update.test.mjs)

echo "== the Debian package (lintian, installed into a fresh Debian root) and the web tarball"
bash scripts/package-test.sh

if [ -f fuzz/CMakeLists.txt ]; then
    echo "== short fuzz runs"
    bash scripts/fuzz.sh 30
fi
