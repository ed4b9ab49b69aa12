#!/bin/bash
# A match played through the accessibility bus, as a screen-reader user plays it: a private
# D-Bus session with its accessibility bus, the real program under a private X server, and a
# client that reads only the accessibility tree and sends only keys, with kazuro-engine beside it
# holding the same match (screen_reader_client.py says what it checks).
PROGRAM=$1
ENGINE=$2
DEALS=$3
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/play_lib.sh"

SEED=${KAZURO_SCREEN_READER_SEED:-7}
MOVES_SEED=${KAZURO_SCREEN_READER_MOVES:-$RANDOM}
echo "run seed $SEED, moves $MOVES_SEED (KAZURO_SCREEN_READER_SEED, KAZURO_SCREEN_READER_MOVES)"

# A session bus of the test's own, and the accessibility bus that at-spi's launcher starts for
# it, with its socket in the runtime folder below the scratch folder.
start_accessibility_bus() {
    export XDG_RUNTIME_DIR="$SCRATCH/run"
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    dbus-daemon --session --nofork --address="unix:path=$SCRATCH/session-bus" --print-address=3 \
        3>"$SCRATCH/session-bus.address" >"$SCRATCH/dbus.log" 2>&1 &
    PIDS+=($!)
    local n
    for n in $(seq 50); do
        [ -s "$SCRATCH/session-bus.address" ] && break
        sleep 0.1
    done
    [ -s "$SCRATCH/session-bus.address" ] || fail "the session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$SCRATCH/session-bus.address")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$SCRATCH/at-spi.log" 2>&1 &
    PIDS+=($!)
    for n in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "the accessibility bus did not start: $(cat "$SCRATCH/at-spi.log")"
}

# A screen that holds the window at zoom 2, which the client takes it to and back from zoom 1.
start_xvfb 1600x1200
no_pulse
export HOME="$SCRATCH/home"
mkdir -p "$HOME"
start_accessibility_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
seeds=$("$DEALS" "$SEED" 1) || fail "no deal for seed $SEED"
folder=$(game_folder game 'anime=5\nsound=0\nlevel=4\nround=1\nundo=1\nnavi=1')
printf '[view]\nzoom=1\n' >"$folder/kazuro-desktop.conf"
start_program "$folder" --seed "$SEED"
/usr/bin/python3 "$(dirname "$0")/screen_reader_client.py" "$APP" "$WID" "$ENGINE" "$seeds" \
    "$MOVES_SEED" || fail "the screen-reader client failed"
wait_program_end
echo "PASS"
