#!/usr/bin/env bash
# Builds the Debian package with Debian's hardening flags and checks it with
# lintian: build/package/spacewarden_<version>_amd64.deb. Install it with
#   sudo apt-get install -y ./build/package/spacewarden_*_amd64.deb
# Then cross-builds the Windows program, optimised as the Debian package's and
# stripped, and its two packages (packaging/windows/):
# build/package/spacewarden-<version>-win64.zip and the per-user installer
# build/package/spacewarden-<version>-setup.exe.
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

windows=build/package-win64
cmake -S . -B "$windows" -G Ninja --toolchain cmake/windows-cross.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXE_LINKER_FLAGS_RELWITHDEBINFO=-s \
  -DSW_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DSW_WERROR=ON >/dev/null
cmake --build "$windows" -j "$(nproc)"
rm -f build/package/spacewarden-*-win64.zip build/package/spacewarden-*-setup.exe
windows_packages=("$windows"/packaging/windows/spacewarden-*-win64.zip "$windows"/packaging/windows/spacewarden-*-setup.exe)
if [ ! -f "${windows_packages[0]}" ]; then
  echo "No Windows packages: this tree's build has no spacewarden.exe to pack" >&2
  exit 0
fi
cp "${windows_packages[@]}" build/package/
for package in "${windows_packages[@]}"; do
  echo "Package: $PWD/build/package/$(basename "$package")"
done
