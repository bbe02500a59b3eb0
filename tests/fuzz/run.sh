#!/usr/bin/env bash
# Builds the fuzz targets and runs each for SECONDS, all at once, each with
# worker processes of its own; then prints, per target, the CPU time used,
# the size of its corpus and what it found (crashes, leaks, timeouts, out of
# memory: each saved as an input that shows it).
#
#   tests/fuzz/run.sh SECONDS [TARGET...]      e.g. run.sh 30 rejoin_merge
#
# Targets are the names of tests/fuzz/<program>_<what>.cpp; all by default.
# FUZZ_WORK (default build/fuzz/work) holds the corpora, which grow from run
# to run, the seeds, the findings under found/<target>/ and the logs.
# FUZZ_BUILD (default build/fuzz): the build folder; a long campaign wants
# one of its own, so that rebuilding the tree does not touch its programs.
# FUZZ_TMPDIR (default /dev/shm when there is one): where the targets'
# private folders go; the programs sync each output file to the disk, which
# costs nothing in memory.
# FUZZ_JOBS: workers per target (default: the cores shared among targets).
# Exit code 1 when a run found something, 2 on a usage or build error.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

if [[ $# -lt 1 || ! $1 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
if [[ $# -gt 0 ]]; then
  targets=("$@")
else
  targets=()
  for source in "$here"/*_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

build=${FUZZ_BUILD:-$root/build/fuzz}
cmake -S "$root" -B "$build" -DQB_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null || exit 2
build=$(cd "$build" && pwd)
cmake --build "$build" -j"$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null || exit 2

# The targets work in a folder of their own, so every path given to them is absolute.
work=${FUZZ_WORK:-$build/work}
mkdir -p "$work"
work=$(cd "$work" && pwd)
corpus_dir=$root/../shared/corpus
python3 "$here/seeds.py" "$root/tests/cases" "$work/seeds" "$corpus_dir" >/dev/null

tmp=${FUZZ_TMPDIR:-/dev/shm}
[[ -d $tmp && -w $tmp ]] && export TMPDIR=$tmp
cores=$(nproc 2>/dev/null || echo 2)
jobs=${FUZZ_JOBS:-$(( cores / ${#targets[@]} > 0 ? cores / ${#targets[@]} : 1 ))}
marker=$work/.started
touch "$marker"

run_target() {
  local target=$1 fuzzer=$build/tests/fuzz/fuzz_$1
  mkdir -p "$work/corpus/$target" "$work/found/$target"
  local started=$SECONDS
  # -fork keeps going after a finding; each finding is saved under found/.
  # An input may cost a minute or two under the sanitizers and be sound (a
  # target line whose macros give 16 MB of dependents, each looked up and
  # reported), so only one of more than five minutes counts as a hang.
  "$fuzzer" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=300 -rss_limit_mb=4096 -max_len=131072 \
    -close_fd_mask=3 -print_final_stats=1 -dict="$here/$target.dict" \
    -artifact_prefix="$work/found/$target/" \
    "$work/corpus/$target" "$work/seeds/$target" >"$work/$target.log" 2>&1 || true
  # CPU time of the fuzzer and every worker it waited for ("times" here, in
  # this shell: a command substitution would be a shell without children).
  times >"$work/$target.times"
  local cpu
  cpu=$(tail -1 "$work/$target.times" | awk '{ split($1, u, "m"); split($2, s, "m");
    printf "%.0f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }')
  echo "$target $cpu $(( SECONDS - started ))" >"$work/$target.cpu"
}

for target in "${targets[@]}"; do
  run_target "$target" &
done
wait

found=0
printf '%-24s %10s %8s %8s  %s\n' target cpu-s wall-s corpus found
for target in "${targets[@]}"; do
  read -r _ cpu wall <"$work/$target.cpu"
  corpus=$(find "$work/corpus/$target" -type f | wc -l)
  new=$(find "$work/found/$target" -type f -newer "$marker" \
        \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | sort)
  count=$(printf '%s' "$new" | grep -c . || true)
  printf '%-24s %10s %8s %8s  %s\n' "$target" "$cpu" "$wall" "$corpus" "$count"
  if [[ $count -gt 0 ]]; then
    found=1
    printf '    %s\n' $new
  fi
done
[[ $found -eq 0 ]]
