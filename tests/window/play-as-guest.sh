#!/usr/bin/env bash
# Starts the real game in a window of the current display, joins as a guest with the mouse, and leaves by the exit prompt.
# Usage: play-as-guest.sh TORVANE TORVANE-DEV
set -euo pipefail
torvane=$1
torvane_dev=$2

# The build's own version, and the one that the title screen shows.
version=$("$torvane" --version)
[[ $version =~ ^Torvane\ [0-9]+\.[0-9]+\.[0-9]+\ \(Version\ [0-9]+\)$ ]] || { echo "--version says: $version" >&2; exit 1; }

data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

# Runs a command once a second until it succeeds.
eventually() {
    for _ in {1..60}; do
        "$@" && return
        sleep 1
    done
    echo "Gave up on: $*" >&2
    exit 1
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Torvane$')
}

# Takes "X Y". The game may have closed its window by now.
click() {
    xdotool mousemove --window "$window" "${1% *}" "${1#* }" click 1 sleep 0.3 2>/dev/null || true
}

join_as_guest() {
    grep -qE '"userId": ?[1-9]' "$data/Game.json" 2>/dev/null || { click "$guest_text"; false; }
}

leave() {
    click "$announcement_ok"
    xdotool windowfocus "$window" key Escape sleep 0.3 2>/dev/null || true
    click "$exit_ok"
    ! kill -0 "$game" 2>/dev/null
}

# The game without a window tells where the controls are.
places=$("$torvane_dev" drive --account none <<'END'
where gust
tap gust
where popup.okBtn
tap popup.okBtn
key back
where popup.okBtn
END
)
{ read -r guest_text; read -r announcement_ok; read -r exit_ok; } <<<"$places"

# Without a session bus the guest's password stays out of the developer's keyring.
DBUS_SESSION_BUS_ADDRESS=disabled: SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 "$torvane" --data-dir "$data" &
game=$!

eventually find_window
eventually join_as_guest
eventually leave
wait "$game"
game=
