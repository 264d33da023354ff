#!/usr/bin/env bash
# Makes the spoken numbers of the ramp test with espeak-ng (Debian package espeak-ng):
# 0 to 19, the tens 20 to 90, the hundreds 100 to 900, "complete.WAV" (the test's end)
# and "quick.WAV" (a test stopped early). Run once in this folder; the files are kept
# beside this script.
set -euo pipefail
cd "$(dirname "$0")"

say() {
  # 22050 Hz mono 16-bit wave, as espeak-ng writes it.
  espeak-ng -v en-gb -s 165 -w "$1" "$2"
}

words=(zero one two three four five six seven eight nine ten eleven twelve thirteen
       fourteen fifteen sixteen seventeen eighteen nineteen)
for n in $(seq 0 19); do
  say "$n.WAV" "${words[$n]}"
done
tens=([2]=twenty [3]=thirty [4]=forty [5]=fifty [6]=sixty [7]=seventy [8]=eighty [9]=ninety)
for t in 2 3 4 5 6 7 8 9; do
  say "$((t * 10)).WAV" "${tens[$t]}"
done
for h in 1 2 3 4 5 6 7 8 9; do
  say "$((h * 100)).WAV" "${words[$h]} hundred"
done
say complete.WAV "Ramp test complete"
say quick.WAV "Test stopped"
