#!/usr/bin/env bash
# Builds one fuzz target and runs it for the given time:
#   fuzz/run.sh TARGET SECONDS
# TARGET is one of: profile_reader material_reader tool_reader parameter_reader
# settings_import secure_storage archive_extraction
# Findings land in build/fuzz/work/TARGET/findings/; see fuzz/README.md.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")
targets="profile_reader material_reader tool_reader parameter_reader settings_import secure_storage archive_extraction"
usage="usage: fuzz/run.sh TARGET SECONDS (TARGET: ${targets// /, })"
target=${1:?$usage}
seconds=${2:?$usage}
case " $targets " in *" $target "*) ;; *) echo "$usage" >&2; exit 2 ;; esac

build=${PAVRIK_FUZZ_BUILD:-$root/build/fuzz}
jobs=${PAVRIK_FUZZ_JOBS:-3}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$jobs" --target "fuzz_$target"

work=$build/work/$target
seeds=$work/seeds
mkdir -p "$work/corpus" "$work/findings"
rm -rf "$seeds"
mkdir -p "$seeds"

# Seeds: the tests' own fixtures where there are any; otherwise small files
# of the same kinds, made here.
case $target in
profile_reader) cp "$root"/tests/profile/data/*.xml "$seeds"/ ;;
material_reader) cp "$root"/tests/material/data/*.xml "$seeds"/ ;;
tool_reader) cp "$root"/tests/tool/data/*.xml "$seeds"/ ;;
parameter_reader) cp "$root"/tests/parameter/data/*.xml "$seeds"/ ;;
settings_import) cp "$here"/seeds/settings_import/* "$seeds"/ ;;
secure_storage | archive_extraction) python3 "$here/seeds.py" "$target" "$seeds" ;;
esac

# Inputs go through files; a RAM disk keeps that fast.
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:allocator_may_return_null=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

dictionary=()
case $target in
*_reader) dictionary=(-dict="$here/xml.dict") ;;
settings_import) dictionary=(-dict="$here/ini.dict") ;;
esac

cd "$work"
exec "$build/fuzz_$target" -max_total_time="$seconds" -timeout=20 -max_len=262144 -rss_limit_mb=2048 \
    "${dictionary[@]}" -artifact_prefix="$work/findings/" -print_final_stats=1 "$work/corpus" "$seeds"
