# Shared by ./play and ./run-tests: install what is missing, configure, build.
# Usage: prepare <build-dir> <cmake options...>

# Runs apt-get; while another install holds the package manager's lock, waits for it instead of
# failing at once.
apt_get() {
  local sudo=() log tries=0
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  log="$(mktemp)"
  while :; do
    if "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 "$@" 2>&1 | tee "$log"; [ "${PIPESTATUS[0]}" -eq 0 ]; then
      rm -f "$log"
      return 0
    fi
    if grep -q -e 'Could not get lock' -e 'Unable to acquire the dpkg frontend lock' -e 'Unable to lock' "$log" &&
       [ "$tries" -lt 40 ]; then
      tries=$((tries + 1))
      echo "Another install holds the package manager; waiting for it..."
      sleep 15
      continue
    fi
    rm -f "$log"
    return 1
  done
}

# install_packages [list]: the Debian packages of a list (one a line, # comments) that are missing.
install_packages() {
  local list="${1:-$ROOT/cmake/debian-packages.txt}" missing=()
  while read -r pkg; do
    case "$pkg" in ''|'#'*) continue ;; esac
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done <"$list"
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  apt_get update -q
  apt_get install -y -q "${missing[@]}"
}

prepare() {
  local dir="$1"; shift
  install_packages
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}
