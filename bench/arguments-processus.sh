# The arguments of the whole-process scripts, sourced by them:
#   lire_arguments DEFAULT_ROUNDS "$@"
# takes BENCH FILE [ROUNDS] [JOB OPTIONS...] into bench, fichier, tours and the array
# options, or stops the script with its usage; the job, in job, is the one the environment's
# JOB names (assemble by default, or disassemble).
lire_arguments() {
  local defaut=$1
  shift
  if [ $# -lt 2 ]; then
    echo "usage: [JOB=disassemble] $0 BENCH FILE [ROUNDS] [JOB OPTIONS...]" >&2
    exit 2
  fi
  job=${JOB:-assemble}
  bench=$1
  fichier=$2
  tours=${3:-$defaut}
  options=("${@:4}")
}
