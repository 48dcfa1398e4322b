#!/usr/bin/env bash
# Time from process start to the first menu frame, on a copy of a runnable tree (default build/game).
# The engine logs "first frame at" in the frame that is then presented; we poll the log for it.
# Usage: measure_startup.sh [game dir] [runs]
set -u
game_dir=${1:-build/game}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$game_dir"/. "$work"/
cd "$work"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for _ in $(seq "$runs"); do
    rm -rf sys-kez-appdata && mkdir sys-kez-appdata
    printf 'video_fullscreen 0\n' > sys-kez-appdata/settings.ini
    start=$(date +%s%N)
    ./kestrune >/dev/null 2>&1 &
    pid=$!
    until grep -q 'first frame at' sys-kez-appdata/Kestrune.log 2>/dev/null; do
        sleep 0.005
        kill -0 "$pid" 2>/dev/null || { echo "game ended before its first frame"; exit 1; }
    done
    end=$(date +%s%N)
    kill -TERM "$pid"; wait "$pid"
    echo "first menu frame after $(( (end - start) / 1000000 )) ms ($(grep -o 'first frame at [0-9]* ms' sys-kez-appdata/Kestrune.log))"
done
