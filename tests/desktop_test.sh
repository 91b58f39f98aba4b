#!/usr/bin/env bash
# Drives the viewer as a user meets it: on a private X server with a window manager, with real
# clicks, reading back window titles, places and sizes, and the exit status after a close
# through the main window's frame. Then once more on a screen of 640 x 480, smaller than the
# windows with their frames.
#
#   desktop_test.sh PATH/TO/quelmo
set -uo pipefail
program=$1

missing=()
for tool in Xvfb openbox xdotool wmctrl xwininfo xprop; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: the desktop test cannot run without ${missing[*]} (./build.sh test installs them)"
    exit 1
fi
workdir=$(mktemp -d)
passed=0
failed=0

stop_desktop() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${xserver:-}" ] && kill "$xserver" 2>/dev/null
    app= wm= xserver=
}
trap 'stop_desktop; rm -rf "$workdir"' EXIT

start_desktop() { # start_desktop WIDTHxHEIGHT: an X server, a window manager, and the viewer
    local number=$((100 + $$ % 400))
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    export DISPLAY=:$number
    Xvfb "$DISPLAY" -screen 0 "$1x24" -dpi 96 -nolisten tcp >"$workdir/x.log" 2>&1 &
    xserver=$!
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.05; done
    openbox --sm-disable >"$workdir/wm.log" 2>&1 &
    wm=$!
    sleep 0.5
    env -u QT_QPA_PLATFORM "$program" >"$workdir/program.log" 2>&1 &
    app=$!
}

check() { # check DESCRIPTION EXPECTED ACTUAL
    if [ "$2" == "$3" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAIL: %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
    fi
}

visible_titles() {
    xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r id; do
        xdotool getwindowname "$id"
    done | sort
}

# Waits until the visible windows have exactly these titles (one per line, sorted).
wait_titles() {
    for _ in $(seq 100); do
        [ "$(visible_titles)" == "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

window_named() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

client_area() { # "LEFT,TOP WIDTHxHEIGHT" of a window's client area on the screen
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /Width:/{w=$NF} /Height:/{h=$NF} END{print x "," y " " w "x" h}'
}

click() { # click WINDOW X Y, in client pixels
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Where a window's frame lies on a screen of WIDTH x HEIGHT: "inside", "at the top-left corner",
# or the frame's place and size when it is neither.
frame_on_screen() { # frame_on_screen WINDOW WIDTH HEIGHT
    local place extents
    place=$(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$place $extents" | awk -v W="$2" -v H="$3" '{
        left = $1 - $5; top = $2 - $7; width = $3 + $5 + $6; height = $4 + $7 + $8
        inX = left >= 0 && left + width <= W; inY = top >= 0 && top + height <= H
        if (inX && inY) print "inside"
        else if ((inX || (width > W && left == 0)) && (inY || (height > H && top == 0)))
            print "at the top-left corner"
        else print "frame " width "x" height " at " left "," top }'
}

start_desktop 1280x1024

wait_titles "Quelmo"
check "the main window opens alone" "Quelmo" "$(visible_titles)"
main=$(window_named Quelmo)
check "the main window's client area" "76,80 638x467" "$(client_area "$main")"
check "the main window carries the program's icon" "yes" \
    "$(xprop -id "$main" _NET_WM_ICON | grep -q '=' && echo yes || echo no)"

click "$main" 480 372 # Command4
wait_titles "Probleme bei der Installation/beim Spielen? Warum läuft dieser Sch***- Level auf Mac nicht?"
page=$(xdotool search --onlyvisible --name 'Probleme' | head -n 1)
check "Command4 opens its page in place of the main window" \
    "Probleme bei der Installation/beim Spielen? Warum läuft dieser Sch***- Level auf Mac nicht?" \
    "$(visible_titles)"
check "the page's client area" "220,151 640x464" "$(client_area "$page")"

click "$page" 310 265 # the gap between the requirements and the hints
wait_titles "Quelmo"
check "the page's background returns to the main window" "Quelmo" "$(visible_titles)"
check "the main window comes back in its place" "76,80 638x467" "$(client_area "$main")"

click "$main" 60 115 # "English"
click "$main" 356 56 # Command1
wait_titles "Why I have made a level again"
check "after the English switch the page opens in English" "Why I have made a level again" \
    "$(visible_titles)"
wmctrl -i -c "$(window_named 'Why I have made a level again')"
wait_titles "Quelmo"
check "a page closed through its frame brings the main window back" "Quelmo" "$(visible_titles)"

click "$main" 60 115 # "Deutsch"
wait_titles "Quelmo"
main=$(window_named Quelmo)
click "$main" 540 200 # Command2
wait_titles "Die Story"
check "after the German switch the page opens in German" "Die Story" "$(visible_titles)"
click "$(window_named 'Die Story')" 300 300
wait_titles "Quelmo"

wmctrl -i -c "$(window_named Quelmo)"
status=timeout
for _ in $(seq 100); do
    if ! kill -0 "$app" 2>/dev/null; then
        wait "$app"
        status=$?
        break
    fi
    sleep 0.05
done
app=
check "closing the main window through its frame ends the program" "0" "$status"

stop_desktop

# A screen smaller than the windows with their frames: each window goes to its top-left corner.
start_desktop 640x480
wait_titles "Quelmo"
main=$(window_named Quelmo)
sleep 0.3 # the window settles its place once its frame is known
check "on a small screen the main window goes to its top-left corner" "at the top-left corner" \
    "$(frame_on_screen "$main" 640 480)"
click "$main" 540 200 # Command2
wait_titles "Die Story"
page=$(window_named 'Die Story')
sleep 0.3
check "on a small screen a page goes to its top-left corner" "at the top-left corner" \
    "$(frame_on_screen "$page" 640 480)"
stop_desktop

[ $failed -eq 0 ] || { echo "program output:"; cat "$workdir/program.log"; }
echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
