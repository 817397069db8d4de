# Shared by the scripts beside it, which run from the top of the repository.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

library_packages=(cmake ninja-build clang-19 lld-19 llvm-19 g++ g++-mingw-w64-x86-64-posix)
wine_packages=(wine wine64)
host_packages=(libgtest-dev libbenchmark-dev libmpfr-dev libmpfrc++-dev libclang-rt-19-dev qemu-user)
lint_packages=(clang-format-19 clang-tidy-19)

# Installs those of the named Debian packages that are missing.
need_packages() {
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  if ! { "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -qq --no-install-recommends "${missing[@]}"; } >/dev/null; then
    echo "These Debian 12 packages are missing, and could not be installed: ${missing[*]}" >&2
    exit 1
  fi
}

# Configures a preset if need be, and builds it or the given targets of it.
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" --target "${@:-all}"
}
