#!/bin/sh
# Runs one part of a target's seeds and of the inputs its libFuzzer run kept
# once through a second build of the target (the ASan one beside the fast
# one that fuzzed), so that each input is also checked for memory errors.
# The inputs, sorted by name, are cut into PARTS runs of consecutive files.
#   replay_fuzz.sh NAME REPLAYER PART PARTS SEEDS_DIR WORK_DIR FUZZER_ARGS...
name=$1 replayer=$2 part=$3 parts=$4 seeds=$5 work=$6
shift 6

if [ ! -d "$work" ]; then
  echo "$name: no inputs in $work; the fuzz run did not leave them"
  exit 1
fi
list="$work.replay$part.list"
find "$work" "$seeds" -type f | LC_ALL=C sort > "$list.all"
total=$(wc -l < "$list.all")
first=$(( (part - 1) * total / parts + 1 ))
last=$(( part * total / parts ))
if [ "$last" -lt "$first" ]; then
  rm -f "$list.all"
  echo "$name: part $part of $parts holds no inputs"
  exit 0
fi
sed -n "${first},${last}p" "$list.all" > "$list"
rm -f "$list.all"

# Given files, not folders, libFuzzer runs each of them once and exits.
while IFS= read -r file; do
  set -- "$@" "$file"
done < "$list"
log="$work.replay$part.log"
"$replayer" "$@" > "$log" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
  cat "$log"
  echo "$name: FAILED in the replay (exit $status); the input that failed is named above"
  exit 1
fi
echo "$name: inputs $first-$last of $total replayed without a report under $(basename "$replayer")"
