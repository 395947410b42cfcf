#!/usr/bin/env bash
# Runs an instrumented olbrask-bench (a build with OLBRASK_PROFIL=mesurer) on generated
# inputs of each tool, so that its counters, written into the profile's folder, give the
# build proper the paths these runs take most:
#   bench/profil.sh BENCH PROFILE_FOLDER
# The folder is emptied first: the counters of earlier runs would add up with these.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BENCH PROFILE_FOLDER" >&2
  exit 2
fi
bench=$(realpath "$1")
profil=$2
rm -rf "$profil"
mkdir -p "$profil"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
cd "$travail"

# The assembler: every instruction in every addressing mode, and a source of every
# directive, labels and constants, with and without the listing's options (the blocks of
# the first lie too far apart for option F).
"$bench" generate modes.asm --lines 23000 --all-modes > /dev/null
"$bench" generate source.asm --lines 6000 > /dev/null
for options in "" ADGH; do
  "$bench" assemble modes.asm ${options:+--options "$options"} > /dev/null 2>&1
done
for options in "" ADFGH; do
  "$bench" assemble source.asm ${options:+--options "$options"} > /dev/null 2>&1
done
# The disassembler, with and without its four options, and an input of comments alone
# whose listing is too large for memory and goes on in a file.
"$bench" generate-hex programme.hex > /dev/null
for options in "" ABCD; do
  "$bench" disassemble programme.hex --start 1000 ${options:+--options "$options"} \
    > /dev/null 2>&1
done
{ printf 12; printf '{;}}%.0s' $(seq 90000); printf 39; } > commentaires.hex
"$bench" disassemble commentaires.hex > /dev/null 2>&1
# A binary turned into hexadecimal text (a text-file operation), into S1/S9 records and
# back; the path of each output is the one the job prints.
sortie() { sed -n 's/^  output  //p'; }
head -c 32768 modes.asm > image.bin
hexa=$("$bench" operation G image.bin 2> /dev/null | sortie)
s1s9=$("$bench" s1s9 "$hexa" --start 1000 2> /dev/null | sortie)
"$bench" s1s9-text "$s1s9" > /dev/null 2>&1
