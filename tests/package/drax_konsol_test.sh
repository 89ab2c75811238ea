#!/bin/sh
# drax-konsol runs the program, shows its output and that it ended, waits for
# one key and passes the program's status on.
set -u
konsol=$1
fel=0

ut=$(printf 'x' | /bin/sh "$konsol" /bin/sh -c 'echo Klart; exit 3')
[ $? -eq 3 ] || { echo "status not passed on"; fel=1; }
case "$ut" in
*Klart*"slutade (status 3). Tryck på en tangent"*) ;;
*) echo "output: '$ut'"; fel=1 ;;
esac

# It waits: with no key yet it has not ended.
fifo=$(mktemp -u)
mkfifo "$fifo"
/bin/sh "$konsol" /bin/true <"$fifo" >/dev/null &
pid=$!
exec 3>"$fifo"
sleep 1
kill -0 "$pid" 2>/dev/null || { echo "ended before a key was pressed"; fel=1; }
printf 'q' >&3
exec 3>&-
wait "$pid" || { echo "wrong status after the key"; fel=1; }
rm -f "$fifo"

/bin/sh "$konsol" 2>/dev/null
[ $? -eq 2 ] || { echo "no program: wrong status"; fel=1; }
exit $fel
