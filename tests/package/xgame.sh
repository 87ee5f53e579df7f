# Plays Tafix on an X display with xdotool, as a child would with mouse and
# keyboard. Sourced by run-package-test; needs DISPLAY set and the game started.
#
# There is no window manager, so every window sits at its own place without a
# frame, and focus is given with windowfocus before typing. Places are the
# game's design places in pixels (twips / 15), relative to the main window.

# The installed pictures, to tell which die face is showing.
tafix_beeld=${tafix_beeld:-/usr/lib/tafix/Beeld}

# Runs a command until it succeeds, for at most SECONDS.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# The visible window whose title matches a regular expression, waited for.
window_named() {
    local ids
    ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) || return 1
    [ -n "$ids" ] && tail -n 1 <<<"$ids"
}
wait_window() {
    local id
    id=$(wait_for "${2:-15}" window_named "$1") || {
        echo "xgame: no window '$1'" >&2
        return 1
    }
    tail -n 1 <<<"$id"
}
is_gone() { ! xdotool search --onlyvisible --name "$2" 2>/dev/null | grep -qx "$1"; }

# Presses Return in the window titled REGEX (a message box: OK is its default
# button) and waits until it has closed.
answer_box() {
    local id
    id=$(wait_window "$1") || return 1
    xdotool windowfocus --sync "$id" key Return
    wait_for 10 is_gone "$id" "$1" || {
        echo "xgame: window '$1' stayed open" >&2
        return 1
    }
}

# The main window: the largest visible window of the game (its title scrolls).
main_window() {
    local id width best='' best_width=0
    for id in $(xdotool search --onlyvisible --class tafix 2>/dev/null); do
        width=$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^WIDTH=//p')
        if [ "${width:-0}" -gt "$best_width" ]; then
            best=$id
            best_width=$width
        fi
    done
    [ "$best_width" -ge 1000 ] && echo "$best"
}

# The colour of one pixel of a window, as #RRGGBB.
pixel() {
    import -window "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
is_colour() { [ "$(pixel "$1" "$2" "$3")" = "$4" ]; }

# The face of the die (imgDobbelsteen at 16,40, 50x46): the face picture
# closest to what the window shows.
read_die() {
    local shot face best='' best_error=''
    shot=$(mktemp --suffix=.png)
    import -window "$1" -crop 50x46+16+40 +repage "$shot"
    # The face pictures are drawn larger than shown; compare at the shown size.
    local picture
    picture=$(mktemp --suffix=.png)
    for face in 1 2 3 4 5 6; do
        local error
        convert "$tafix_beeld/dobbelsteen$face.jpg" -resize '50x46!' "$picture"
        error=$(compare -metric RMSE "$shot" "$picture" null: 2>&1 | cut -d' ' -f1) || true
        if [ -z "$best" ] || awk -v a="$error" -v b="$best_error" 'BEGIN { exit !(a < b) }'; then
            best=$face
            best_error=$error
        fi
    done
    rm -f "$shot" "$picture"
    echo "$best"
}

# Types a name and plays one series at the easy level, every answer right: the
# exercise in row i is (i+1) x the die, and the die is read from the screen.
play_series() {
    local name=$1 main i y die
    answer_box_typed "^JE NAAM IS" "$name" || return 1
    main=$(wait_for 15 main_window) || {
        echo "xgame: no main window" >&2
        return 1
    }
    for i in $(seq 0 9); do
        y=$((112 + 40 * i))
        # "Rollen" (cmdStarten at 80,40, 105x49); the roll lasts three seconds,
        # then the exercise button of row i (cmdGetal1 at 72,96+40i) shows in cyan.
        xdotool mousemove --window "$main" 132 64 click 1
        wait_for 10 is_colour "$main" 76 "$y" "#00FFFF" || {
            echo "xgame: exercise $((i + 1)) did not appear" >&2
            return 1
        }
        die=$(read_die "$main")
        xdotool mousemove --window "$main" 132 "$y" click 1
        sleep 0.2
        xdotool windowfocus --sync "$main" type --delay 30 "$(((i + 1) * die))"
        # Return presses "Juist ?".
        xdotool key Return
        answer_box "^(PRIMA !|OEPS ! FOUT !)" || return 1
    done
    answer_box "^EINDE VAN DE OEFENING !"
}

# Ends the game (a child of this shell): asked first, forced after 5 s.
stop_game() {
    local killer
    kill -TERM "$1" 2>/dev/null || return 0
    (sleep 5 && kill -KILL "$1" 2>/dev/null) &
    killer=$!
    wait "$1" 2>/dev/null || true
    kill "$killer" 2>/dev/null || true
}

# Types a text into the dialog titled REGEX and presses Return.
answer_box_typed() {
    local id
    id=$(wait_window "$1" 30) || return 1
    xdotool windowfocus --sync "$id" type --delay 30 "$2"
    xdotool key Return
    wait_for 10 is_gone "$id" "$1"
}
