# The arguments of the whole-process scripts, sourced by them:
#   lire_arguments DEFAULT_ROUNDS "$@"
# takes BENCH FILE [ROUNDS] [ASSEMBLE OPTIONS...] into bench, fichier, tours and the
# array options, or stops the script with its usage.
lire_arguments() {
  local defaut=$1
  shift
  if [ $# -lt 2 ]; then
    echo "usage: $0 BENCH FILE [ROUNDS] [ASSEMBLE OPTIONS...]" >&2
    exit 2
  fi
  bench=$1
  fichier=$2
  tours=${3:-$defaut}
  options=("${@:4}")
}
