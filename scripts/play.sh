#!/usr/bin/env bash
# Installs what is missing, builds, lays out the runnable tree in build/game/ and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
cd build/game
exec ./kestrune
