#!/bin/sh
# drax-start runs the program in "drax" under the documents folder, making it
# on first start: the user-dirs setting when there is one, else ~/Dokument on
# a Swedish desktop and ~/Documents on any other.
set -u
start=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fel=0

# No setting: ~/Documents/drax is made, with or without xdg-user-dir.
ut=$(env -i HOME="$tmp/h1" PATH=/usr/bin:/bin /bin/sh "$start" /bin/pwd) || fel=1
[ "$ut" = "$tmp/h1/Documents/drax" ] || { echo "no setting: got '$ut'"; fel=1; }
[ -d "$tmp/h1/Documents/drax" ] || { echo "no setting: folder not made"; fel=1; }

# A Swedish desktop's setting, "$HOME"-relative.
mkdir -p "$tmp/h2/.config"
printf '# comment\nXDG_DOCUMENTS_DIR="$HOME/Dokument"\n' >"$tmp/h2/.config/user-dirs.dirs"
ut=$(env -i HOME="$tmp/h2" PATH=/usr/bin:/bin /bin/sh "$start" /bin/pwd) || fel=1
[ "$ut" = "$tmp/h2/Dokument/drax" ] || { echo "user-dirs: got '$ut'"; fel=1; }

# Without a setting, or with the one that means none ("$HOME/"), a Swedish
# desktop gets ~/Dokument; a setting wins over the language.
for fall in "sv_SE.UTF-8|" "sv_SE.UTF-8|\$HOME/" "C|\$HOME/"; do
  sprak=${fall%%|*}
  satt=${fall#*|}
  h="$tmp/h4-$(printf '%s' "$fall" | tr -c 'a-zA-Z0-9' _)"
  if [ -n "$satt" ]; then
    mkdir -p "$h/.config"
    printf 'XDG_DOCUMENTS_DIR="%s"\n' "$satt" >"$h/.config/user-dirs.dirs"
  fi
  ut=$(env -i HOME="$h" LANG="$sprak" PATH=/usr/bin:/bin /bin/sh "$start" /bin/pwd) || fel=1
  case $sprak in sv*) namn=Dokument ;; *) namn=Documents ;; esac
  [ "$ut" = "$h/$namn/drax" ] || { echo "$sprak, setting '$satt': got '$ut'"; fel=1; }
done
mkdir -p "$tmp/h5/.config"
printf 'XDG_DOCUMENTS_DIR="$HOME/Papper"\n' >"$tmp/h5/.config/user-dirs.dirs"
ut=$(env -i HOME="$tmp/h5" LC_ALL=sv_SE.UTF-8 PATH=/usr/bin:/bin /bin/sh "$start" /bin/pwd) || fel=1
[ "$ut" = "$tmp/h5/Papper/drax" ] || { echo "Swedish with a setting: got '$ut'"; fel=1; }

# A second start uses the folder made by the first; the program's status is kept.
env -i HOME="$tmp/h2" PATH=/usr/bin:/bin /bin/sh "$start" /bin/sh -c 'exit 7'
[ $? -eq 7 ] || { echo "exit status not passed on"; fel=1; }

# No program named: a usage message and status 2, nothing made.
env -i HOME="$tmp/h3" PATH=/usr/bin:/bin /bin/sh "$start" 2>/dev/null
[ $? -eq 2 ] || { echo "no program: wrong status"; fel=1; }
[ ! -e "$tmp/h3" ] || { echo "no program: something was made"; fel=1; }
exit $fel
