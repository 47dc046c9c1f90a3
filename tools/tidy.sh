# Used by ./check tidy, which sources it in the project's root.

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
    "$build/compile_commands.json" >"$build/tidy/compile_commands.json"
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

# tidy_run DATABASE-FOLDER FOLDER...: runs clang-tidy over the .cpp files of the folders, one file to a core, and prints
# each warning once. Fails if there is any, or if clang-tidy itself broke down.
tidy_run() {
  local database=$1 folders log unreadable warnings
  folders=$(IFS='|' && echo "${*:2}")
  unreadable=$(IFS='|' && echo "${TIDY_UNREADABLE[*]}")
  log=$database/tidy.log
  run-clang-tidy-14 -quiet -j "$(nproc)" -p "$database" "^$PWD/($folders)/.*\.cpp\$" >"$log" 2>&1 || true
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
