# What the soak tools share. BUILD=build-sanitize runs one under the sanitizers; JOBS says how many plays run at once;
# DEVICE_MEMORY=1024 plays on a weak device.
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

# Prints the lines that set the stage: new, half-way, full-house or busy-house, each also as christmas-NAME; with
# DEVICE_MEMORY=MB on a device with that many megabytes (1024 is a weak one).
stage() {
  [ "${1#christmas-}" = new ] || echo "include $stages/${1#christmas-}.play"
  [ "${1#christmas-}" = "$1" ] || echo "$christmas"
  [ -z "${DEVICE_MEMORY:-}" ] || echo "device-memory $DEVICE_MEMORY"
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

# Leaves in $out/data the files of a full house that has been played in for a while, in every place, with a level of
# each game won, a picture on the wall and a mask, and was left busy.
make_lived_in_house() {
  local place
  {
    stage full-house
    echo "monkey 300"
    for place in "${places[@]}"; do
      [[ $place =~ ^console ]] || printf 'settle\ninclude %s\nmonkey 30 here\n' "$stages/into/$place.play"
    done
    echo "settle"
    echo "include $stages/every-game.play"
    echo "quit"
    stage busy-house
  } | play lived-in --data "$out/data"
  [ ! -f "$out/failures" ]
}

# The places that a child goes to by touch from a room, each by its way in tests/plays/common/into: the games, the
# activities, the cat room, the beach, the grown-ups' corner and the field that asks for the console's code; and the
# console itself, as a tester opens it, whose round ends with its closing.
places=(jumper food-map fast-food diner restaurant flying-map flying merge basketball swipe masks colouring dress-up
  beach-dress-up make-up portal cat-room beach parents console-field console)

# open_in STAGE PLACE: whether a child of that stage can get there.
open_in() {
  case ${1#christmas-} in
    new) [[ $2 =~ ^(house|beach|cat-room|parents|console-field|console)$ ]] ;;
    half-way) [[ ! $2 =~ ^(swipe|masks|beach-dress-up|portal)$ ]] ;;
    # Coral is still in her egg.
    busy-house) [ "$2" != swipe ] ;;
    *) true ;;
  esac
}

# open_places STAGE: prints those of $places open in it, or of those given in PLACES, one a line.
open_places() {
  local place
  for place in ${PLACES:-house "${places[@]}"}; do if open_in "$1" "$place"; then echo "$place"; fi; done
}
