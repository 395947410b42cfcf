#!/usr/bin/env bash
# Builds a corpus of disassembler inputs in DIR, for comparing the outputs of two builds
# with sorties_desassemblage.sh. Each input is named NAME@HHHH.hex, HHHH being the start
# address it runs at. Random inputs differ from one corpus to the next: build the corpus
# once and run both builds on it.
#   bench/corpus_desassemblage.sh BENCH DIR [FUZZ_CORPUS...]
# BENCH is an olbrask-bench (its generate-hex job); each FUZZ_CORPUS folder holds inputs of
# the disassembler's fuzz target (two bytes of start and options, then the input).
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 BENCH DIR [FUZZ_CORPUS...]" >&2; exit 2; }
bench=$1 dir=$2
shift 2
racine="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$dir"

# The fixtures, at the starts their tests use and at the bottom of memory.
for f in "$racine"/tests/disasm/fixtures/*.hex; do
  n=$(basename "$f" .hex)
  cp "$f" "$dir/$n@C000.hex"
  cp "$f" "$dir/$n@0000.hex"
  cp "$f" "$dir/$n@FFE8.hex"
done

# Generated programs of every size asked of the benchmark, and some that run into the
# bytes before the vectors and the vectors themselves.
genere() { "$bench" generate-hex "$dir/$1@$3.hex" --bytes "$2" --start "$3" >/dev/null; }
for k in 8 16 27 54 64; do genere "g$k" $((k * 1024)) 0000; done
genere g1 1 0000
genere g100 100 2000
genere g4000 4000 C000
genere g256 256 FF00
genere avant_vecteurs 21 FFEB
genere vecteurs 16 FFF0
genere g54k 55296 2000

# Random digits, in both cases; random bytes of any value; random pairs among tags.
hexa() { head -c "$1" /dev/urandom | od -An -v -tx1 | tr -d ' \n'; }
hexa 3000 >"$dir/hasard@0000.hex"
hexa 3000 | tr 'a-f' 'A-F' >"$dir/hasard_maj@4000.hex"
hexa 20 >"$dir/hasard_court@FFE0.hex"
hexa 65536 >"$dir/hasard_64k@0000.hex"
head -c 2000 /dev/urandom >"$dir/octets@0000.hex"
head -c 2001 /dev/urandom >"$dir/impair@0000.hex"
python3 - "$dir" <<'EOF'
import random, sys
d = sys.argv[1]
rng = random.Random()
morceaux = ["{-", "{=", "{_", "{;", "{*", "{/", "}}", "FF", "FFFFFF", "10", "11", "8E",
            "A6", "9F", "8C", "1F", "34", "35", "39", "3B", "6E", "AD", "17", "16", "20",
            "8D", "C3", "CE", "10CE", "1F8B", "1F9B", "1F10", "DD", "9D", "0E", "7E", "BD"]
for k in range(12):
    t = []
    while sum(map(len, t)) < 1500:
        t.append(rng.choice(morceaux) if rng.random() < 0.6 else "%02X" % rng.randrange(256))
    s = "".join(t)
    if len(s) % 2:
        s += "1"
    open(f"{d}/melange{k}@{rng.choice(['0000', '8000', 'FF00'])}.hex", "w").write(s)
# Tags whose content is any character, comments holding half a closing tag, line breaks.
open(f"{d}/commentaires@1000.hex", "wb").write(
    b"{;abcd}}12{*xy}}12{/\x80\x81\x9d\xe9\r\n}}39{;$1234 $ABCD }}BD1234{*$12ZZ.}}12"
    b"{_22414243227C3B}}{_}}{-ff}}{=abcd}}86{/zz}}12")
# One fault of each kind the check and pass 1 report.
fautes = {
    "vide": "", "ouverture": "12{x12", "fermeture": "12}1", "decalage": "1{;a}}2",
    "non_hexa": "12G1", "blancs": "12  ", "dollar": "$1", "fcb": "{-1234}}", "fdb": "{=12}}",
    "fcc_non_hexa": "{_41ZZ}}", "balise_ouverte": "{_4142", "commentaire_ouvert": "{;abc",
    "prefixe_final": "1210", "operande_coupe": "12BD12", "inconnu": "0141", "postbyte": "A687",
    "tfr": "1F661F6C1F0F1E8A", "pile_vide": "34003500", "imbrique": "{-{-12}}}}",
    "ff_final": "12FFFFFF", "ff_debut": "FFFF12", "balise_operande": "86{-12}}",
    "minuscules": "8eabcd10cefedc", "lbra": "16000017FFFD8D00", "fin_memoire": "BD1234" * 30,
}
for nom, t in fautes.items():
    open(f"{d}/{nom}@FF00.hex", "w").write(t)
    open(f"{d}/{nom}@0000.hex", "w").write(t)
open(f"{d}/trop_long@0001.hex", "w").write("12" * 65536)
open(f"{d}/plein@0000.hex", "w").write("12" * 65536)
# More errors than the error table holds.
open(f"{d}/erreurs_3001@0000.hex", "w").write("87" * 3001)
# Tags that reach the bytes before the vectors and the vectors; $FF alone, below them and
# into them; more lines than the assembler reads.
open(f"{d}/texte_avant_vecteurs@FFE8.hex", "w").write("{_414243444546}}")
open(f"{d}/mots_des_vecteurs@FFF0.hex", "w").write(
    "".join("{=F0%02X}}" % (2 * i) for i in range(8)))
open(f"{d}/octets_des_vecteurs@FFEA.hex", "w").write("{-12}}{-34}}" * 11)
open(f"{d}/ff_seuls@0000.hex", "w").write("FF" * 300)
open(f"{d}/ff_seuls@FFE0.hex", "w").write("FF" * 32)
open(f"{d}/rts_40000@1000.hex", "w").write("39" * 40000)
EOF

# The fuzz targets' inputs: the first byte gives the start, as the target reads it.
for corpus in "$@"; do
  for f in "$corpus"/*; do
    [ -f "$f" ] && [ "$(stat -c %s "$f")" -ge 2 ] || continue
    d0=$(head -c 1 "$f" | od -An -tu1 | tr -d ' ')
    printf -v debut '%02X%02X' "$d0" "$d0"
    tail -c +3 "$f" >"$dir/fuzz_$(basename "$f" | cut -c1-16)@$debut.hex"
  done
done
ls "$dir" | wc -l
