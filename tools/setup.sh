# Shared by ./play and ./check, which source it in the project's root.

install_missing_packages() {
  local wanted missing=() as_root=()
  wanted=$(sed 's/#.*//' tools/packages.txt | xargs)
  if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    [ -n "${TWINPATH_PACKAGES_INSTALLED:-}" ] && return
    echo "This is not Debian 12. Install your system's equivalents of these packages," \
      "then run again with TWINPATH_PACKAGES_INSTALLED=1:" >&2
    echo "$wanted" | fold -s >&2
    exit 1
  fi
  for package in $wanted; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET: writes the list of the sources that the work tree's changes reach, which compile alone rather than
# in their batches, and configures the preset's build, as it does again by itself whenever that list has changed.
configure() {
  local folder=build/$1
  mkdir -p "$folder"
  tools/changed-sources >"$folder/alone.new"
  if cmp -s "$folder/alone.new" "$folder/alone.txt"; then
    rm "$folder/alone.new"
  else
    mv "$folder/alone.new" "$folder/alone.txt"
  fi
  [ -f "$folder/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
}

# build PRESET [TARGET...]: one at a time in a preset's folder, as two players started at once build the same folder,
# where the second's list of the sources that compile alone went missing under it.
build() {
  local preset=$1
  shift
  mkdir -p "build/$preset"
  {
    flock 5
    configure "$preset"
    # CMAKE_BUILD_PARALLEL_LEVEL in the environment limits the jobs, as it does for a plain cmake --build.
    cmake --build "build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
  } 5>"build/$preset/build.lock"
}
