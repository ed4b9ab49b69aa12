#!/bin/bash
# The boxes that tell a person what went wrong or what a hint costs, in the real window, in
# English and in Japanese: a match named on the command line that is not there, when no match
# is on the board; a match file whose move the rules refuse, named with its number, its square
# and what the square takes; the introduction without a browser, with the page's path on a line
# of its own; and the first hint of a match that could earn the result box. Each box's text is
# selected and copied as a person would, and the screen is kept for a person to look at when a
# folder is given as second argument.
PROGRAM=$1
SHOTS=${2:-}
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/play_lib.sh"
shopt -s extglob

start_session
# A level-4 match of four rounds without undo or navigation could earn the result box.
folder=$(game_folder game 'anime=5\nsound=0\nlevel=4\nround=4\nundo=0\nnavi=0')
missing="$SCRATCH/missing.kazuro"
refused="$SCRATCH/refused.kazuro"
printf '# kazuro match 1\nnew_match 0 1 10 3 17 8 25 1 12 20 5\nplace 0 1 13\n' >"$refused"
help="$(cd "$(dirname "$PROGRAM")" && pwd)/help.html"
[ -f "$help" ] || fail "no introduction beside the program: $help"
# A launcher of our own that finds no browser, as xdg-open ends then.
mkdir -p "$SCRATCH/bin"
printf '#!/bin/sh\nexit 3\n' >"$SCRATCH/bin/xdg-open"
chmod +x "$SCRATCH/bin/xdg-open"
export PATH="$SCRATCH/bin:$PATH"

# Waits for the message the program opened, keeps the screen as $1.png, copies the message's
# text as a person would (a click on it, Ctrl+A, Ctrl+C) and closes it with Return; fails unless
# the text matches the pattern $2.
expect_box() {
    local X Y WIDTH HEIGHT n
    wait_for_box Kazuro "$1"
    sleep 0.5
    screen_shot "$SCRATCH/$1.png"
    [ -n "$SHOTS" ] && cp "$SCRATCH/$1.png" "$SHOTS/"
    client_geometry "$BOX"
    xdotool windowfocus --sync "$BOX" 2>/dev/null || xdotool windowfocus "$BOX"
    pointer_click $((X + WIDTH / 2)) $((Y + 20))
    sleep 0.2
    press_keys ctrl+a ctrl+c
    sleep 0.3
    local shown
    shown=$(clipboard_text)
    # shellcheck disable=SC2053
    [[ "$shown" == $2 ]] || fail "$1: the box says \"$shown\", not \"$2\""
    press_keys Return
    box_gone "$1"
}

# Waits for the box captioned $1 and gives it the keyboard.
focus_caption() {
    wait_for_box "$1" "$2"
    xdotool windowfocus --sync "$BOX" 2>/dev/null || xdotool windowfocus "$BOX"
    sleep 0.3
}
box_gone() {
    for _ in $(seq 50); do
        shown_boxes | grep -qx "$BOX" || return 0
        sleep 0.1
    done
    fail "$1: the box stayed open"
}

for language in en ja; do
    # The program speaks the language; the test's own tools keep the machine's locale.
    if [ "$language" = ja ]; then
        locale=ja_JP.UTF-8 open_title="対局を開く" new_title="新しいゲーム"
        # The system's reason, in the words of the system's own locale, on one line.
        no_match=$'"'"$missing"$'" の対局を開けません:\n+([!\n])。'
        refusal=$'"'"$refused"$'" の対局を開けません:\n3 行目: place: 13 は 2 行 1 列に置けません。そのマスに置けるのは 4 から 9 までです。\n盤上の対局はそのままです。'
        no_browser=$'既定のブラウザーが見つかりません。\n"help.html" をご自分で開いてください。\n'"$help"
        hinted='ヒントを使った対局では、結果の画面は出ません。'
    else
        locale=C.UTF-8 open_title="Open a Match" new_title="New Game"
        no_match=$'The match in "'"$missing"$'" cannot be opened:\nNo such file or directory.'
        refusal=$'The match in "'"$refused"$'" cannot be opened:\nline 3: place: 13 does not fit row 2, column 1, which takes 4 to 9.\nThe match on the board is as it was.'
        no_browser=$'Can\'t find your default browser.\nPlease open "help.html" yourself.\n'"$help"
        hinted='A match in which a hint is shown earns no result box.'
    fi
    LANG=$locale LC_ALL= start_program "$folder" "$missing"
    expect_box "no-match-on-the-board-$language" "$no_match"

    keys ctrl+n
    focus_caption "$new_title" "for New Game"
    press_keys Return
    box_gone "the New Game box"
    keys ctrl+o
    focus_caption "$open_title" "for Open"
    xdotool key --delay 20 ctrl+a
    xdotool type --delay 20 "$refused"
    sleep 0.3
    press_keys Return
    box_gone "the file box"
    expect_box "refused-move-$language" "$refusal"

    menu_keys alt+h i
    focus_caption Kazuro "for the introduction's question"
    press_keys Return
    box_gone "the introduction's question"
    expect_box "no-browser-$language" "$no_browser"

    keys h
    expect_box "hint-costs-the-result-box-$language" "$hinted"
    keys h
    sleep 1
    [ -z "$(shown_boxes)" ] || fail "a second hint told it again"
    keys ctrl+q
    wait_program_end
done
echo "PASS"
