#!/bin/bash
# Installs the packages of packages.txt that are missing. With --game, only those needed to play.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed. packages.txt lists what is needed." >&2
    exit 0
fi

missing=()
while read -r line; do
    [[ ${1:-} == --game && $line == "# Development only"* ]] && break
    [[ -z $line || $line == "#"* ]] && continue
    status=$(dpkg-query --show --showformat='${db:Status-Status} ' "$line" 2>/dev/null || true)
    [[ " $status" == *" installed "* ]] || missing+=("$line")
done <packages.txt
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
