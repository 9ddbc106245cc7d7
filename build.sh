#!/usr/bin/env bash
# Builds TALVO on a Debian machine, installing the distribution packages it needs when missing.
#
#   ./build.sh run            build the program (optimised, without debug information, in build-run/)
#                             and start it
#   ./build.sh test           build everything with warnings as errors and run every test
#                             (then the core's tests once more under AddressSanitizer and UBSan)
#   ./build.sh pictures DIR   build the tests and run them on the offscreen platform, saving in DIR
#                             every window and report they draw (PNG pictures, .docx documents)
#
# The test builds (build/, build-ci/, build-asan/) keep their debug information for the debugger
# and the sanitizers' reports; the program the user runs does not need it.
set -euo pipefail
cd "$(dirname "$0")"

# The windows and charts are drawn with the Liberation and DejaVu fonts, the charts' italic captions
# with DejaVu Sans Oblique (in fonts-dejavu-extra): without them a substitute draws them wider.
PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libsqlite3-dev libzip-dev
          googletest libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-dejavu-extra fonts-liberation2
          qt6-translations-l10n)
# Only for the tests: LibreOffice without its windows reads the written reports back and converts
# them to PDF, poppler draws their pages, and the Liberation fonts stand in for Times New Roman (the windows use them too).
# The file dialogs are typed on an X display of their own (tests/teclado_espanol.sh): the X server
# without a screen, a window manager, the keyboard layouts and their setter, the X locale files with
# the compose tables that make "ó" of the dead key and "o", xprop and xdotool.
TEST_PACKAGES=(libreoffice-writer-nogui poppler-utils fonts-liberation2
               xvfb openbox x11-xkb-utils xkb-data libx11-data x11-utils xdotool)

install_missing() {
  local missing=() seen=" "
  for p in "${PACKAGES[@]}" "$@"; do
    # A package both lists name is checked, and named, once.
    case "$seen" in *" $p "*) continue ;; esac
    seen+="$p "
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  # apt's own output goes to a log, shown only when it fails.
  local log="${TMPDIR:-/tmp}/talvo-apt.log"
  echo "Installing with apt-get: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  if ! { $sudo apt-get update -qq && $sudo apt-get install -y -qq "${missing[@]}"; } >"$log" 2>&1; then
    echo "apt-get could not install them; the end of $log:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
  echo "Installed (apt-get's output: $log)."
}

jobs() { nproc 2>/dev/null || echo 2; }

case "${1:-}" in
  run)
    install_missing
    cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build-run --target talvo -j "$(jobs)"
    shift
    # Named as the user started it, so that a message about how to start it names this command.
    exec -a "./build.sh run" ./build-run/talvo "$@"
    ;;
  test)
    install_missing "${TEST_PACKAGES[@]}"
    # Four steps, each said as it starts (README.md gives how long each takes).
    echo "== 1/4: building the program, its tests and benchmarks (build-ci/)"
    cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVO_WERROR=ON
    cmake --build build-ci -j "$(jobs)"
    echo "== 2/4: running every test (build-ci/)"
    (cd build-ci && ctest --output-on-failure -j "$(jobs)")
    # The core once more under the sanitizers: uninitialised values and divisions by zero on rare
    # paths show up here.
    echo "== 3/4: building the core's tests under AddressSanitizer and UBSan (build-asan/)"
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALVO_WERROR=ON \
      -DTALVO_SANITIZE=ON -DTALVO_BUILD_UI=OFF -DTALVO_BUILD_BENCH=OFF
    cmake --build build-asan --target talvo_core_tests -j "$(jobs)"
    echo "== 4/4: running the core's tests under the sanitizers (build-asan/)"
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --output-on-failure -j "$(jobs)" -L core)
    echo "== every test passed"
    ;;
  pictures)
    if [ -z "${2:-}" ]; then
      echo "usage: $0 pictures DIR" >&2
      exit 2
    fi
    mkdir -p "$2"
    dir="$(cd "$2" && pwd)"
    install_missing "${TEST_PACKAGES[@]}"
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$(jobs)"
    # Every test that draws a window or writes a document saves it under TALVO_CAPTURAS.
    status=0
    (cd build && TALVO_CAPTURAS="$dir" QT_QPA_PLATFORM=offscreen ctest -j "$(jobs)" --output-on-failure) \
      || status=$?
    echo "Pictures and documents in $dir: $(find "$dir" -maxdepth 1 -type f | wc -l) files"
    [ "$status" -eq 0 ] || echo "Some tests failed (see above); the pictures they drew are there too." >&2
    exit "$status"
    ;;
  *)
    echo "usage: $0 run | test | pictures DIR" >&2
    exit 2
    ;;
esac
