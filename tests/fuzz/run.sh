#!/bin/sh
# Runs each fuzz target of the readers of outside bytes (tests/fuzz): first
# over its seed corpus, each input once, so whatever was found and mended
# once stays mended; then it fuzzes for a few seconds from there.
#
#   tests/fuzz/run.sh [BUILD_DIR [TARGET...]]
#   FUZZ_SECONDS=N   seconds of fuzzing for each target (default 8)
#
# BUILD_DIR is a build configured with -DTSUGEMI_FUZZ=ON and clang (test.sh
# makes build-fuzz). What the fuzzer finds worth keeping grows in
# BUILD_DIR/fuzz-corpus/TARGET across runs; an input that breaks a reader
# is left in BUILD_DIR/fuzz-found/ and the run fails.
set -eu
cd "$(dirname "$0")/../.."
build="${1:-build-fuzz}"
[ $# -gt 0 ] && shift
targets="${*:-day_log album read_lines settings picture smf_length}"
seconds="${FUZZ_SECONDS:-8}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p "$build/fuzz-found"

for t in $targets; do
    bin="$build/tests/fuzz/fuzz_$t"
    seeds="tests/fuzz/corpus/$t"
    grown="$build/fuzz-corpus/$t"
    log="$build/fuzz-found/$t.log"
    mkdir -p "$grown"
    dict=""
    [ -f "tests/fuzz/$t.dict" ] && dict="-dict=tests/fuzz/$t.dict"
    # The seeds, each once.
    if ! "$bin" -artifact_prefix="$build/fuzz-found/$t-" "$seeds"/* >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz_$t: a seed of $seeds breaks the reader (the whole log: $log)" >&2
        exit 1
    fi
    # Then new inputs, for a while.
    # shellcheck disable=SC2086
    if ! "$bin" $dict -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-found/$t-" "$grown" "$seeds" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz_$t: found an input that breaks the reader; it is in $build/fuzz-found/ (the whole log: $log)" >&2
        exit 1
    fi
    # "#123456<tab>DONE cov: 93 ft: 310 corp: 57/4877b ... exec/s: 15221 rss: 529Mb"
    done_line=$(grep "DONE " "$log" | tail -n 1)
    printf 'fuzz_%-11s %3d seeds, then %s executions in %ss: %s edges, %s features, %s inputs kept\n' "$t" \
        "$(ls "$seeds" | wc -l)" "$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$')" "$seconds" \
        "$(echo "$done_line" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')" \
        "$(echo "$done_line" | sed -n 's/.* ft: \([0-9]*\).*/\1/p')" \
        "$(echo "$done_line" | sed -n 's/.* corp: \([0-9]*\).*/\1/p')"
done
