#!/bin/bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh --game
# A folder that is already set up keeps its tools and tests; they are just not built.
[[ -f build/build.ninja ]] || cmake --preset default -DDOORS_DEVELOPMENT=OFF
cmake --build --preset default --target fifteen-doors
exec build/bin/fifteen-doors
