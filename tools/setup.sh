# Shared by ./play, ./check and the tools; sourced from the repository's root.

# Lists the packages of the named groups of packages.txt.
packages_of() {
  awk -v wanted=" $* " '
    /^\[/ { group = substr($1, 2, length($1) - 2); next }
    NF && !/^#/ && index(wanted, " " group " ") { print $1 }' packages.txt
}

# Installs those packages of the named groups that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in $(packages_of "$@"); do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Installing them needs root. Ask an administrator to run: apt-get install ${missing[*]}" >&2
    return 1
  fi
  echo "Installing missing packages: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# Configures a CMake preset and builds the given targets (all of them when none is given).
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
