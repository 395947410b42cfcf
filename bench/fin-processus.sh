#!/usr/bin/env bash
# The end of olbrask-bench's processes, from the kernel's own trace: for each process, from
# its exit_group to the end of its last thread (threads still busy in the kernel, a file's
# release waiting for the disk, are waited for), then to its address space freed, then to
# the process gone. The usage process (Qt's own start) is traced alike, for comparison.
# Needs write access to the kernel's trace folder (root).
#
#   [JOB=disassemble] bench/fin-processus.sh BENCH FILE [ROUNDS (15)] [JOB OPTIONS...]
set -euo pipefail

source "$(dirname "$0")/arguments-processus.sh"
lire_arguments 15 "$@"

trace=/sys/kernel/tracing
[ -w "$trace/trace" ] || trace=/sys/kernel/debug/tracing
if [ ! -w "$trace/trace" ]; then
  echo "$0: the kernel's trace folder cannot be written here (root and tracefs needed)" >&2
  exit 1
fi
evenements=(syscalls/sys_enter_exit_group sched/sched_process_exit sched/sched_switch
            mmap/exit_mmap)
activer() {
  for e in "${evenements[@]}"; do echo "$1" > "$trace/events/$e/enable"; done
  echo "$1" > "$trace/tracing_on"
}
trap 'activer 0' EXIT

# One line of medians (and bests) for the processes traced while "$@" ran ROUNDS times.
tracer() {
  echo > "$trace/trace"
  activer 1
  for ((i = 0; i < tours; i++)); do "$@" > /dev/null 2>&1 || true; done
  activer 0
  grep -v '^#' "$trace/trace" | awk -v nom="$(basename "$bench")" '
    function pid(champ) { sub(/.*-/, "", champ); return champ + 0 }
    index($1, substr(nom, 1, 15)) != 1 { next }
    {
      t = $4; sub(/:$/, "", t); t += 0
      p = pid($1)
      if ($5 ~ /^sys_exit_group/) { debut[p] = t; courant = p }
      else if ($5 == "sched_process_exit:" && /group_dead=true/ && courant) {
        dernier[courant] = t; fil[courant] = p
      } else if ($5 == "exit_mmap:" && (courant in dernier) && !(courant in libere)) {
        libere[courant] = t
      } else if ($5 == "sched_switch:" && /prev_state=[XZ]/ && (courant in libere) &&
                 fil[courant] == p && !(courant in fini)) {
        fini[courant] = t
      }
    }
    function mediane(v, n,   i, j, x) {
      for (i = 2; i <= n; i++) { x = v[i]; for (j = i - 1; j > 0 && v[j] > x; j--) v[j + 1] = v[j]; v[j + 1] = x }
      return sprintf("%.0f/%.0f", v[int((n + 1) / 2)], v[1])
    }
    END {
      n = 0
      for (p in fini) { n++; a[n] = (dernier[p] - debut[p]) * 1e6; b[n] = (libere[p] - dernier[p]) * 1e6; c[n] = (fini[p] - libere[p]) * 1e6 }
      if (n == 0) { print "  no process end traced"; exit }
      printf "  last thread %s, address space freed %s, gone %s us (median/best of %d)\n",
             mediane(a, n), mediane(b, n), mediane(c, n), n
    }'
}

echo "$(basename "$fichier"), the process's end after its exit_group:"
echo "usage (Qt's own start):"
tracer "$bench"
echo "$job:"
tracer "$bench" "$job" "$fichier" "${options[@]}"
