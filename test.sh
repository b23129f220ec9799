#!/usr/bin/env bash
# Installs what is missing, checks the formatting, and runs every test: the code under the sanitizers, then the
# release programs as a player meets them.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
scripts/format.sh --check
for preset in release sanitize; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
done
ctest --preset sanitize -j "$(nproc)"
ctest --preset release -j "$(nproc)"
