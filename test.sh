#!/bin/bash
# Installs what is missing, checks the formatting, builds everything and runs the tests: once as released,
# and once, without the long playthroughs, under AddressSanitizer and UBSan. It needs no display and no
# sound device. Arguments go to ctest, such as -R Preferences.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
for preset in default sanitized; do
    cmake --preset "$preset" -DDOORS_DEVELOPMENT=ON
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
done
