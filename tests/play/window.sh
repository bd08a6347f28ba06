#!/usr/bin/env bash
# Starts the real program under Xvfb: its refusals and their boxes, also on a phone-wide screen and in a locale that is
# not UTF-8, a purchase with the mouse, the pause, and the quit by signal and by the loss of the display.
# Usage: window.sh BUILD_FOLDER
set -euo pipefail
game=$1/scrapline
playtest=$1/playtest
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy LC_ALL=C
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*" >&2
    tail -n 30 "$work"/*.log >&2
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    local what=$1
    shift
    for _ in $(seq 1200); do
        "$@" &>/dev/null && return
        sleep 0.1
    done
    fail "$what"
}

# refused WORD WHAT: the refusal's one line has the word in it.
refused() {
    [[ $(wc -l <"$work/refusal.log") == 1 ]] && grep -q -- "$1" "$work/refusal.log" || fail "the refusal of $2"
}

# refuses WORD ARGUMENT...: a failing exit code and the line, at once and with no box to wait on.
refuses() {
    local word=$1 code=0
    shift
    timeout 20 "$game" "$@" &>"$work/refusal.log" || code=$?
    ((code != 0)) || fail "it accepted $*"
    ((code != 124)) || fail "the refusal of $* did not end by itself"
    refused "$word" "$*"
}

# SDL gives its box a title that xdotool's search by name does not read.
find_box() {
    local box
    for box in $(xdotool search --onlyvisible --class ''); do
        [[ $(xdotool getwindowname "$box") == "Scrapline cannot start" ]] && echo "$box" && return
    done
    return 1
}

# alerts WORD ARGUMENT...: the line, then a box that waits until the player presses Return, then a failing exit code.
# The box's width is left in box_width, and a picture of it, once it has been the same twice, in box.xwd.
alerts() {
    local word=$1 box="" code=0
    shift
    "$game" "$@" &>"$work/refusal.log" &
    local refusal=$!
    for _ in $(seq 1200); do
        box=$(find_box) && break
        kill -0 $refusal 2>/dev/null || fail "no box came up for the refusal of $*"
        sleep 0.1
    done
    [[ $box ]] || fail "no box came up for the refusal of $*"
    refused "$word" "$*"
    box_width=$(xdotool getwindowgeometry --shell "$box" | sed -n 's/^WIDTH=//p')
    xwd -silent -id "$box" >"$work/box.xwd"
    for _ in $(seq 50); do
        sleep 0.1
        mv "$work/box.xwd" "$work/before.xwd"
        xwd -silent -id "$box" >"$work/box.xwd"
        cmp -s "$work/box.xwd" "$work/before.xwd" && break
    done
    xdotool windowfocus --sync "$box" key Return
    wait $refusal || code=$?
    ((code != 0)) || fail "it accepted $*"
    refused "$word" "$*"
}

[[ $("$game" --version) == "scrapline "[0-9]* && $("$game" --help) == *--data-dir* ]] || fail "--version or --help"
refuses --fast --fast
refuses display --data-dir "$work/save"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" &>"$work/xvfb.log" &
eventually "Xvfb did not start" test -s "$work/display"
export DISPLAY=:$(<"$work/display")
# A mistake on the command line is for the terminal alone.
refuses --size --size 10x
touch "$work/file"
alerts "$work/file" --data-dir "$work/file/below"
HOME="" XDG_DATA_HOME="" alerts "home folder"
__EGL_VENDOR_LIBRARY_FILENAMES=$work/file alerts OpenGL --data-dir "$work/save"

# On a screen as wide as a phone's the box's lines are broken to fit it, while the terminal still gets one line.
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp -noreset 3>"$work/narrow" &>"$work/narrow-xvfb.log" &
narrow=$!
eventually "the narrow Xvfb did not start" test -s "$work/narrow"
long=$work/file/$(printf 'a-folder-with-a-long-name-%d/' $(seq 8))below
DISPLAY=:$(<"$work/narrow") alerts "$long" --data-dir "$long"
[[ $box_width ]] && ((box_width <= 720)) || fail "the box is $box_width pixels wide on a screen of 720"
[[ $(<"$work/refusal.log") == "scrapline: cannot make the data folder $long: Not a directory" ]] ||
    fail "the line of a refusal with a long folder name"
# A wide character takes the room of two.
wide=$work/file/$(printf 'セーブデータのフォルダ%d/' $(seq 8))below
LC_ALL=C.UTF-8 DISPLAY=:$(<"$work/narrow") alerts "$wide" --data-dir "$wide"
[[ $box_width ]] && ((box_width <= 720)) || fail "the box for a Japanese folder is $box_width pixels wide on 720"
mv "$work/box.xwd" "$work/utf8.xwd"
# A locale that is not UTF-8 changes nothing in the box, nor in the terminal's line.
DISPLAY=:$(<"$work/narrow") alerts "$wide" --data-dir "$wide"
cmp -s "$work/box.xwd" "$work/utf8.xwd" || fail "the box in the C locale is not the one in a UTF-8 locale"
[[ $(<"$work/refusal.log") == "scrapline: cannot make the data folder $wide: Not a directory" ]] ||
    fail "the line of a refusal with a Japanese folder name"
# Where no UTF-8 locale is installed, a '?' stands for each character that the box cannot show, and the rest is whole:
# the box is the one of a folder so named.
mkdir "$work/no-locales"
cat >"$work/without-utf8" <<EOF
#!/bin/sh
exec unshare --mount --map-root-user \
    sh -c 'mount --bind "$work/no-locales" /usr/lib/locale && exec "\$0" "\$@"' "$game" "\$@"
EOF
chmod +x "$work/without-utf8"
if "$work/without-utf8" --version &>/dev/null; then
    asked=$work/file/$(printf '???????????%d/' $(seq 8))below
    game=$work/without-utf8 DISPLAY=:$(<"$work/narrow") alerts "$asked" --data-dir "$asked"
    mv "$work/box.xwd" "$work/asked.xwd"
    game=$work/without-utf8 DISPLAY=:$(<"$work/narrow") alerts "$wide" --data-dir "$wide"
    cmp -s "$work/box.xwd" "$work/asked.xwd" || fail "the box with no UTF-8 locale lost what it could not show"
else
    echo "note: no namespace to hide the installed locales in, so the box without a UTF-8 locale is not checked"
fi
kill $narrow
wait $narrow || true

# A game past its tutorial, left in the future so that no offline income covers the screen.
ask() { "$playtest" --data-dir "$work/save" --clock 2100-01-01T09:00:00 "${@:2}" <<<"$1" | tail -n 1; }
member() { sed -E "s/.*\"$1\":(\[[^]]*\]|\"[^\"]*\"|[^,}]*).*/\1/"; }
tabs=UIMainFactory/UIRL/CommodityPanelGroup/PropertyPanel/Vehicle
open_list=$'ready\ntap '$tabs/Button_Settings$'\nwait 1\n'
tab=$(ask $'ready\nwait 120\nshow '$tabs/Button_Settings --vehicles 1)
buy=$(ask "${open_list}show $tabs/Panel_Settings/[0]/Button_Buy")
before=$(ask state | member vehicles)

