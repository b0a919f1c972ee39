#!/usr/bin/env bash
# Start-up benchmark under Wine: the demo program's time from process start to
# its first paint and to the WELCOME step shown (which comes after the
# start-up timer's 100 ms), against two yardsticks' time to their dialog shown
# and painted: a minimal Win32 dialog program, and a program with none of our
# code that creates the program's main dialog and its seven step pages from
# their templates (the work the start must do whatever its code). All are
# measured by the programs themselves, in one run.
#   bench/startup_bench.sh [runs]   (default 5; the medians are compared)
# Builds all three with the windows preset. Runs in the demo's Wine prefix, after a
# warm-up start of each program, so that Wine's first set-up is not measured.
# A Wine program with a window stays open for the whole run: without one,
# Wine ends its desktop process after each program and starts it again for
# the next, and that start (half a second or more on a loaded machine) would
# be measured in both programs, hiding their own times in its noise. On
# Windows the desktop is always there.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
cmake --preset windows >/dev/null
cmake --build --preset windows -j "${VELACOR_JOBS:-2}" --target VelacorDemo minimal_dialog_bench dialog_templates_bench >/dev/null

export VELACOR_WINEPREFIX=$PWD/build/windows/demoprefix64
demo=build/windows/bin/VelacorDemo.exe
minimal=build/windows/bin/minimal_dialog_bench.exe
templates=build/windows/bin/dialog_templates_bench.exe
work=$(mktemp -d)
holder=
cleanup() {
  [ -n "$holder" ] && kill "$holder" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
windows_path() { echo "Z:${1//\//\\}"; }

# One start of a program; prints its milliseconds (the demo: to its first
# paint, then to WELCOME shown).
measure() {
  local result=$work/result.txt
  rm -f "$result"
  case "$1" in
    demo) timeout 120 tools/wine-run "$demo" --program-folder "$(windows_path "$work")" \
            --startup-time "$(windows_path "$result")" >/dev/null 2>&1 || true ;;
    minimal) timeout 120 tools/wine-run "$minimal" "$(windows_path "$result")" >/dev/null 2>&1 || true ;;
    templates) timeout 120 tools/wine-run "$templates" "$(windows_path "$result")" >/dev/null 2>&1 || true ;;
  esac
  [ -s "$result" ] || { echo "startup_bench: $1 wrote no time" >&2; exit 1; }
  # The programs write Windows line ends.
  case "$1" in
    demo) tr -d '\r' <"$result" | awk '$1 == "first-paint" { p = $2 } $1 == "welcome" { w = $2 } END { print p, w }' ;;
    minimal | templates) tr -d '\r' <"$result" ;;
  esac
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

tools/wine-run --prepare "$minimal"
measure minimal >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -f "$VELACOR_WINEPREFIX.display" ]; then
  read -r n _ < "$VELACOR_WINEPREFIX.display"
  export DISPLAY=":$n"
fi
# The holder runs under the demo's loader (the PE header's machine field says which).
pe_offset=$(od -An -t u4 -j 60 -N 4 "$demo" | tr -d ' ')
loader=/usr/lib/wine/wine
[ "$(od -An -t x2 -j $((pe_offset + 4)) -N 2 "$demo" | tr -d ' ')" = 8664 ] && loader=/usr/lib/wine/wine64
WINEPREFIX=$VELACOR_WINEPREFIX WINEDEBUG=-all "$loader" notepad.exe >/dev/null 2>&1 &
holder=$!
measure demo >/dev/null
measure minimal >/dev/null
measure templates >/dev/null
paint_times=() welcome_times=() minimal_times=() templates_times=()
for _ in $(seq "$runs"); do
  times=$(measure demo)
  read -r paint welcome <<<"$times"
  paint_times+=("$paint")
  welcome_times+=("$welcome")
  minimal_times+=("$(measure minimal)")
  templates_times+=("$(measure templates)")
done
paint_ms=$(printf '%s\n' "${paint_times[@]}" | median)
welcome_ms=$(printf '%s\n' "${welcome_times[@]}" | median)
minimal_ms=$(printf '%s\n' "${minimal_times[@]}" | median)
templates_ms=$(printf '%s\n' "${templates_times[@]}" | median)
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
echo "demo, process start to first paint: ${paint_ms} ms (median of $runs: ${paint_times[*]})"
echo "demo, process start to WELCOME shown: ${welcome_ms} ms (median of $runs: ${welcome_times[*]})"
echo "minimal dialog, process start to shown: ${minimal_ms} ms (median of $runs: ${minimal_times[*]})"
echo "dialog templates, process start to shown: ${templates_ms} ms (median of $runs: ${templates_times[*]})"
awk -v p="$paint_ms" -v w="$welcome_ms" -v m="$minimal_ms" -v t="$templates_ms" \
  'BEGIN { printf "ratio to the minimal dialog, first paint: %.2fx\nratio to the minimal dialog, WELCOME shown: %.2fx\n", p / m, w / m
           printf "ratio to the dialog templates, first paint: %.2fx (goal: at most 1.20x)\n", p / t }'
