#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail

packages=(cmake ninja-build g++ make libgtest-dev libgmock-dev libbenchmark-dev
          # The twin the solve benchmarks are measured against.
          libpari-dev
          clang libclang-rt-14-dev clang-format clang-tidy python3 locales
          # The app's link, which lays out what its start uses first, and
          # what lists that (bench/start_order.sh).
          lld valgrind
          # The phone app: Qt 6.4 with the QML runtime modules, which the -dev
          # packages do not pull in, the QML linter, a font with every
          # symbol the app writes and its italics (the letters of its maths),
          # and a virtual display for xvfb-run.
          qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-qpa-plugins
          qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
          qml6-module-qtquick qml6-module-qtquick-layouts qml6-module-qtquick-window
          fonts-dejavu-core fonts-dejavu-extra libfontconfig-dev
          # scripts/run.sh without a display: an X server with a VNC server
          # that can be bound to the loopback address.
          tigervnc-standalone-server
          # The web app: the core in WebAssembly, node for its tools and tests,
          # a browser to drive it headless, a font with a MATH table so the
          # browser stacks fractions and stretches radicals, and the font
          # tools that cut the web font the app carries from it.
          emscripten chromium fonts-stix python3-fonttools python3-brotli
          # The screen reader check: a virtual display, the session bus
          # (dbus-send asks it for the accessibility bus), the accessibility
          # bus and registry, the client library, and the tool that gives the
          # window the keyboard as a desktop would.
          xvfb dbus-daemon dbus-bin at-spi2-core python3-pyatspi xdotool
          # The Debian package and what checks it: the icons drawn from the
          # SVG, Debian's build flags and dpkg-shlibdeps, lintian, the
          # desktop's validators, man's checks of the pages, and debootstrap
          # for the fresh root it is installed into.
          librsvg2-bin dpkg-dev lintian desktop-file-utils appstream man-db debootstrap
          # The deployed web site's server: Debian's nginx with its brotli
          # module, run on loopback by the tests and scripts/web.sh --nginx.
          nginx libnginx-mod-http-brotli-static)
# Debian's npm conflicts with a node that brings its own: take Debian's
# node and npm only where no npm command exists.
if ! command -v npm >/dev/null 2>&1; then packages+=(nodejs npm); fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -q
    $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The browser driver, pinned by web/package-lock.json. It drives Debian's
# chromium: nothing here downloads a browser.
cd "$(dirname "$0")/../web"
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts >/dev/null
fi
