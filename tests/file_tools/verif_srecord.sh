#!/usr/bin/env bash
# Checks the S1/S9 conversions against the S-record tools Debian packages: the records
# written from a binary's hexadecimal text are read back record by record into the same
# bytes at the same addresses, and records the tools write, of every size from 2 to 98
# data bytes, convert back to the same hexadecimal text.
# Usage: verif_srecord.sh BENCH (the olbrask-bench driver).
set -euo pipefail
bench=$(realpath "$1")
work=$(mktemp -d)
trap 'if [ $? -eq 0 ]; then rm -rf "$work"; else echo "the files are kept in $work" >&2; fi' EXIT
cd "$work"

# The output path a job of the driver prints.
sortie() { sed -n 's/^  output  //p'; }

check_image() { # bytes start
    local octets=$1 debut=$2
    head -c "$octets" /dev/urandom > image.bin
    local hexa
    hexa=$("$bench" operation G image.bin 2>/dev/null | sortie)
    mv "$hexa" image.hex
    for taille in 2 16 32 98; do
        local s1s9
        s1s9=$("$bench" s1s9 image.hex --start "$debut" --size "$taille" 2>/dev/null | sortie)
        mv "$s1s9" ours.s19
        # Our files have no header record, which the tools only warn about.
        srec_info ours.s19 > info.txt 2>&1 || { cat info.txt >&2; exit 1; }
        srec_cat ours.s19 -motorola -offset -0x"$debut" -o back.bin -binary 2> lecture.txt \
            || { cat lecture.txt >&2; exit 1; }
        cmp -s back.bin image.bin || { echo "S1 records of $taille bytes from \$$debut differ" >&2; exit 1; }
    done
    for taille in $(seq 2 98); do
        srec_cat image.bin -binary -offset 0x"$debut" -o theirs.s19 -motorola -address-length=2 \
            -obs="$taille"
        local texte
        texte=$("$bench" s1s9-text theirs.s19 2>/dev/null | sortie)
        printf 'Ce programme a \xe9t\xe9 implant\xe9 en $%s\r\n' "$debut" > attendu.txt
        cat image.hex >> attendu.txt
        cmp -s "$texte" attendu.txt || { echo "records of $taille bytes from \$$debut differ" >&2; exit 1; }
        rm -f "$texte"
    done
}

check_image 65536 0000
check_image 20000 8003
echo "S1/S9 conversions agree with srec_cat and srec_info"