find_window() { xdotool search --onlyvisible --name "^Scrapline$"; }
"$game" --data-dir "$work/save" --verbose &>"$work/game.log" &
pid=$!
eventually "no window came up" find_window
window=$(find_window)
alerts "already" --data-dir "$work/save"

# At half its size between two bars.
xdotool windowsize --sync "$window" 870 480
click() {
    local x y
    x=$(member x <<<"$1") y=$(member y <<<"$1")
    xdotool mousemove --window "$window" $((300 + ${x%.*} / 2)) $((${y%.*} / 2)) click 1
}
# The pause saves, so a copy of the store shows what the clicks have done.
bought() {
    xdotool windowfocus --sync "$window"
    click "$tab" && sleep 1 && click "$buy" && sleep 1
    xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')" && sleep 1
    rm -rf "$work/copy" && cp -r "$work/save" "$work/copy"
    [[ $("$playtest" --data-dir "$work/copy" <<<state | member vehicles) != "$before" ]]
}
for attempt in $(seq 40); do
    bought && break
    ((attempt < 40)) || fail "the mouse bought nothing, or the pause did not save it"
done

kill -TERM $pid
wait $pid || fail "SIGTERM did not end the game well"
! grep -E '^(error|warning):' "$work/game.log" || fail "problems in the log"
[[ $(ask state | member vehicles) != "$before" ]] || fail "the purchase was lost"

# Never paused, this run has only its end to save in.
"$game" --data-dir "$work/save" --verbose &>"$work/game.log" &
pid=$!
eventually "the main screen did not come up" grep -q "analytics: event" "$work/game.log"
sleep 2
cp "$work/save/save.db" "$work/before.db"
xdotool windowkill "$(find_window)"
wait $pid || true
! cmp -s "$work/save/save.db" "$work/before.db" || fail "the loss of the display saved nothing"
echo "the real window works"
