#!/usr/bin/env bash
# The real program in a real window; it runs under xvfb-run, and the argument is the program.
set -euo pipefail
lumpets=$1
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$data"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# Without job control a background program ignores SIGINT.
set -m

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

refuses() {
    local reason=$1 said
    shift
    said=$(timeout 60 "$@" 2>&1) && fail "it started although: $reason"
    [[ $said == *"$reason"* ]] || fail "expected \"$reason\", got: $said"
}

for signal in TERM INT; do
    folder=$data/$signal
    "$lumpets" --data-dir "$folder" --time-url "" 2>"$data/log" &
    game=$!
    # A search that meets a window as it goes (SDL makes and drops one while it starts) fails with BadWindow: ask again.
    window=$(timeout 120 bash -c 'until xdotool search --onlyvisible --name "^Lumpets\$" 2>/dev/null; do sleep 0.2; done') ||
        fail "no window: $(cat "$data/log")"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    read -r _ desktop_height < <(xdotool getdisplaygeometry)
    ((WIDTH < HEIGHT && HEIGHT <= desktop_height)) || fail "the window is ${WIDTH}x$HEIGHT"
    refuses "already running" "$lumpets" --data-dir "$folder" --time-url ""

    # Once the game has saved it has started up; closing must then write the file anew.
    timeout 120 bash -c 'until [[ -e $0 ]]; do sleep 0.1; done' "$folder/Master.dat" || fail "it never saved"
    rm "$folder/Master.dat"
    kill "-$signal" "$game"
    wait "$game" || { game=; fail "SIG$signal ended it badly: $(cat "$data/log")"; }
    game=
    [[ -s $folder/Master.dat ]] || fail "SIG$signal did not save"
    ! grep '^error:' "$data/log" || fail "errors were logged"
done

refuses "no display" env -u DISPLAY -u XDG_RUNTIME_DIR "$lumpets" --data-dir "$data/unseen" --time-url ""
refuses "cannot be written" "$lumpets" --data-dir "$data/log/below" --time-url ""
refuses "--time-url" "$lumpets" --data-dir "$data/unseen" --time-url "file:///etc/passwd"

# Started from a menu, standard error leads nowhere: the reason shows in a box, which its button closes.
"$lumpets" --data-dir "$data/log/below" --time-url "" 2>/dev/null &
game=$!
box=$(timeout 60 bash -c 'until xdotool search --onlyvisible --name "^Lumpets\$" 2>/dev/null; do sleep 0.2; done') ||
    fail "the reason was not shown"
eval "$(xdotool getwindowgeometry --shell "$box")"
((WIDTH > HEIGHT)) || fail "a box is wide, not ${WIDTH}x$HEIGHT"
# The box may be mapped before its button takes clicks, which a busy machine makes likely: click again until it goes.
closed=
for _ in $(seq 15); do
    xdotool mousemove --window "$box" $((WIDTH - 60)) $((HEIGHT - 40)) click 1 2>/dev/null || true
    if timeout 2 tail --pid="$game" -f /dev/null; then
        closed=1
        break
    fi
done
[[ -n $closed ]] || fail "the box did not close"
status=0
wait "$game" || status=$?
game=
((status == 1)) || fail "it ended with $status"
