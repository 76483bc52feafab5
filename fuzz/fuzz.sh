#!/usr/bin/env bash
# Fuzzes the whole program through its standard input with AFL++, then
# replays everything the fuzzer kept through the plain build and checks it.
#
# Usage: fuzz/fuzz.sh [SECONDS]   (default 60; a long campaign: fuzz/fuzz.sh 28800)
# Needs afl++ (on Debian and Ubuntu: apt-get install afl++) and a plain build
# in build/ (the README's build command); without them it says so and makes
# nothing. Its work goes into build-afl/: the instrumented build, kept for the
# next run, and the campaign, taken away when it finds nothing.
# Fails when the fuzzer finds a crash or a hang, or a replayed input fails;
# the campaign then stays in build-afl/uscita for a look.
set -euo pipefail
cd "$(dirname "$0")/.."
secondi=${1:-60}
lavoro=build-afl

mancanti=()
for strumento in afl-clang-fast afl-clang-fast++ afl-fuzz; do
    command -v "$strumento" >/dev/null || mancanti+=("$strumento")
done
if [ "${#mancanti[@]}" -ne 0 ]; then
    echo "fuzz.sh: ${mancanti[*]} not found: install afl++ (on Debian and Ubuntu: apt-get install afl++)" >&2
    exit 1
fi
if [ ! -x build/lista ]; then
    echo "fuzz.sh: build/lista not found, which replays what the fuzzer keeps: build it first with" >&2
    echo "    cmake -S . -B build && cmake --build build" >&2
    exit 1
fi

CC=afl-clang-fast CXX=afl-clang-fast++ AFL_USE_ASAN=1 AFL_USE_UBSAN=1 AFL_QUIET=1 \
    cmake -S . -B "$lavoro" -DLISTA_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
AFL_USE_ASAN=1 AFL_USE_UBSAN=1 AFL_QUIET=1 cmake --build "$lavoro" -j "$(nproc)" --target lista >/dev/null

rm -rf "$lavoro/semi" "$lavoro/uscita"
python3 tests/comune/sessioni.py "$lavoro/semi"

export AFL_NO_UI=1 AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_AFFINITY=1
afl-fuzz -i "$lavoro/semi" -o "$lavoro/uscita" -V "$secondi" -t 2000 -m none \
    -- "$lavoro/lista" >"$lavoro/afl.log" 2>&1 || { tail -n 30 "$lavoro/afl.log"; exit 1; }

stati="$lavoro/uscita/default/fuzzer_stats"
grep -E '^(run_time|execs_done|execs_per_sec|corpus_count|saved_crashes|saved_hangs) ' "$stati"
mapfile -t trovati < <(find "$lavoro/uscita/default/crashes" "$lavoro/uscita/default/hangs" \
    -type f ! -name README.txt)
python3 fuzz/controlla.py build/lista "$lavoro"/uscita/default/queue/id:* "${trovati[@]}"
if [ "${#trovati[@]}" -ne 0 ]; then
    echo "the fuzzer found ${#trovati[@]} crashing or hanging inputs in $lavoro/uscita/default"
    exit 1
fi
rm -rf "$lavoro/semi" "$lavoro/uscita" "$lavoro/afl.log"
