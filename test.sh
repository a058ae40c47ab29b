#!/bin/bash
# Installs what is missing, builds everything, checks the formatting and runs the tests. It needs no
# display and no sound device. Arguments go to ctest, such as -R Preferences.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
cmake --preset default -DDOORS_DEVELOPMENT=ON
cmake --build --preset default
find . -path './build*' -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
ctest --preset default --parallel "$(nproc)" --no-tests=error "$@"
