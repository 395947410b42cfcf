#!/usr/bin/env bash
# Assembles a corpus of sources with two builds of olbrask-bench and compares every output
# byte for byte: listing, object code, record files, backup, intermediate files left by a
# run that stopped, the message boxes (standard error) and the exit code. The date and time
# of the run, which the listing and the intermediate files print, are masked first.
#
#   bench/compare-sorties.sh BEFORE_BENCH AFTER_BENCH [WORK_FOLDER]
#
# The corpus: the assembler's test fixtures, generated sources, the all-modes source, runs
# that stop in each pass (their intermediate files compared), and copies of some of them
# with deterministic mutations (lower case, tabulations, cut and doubled characters, stray
# operands, other line ends, code-page characters), each under options none, A, D, F, G,
# H, all of them, F with a start address, and other zone widths.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 BEFORE_BENCH AFTER_BENCH [WORK_FOLDER]" >&2
  exit 2
fi
avant=$(realpath "$1")
apres=$(realpath "$2")
travail=${3:-$(mktemp -d)}
racine=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$travail/corpus"
corpus="$travail/corpus"

# ---- the corpus ----
cp "$racine"/tests/asm_passes/fixtures/*.asm "$corpus"/
"$apres" generate "$corpus/genere.asm" --lines 6000
"$apres" generate "$corpus/genere_plein.asm" --lines 9000 --labels 2000 --constants 2000
"$apres" generate "$corpus/modes_2000.asm" --lines 2000 --all-modes
"$apres" generate "$corpus/modes_23000.asm" --lines 23000 --all-modes

# Mutations of a source, the same for both builds: one line in P is changed by one of
# the edits below, chosen by a seeded generator.
muter() {
  awk -v graine="$3" -v p="$4" 'BEGIN { srand(graine) }
  {
    sub(/\r$/, "")
    if (rand() < p) {
      e = int(rand() * 10); n = length($0); i = int(rand() * n) + 1
      if (e == 0) $0 = tolower($0)
      else if (e == 1) $0 = substr($0, 1, i - 1) "\t" substr($0, i)
      else if (e == 2) $0 = substr($0, 1, i - 1) substr($0, i + 1)
      else if (e == 3) $0 = substr($0, 1, i) substr($0, i)
      else if (e == 4) $0 = substr($0, 1, 18) "$12G4,[X]" substr($0, 30)
      else if (e == 5) $0 = substr($0, 1, i - 1) "'"'"';" substr($0, i)
      else if (e == 6) $0 = substr($0, 1, 18) "*+1" substr($0, 22)
      else if (e == 7) $0 = substr($0, 1, i - 1) "\351" substr($0, i)
      else if (e == 8) $0 = "   " $0 "   "
      else $0 = substr($0, 1, 18) "((5+3)*2)/0,X" substr($0, 32)
    }
    printf "%s\r\n", $0
  }' "$1" > "$2"
}
# Operands that pass the checks of pass 1 but not always the sizing and the encoding:
# unknown names, values out of range, branches too far, forms option A reports. COL is
# the operand's column; the comment keeps its place.
operandes() {
  awk -v graine="$3" -v p="$4" -v col="$5" 'BEGIN {
    srand(graine)
    n = split("ZZZ $FFFF 65536 1000,X -129,Y [200,U] *+200 *-300 <$1234 >$12 #$123 " \
              "$12345 127,X 5,PCR -1,S [$FF] <0,X 1/0 $20 C0001 L00001,X", pool, " ")
  }
  {
    sub(/\r$/, "")
    if (rand() < p && length($0) > col + 2 && substr($0, col, 1) != " " &&
        $0 !~ /FCC|ANDCC|ORCC/)
      $0 = sprintf("%s%-20s %s", substr($0, 1, col - 1), pool[int(rand() * n) + 1],
                   substr($0, col + 21))
    printf "%s\r\n", $0
  }' "$1" > "$2"
}
# Operands that pass passes 1 and 2 but that pass 3 refuses or option A reports:
# branches too far or close enough to be short, offsets that need another size.
encodage() {
  awk -v graine="$2" -v col="$3" 'BEGIN {
    srand(graine)
    n = split("$0012 $FFFF 1000,X -129,Y [200,U] 127,X -1,S [$FF] $20 <0,X 5,PCR [$1234]", pool, " ")
  }
  function poser(op) { $0 = sprintf("%s%-20s %s", substr($0, 1, col - 1), op, substr($0, col + 21)) }
  {
    sub(/\r$/, "")
    if (rand() < 0.1) {
      if ($0 ~ /^ +B(RA|NE|EQ|SR|CC) /) poser(rand() < 0.5 ? "*+200" : "*-300")
      else if ($0 ~ /^ +LB(RA|NE|EQ|SR) /) poser("*+5")
      else if ($0 ~ /^ +(LDA|LDB|STA|LDX|JMP|JSR|ADDA|CMPX) /) poser(pool[int(rand() * n) + 1])
    }
    printf "%s\r\n", $0
  }' "$1" > "$4"
}
encodage "$corpus/modes_2000.asm" 19 19 "$corpus/encodage_modes.asm"
encodage "$corpus/genere.asm" 23 16 "$corpus/encodage_genere.asm"
operandes "$corpus/modes_2000.asm" "$corpus/operandes_modes.asm" 5 0.04 19
operandes "$corpus/genere.asm" "$corpus/operandes_genere.asm" 3 0.01 16
muter "$corpus/modes_2000.asm" "$corpus/mute_modes.asm" 7 0.05
muter "$corpus/genere.asm" "$corpus/mute_genere.asm" 11 0.03
muter "$corpus/tous_modes.asm" "$corpus/mute_tous_modes.asm" 13 0.2
muter "$corpus/erreurs_passe2.asm" "$corpus/mute_erreurs.asm" 17 0.3
# Line ends of other systems, a missing END, code-page characters, a long comment.
tr -d '\r' < "$corpus/simple.asm" > "$corpus/fins_lf.asm"
tr -d '\n' < "$corpus/avant.asm" > "$corpus/fins_cr.asm"
grep -v "END" "$corpus/tous_modes.asm" > "$corpus/sans_end.asm"
printf 'VAL\xe9     EQU  5 ; caf\xe9 \x80\x81\x9d\r\n        LDA  #VAL\xe9 ; %0300d\r\n        END\r\n' 0 \
  > "$corpus/page_code.asm"
# Runs that stop: in pass 1 before any line (no EQU: an empty pass-1 file stays), and in
# pass 3 on a gap no fill covers under option F (both intermediate files stay).
printf '; sans constante\r\n        ORG  $1000\r\n        NOP\r\n        END\r\n' > "$corpus/sans_equ.asm"
printf 'DEBUT   EQU  $1000\r\n        ORG  DEBUT\r\n        NOP\r\n        ORG  $F000\r\n        NOP\r\n        END\r\n' \
  > "$corpus/ecart_org.asm"
touch -d "2024-03-01 10:20:30" "$corpus"/*.asm

# ---- the runs ----
jeux=("" "--options A" "--options D" "--options F" "--options G" "--options H"
      "--options ABCDEFGH" "--options F --start 0100" "--label-width 20 --operand-width 70"
      "--label-width 6 --operand-width 10 --options DG")

# Masks the moment of the run in the text outputs.
masquer() {
  sed -E 's#[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}#JJ/MM/AAAA HH:MM:SS#g' "$1"
}

# Runs one build on a copy of a source in a folder of its own; leaves its outputs there.
lancer() {
  local bench=$1 source=$2 dossier=$3
  shift 3
  rm -rf "$dossier"
  mkdir -p "$dossier"
  cp -p "$source" "$dossier/"
  local code=0
  "$bench" assemble "$dossier/$(basename "$source")" "$@" > /dev/null 2> "$dossier/.boites" || code=$?
  echo "$code" > "$dossier/.code"
}

ecarts=0
runs=0
for source in "$corpus"/*.asm; do
  for jeu in "${jeux[@]}"; do
    # shellcheck disable=SC2086
    lancer "$avant" "$source" "$travail/avant" $jeu
    # shellcheck disable=SC2086
    lancer "$apres" "$source" "$travail/apres" $jeu
    runs=$((runs + 1))
    nom="$(basename "$source") ${jeu:-(none)}"
    if ! diff <(cd "$travail/avant" && ls -A) <(cd "$travail/apres" && ls -A) > /dev/null; then
      echo "DIFFERENT FILES: $nom"
      diff <(cd "$travail/avant" && ls -A) <(cd "$travail/apres" && ls -A) || true
      ecarts=$((ecarts + 1))
      continue
    fi
    while IFS= read -r -d '' f; do
      f=$(basename "$f")
      if ! cmp -s <(masquer "$travail/avant/$f") <(masquer "$travail/apres/$f"); then
        echo "DIFFERENT: $nom: $f"
        ecarts=$((ecarts + 1))
      fi
    done < <(find "$travail/avant" -maxdepth 1 -type f -print0)
  done
done
echo "$runs runs, $ecarts differences (work folder: $travail)"
[ "$ecarts" -eq 0 ]
