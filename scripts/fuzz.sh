#!/usr/bin/env bash
# Usage: scripts/fuzz.sh MINUTES | scripts/fuzz.sh replay
# Builds the fuzz targets with clang's libFuzzer (address and undefined-behaviour sanitizers) into
# build/fuzz and runs fuzz_open and fuzz_query side by side for MINUTES each, on a working copy of
# the seed corpus outside the repository. Every crash, sanitizer report or lost data is kept as a
# reproducer in the findings folder the script names; it then exits non-zero. A reproducer that
# should stay fixed goes into tests/fuzz/regressions/<target>/, which every test run replays.
# "replay" builds the same targets and runs the seed corpus and the regressions through them once,
# without fuzzing: clang's sanitizers see faults that the g++ test build does not.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:?usage: scripts/fuzz.sh MINUTES | scripts/fuzz.sh replay}
if [ "$mode" != replay ]; then
    minutes=$mode
    [[ "$minutes" =~ ^[0-9]+$ ]] && [ "$minutes" -ge 1 ] || { echo "MINUTES must be a whole number >= 1" >&2; exit 2; }
fi

# The build packages plus clang 16 with its sanitizer and fuzzer runtimes; installed only when missing.
scripts/deps.sh clang-16 libclang-rt-16-dev

cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
    -DLEXIQO_FUZZ=ON >/dev/null
cmake --build build/fuzz --parallel "${FUZZ_JOBS:-$(nproc)}" --target fuzz_open fuzz_query

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ "$mode" = replay ]; then
    # Each file named on the command line is run once as an input; any sanitizer report, crash or
    # lost data ends the run with a non-zero status.
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/lexiqo-replay.XXXXXX")
    trap 'rm -rf "$scratch"' EXIT
    for t in open query; do
        mapfile -t inputs < <(find tests/fuzz/corpus/$t tests/fuzz/regressions/$t -type f ! -name '*.md' | sort)
        ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1" TMPDIR=$scratch \
            build/fuzz/bin/fuzz_$t -artifact_prefix="$scratch/" "${inputs[@]}" >"$scratch/replay_$t.log" 2>&1 || {
            tail -n 60 "$scratch/replay_$t.log" >&2
            echo "fuzz_$t: the replay of its corpus and regressions failed" >&2
            exit 1
        }
        echo "fuzz_$t: ${#inputs[@]} input(s) replayed under clang's sanitizers"
    done
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/lexiqo-fuzz.XXXXXX")
findings="$work/findings"
mkdir -p "$findings"
echo "working corpus and findings: $work"

# Leaks are checked by the replay in the test run; here Qt's caches would make every input look
# like a leak and slow the fuzzer down to a crawl.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:symbolize=1"

# The targets write a file per input and commit with fsync: a memory file system keeps that cheap.
# An input that crashes leaves its temporary folder behind: all of them go with this one.
fast=/dev/shm
[ -d "$fast" ] && [ -w "$fast" ] || fast=$work
fast=$(mktemp -d "$fast/lexiqo-fuzz-tmp.XXXXXX")
trap 'rm -rf "$fast"' EXIT
declare -A maxlen=([open]=65536 [query]=256)

pids=()
for t in open query; do
    mkdir -p "$work/corpus/$t" "$findings/$t"
    cp tests/fuzz/corpus/$t/* "$work/corpus/$t/"
    # Fork mode goes on after a finding, so that one run collects every distinct fault.
    TMPDIR=$fast build/fuzz/bin/fuzz_$t "$work/corpus/$t" tests/fuzz/regressions/$t \
        -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -detect_leaks=0 \
        -max_total_time=$((minutes * 60)) -timeout=30 -rss_limit_mb=4096 -max_len=${maxlen[$t]} \
        -artifact_prefix="$findings/$t/" >"$work/fuzz_$t.log" 2>&1 &
    pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || true; done

status=0
for t in open query; do
    stats=$(grep -E '#[0-9]+: cov' "$work/fuzz_$t.log" | tail -n 1 || true)
    count=$(find "$findings/$t" -type f | wc -l)
    echo "fuzz_$t: ${stats:-no statistics} ; findings: $count (log: $work/fuzz_$t.log)"
    [ "$count" -eq 0 ] || status=1
done
if [ $status -ne 0 ]; then
    echo "Findings are in $findings; replay one with: build/fuzz/bin/fuzz_<target> <file>" >&2
fi
exit $status
