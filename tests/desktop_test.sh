#!/usr/bin/env bash
# Drives the viewer as a user meets it: on a private X server with a window manager, with real
# clicks, reading back window titles, places and sizes, and the exit status after a close
# through the main window's frame. Then once more on a screen of 640 x 480, smaller than the
# windows with their frames. The points it clicks, the client areas and the titles it expects are
# printed from the designs by desktop_points.
#
#   desktop_test.sh PATH/TO/quelmo PATH/TO/desktop_points
set -uo pipefail
program=$1
points=$2

missing=()
for tool in Xvfb openbox xdotool wmctrl xwininfo xprop; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL: the desktop test cannot run without ${missing[*]} (./build.sh test installs them)"
    exit 1
fi
values=$("$points") || { echo "FAIL: $points printed no points"; exit 1; }
eval "$values"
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

# Gives up with a message when CONDITION (a command) is not true within 20 seconds.
wait_for() { # wait_for WHAT CONDITION...
    local what=$1
    shift
    for _ in $(seq 400); do
        "$@" && return 0
        sleep 0.05
    done
    echo "FAIL: $what within 20 s"
    return 1
}

start_desktop() { # start_desktop WIDTHxHEIGHT: an X server, a window manager, and the viewer
    # The server picks a free display itself and writes its number once it takes connections.
    rm -f "$workdir/display" "$workdir/wm-ready"
    Xvfb -displayfd 3 -screen 0 "$1x24" -dpi 96 -nolisten tcp 3>"$workdir/display" \
        >"$workdir/x.log" 2>&1 &
    xserver=$!
    wait_for "no X server" test -s "$workdir/display" || exit 1
    export DISPLAY=:$(head -n 1 "$workdir/display")
    openbox --sm-disable --startup "touch $workdir/wm-ready" >"$workdir/wm.log" 2>&1 &
    wm=$!
    wait_for "no window manager" test -e "$workdir/wm-ready" || exit 1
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
    for _ in $(seq 400); do
        [ "$(visible_titles)" == "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

window_named() { # the visible window whose title is exactly this text
    local pattern
    pattern=$(printf '%s' "$1" | sed 's/[][\.*^$?+(){}|]/\\&/g')
    xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n 1
}

client_area() { # "LEFT,TOP WIDTHxHEIGHT" of a window's client area on the screen
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /Width:/{w=$NF} /Height:/{h=$NF} END{print x "," y " " w "x" h}'
}

click() { # click WINDOW X Y, in client pixels
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# A window settles its place once the window manager has framed it: waits for that, for at most
# 20 seconds, and lets the check after it say where the window stayed.
wait_frame() { # wait_frame WINDOW EXPECTED, on the 640 x 480 screen
    for _ in $(seq 400); do
        [ "$(frame_on_screen "$1" 640 480)" == "$2" ] && return 0
        sleep 0.05
    done
    return 1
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

wait_titles "$main_title"
check "the main window opens alone" "$main_title" "$(visible_titles)"
main=$(window_named "$main_title")
check "the main window's client area" "$main_area" "$(client_area "$main")"
check "the main window carries the program's icon" "yes" \
    "$(xprop -id "$main" _NET_WM_ICON | grep -q '=' && echo yes || echo no)"

click "$main" $command4_point
wait_titles "$install_title"
page=$(window_named "$install_title")
check "Command4 opens its page in place of the main window" "$install_title" "$(visible_titles)"
check "the page's client area" "$install_area" "$(client_area "$page")"

click "$page" $install_background
wait_titles "$main_title"
check "the page's background returns to the main window" "$main_title" "$(visible_titles)"
check "the main window comes back in its place" "$main_area" "$(client_area "$main")"

click "$main" $switch_point # "English"
click "$main" $command1_point
wait_titles "$why_title_english"
check "after the English switch the page opens in English" "$why_title_english" \
    "$(visible_titles)"
wmctrl -i -c "$(window_named "$why_title_english")"
wait_titles "$main_title"
check "a page closed through its frame brings the main window back" "$main_title" \
    "$(visible_titles)"

click "$main" $switch_point # "Deutsch"
wait_titles "$main_title"
main=$(window_named "$main_title")
click "$main" $command2_point
wait_titles "$story_title"
check "after the German switch the page opens in German" "$story_title" "$(visible_titles)"
click "$(window_named "$story_title")" $story_background
wait_titles "$main_title"

wmctrl -i -c "$(window_named "$main_title")"
status=timeout
for _ in $(seq 400); do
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
wait_titles "$main_title"
main=$(window_named "$main_title")
wait_frame "$main" "at the top-left corner"
check "on a small screen the main window goes to its top-left corner" "at the top-left corner" \
    "$(frame_on_screen "$main" 640 480)"
click "$main" $command2_point
wait_titles "$story_title"
page=$(window_named "$story_title")
wait_frame "$page" "at the top-left corner"
check "on a small screen a page goes to its top-left corner" "at the top-left corner" \
    "$(frame_on_screen "$page" 640 480)"
stop_desktop

[ $failed -eq 0 ] || { echo "program output:"; cat "$workdir/program.log"; }
echo "$passed passed, $failed failed"
[ $failed -eq 0 ]
