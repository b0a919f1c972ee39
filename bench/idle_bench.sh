#!/usr/bin/env bash
# Idle benchmark under Wine: the processor time the demo program spends while
# it waits for the user on each step of the main route, against a minimal Win32
# dialog program waiting the same span under the same Wine.
#   bench/idle_bench.sh [seconds]   (default 60 per step)
# Each program measures its own processor time (user plus kernel) over the
# span; the wineserver's share over the same span is read from /proc as an
# estimate (its requests are made on the program's behalf). The demo runs
# with the local firmware server, as ./run starts it, so that the steps show
# what a user sees.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --preset windows >/dev/null
cmake --build --preset windows -j "${VELACOR_JOBS:-2}" --target VelacorDemo minimal_dialog_bench >/dev/null

export VELACOR_WINEPREFIX=$PWD/build/windows/idleprefix64
demo=build/windows/bin/VelacorDemo.exe
minimal=build/windows/bin/minimal_dialog_bench.exe
work=$(mktemp -d)
server_pid=
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
windows_path() { echo "Z:${1//\//\\}"; }

port=$(grep -E '^VELACOR_LOOPBACK_PORT:' build/windows/CMakeCache.txt | cut -d= -f2)
tools/make-demo-server "$work/server" >/dev/null
python3 tools/fwserver.py --root "$work/server" --port "$port" >"$work/server.log" 2>&1 &
server_pid=$!
tools/wine-run --prepare "$demo"

# Processor ticks (user + system) of this prefix's wineserver processes.
wineserver_ticks() {
  local pid total=0
  for pid in $(pgrep -x 'wineserver|wineserver64|wineserver32' || true); do
    if { tr '\0' '\n' < "/proc/$pid/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$VELACOR_WINEPREFIX"; then
      total=$((total + $(awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null || echo 0)))
    fi
  done
  echo "$total"
}
tick_ms=$(awk -v hz="$(getconf CLK_TCK)" 'BEGIN { print 1000 / hz }')

# Runs one program until it writes its result; $1 names it, the span starts
# once file $2 holds a line starting with $3; the rest is the command.
# Prints "program_ms wall_ms wineserver_ms".
measure() {
  local name=$1 ready=$2 pattern=$3 result=$work/result.txt
  shift 3
  rm -f "$result"
  timeout $((seconds + 180)) tools/wine-run "$@" >"$work/$name.log" 2>&1 &
  local pid=$! waited=0
  until grep -q "^$pattern" "$ready" 2>/dev/null; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$waited" -ge 1200 ] || grep -q '^failed' "$ready" 2>/dev/null; then
      echo "idle_bench: $name never reached its step: $(tail -n 1 "$ready" 2>/dev/null)" >&2
      exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  local before after
  before=$(wineserver_ticks)
  until [ -s "$result" ]; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  after=$(wineserver_ticks)
  wait "$pid" || true
  [ -s "$result" ] || { echo "idle_bench: $name wrote no result" >&2; exit 1; }
  read -r program wall < "$result"
  echo "$program $wall $(awk -v d=$((after - before)) -v t="$tick_ms" 'BEGIN { print d * t }')"
}

report() {
  read -r program wall server <<< "$2"
  awk -v n="$1" -v p="$program" -v w="$wall" -v s="$server" \
    'BEGIN { printf "%-60s %6.1f ms a minute (wineserver about %.0f)\n", n, p * 60000 / w, s * 60000 / w }'
}

echo "Processor time while waiting for the user, over ${seconds} s each:"
# The minimal program shows in well under a second; the span starts once it has.
minimal_ready=$work/minimal.ready
( sleep 3; echo ready > "$minimal_ready" ) &
report "minimal dialog" "$(measure minimal "$minimal_ready" ready "$minimal" "$(windows_path "$work/result.txt")" --idle "$seconds")"
rm -f "$minimal_ready"

stages=("WELCOME" "DEVICE RECOGNITION (recognised)" "the step recognition leads to" "NEXT once more" "FIRMWARE RESTORE")
for stage in 1 2 3 4 5; do
  folder=$work/demo$stage
  mkdir -p "$folder/IMG" "$folder/walk"
  printf 'keyManagerLanguage=English\r\n' > "$folder/IMG/VelacorDeviceManager.qanrtconf"
  result=$(measure "demo$stage" "$folder/walk/walk.log" holding "$demo" --program-folder "$(windows_path "$folder")" \
    --walk "$(windows_path "$folder/walk")" --idle-at "$stage" --idle-time "$(windows_path "$work/result.txt")" \
    --idle-seconds "$seconds")
  step=$(sed -n 's/^holding [0-9]*-//p' "$folder/walk/walk.log")
  report "demo, ${stages[$stage - 1]} (${step:-?})" "$result"
done
