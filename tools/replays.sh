#!/bin/sh
# Regenerates every putt bot replay in tests/data/replays: each hole of both keep courses, then the
# whole keep_par course, which tries each hole's new putts first. Run from the repository root after
# a Release build: tools/replays.sh [BUILD_FOLDER] (default build); JOBS holes at once (default 4).
# Exits 1 when some hole was not holed (its replay is written all the same: it rests where the bot
# left it).
build=${1:-build}
out=tests/data/replays
jobs=${JOBS:-4}
status=0
"$build/puttbot" keep_par $(seq 1 18) --out "$out" --jobs "$jobs" 2>/dev/null || status=1
"$build/puttbot" keep_relic $(seq 1 18) --out "$out" --jobs "$jobs" 2>/dev/null || status=1
"$build/puttbot" keep_par --whole --out "$out" 2>/dev/null || status=1
exit $status
