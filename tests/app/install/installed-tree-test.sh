#!/bin/bash
# Installs the already built tree into a scratch prefix and plays it from there, with no build
# or source folder in reach: the programs must find their content under the prefix, also after
# the whole tree has been moved.
# usage: installed-tree-test.sh BUILD_DIR
set -u
build=$1
scratch=$(mktemp -d /tmp/sakanova-installed.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "installed tree: $*" >&2; exit 1; }

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log" >&2; fail "cmake --install failed"; }

expect=(bin/sakanova-cli share/sakanova/Table share/sakanova/Stage/Stage01.json share/sakanova/Scene/Main.json
  share/applications/sakanova.desktop share/metainfo/sakanova.metainfo.xml)
for size in 16 32 48 64 128 256; do expect+=("share/icons/hicolor/${size}x${size}/apps/sakanova.png"); done
if grep -q '^SAKANOVA_DESKTOP:BOOL=ON' "$build/CMakeCache.txt"; then expect+=(bin/sakanova); fi
for f in "${expect[@]}"; do [ -e "$prefix/$f" ] || fail "$f is missing from the installed tree"; done
for size in 16 32 48 64 128 256; do
  head -c 24 "$prefix/share/icons/hicolor/${size}x${size}/apps/sakanova.png" | od -An -tx1 | tr -d ' \n' |
    grep -q "^89504e470d0a1a0a0000000d49484452$(printf '%08x%08x' "$size" "$size")" ||
    fail "the ${size}x${size} icon is not a PNG of that size"
done
grep -q '^Exec=sakanova$' "$prefix/share/applications/sakanova.desktop" || fail "the menu entry does not start sakanova"
grep -q '^Icon=sakanova$' "$prefix/share/applications/sakanova.desktop" || fail "the menu entry names no icon"
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$prefix/share/metainfo/sakanova.metainfo.xml" ||
  fail "the AppStream file is not XML"

# Played from elsewhere: the working folder holds no content, and nothing above the prefix does.
mkdir -p "$scratch/elsewhere"
cd "$scratch/elsewhere" || fail "no scratch folder"
run() { env -u SAKANOVA_CONTENT SDL_AUDIODRIVER=dummy "$@"; }
out=$(run "$prefix/bin/sakanova-cli" check-content 2>&1) || { echo "$out" >&2; fail "check-content failed in the installed tree"; }
out=$(run "$prefix/bin/sakanova-cli" play --seconds 5 --data-dir "$scratch/data" 2>&1) || { echo "$out" >&2; fail "play failed in the installed tree"; }
echo "$out" | grep -q "^gameStep : " || { echo "$out" >&2; fail "the installed game did not run"; }

# A moved tree still finds its own content; SAKANOVA_CONTENT still wins over it.
mv "$prefix" "$scratch/moved"
out=$(run "$scratch/moved/bin/sakanova-cli" check-content 2>&1) || { echo "$out" >&2; fail "check-content failed once the tree was moved"; }
mkdir -p "$scratch/empty/Table"
if SAKANOVA_CONTENT="$scratch/empty" "$scratch/moved/bin/sakanova-cli" check-content >/dev/null 2>&1; then
  fail "check-content passed on an empty SAKANOVA_CONTENT: the override is ignored"
fi
echo "installed tree: ok"
