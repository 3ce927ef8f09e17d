#!/bin/bash
# Checks the Debian package that `make package` built: its control data and its files. Skipped
# (exit 77) when no package has been built in BUILD_DIR.
# usage: package-test.sh BUILD_DIR
set -u
build=$1
deb=$(ls -t "$build"/sakanova_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "package: none built in $build (make package); skipped"; exit 77; }
fail() { echo "package $deb: $*" >&2; exit 1; }

info=$(dpkg-deb --info "$deb") || fail "dpkg-deb --info failed"
contents=$(dpkg-deb --contents "$deb") || fail "dpkg-deb --contents failed"
echo "$info" | grep -q '^ Package: sakanova$' || fail "not named sakanova"
depends=$(echo "$info" | sed -n 's/^ Depends: //p')
[ -n "$depends" ] || fail "no Depends"
# What the programs link, by the packages that hold those libraries.
for lib in libsqlite3 libssl libstdc++6 libc6; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done
if echo "$contents" | grep -q '\./usr/bin/sakanova$'; then
  for lib in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libepoxy0 fonts-nanum; do
    echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
  done
fi
for f in ./usr/bin/sakanova-cli ./usr/share/sakanova/Stage/Stage01.json ./usr/share/sakanova/Table/ \
  ./usr/share/applications/sakanova.desktop ./usr/share/metainfo/sakanova.metainfo.xml \
  ./usr/share/icons/hicolor/256x256/apps/sakanova.png ./usr/share/icons/hicolor/16x16/apps/sakanova.png; do
  echo "$contents" | awk '{print $6}' | grep -qx "$f" || fail "holds no $f"
done
echo "package: ok ($depends)"
