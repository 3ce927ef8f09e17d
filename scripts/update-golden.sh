#!/bin/sh
# Plays the golden run again and writes its digest to tests/golden/: run it when a change to
# how the game plays is meant, and review the diff before committing it.
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build/debug}
if [ ! -x "$BUILD/tests/sakanova_tests" ]; then
    echo "update-golden: no test binary in $BUILD (build it, or name the build folder)" >&2
    exit 2
fi
SAKANOVA_UPDATE_GOLDEN=1 SAKANOVA_CONTENT="$PWD/content" "$BUILD/tests/sakanova_tests" \
    --gtest_filter='AutoplayGolden.*'
git --no-pager diff --stat -- tests/golden/ || true
