# Steps shared by the scripts that play a match planned by kazuro_e2e_plan (after lib.sh): the
# window's scene, at screen point ($scene_x, $scene_y), compared with the planned scenes in
# folder $plan by $PLANNER, and a hand's gestures on it.

# Waits until the window shows the scene of file $1, or fails after a while; the screen's
# picture is then kept as /tmp/kazuro-e2e-$E2E_NAME-$1 for a person to look at.
expect_scene() {
    local n
    for n in $(seq 100); do
        screen_shot "$SCRATCH/shot.png"
        "$PLANNER" compare "$SCRATCH/shot.png" "$scene_x" "$scene_y" "$plan/$1" \
            >"$SCRATCH/compare.txt" 2>/dev/null &&
            return 0
        sleep 0.1
    done
    local kept="/tmp/kazuro-e2e-$E2E_NAME-$1"
    cp "$SCRATCH/shot.png" "$kept" 2>/dev/null
    fail "the window did not show $1: $(cat "$SCRATCH/compare.txt") (its picture: $kept)"
}

# Presses at scene point ($1, $2), moves in steps a hand might make, and releases at ($3, $4),
# each scene pixel being $5 x $5 screen pixels (1 when not given).
drag() {
    local s=${5:-1}
    pointer_drag $((scene_x + $1 * s)) $((scene_y + $2 * s)) $((scene_x + $3 * s)) $((scene_y + $4 * s))
}
