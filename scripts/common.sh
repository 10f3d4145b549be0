# Shared by the README commands: installs what is missing, configures and builds.
# Sourced, not run.

SENDARA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

SENDARA_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev qt6-multimedia-dev libfontconfig-dev
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils fonts-liberation fonts-dejavu-core fontconfig
  xvfb xauth desktop-file-utils lld
  x11-utils xdotool twm openbox libxcb1-dev
  clang libclang-rt-14-dev llvm
)
# x11-utils (xwininfo, xprop), xdotool, twm and openbox run the tests on a real X screen:
# the window in front, its desktop state and title, under a plain and a desktop window
# manager; libxcb1-dev builds the tests' capture of the screen and of one window.
# clang and its sanitizer and libFuzzer runtimes build the tests (scripts/test.sh) and the
# fuzz targets (scripts/fuzz.sh); llvm's llvm-symbolizer puts file:line in their reports.

sendara_install_missing() {
  local missing=() installed
  # One query for them all; a package it does not know is left out of its answer.
  installed=$'\n'$(dpkg-query -W -f='${Package} ${Status}\n' "${SENDARA_PACKAGES[@]}" 2>/dev/null |
    sed -n 's/ install ok installed$//p' || true)$'\n'
  for p in "${SENDARA_PACKAGES[@]}"; do
    [[ $installed == *$'\n'"$p"$'\n'* ]] || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || {
      echo "apt-get could not install: ${missing[*]}" >&2
      return 1
    }
  else
    echo "Missing Debian packages. Run as root:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
}

# sendara_build DIR [cmake options...] -- [targets...]
sendara_build() {
  local dir=$1; shift
  local opts=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do opts+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  targets=("$@")
  # ccache, where it is installed, keeps the compiler's work from one build to the next.
  local cache=()
  command -v ccache > /dev/null && cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S "$SENDARA_ROOT" -B "$dir" -G Ninja "${cache[@]}" "${opts[@]}" >/dev/null || return 1
  # The compilers and the linker ask glibc's malloc for transparent huge pages (a tunable of
  # glibc 2.35 and later, ignored by older ones and where the kernel gives none). A compiler
  # touches hundreds of megabytes, and on a virtual machine the first touch of every 4 KB
  # page is a costly fault: the test build takes a fifth less time with it.
  GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1 \
    cmake --build "$dir" ${targets:+--target "${targets[@]}"} || return 1
}
