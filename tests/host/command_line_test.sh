#!/usr/bin/env bash
# command_line_test.sh PROGRAM: what the program says and does without a display.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_DATA_HOME=$work XDG_CONFIG_HOME=$work LC_ALL=C.UTF-8

# expect EXIT_CODE TEXT ARGUMENTS...
expect() {
  local code=0 output
  output=$("$program" "${@:3}" 2>&1) || code=$?
  if [[ $code != "$1" || $output != *"$2"* || $output == *s3cret* ]]; then
    echo "quorvane ${*:3}: exit $code, and: $output"
    exit 1
  fi
}

expect 0 --database --help
expect 0 "quorvane 1." --version
expect 1 "unable to open" --database missing/mill.db
echo "Some text, and no database." >notes.txt
expect 1 "not a database" --database notes.txt
expect 1 "authentication failed" --database "${QUORVANE_TEST_SERVER/@/:s3cret@}"
expect 1 "--database takes" --database "postgresql://li@host/mill?password=s3cret"

expect 1 "no display"
expect 1 "no display" --database mill.db
[[ $(sqlite3 quorvane/quorvane.db "select count(*) > 0 from yuanliao") == 1 ]]
[[ $(sqlite3 mill.db "select count(*) from yuanliao") == 0 ]]
