#!/usr/bin/env bash
# Whole-process times of olbrask-bench, as medians of paired rounds: in each round the
# driver prints its usage (Qt's own start, nothing else), then assembles FILE (or
# disassembles it, with JOB=disassemble); the job's own "total" (the run inside the
# process) is read from its output. The set-up is what a round's job takes beyond that
# round's Qt start and run.
#
#   [JOB=disassemble] bench/temps-processus.sh BENCH FILE [ROUNDS (21)] [JOB OPTIONS...]
set -euo pipefail

source "$(dirname "$0")/arguments-processus.sh"
lire_arguments 21 "$@"

# Microseconds from EPOCHREALTIME, which reads the clock without starting a process.
maintenant() { echo "${EPOCHREALTIME/[.,]/}"; }

mediane() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 1) / 2)] / 1000 }'; }

# The job's output goes to a file read after the round: a command substitution would
# time the shell's own fork and pipe (about 1.5 ms here) as the process's.
sortie=$(mktemp)
trap 'rm -f "$sortie"' EXIT

usages=()
processus=()
runs=()
reglages=()
for ((i = 0; i < tours; i++)); do
  debut=$(maintenant)
  "$bench" > /dev/null 2>&1 || true
  usages+=($(($(maintenant) - debut)))
  debut=$(maintenant)
  "$bench" "$job" "$fichier" "${options[@]}" > "$sortie" 2> /dev/null
  processus+=($(($(maintenant) - debut)))
  runs+=("$(awk '/^  total/ { printf "%d", $2 * 1000 }' "$sortie")")
  reglages+=($((processus[i] - usages[i] - runs[i])))
done
qt=$(printf '%s\n' "${usages[@]}" | mediane)
tout=$(printf '%s\n' "${processus[@]}" | mediane)
run=$(printf '%s\n' "${runs[@]}" | mediane)
echo "$(basename "$fichier"), $job, medians of $tours rounds:"
echo "  Qt's own start (usage)   $qt ms"
echo "  whole process            $tout ms"
echo "  the run inside           $run ms"
echo "  set-up beyond Qt's start $(printf '%s\n' "${reglages[@]}" | mediane) ms (median of each round's)"
