#!/bin/sh
# Every menu entry passes desktop-file-validate without a word, names a
# program, sits under Education, carries the program's window class (so the
# desktop ties its window to the entry) and has Swedish texts.
set -u
[ $# -gt 0 ] || { echo "no menu entries"; exit 1; }
fel=0
for f in "$@"; do
  ut=$(desktop-file-validate "$f" 2>&1) || { echo "$f: $ut"; fel=1; continue; }
  [ -z "$ut" ] || { echo "$f: $ut"; fel=1; }
  if grep -q '^Terminal=true$' "$f"; then
    # A console program: its terminal stays open until a key is pressed.
    grep -q '^Exec=drax-start drax-konsol [a-z0-9-]*$' "$f" ||
      { echo "$f: a terminal entry not run by drax-konsol"; fel=1; }
  else
    grep -q '^Exec=drax-start [a-z0-9-]*$' "$f" || { echo "$f: Exec is not drax-start PROGRAM"; fel=1; }
  fi
  grep -q '^Icon=drax$' "$f" || { echo "$f: no drax icon"; fel=1; }
  grep -q '^Categories=Education;' "$f" || { echo "$f: not under Education"; fel=1; }
  program=$(sed -n 's/^Exec=drax-start //p' "$f")
  grep -qx "StartupWMClass=$program" "$f" || { echo "$f: StartupWMClass is not $program"; fel=1; }
done
grep -q '^Comment=Lottning, resultat och ställning för schackturneringar$' \
  "$(dirname "$1")/drax.desktop" || { echo "drax.desktop: not the Swedish comment"; fel=1; }
dir=$(dirname "$1")
[ -f "$dir/drax-classconv32.desktop" ] || { echo "no menu entry for classconv32"; fel=1; }
grep -q '^Terminal=true$' "$dir/drax-classconv32.desktop" 2>/dev/null ||
  { echo "drax-classconv32.desktop: not in a terminal"; fel=1; }
exit $fel
