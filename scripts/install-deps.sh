#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail

packages=(cmake ninja-build g++ make libgtest-dev libgmock-dev libbenchmark-dev
          clang libclang-rt-14-dev clang-format clang-tidy python3 locales
          # The phone app: Qt 6.4 with the QML runtime modules, which the -dev
          # packages do not pull in, the QML linter, a font with every
          # symbol the app writes and its italics (the letters of its maths),
          # and a virtual display for xvfb-run.
          qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-qpa-plugins
          qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
          qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
          qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qttest
          fonts-dejavu-core fonts-dejavu-extra xvfb)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
