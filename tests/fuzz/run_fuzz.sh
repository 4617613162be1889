#!/bin/sh
# Runs one libFuzzer target from its committed seeds and prints the coverage
# it reached. New inputs go to a scratch corpus in the build tree, emptied
# first, so every run starts from the seeds and nothing is written back.
#   run_fuzz.sh NAME FUZZER SEEDS_DIR WORK_DIR MIN_SEED_COVERAGE FUZZER_ARGS...
name=$1 fuzzer=$2 seeds=$3 work=$4 floor=$5
shift 5

rm -rf "$work"
mkdir -p "$work"
log="$work.log"
"$fuzzer" "$@" "$work" "$seeds" > "$log" 2>&1
status=$?

# libFuzzer's own lines: "#N INITED cov: C ft: F ..." once the seeds have
# run, "#N DONE cov: C ft: F ..." at the end.
figure() { grep -E "^#[0-9]+[[:space:]]+$1 " "$log" | tail -n 1 | sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+).*/\1 \2/'; }
seeded=$(figure INITED)
done_=$(figure DONE)
runs=$(grep -E "^#[0-9]+[[:space:]]+DONE " "$log" | tail -n 1 | sed -E 's/^#([0-9]+).*/\1/')
seed_count=$(find "$seeds" -type f | wc -l)

if [ "$status" -ne 0 ]; then
  cat "$log"
  echo "$name: FAILED (exit $status); the input that failed is named above"
  exit 1
fi
set -- $seeded
seed_cov=${1:-0}
set -- $done_
echo "$name coverage: ${1:-?} edges, ${2:-?} features after ${runs:-?} runs;" \
  "$seed_cov edges from its $seed_count seeds (at least $floor expected)"
if [ "$seed_cov" -lt "$floor" ]; then
  tail -n 20 "$log"
  echo "$name: the seeds reach less code than they should; regenerate them (fuzz_seeds)"
  exit 1
fi
exit 0
