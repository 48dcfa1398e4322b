#!/usr/bin/env bash
# Configures and builds one flavour of Kestrune. Usage: scripts/build.sh [release|asan]
# release: build/ (runnable tree in build/game/); asan: build/asan/ with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

flavour=${1:-release}
case "$flavour" in
  release) dir=build; flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  asan) dir=build/asan; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEZ_SANITIZE=ON -DKEZ_BUILD_BENCH=OFF) ;;
  *) echo "usage: $0 [release|asan]" >&2; exit 2 ;;
esac

cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
