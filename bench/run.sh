#!/usr/bin/env bash
# Times what a user of Quelmo waits for, against a plain Qt Widgets program that does the same
# things (bench/baseline.cpp), on a private X server (Xvfb, 1280x1024x24, 96 dpi) with the openbox
# window manager. The two programs take turns, run for run. A run starts the program and clicks
# through it with xdotool: each of the five buttons opens its page, a click on the page's
# background returns, then "English", then "Deutsch". The probe inside each program
# (bench/probe.cpp) reports when a click's mouse release arrives and when a window's frame is
# on the X server; the launcher (bench/launch.cpp) reports the moment the program is started.
#
#   bench/run.sh [--bin DIR] [--settle SECONDS] [RUNS]
#
#   RUNS        runs of each program, 20 unless given
#   --bin DIR   take bench_quelmo, bench_baseline and bench_launch from DIR instead of building
#               them (Release) in build-bench/
#   --settle S  pause after each awaited frame before the next click, 0.2 s unless given
#
# Prints, for each measure, the minimum, median and maximum of each program and the median of
# the ratios Quelmo/baseline over the pairs (run i of each; for pages and returns, the k-th of
# run i of each). Xvfb, openbox and xdotool, and what the build needs, are installed from
# Debian's packages when missing (as root, or through sudo).
set -euo pipefail
export LC_ALL=C.UTF-8
root=$(cd "$(dirname "$0")/.." && pwd)

runs=20
settle=0.2
bin=
timeout=20 # seconds to wait for any one line of a program
while [ $# -gt 0 ]; do
    case $1 in
    --bin | --settle)
        [ $# -ge 2 ] || { echo "run.sh: $1 needs a value (see --help)" >&2 && exit 2; }
        if [ "$1" == --bin ]; then
            bin=$(cd "$2" && pwd) || exit 2
        else
            settle=$2
        fi
        shift 2
        ;;
    -h | --help) sed -n '2,20p' "$0" && exit 0 ;;
    *[!0-9]* | '' | 0) echo "run.sh: unknown argument '$1' (see --help)" >&2 && exit 2 ;;
    *) runs=$1 && shift ;;
    esac
done

fail() {
    echo "run.sh: $*" >&2
    exit 1
}

install_missing() { # install_missing PACKAGE...
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "missing Debian packages: ${missing[*]} (need root or sudo)"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -q </dev/null >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
        --no-install-recommends "${missing[@]}" </dev/null >&2
}

for tool in Xvfb openbox xdotool; do
    command -v $tool >/dev/null || install_missing xvfb openbox xdotool
done

work=$(mktemp -d)
pid= wm= xserver=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xserver" ] && kill "$xserver" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if [ -z "$bin" ]; then
    # The same packages as build.sh, and the build as `./build.sh run` makes it.
    install_missing cmake ninja-build g++ qt6-base-dev fonts-comic-neue fonts-liberation2 \
        fonts-terminus
    cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_TESTING=ON >"$work/build.log" 2>&1 &&
        cmake --build "$root/build-bench" --target bench_quelmo bench_baseline bench_launch \
            >>"$work/build.log" 2>&1 || { cat "$work/build.log" >&2 && fail "the build failed"; }
    bin=$root/build-bench/bench
fi
for program in bench_quelmo bench_baseline bench_launch; do
    [ -x "$bin/$program" ] || fail "no $program in $bin"
done

# The X server picks a free display itself and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xserver=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2 && fail "Xvfb did not start"; }
export DISPLAY=:$(head -n 1 "$work/display")
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 200); do [ -e "$work/wm-ready" ] && break; sleep 0.05; done
[ -e "$work/wm-ready" ] || { cat "$work/openbox.log" >&2 && fail "openbox did not start"; }
export QT_QPA_PLATFORM=xcb

