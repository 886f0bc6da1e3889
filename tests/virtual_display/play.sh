#!/usr/bin/env bash
# Plays the game as a new player would, on a virtual display, by mouse clicks alone: ./play up to
# the play window of PEARL HARBOR, one unit selected and moved to one of its dots, STAND on every
# other unit, and the enemy phase up to the next turn's message. Screenshots of every step go to
# build/virtual-display/ (or the folder given). Run by hand; it is not part of the tests.
# SCREEN=WIDTHxHEIGHT sets the virtual display (default 1600x1200: the game scaled by 2).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$ROOT/cmake/prepare.sh"
install_packages "$ROOT/cmake/debian-packages.txt"
install_packages "$ROOT/tests/virtual_display/packages.txt"

OUT="${1:-$ROOT/build/virtual-display}"
mkdir -p "$OUT"
rm -f "$OUT"/*.png "$OUT"/*.txt
SCREEN="${SCREEN:-1600x1200}"
W="${SCREEN%x*}" H="${SCREEN#*x}"

# Where the 800 x 600 screen lies on the display (as the game places it).
PW=$W PH=$((W * 600 / 800))
if [ "$PH" -gt "$H" ]; then PH=$H PW=$((H * 800 / 600)); fi
K=$((W / 800 < H / 600 ? W / 800 : H / 600))
if [ "$K" -ge 1 ] && [ $((PW - K * 800)) -lt "$K" ] && [ $((PH - K * 600)) -lt "$K" ]; then PW=$((K * 800)) PH=$((K * 600)); fi
PX=$(((W - PW) / 2)) PY=$(((H - PH) / 2))

log() { echo "[play] $*"; }

# A free display number.
N=90
while [ -e "/tmp/.X11-unix/X$N" ] || [ -e "/tmp/.X$N-lock" ]; do N=$((N + 1)); done
# No screen saver: the build before the game can take longer than its ten minutes.
Xvfb ":$N" -screen 0 "${W}x${H}x24" -nolisten tcp -s 0 >"$OUT/xvfb.txt" 2>&1 &
XVFB=$!
GAME=
cleanup() {
  [ -n "$GAME" ] && kill "$GAME" 2>/dev/null || true
  kill "$XVFB" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$N"
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done

# The display pixel at the middle of game pixel (x, y).
at() { echo $((PX + ($1 * PW + PW / 2) / 800)) $((PY + ($2 * PH + PH / 2) / 600)); }
click() { xdotool mousemove $(at "$1" "$2") click "${3:-1}"; }
# A screenshot of the display, and the game's 800 x 600 pixels of it.
shot() {
  import -window root "$OUT/$1.png"
  convert "$OUT/$1.png" -crop "${PW}x${PH}+${PX}+${PY}" +repage -sample '800x600!' "$OUT/game.png"
}
# The difference of a part of the last game screenshot from the same part of an earlier one
# (0 the same, 1 all different).
differs() {
  convert "$OUT/game.png" -crop "$2" +repage "$OUT/a.png"
  convert "$OUT/$1.png" -crop "${PW}x${PH}+${PX}+${PY}" +repage -sample '800x600!' -crop "$2" +repage "$OUT/b.png"
  { compare -metric RMSE "$OUT/a.png" "$OUT/b.png" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'
}
# The map cells (column row, from 0 in the view) that show a move-range dot: the 3 x 3 navy
# square in the middle of a cell with no navy around it.
dots() {
  convert "$OUT/game.png" -crop 588x588+1+1 +repage -depth 8 txt:- | awk -F'[,: ]+' '
    NR > 1 { p[$1 "," $2] = $0 ~ /#000080/ }
    END {
      for (j = 0; j < 14; j++) for (i = 0; i < 14; i++) {
        x = 42 * i + 20; y = 42 * j + 20
        if (p[x "," y] && p[(x-1) "," (y-1)] && p[(x+1) "," (y+1)] &&
            !p[(x-3) "," y] && !p[(x+3) "," y] && !p[x "," (y-3)] && !p[x "," (y+3)]) print i, j
      }
    }'
}
cell() { echo $((1 + 42 * $1 + 21)) $((1 + 42 * $2 + 21)); }

log "building and starting the game (./play) on display :$N, ${W}x${H}"
"$ROOT/play" >"$OUT/play-log.txt" 2>&1 &
GAME=$!
until xdotool search --name '^Broadside$' >/dev/null 2>&1; do
  kill -0 "$GAME" 2>/dev/null || { log "the game ended early:"; tail -20 "$OUT/play-log.txt"; exit 1; }
  sleep 1
done
sleep 2
shot 0-splash
sleep 5
shot 1-menu
log "menu: NEW MISSION"
click 87 65; sleep 2; shot 2-difficulty
log "difficulty: OK (CAPTAIN)"
click 400 561; sleep 2; shot 3a-scenario-list
log "scenario choice: PEARL HARBOR, START GAME"
click 150 61; sleep 2; shot 3b-scenario-chosen
click 680 576; sleep 4; shot 4-introduction
log "introduction: OK"
click 732 562; sleep 2; shot 5-picture
log "picture: a click"
click 400 300; sleep 5; shot 6-turn-message
log "turn message: a click"
click 400 300; sleep 2; shot 7-play-window
RSS=$(ps -o rss= -p "$GAME" | tr -d ' ')
log "resident memory at the play window: $((RSS / 1024)) MB"
echo "$RSS" >"$OUT/rss-kb.txt"

# The unit that is selected shows its dots; it stands in the middle of them.
mapfile -t DOTS < <(dots)
[ "${#DOTS[@]}" -gt 0 ] || { log "no move-range dots on the map"; exit 1; }
read -r UX UY < <(printf '%s\n' "${DOTS[@]}" | awk '{ x += $1; y += $2; n++ } END { printf "%d %d\n", x / n + 0.5, y / n + 0.5 }')
log "selecting the unit at view cell $UX, $UY (${#DOTS[@]} dots)"
click $(cell "$UX" "$UY") 1; sleep 1; shot 8-unit-selected
mapfile -t DOTS < <(dots)
[ "${#DOTS[@]}" -gt 0 ] || { log "the unit has no dots after the click"; exit 1; }
# The dot farthest from the unit.
read -r DX DY < <(printf '%s\n' "${DOTS[@]}" | awk -v ux="$UX" -v uy="$UY" '
  { d = ($1 - ux) ^ 2 + ($2 - uy) ^ 2; if (d > best) { best = d; x = $1; y = $2 } } END { print x, y }')
log "moving it with a right click on the dot at view cell $DX, $DY"
click $(cell "$DX" "$DY") 3; sleep 4; shot 9-unit-moved

# STAND on every unit left, until the enemy phase has run and the next turn's message is up.
alive() {
  kill -0 "$GAME" 2>/dev/null && return 0
  log "the game ended during $1:"; tail -20 "$OUT/play-log.txt"; exit 1
}
for i in $(seq 1 60); do
  alive "the STAND clicks"
  click 614 478; sleep 1.5
  shot 10-stand
  d=$(differs 6-turn-message "340x70+229+340")
  if awk -v d="$d" 'BEGIN { exit !(d < 0.08) }'; then
    log "the next turn's message is up after $i STAND clicks"
    mv "$OUT/10-stand.png" "$OUT/10-next-turn.png"
    break
  fi
done
[ -e "$OUT/10-next-turn.png" ] || { log "no next turn's message after 60 STAND clicks"; exit 1; }
rm -f "$OUT/game.png" "$OUT/a.png" "$OUT/b.png" "$OUT/10-stand.png"
log "done; screenshots in $OUT"
