#!/usr/bin/env bash
# Builds the Debian package with Debian's hardening flags and checks it with
# lintian: build/package/spacewarden_<version>_amd64.deb. Install it with
#   sudo apt install ./build/package/spacewarden_*_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh package

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake --preset package \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build --preset package -j "$(nproc)"

rm -f build/package/spacewarden_*.deb
cpack --config build/package/CPackConfig.cmake -B build/package
package=$(ls build/package/spacewarden_*_amd64.deb)
lintian --fail-on error,warning "$package"
echo "Package: $PWD/$package"
