#!/usr/bin/env bash
# Starts the runnable tree's game headless with an empty data folder, waits for its first menu frame
# (the log line the engine writes in that frame), asks it to close (SIGTERM arrives as a close request)
# and checks the exit code, the log and the new settings file.
set -u
game_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$game_dir"/. "$work"/
rm -rf "$work/sys-kez-appdata" && mkdir "$work/sys-kez-appdata"
cd "$work"

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./kestrune >stdout.txt 2>&1 &
pid=$!
fail() { echo "FAIL: $*"; cat sys-kez-appdata/Kestrune.log 2>/dev/null | head -20; exit 1; }
for _ in $(seq 1 3000); do
    grep -q 'first frame at' sys-kez-appdata/Kestrune.log 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its first frame"
    sleep 0.01
done
grep -q 'first frame at' sys-kez-appdata/Kestrune.log || { kill -KILL "$pid"; fail "no first frame within 30 s"; }
kill -TERM "$pid"
wait "$pid"
code=$?

[ "$code" -eq 0 ] || fail "exit code $code"
log=sys-kez-appdata/Kestrune.log
[ "$(sed -n 1p "$log")" = "(kezSystem) sysInit() - system init" ] || fail "first log line"
grep -q '^(kezSystem) sysInit() - system init finished.$' "$log" || fail "sysInit finished line"
grep -q '^(sys_main): Starting Kestrune - morvail.4.kez.5.001-' "$log" || fail "start line"
grep -q '^(sys_main): Shutdown$' "$log" || fail "shutdown line"
[ "$(wc -l < sys-kez-appdata/settings.ini)" -eq 9 ] || fail "settings.ini is not the nine default lines"
echo "game started, ran and shut down cleanly"
