# What the soak tools share. BUILD=build-sanitize runs one under the sanitizers; JOBS says how many plays run at once.
set -euo pipefail
root=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")/../..")
build=$(cd "$root" && readlink -f "${BUILD:-build}")
stages=$root/tests/plays/common
out=$build/soak/$(basename "$0")
rm -rf "$out"
mkdir -p "$out"
unset DISPLAY WAYLAND_DISPLAY
export ALSOFT_DRIVERS=null UBSAN_OPTIONS=print_stacktrace=1

christmas="clock 2022-12-20T10:00:00"

# Prints the lines that set the stage: new, half-way, full-house or busy-house, each also as christmas-NAME.
stage() {
  [ "${1#christmas-}" = new ] || echo "include $stages/${1#christmas-}.play"
  [ "${1#christmas-}" = "$1" ] || echo "$christmas"
}

# play NAME [OPTION...] runs the script on its input. The script, the log and any report stay in $out/NAME.
play() {
  local folder=$out/$1
  shift
  mkdir -p "$folder"
  cat >"$folder/script.play"
  "$build/playtest" --out "$folder" "$@" "$folder/script.play" >"$folder/report.txt" 2>&1 && return
  echo "$folder" >>"$out/failures"
  echo "playtest $* $folder/script.play"$'\n'"$(head -n 20 "$folder/report.txt")"
}

# Runs a command in the background, once there is room for it.
spawn() {
  while [ "$(jobs -rp | wc -l)" -ge "${JOBS:-$(nproc)}" ]; do wait -n || true; done
  "$@" &
}

# Waits for all of them, and ends the tool with what was done and how it went.
finish() {
  wait
  local failures=0
  [ ! -f "$out/failures" ] || failures=$(wc -l <"$out/failures")
  echo "$1: $failures failed"
  [ "$failures" -eq 0 ]
}

# Leaves in $out/data the files of a full house that has been played in for a while, and was left busy.
make_lived_in_house() {
  play lived-in --data "$out/data" <<END
$(stage full-house)
monkey 300
settle
quit
$(stage busy-house)
END
  [ ! -f "$out/failures" ]
}