# What differs between the two programs: the main window's title, and for each of the five
# buttons (at Quelmo's places: the design's twips / 15) the page's name and a point of its
# background, all in client pixels.
buttons=("356 56" "504 196" "120 196" "480 372" "136 344")
language="60 115"
quelmo_main=Quelmo
quelmo_pages=(Form2 Form3 Form4 Form5 Form6)
quelmo_backgrounds=("40 40" "40 300" "320 100" "310 265" "300 300")
baseline_main=Baseline
baseline_pages=(page page page page page)
baseline_backgrounds=("40 300" "40 300" "40 300" "40 300" "40 300")

# Reads the program's lines until one of KIND comes; with a TEST the frame must also pass it:
# "title=T" (the window's title is T) or "not=W" (the window is another than W). Sets stamp,
# window and title from that line.
await() { # await KIND [TEST] WHAT
    local kind=$1 test=${3:+$2} what=${3:-$2} deadline left word seen status recent=
    deadline=$((${EPOCHREALTIME//[!0-9]/} + timeout * 1000000))
    while :; do
        left=$((deadline - ${EPOCHREALTIME//[!0-9]/}))
        [ $left -gt 0 ] || fail "$name (run $run): no $what within ${timeout} s; its output:
$(cat "$work/$name.err")
its last probe lines:$recent"
        status=0
        read -r -t "$((left / 1000000)).$(printf %06d $((left % 1000000)))" -u "$out" \
            word seen stamp window title || status=$?
        [ $status -eq 0 ] && recent+=$'\n'"$word $seen $stamp $window $title"
        [ $status -eq 0 ] || [ $status -gt 128 ] ||
            fail "$name (run $run) ended while waiting for $what; its output:
$(cat "$work/$name.err")"
        [ $status -eq 0 ] && [ "$word" == probe ] && [ "$seen" == "$kind" ] || continue
        case $test in
        title=*) [ "$title" == "${test#title=}" ] && return ;;
        not=*) [ "$window" != "${test#not=}" ] && return ;;
        *) return ;;
        esac
    done
}

# Clicks at client pixel X,Y of WINDOW after resting the pointer there, so that hover effects
# are drawn before the press, and returns once the release has reached the program. A click at
# the place of the one before comes at least click_gap after it: Qt takes a second click there
# within its double-click time (400 ms) as a double click, which the language switch ignores.
click_gap=600000 # microseconds
last_click=0
last_place=
click() { # click WINDOW X Y WHAT
    local wait=$((last_click + click_gap - ${EPOCHREALTIME//[!0-9]/}))
    if [ "$last_place" == "$1 $2 $3" ] && [ $wait -gt 0 ]; then
        sleep "$((wait / 1000000)).$(printf %06d $((wait % 1000000)))"
    fi
    xdotool mousemove --window "$1" "$2" "$3" sleep 0.05 click 1
    last_click=${EPOCHREALTIME//[!0-9]/}
    last_place="$1 $2 $3"
    await release "release of the click on $4 at $2,$3"
    clicked=$stamp
}

record() { # record MEASURE INDEX VALUE
    echo "$name $1 $run $2 $3" >>"$work/results"
}

run_once() { # run_once NAME PROGRAM
    name=$1
    local program=$2 started k x y
    local -n main_title=${name}_main pages=${name}_pages backgrounds=${name}_backgrounds
    : >"$work/$name.err"
    rm -f "$work/out" && mkfifo "$work/out"
    "$bin/bench_launch" "$program" </dev/null >"$work/out" 2>>"$work/$name.err" &
    pid=$!
    exec {out}<"$work/out"

    await start "the start line"
    started=$stamp
    await frame "title=$main_title" "first frame of the main window"
    main=$window
    record start 0 $((stamp - started))
    sleep "$settle"

    for k in 0 1 2 3 4; do
        read -r x y <<<"${buttons[k]}"
        click "$main" "$x" "$y" "button $((k + 1))"
        await frame "not=$main" "frame of ${pages[k]}"
        record page $((k + 1)) $((stamp - clicked))
        page=$window
        sleep "$settle"
        read -r x y <<<"${backgrounds[k]}"
        click "$page" "$x" "$y" "the background of ${pages[k]}"
        await frame "title=$main_title" "frame of the main window after ${pages[k]}"
        record return $((k + 1)) $((stamp - clicked))
        sleep "$settle"
    done

    read -r x y <<<"$language"
    click "$main" "$x" "$y" "English"
    await frame "title=$main_title" "frame of the main window after English"
    record english 0 $((stamp - clicked))
    sleep "$settle"
    click "$main" "$x" "$y" "Deutsch"
    await frame "title=$main_title" "frame of the main window after Deutsch"
    record german 0 $((stamp - clicked))
    sleep "$settle"

    record memory 0 "$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    exec {out}<&-
}

: >"$work/results"
for run in $(seq "$runs"); do
    run_once quelmo "$bin/bench_quelmo"
    run_once baseline "$bin/bench_baseline"
done

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)
echo "Quelmo against a plain Qt Widgets baseline: $runs runs each, taking turns"
echo "machine: $(nproc) processors, ${cpu:-unknown CPU}; Qt $qt; Xvfb 1280x1024x24, 96 dpi, openbox"
echo
awk -v pages="${quelmo_pages[*]}" '
    { value[$1, $2, $3, $4] = $5; keys[$2, $3 SUBSEP $4] = 1 }

    function sort(a, n,    i, j, t) {
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    }
    function median(a, n) {
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    # One line: min, median and max of each program, and the median of the pair ratios. Only
    # pairs whose index is WHICH (any when 0) count; SCALE turns the stored unit into the shown one.
    function row(label, measure, which, scale,    key, parts, p, q, b, nq, nb, nr, vq, vb, r) {
        nq = nb = nr = 0
        for (key in keys) {
            if (index(key, measure SUBSEP) != 1)
                continue
            split(key, parts, SUBSEP)
            if (which && parts[3] != which)
                continue
            p = parts[2] SUBSEP parts[3]
            q = (("quelmo", measure, p) in value) ? value["quelmo", measure, p] / scale : ""
            b = (("baseline", measure, p) in value) ? value["baseline", measure, p] / scale : ""
            if (q != "") vq[++nq] = q
            if (b != "") vb[++nb] = b
            if (q != "" && b != "" && b > 0) r[++nr] = q / b
        }
        sort(vq, nq); sort(vb, nb); sort(r, nr)
        printf "%-30s", label
        if (nq) printf " %8.1f %8.1f %8.1f", vq[1], median(vq, nq), vq[nq]
        else printf " %8s %8s %8s", "-", "-", "-"
        if (nb) printf "   %8.1f %8.1f %8.1f", vb[1], median(vb, nb), vb[nb]
        else printf "   %8s %8s %8s", "-", "-", "-"
        if (nr) printf "   %9.2f\n", median(r, nr)
        else printf "   %9s\n", "-"
    }
    END {
        printf "%-30s %26s   %26s   %9s\n", "", "Quelmo          ", "baseline         ", "Quelmo/"
        printf "%-30s %8s %8s %8s   %8s %8s %8s   %9s\n", "measure", "min", "median", "max",
            "min", "median", "max", "baseline"
        row("start to first frame, ms", "start", 0, 1e6)
        row("page opening (5 pages), ms", "page", 0, 1e6)
        n = split(pages, name, " ")
        for (k = 1; k <= n; k++)
            row(sprintf("  %s (button %d)", name[k], k), "page", k, 1e6)
        row("return to main window, ms", "return", 0, 1e6)
        row("English switch, ms", "english", 0, 1e6)
        row("German switch, ms", "german", 0, 1e6)
        row("peak memory (VmHWM), MiB", "memory", 0, 1024)
    }
' "$work/results"
