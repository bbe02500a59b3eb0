#!/bin/sh
# ReadLine against `wc -l` on one 100 MiB CR LF file, in one run.
#   bench/readline.sh [BUILD_DIR]     (default: build-bench, a Release build)
# ReadLine is timed three ways: a new text per line, one reused text, and a
# view with no copy. Each reader runs five times on a file already in the page cache; the
# best time counts.
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build-bench}
size_mib=${READLINE_MIB:-100}

if [ ! -x "$build_dir/bench/readline_bench" ]; then
  cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build "$build_dir" --target readline_bench >/dev/null
program=$build_dir/bench/readline_bench

work=$(mktemp -d "${TMPDIR:-/tmp}/readline_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
file=$work/LINES.TXT
"$program" make "$file" "$size_mib"
cat "$file" >/dev/null
bytes=$(wc -c <"$file")

now() { date +%s.%N; }
least() { echo "$1 ${2:-$1}" | awk '{print ($1 < $2) ? $1 : $2}'; }
best_readline=
best_bare=
best_reuse=
best_view=
best_wc=
for round in 1 2 3 4 5; do
  set -- $("$program" read "$file")
  lines=$1
  best_readline=$(least "$3" "$best_readline")
  set -- $("$program" reuse "$file")
  best_reuse=$(least "$3" "$best_reuse")
  set -- $("$program" view "$file")
  best_view=$(least "$3" "$best_view")
  set -- $("$program" bare "$file")
  best_bare=$(least "$3" "$best_bare")
  start=$(now)
  wc_lines=$(wc -l <"$file")
  end=$(now)
  seconds=$(echo "$start $end" | awk '{print $2 - $1}')
  best_wc=$(least "$seconds" "$best_wc")
done

echo "$bytes $lines $wc_lines $best_readline $best_wc $best_bare $best_reuse $best_view" | awk '{
  mib = $1 / 1048576
  printf "file: %.0f MiB, %d lines (wc -l counts %d)\n", mib, $2, $3
  printf "%-48s %8.3f s %9.1f MiB/s\n", "ReadLine (AtEnd and ReadLine per line)", $4, mib / $4
  printf "%-48s %8.3f s %9.1f MiB/s\n", "ReadLine into a reused text", $7, mib / $7
  printf "%-48s %8.3f s %9.1f MiB/s\n", "ReadLineView (no copy)", $8, mib / $8
  printf "%-48s %8.3f s %9.1f MiB/s\n", "wc -l", $5, mib / $5
  printf "%-48s %8.3f s %9.1f MiB/s\n", "bare loop (memchr, a string a line, in memory)", $6, mib / $6
  printf "Lines handed over with no allocation: ReadLineView %.0f%% of wc -l, into a reused text %.0f%% (goal: at least 50%%)\n", 100 * $5 / $8, 100 * $5 / $7
  printf "A new text per line: %.0f%% of wc -l and %.0f%% of the bare loop\n", 100 * $5 / $4, 100 * $6 / $4
}'
