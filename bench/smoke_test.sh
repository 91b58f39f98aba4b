#!/usr/bin/env bash
# Checks that the benchmark works end to end: run.sh with one run of each program, and every
# measure printed with its figures. It times nothing and judges no figure.
#
#   smoke_test.sh DIR      DIR holds bench_quelmo, bench_baseline and bench_launch
set -uo pipefail
output=$("$(dirname "$0")/run.sh" --bin "$1" --settle 0.05 1 2>&1 </dev/null)
status=$?
passed=0
failed=0

check() { # check DESCRIPTION EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAIL: %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
    fi
}

# A measure's line holds seven figures: min, median and max of each program, then the ratio.
figures() { # figures LABEL: how many figures the line that starts with LABEL holds
    awk -v label="$1" 'index($0, label) == 1 {
        for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+\.[0-9]+$/) n++
    } END { print n + 0 }' <<<"$output"
}

check "run.sh succeeds" 0 "$status"
for measure in "start to first frame" "page opening" "return to main window" "English switch" \
    "German switch" "peak memory"; do
    check "$measure is printed with its figures" 7 "$(figures "$measure")"
done

[ $failed -eq 0 ] || printf 'run.sh printed:\n%s\n' "$output"
echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
