#!/usr/bin/env bash
# Runs an olbrask-bench's disassemble job on every input of a corpus (made by
# corpus_desassemblage.sh), under the sixteen combinations of the four options, and keeps
# in OUT, for each run, its exit code, its message boxes and every file it left beside
# the input, the date stamps of the run replaced by fixed ones. Two builds give the same
# behaviour when `diff -r` finds nothing between their OUT folders:
#   bench/sorties_desassemblage.sh BENCH CORPUS OUT [OPTIONS...]
# OPTIONS: the letters of the combinations to run, by default all sixteen ("-" for none).
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 BENCH CORPUS OUT [OPTIONS...]" >&2; exit 2; }
bench=$(realpath "$1") corpus=$(realpath "$2") out=$3
shift 3
options=("$@")
if [ ${#options[@]} -eq 0 ]; then
  for i in $(seq 0 15); do
    o=""
    for b in 0 1 2 3; do (((i >> b) & 1)) && o+=$(printf "\\x$(printf %x $((65 + b)))"); done
    options+=("${o:--}")
  done
fi
mkdir -p "$out"
out=$(realpath "$out")
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# One run in a folder of its own; the stamps of the minute are made fixed.
un_cas() {
  local bench=$1 entree=$2 opt=$3 out=$4 travail=$5
  local nom=$(basename "$entree") debut
  debut=${nom##*@}
  debut=${debut%.hex}
  local ici="$travail/$nom.$opt"
  mkdir -p "$ici"
  cp "$entree" "$ici/$nom"
  local o=$opt
  [ "$o" = "-" ] && o=""
  local code=0
  (cd "$ici" && "$bench" disassemble "$nom" --start "$debut" --options "$o" >/dev/null \
    2>"$ici/.boites") || code=$?
  local fixe='s/[0-9]{6}_[0-9]{4}/AAMMJJ_HHMM/g; s#[0-9]{2}/[0-9]{2}/20[0-9]{2} [0-9]{2}:[0-9]{2}#JJ/MM/20AA HH:MM#g'
  {
    echo "code $code"
    sed -E "$fixe" "$ici/.boites"
    for f in "$ici"/*; do
      [ "$(basename "$f")" = "$nom" ] && continue
      echo "== $(basename "$f" | sed -E "$fixe")"
      sed -E "$fixe" "$f"
    done
  } >"$out/$nom.$opt"
  rm -rf "$ici"
}
export -f un_cas

for entree in "$corpus"/*.hex; do
  for opt in "${options[@]}"; do
    printf '%s\0%s\0' "$entree" "$opt"
  done
done | xargs -0 -n 2 -P 4 bash -c 'un_cas "$0" "$3" "$4" "$1" "$2"' "$bench" "$out" "$travail"
