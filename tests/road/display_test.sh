#!/usr/bin/env bash
# display_test.sh PROGRAM SQLite|PostgreSQL
# Works the built program with real key and mouse events under a window manager: exports from a
# database of the named engine, imports a selection into one of the other, and compares the two.
set -euo pipefail
program=$1
sample_data=$(dirname "$(realpath "$0")")/../../host/sql/sample_data.sql
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_CURRENT_DESKTOP
export HOME=$work XDG_CONFIG_HOME=$work XDG_DATA_HOME=$work XDG_RUNTIME_DIR=$work LC_ALL=C.UTF-8

fail() { echo "FAILED: $*" && exit 1; }

eventually() {
  local deadline=$((SECONDS + 90))
  until "$@"; do
    ((SECONDS < deadline)) || fail "never came true: $*"
    sleep 0.1
  done
}

# Databases

sql() {
  if [[ $1 == postgresql://* ]]; then psql -X -Atq -v ON_ERROR_STOP=1 "$1"; else sqlite3 -bail "$1"; fi
}

# The five tables, with numbers written alike for both engines.
rows_of() {
  for table in yingyangsu biaozhun biaozhun_yingyangsu yuanliao yuanliao_yingyangsu; do
    echo "select * from $table;"
  done | sql "$1" | sed -E 's/(\.[0-9]*[1-9])0+(\||$)/\1\2/g; s/\.0+(\||$)/\1/g' | sort
}

echo "create database display_$$" | sql "$QUORVANE_TEST_SERVER"
sender=mill.db
receiver=${QUORVANE_TEST_SERVER%/*}/display_$$
[[ $2 == SQLite ]] || read -r sender receiver <<<"$receiver $sender"
"$program" --database "$sender" 2>/dev/null || true # makes the tables, then misses the display
sql "$sender" <"$sample_data"

# The desktop, with a handler for links that notes them

Xvfb -displayfd 3 -screen 0 1280x800x24 -noreset 3>display 2>/dev/null &
eventually test -s display
DISPLAY=:$(<display)
export DISPLAY
openbox --startup "touch managed" >/dev/null 2>&1 &
eventually test -e managed
printf '#!/bin/sh\necho "$1" >>%s/links\n' "$work" >xdg-open
chmod +x xdg-open
PATH=$work:$PATH

is_active() {
  window=$(xdotool getactivewindow 2>/dev/null) &&
    [[ $(xdotool getwindowname "$window" 2>/dev/null) == "$1" ]]
}
# Waits until that window has the keyboard; the mouse functions then count pixels from its corner.
in_window() { eventually is_active "$1" && sleep 0.3; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
drag() {
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1 \
    mousemove --window "$window" "$3" "$4" sleep 0.3 mouseup 1
}
has_size() { [[ $(xdotool getwindowgeometry "$window") == *"Geometry: $1" ]]; }

start() {
  "$program" --database "$1" &
  running=$!
  in_window "Quorvane 2000"
}
quit() {
  xdotool key ctrl+q
  wait "$running" || fail "the program ended with $?"
}

# Export all but the raw material Y003, and quit with the window still open

start "$sender"
xdotool key ctrl+e
in_window "数据更新: 产生更新文件"
click 140 43
click 580 43
xdotool key Down Down space
drag 425 200 350 200
xdotool key alt+s
in_window "输出更新文件到："
xdotool type update
xdotool key Return
eventually grep -qs "^###' yuanliao_yingyangsu" update.txt
in_window "数据更新: 产生更新文件"
quit
grep -qx 'st_split.x=1595' quorvane/quorvane.conf || fail "the split position was not stored"

# Import all but the standard Z01 and the raw material Y002

start "$receiver"
xdotool key ctrl+i
in_window "以更新文件对当前数据库进行数据更新"
import_window=$window
xdotool key alt+g
in_window "选择带有数据库更新数据的txt文件:"
xdotool type update
xdotool key Return
in_window "选择导入/更新的数据"
xdotool key Return
click 430 105
drag 742 353 840 450
eventually has_size 847x459
xdotool key alt+w

# Keep asking to close it: if it gave way during the run, the rows would be missing.
has_closed() { wmctrl -i -c "$import_window" 2>/dev/null; is_active "Quorvane 2000"; }
eventually has_closed

# The about window

in_window "Quorvane 2000"
xdotool key F1
in_window "关于"
click 280 91
eventually grep -qs '^mailto:' links
click 280 110
eventually grep -qs '://' links
xdotool key space
in_window "Quorvane 2000"
quit

echo "update yuanliao set kucun = 0" | sql "$sender"
rows_of "$sender" | grep -vE '^(Z01|Y002|Y003)\|' >expected
(($(wc -l <expected) > 500)) || fail "the sample data is missing"
rows_of "$receiver" | diff expected - || fail "the databases differ"
