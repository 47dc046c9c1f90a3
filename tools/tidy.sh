# Used by ./check, which sources it in the project's root: `./check tidy` checks every file, and the default mode the
# files that the latest changes reach.

# tidy_database PRESET: writes build/PRESET/tidy/compile_commands.json, the preset's compile database as clang reads it.
tidy_database() {
  local build=build/$1
  cmake --preset "$1" --log-level=WARNING >/dev/null
  mkdir -p "$build/tidy"
  # clang cannot load gcc's precompiled header, so the header is read as text instead: -Xclang keeps clang's driver
  # from looking for the .gch beside it. gcc's own flags go, and so does -Werror, which would make warnings errors.
  sed -E -e 's# -include ([^ ]*/cmake_pch\.hxx)# -Xclang -include -Xclang \1#' \
    -e 's# -Winvalid-pch| -Werror| -fno-semantic-interposition##g' \
    -e 's# -Wno-(restrict|maybe-uninitialized|array-bounds|stringop-overflow|stringop-overread)##g' \
    "$build/compile_commands.json" | tidy_unbatch >"$build/tidy/compile_commands.json"
}

# tidy_unbatch: copies the compile database on its input to its output, but for each unity batch, which it replaces by
# the files that the batch includes, each compiled alone by the batch's command. clang-tidy thus checks and names each
# file, and finds what a file uses but does not include itself.
tidy_unbatch() {
  python3 -c '
import json, re, sys

entries = []
for entry in json.load(sys.stdin):
    batch = entry["file"]
    if not re.search(r"/Unity/unity_[^/]+_cxx\.cxx$", batch):
        entries.append(entry)
        continue
    with open(batch) as text:
        files = re.findall(r"^#include \"(.+)\"$", text.read(), re.M)
    for path in files:
        entries.append(dict(entry, file=path, command=entry["command"].replace(" -c " + batch, " -c " + path)))
json.dump(entries, sys.stdout, indent=2)
'
}

# What clang 14 cannot read in code that gcc 12 builds: C++20's parenthesised initialisation of a plain struct (as in
# std::make_shared<Struct>(a, b)), some of the ranges of gcc 12's standard library (such as a view piped into
# `views::take`), and a lambda that captures a structured binding. The other checks still run on such a file; only the
# analyser skips it.
TIDY_UNREADABLE=(
  "/bits/stl_construct\.h:[0-9:]+ error: no matching constructor for initialization of"
  "/bits/stl_construct\.h:[0-9:]+ error: no matching function for call to 'construct_at'"
  "/bits/ranges_util\.h:[0-9:]+ error: constraints not satisfied for alias template 'sentinel_t'"
  "/bits/iterator_concepts\.h:[0-9:]+ error: no matching function for call to '__begin'"
  ": error: reference to local binding '[A-Za-z_]+' declared in enclosing function"
  ": error: invalid operands to binary expression \(.*'(const )?std::ranges::views::_[A-Za-z]+'\)"
  ": error: invalid operands to binary expression \(.*'_Partial<std::ranges::views::_[A-Za-z]+,"
)

# tidy_run DATABASE-FOLDER PATH...: runs clang-tidy over the .cpp files named, and those of the folders named, one file
# to a core, and prints each warning once. Fails if there is any, or if clang-tidy itself broke down.
tidy_run() {
  local database=$1 paths log unreadable warnings
  paths=$(printf '%s\n' "${@:2}" | sed 's/[][\.*^$()+?{}|]/\\&/g' | paste -sd '|')
  unreadable=$(IFS='|' && echo "${TIDY_UNREADABLE[*]}")
  log=$database/tidy.log
  run-clang-tidy-14 -quiet -j "$(nproc)" -p "$database" "^$PWD/($paths)(/.*\.cpp)?\$" >"$log" 2>&1 || true
  warnings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*: (warning|(fatal )?error): ' | grep -Ev "$unreadable" |
    sed "s#^$PWD/##" | sort -u || true)
  if [ -n "$warnings" ]; then
    echo "$warnings"
    echo "clang-tidy: $(echo "$warnings" | wc -l) warnings; the whole output is in $log." >&2
    return 1
  fi
  if grep -q 'terminated by signal' "$log" || ! grep -q '^clang-tidy-14 ' "$log"; then
    echo "clang-tidy broke down, or found no file to check; see $log." >&2
    return 1
  fi
}

# The default mode of ./check looks this far back from HEAD's own time, enough to cover a stretch of work.
TIDY_WINDOW_MINUTES=190
# It checks at most this many files for each core, about three minutes' work, so that a large change stays bounded.
TIDY_FILES_PER_CORE=12

# tidy_base: prints the commit that the default mode compares the work tree with, or nothing when the history has none
# old enough. TIDY_BASE=REV names it; otherwise it is the newest commit of HEAD's first-parent line that is more than
# TIDY_WINDOW_MINUTES older than HEAD, so that every commit of the latest stretch of work is newer. The clock is HEAD's,
# not the machine's: a fresh clone with nothing but the history finds the same base whenever it runs.
tidy_base() {
  if [ -n "${TIDY_BASE:-}" ]; then
    git rev-parse --verify --quiet "$TIDY_BASE^{commit}" || {
      echo "TIDY_BASE=$TIDY_BASE names no commit." >&2
      return 1
    }
    return
  fi
  git rev-list -1 --first-parent --before="@$(($(git log -1 --format=%ct HEAD) - TIDY_WINDOW_MINUTES * 60))" HEAD
}

