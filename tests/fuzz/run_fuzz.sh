#!/bin/sh
# Builds the parser fuzzer with clang++ and runs it; exit 77 (skipped) when
# clang++ or its libFuzzer is not there.
#   run_fuzz.sh CLANGXX OUT QT_INCLUDES(colon-separated) QT_CORE_LIB SRC_DIR SOURCES... -- FUZZ_ARGS...
clangxx=$1 out=$2 qt_includes=$3 qt_core=$4 src_dir=$5
shift 5
if [ -z "$clangxx" ] || ! command -v "$clangxx" >/dev/null 2>&1; then
  echo "clang++ not found: fuzz target skipped"
  exit 77
fi

probe_dir=$(mktemp -d)
trap 'rm -rf "$probe_dir"' EXIT
printf '%s\n' '#include <cstdint>' '#include <cstddef>' \
  'extern "C" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }' > "$probe_dir/probe.cpp"
if ! "$clangxx" -fsanitize=fuzzer "$probe_dir/probe.cpp" -o "$probe_dir/probe" >/dev/null 2>&1; then
  echo "$clangxx has no libFuzzer: fuzz target skipped"
  exit 77
fi

sources=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  sources="$sources $1"
  shift
done
[ "${1:-}" = "--" ] && shift

includes="-I$src_dir"
old_ifs=$IFS
IFS=':'
for dir in $qt_includes; do
  includes="$includes -I$dir"
done
IFS=$old_ifs

# shellcheck disable=SC2086
"$clangxx" -std=c++17 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined \
  -fno-sanitize-recover=undefined $includes $sources "$qt_core" -o "$out" || exit 1
mkdir -p "${out}_corpus"
exec "$out" "$@" "${out}_corpus"
