#!/usr/bin/env bash
# Configures and builds one flavour of Kestrune. Usage: scripts/build.sh [release|asan]
# release: build/ (runnable tree in build/game/); asan: build/asan/ with AddressSanitizer and UBSan, whose
# runnable tree takes the generated assets of build/game/ instead of generating them again.
# KEZ_WERROR=ON in the environment makes warnings errors (scripts/test.sh, and so CI, sets it).
set -euo pipefail
cd "$(dirname "$0")/.."

flavour=${1:-release}
werror=${KEZ_WERROR:-OFF}
release_flags=(-DCMAKE_BUILD_TYPE=Release -DKEZ_WERROR="$werror")
case "$flavour" in
  release) dir=build; flags=("${release_flags[@]}") ;;
  asan)
    # One generated tree for both flavours: make sure the release one has its assets.
    cmake -S . -B build "${release_flags[@]}" >/dev/null
    cmake --build build -j"$(nproc)" --target kez_assets kez_game_data
    dir=build/asan
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEZ_SANITIZE=ON -DKEZ_BUILD_BENCH=OFF -DKEZ_WERROR="$werror"
           -DKEZ_ASSETS_FROM="$PWD/build/game") ;;
  *) echo "usage: $0 [release|asan]" >&2; exit 2 ;;
esac

cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