# tidy_changed DATABASE-FOLDER [BASE]: prints the .cpp files of the database whose findings may differ from those at BASE
# (the start of the history if none): those that changed since (in the work tree, untracked ones too), then those that
# include a changed file directly or through other headers, nearest first, and all of a folder whose .clang-tidy changed.
# The changed ones come first, most changed lines first. A file that moved with its content unchanged counts as
# unchanged, as git's rename detection pairs it with its old path; the includes that had to change with it still count.
tidy_changed() {
  local database=$1 base=${2:-$(git hash-object -t tree /dev/null)}
  sed -n "s#^ *\"file\": \"$PWD/\\(.*\\)\",*\$#\\1#p" "$database/compile_commands.json" | sort -u >"$database/files"
  find src tests bench -type f >"$database/tree"
  grep -rE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src tests bench >"$database/includes" || true
  # Lines of ADDED<tab>DELETED<tab>PATH, PATH being the new path of a moved file: `{old => new}` and `old => new` go.
  {
    git diff --numstat -M "$base" -- src tests bench .clang-tidy |
      sed -E -e 's#\{[^{}]* => ([^{}]*)\}#\1#' -e 's#^([^\t]*\t[^\t]*\t).* => #\1#' -e 's#//+#/#g'
    git ls-files --others --exclude-standard -- src tests bench | sed 's#^#new\tnew\t#'
  } >"$database/changes"
  awk -F '\t' '
    function folder(path) { return sub(/\/[^\/]*$/, "", path) ? path : "" }
    function plain(path,   part, count, i, kept, out) {
      count = split(path, part, "/")
      kept = 0
      for (i = 1; i <= count; i++) {
        if (part[i] == "" || part[i] == ".") continue
        if (part[i] == ".." && kept > 0) kept--
        else out[++kept] = part[i]
      }
      path = out[1]
      for (i = 2; i <= kept; i++) path = path "/" out[i]
      return path
    }
    FILENAME == ARGV[1] { checked[$0] = 1; next }
    FILENAME == ARGV[2] { present[$0] = 1; next }
    FILENAME == ARGV[3] {
      from = substr($0, 1, index($0, ":") - 1)
      name = substr($0, index($0, ":") + 1)
      sub(/^[^"]*"/, "", name)
      sub(/".*$/, "", name)
      to = plain(folder(from) "/" name)
      if (!(to in present)) to = "src/" name
      if (!(to in present)) to = "tests/" name
      if (to in present) includer[to, ++includers[to]] = from
      next
    }
    $3 ~ /(^|\/)\.clang-tidy$/ { configured[folder($3)] = 1; next }
    $1 == "0" && $2 == "0" || !($3 in present) { next }
    {
      lines = $1 + $2
      if ($1 == "new") { lines = 0; while ((getline line < $3) > 0) lines++; close($3) }
      depth[$3] = 0
      queue[++queued] = $3
      if ($3 in checked) printf "1\t%d\t%s\n", -lines, $3
    }
    END {
      for (next_one = 1; next_one <= queued; next_one++) {
        from = queue[next_one]
        for (i = 1; i <= includers[from]; i++) {
          to = includer[from, i]
          if (to in depth) continue
          depth[to] = depth[from] + 1
          queue[++queued] = to
          if (to in checked) printf "2\t%d\t%s\n", depth[to], to
        }
      }
      for (path in checked)
        for (top in configured)
          if (top == "" || index(path, top "/") == 1) printf "2\t1\t%s\n", path
    }
  ' "$database/files" "$database/tree" "$database/includes" "$database/changes" |
    sort -t "$(printf '\t')" -k1,1n -k2,2n -k3,3 | awk -F '\t' '!seen[$3]++ { print $3 }'
}

# tidy_recent PRESET: the default mode's step. Runs clang-tidy over what tidy_changed prints for the base of tidy_base,
# at most TIDY_FILES_PER_CORE files for each core, and says how many it checked.
tidy_recent() {
  local database=build/$1/tidy base since files limit
  tidy_database "$1"
  base=$(tidy_base)
  since="the start of the history"
  [ -z "$base" ] || since=$(git log -1 --format='%h (%ci)' "$base")
  tidy_changed "$database" "$base" >"$database/recent"
  mapfile -t files <"$database/recent"
  limit=$((TIDY_FILES_PER_CORE * $(nproc)))
  if [ ${#files[@]} -eq 0 ]; then
    echo "clang-tidy: no file to check; nothing that a .cpp file reads changed since $since."
    return
  fi
  if [ ${#files[@]} -le "$limit" ]; then
    echo "clang-tidy: checking the ${#files[@]} files that the changes since $since reach."
  else
    echo "clang-tidy: checking $limit of the ${#files[@]} files that the changes since $since reach, the most" \
      "changed first; ./check tidy checks them all."
    files=("${files[@]:0:limit}")
  fi
  tidy_run "$database" "${files[@]}"
  echo "clang-tidy: no warnings."
}
