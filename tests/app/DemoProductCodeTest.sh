#!/usr/bin/env bash
# The demo program's --product-code: a code it cannot emulate ends it with
# status 2 and the reason on its error output, before any window or file; an
# accepted code, with or without "0x", starts the window.
#   DemoProductCodeTest.sh <wine runner> <VelacorDemo.exe>
set -u
runner=$1
demo=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
windows_path() { echo "Z:${1//\//\\}"; }
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Refused: another model of the family, a firmware-management id, out of
# range, not a number, trailing text, empty.
for code in 0x6470 0xE480 0x16461 zz 6480x ""; do
  folder=$work/refused
  mkdir -p "$folder"
  output=$(timeout 120 "$runner" "$demo" --product-code "$code" --program-folder "$(windows_path "$folder")" \
    --walk "$(windows_path "$folder")" 2>&1)
  status=$?
  [ "$status" -eq 2 ] || fail "'$code': status $status (2 expected); output: $output"
  grep -qF -- "--product-code $code: not one of 0x6461 0x6481 0x6491 0x6460 0x6480 0x6490" <<<"$output" \
    || fail "'$code': no reason given; output: $output"
  [ -z "$(ls -A "$folder")" ] || fail "'$code': files left behind: $(ls -A "$folder")"
  rm -rf "$folder"
done

# Accepted: the window shows WELCOME (the start-up probe then ends the
# program). Unattended (--walk), so that a refusal shows no box to wait on.
for code in 0x6480 6491; do
  folder=$work/accepted
  mkdir -p "$folder"
  output=$(timeout 120 "$runner" "$demo" --product-code "$code" --program-folder "$(windows_path "$folder")" \
    --walk "$(windows_path "$folder")" --startup-time "$(windows_path "$folder")\\startup.txt" 2>&1)
  status=$?
  [ "$status" -eq 0 ] || fail "'$code': status $status (0 expected); output: $output"
  [ -s "$folder/startup.txt" ] || fail "'$code': the window never showed WELCOME; output: $output"
  rm -rf "$folder"
done

[ "$failures" -eq 0 ] && echo "demo product codes: all cases passed"
exit $((failures > 0))
