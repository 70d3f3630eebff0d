#!/usr/bin/env bash
# Makes what is shipped, in build/package/:
#   proporzioni_VERSION_amd64.deb     the desktop app and the command line, for Debian 12
#   proporzioni-web-VERSION.tar.gz    the web site to deploy, with its nginx site file
# The programs are built as Debian builds its own packages (dpkg-buildflags
# with every hardening option: the stack protector, _FORTIFY_SOURCE, a
# read-only GOT bound at start) and stripped.
#
#   bash scripts/package.sh [-j N]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=()
if [ "${1-}" = "-j" ] && [ -n "${2-}" ]; then jobs=(-j "$2"); fi

bash scripts/install-deps.sh >&2
version=$(sed -n 's/^project(proporzioni VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset package \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build --preset package ${jobs[@]+"${jobs[@]}"}
rm -rf build/package-build/cpack
(cd build/package-build && cpack -G DEB -B cpack >/dev/null)
mkdir -p build/package
rm -f build/package/proporzioni_*.deb
mv "build/package-build/cpack/proporzioni_${version}_amd64.deb" build/package/

if [ ! -f build/wasm/build.ninja ]; then cmake --preset wasm >/dev/null; fi
cmake --build --preset wasm --target proporzioni_web_package ${jobs[@]+"${jobs[@]}"}
ls -l "build/package/proporzioni_${version}_amd64.deb" "build/package/proporzioni-web-${version}.tar.gz"
