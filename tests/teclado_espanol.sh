#!/usr/bin/env bash
# Runs window tests on a real X display with a Spanish keyboard, where the toolkit composes what a
# dead key starts ("´" then "o" gives "ó"), which the offscreen platform does not: an X server of
# its own on a free display number (Xvfb), the openbox window manager, the Spanish layout, and the
# toolkit's compose input in a UTF-8 locale (the compose tables are per locale, and the C locale's
# is empty). The tests type with xdotool. Everything started here is stopped at the end.
#
#   teclado_espanol.sh TEST_PROGRAM GTEST_FILTER
#
# Ends with 77 (the test is skipped) where one of those programs is missing; `build.sh test`
# installs them.
set -u
programa=$1
filtro=$2

for orden in Xvfb openbox setxkbmap xdotool xprop; do
  if ! command -v "$orden" >/dev/null; then
    echo "$orden is not installed here (build.sh test installs it)."
    exit 77
  fi
done

d=$(mktemp -d)
pids=()
limpia() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null; done
  rm -rf "$d"
}
trap limpia EXIT
trap 'exit 1' INT TERM

# Waits up to $1 seconds for the command after it to succeed.
espera() {
  local hasta=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$hasta" ] || return 1
    sleep 0.1
  done
}

# Xvfb picks a free display number and writes it once it takes connections.
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$d/pantalla" 2>"$d/xvfb.log" &
pids+=($!)
if ! espera 60 grep -q '[0-9]' "$d/pantalla"; then
  echo "Xvfb did not start:"
  cat "$d/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n 1 "$d/pantalla")"
unset WAYLAND_DISPLAY

openbox --sm-disable >"$d/openbox.log" 2>&1 &
pids+=($!)
if ! espera 60 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'; then
  echo "openbox did not start:"
  cat "$d/openbox.log"
  exit 1
fi

setxkbmap es
if ! setxkbmap -query | grep -q '^layout: *es$'; then
  echo "The Spanish keyboard layout could not be set:"
  setxkbmap -query
  exit 1
fi

echo "Display $DISPLAY, openbox, Spanish keyboard"
LC_ALL=C.UTF-8 QT_IM_MODULE=compose QT_QPA_PLATFORM=xcb TALVO_TECLADO_ESPANOL=1 \
  "$programa" --gtest_filter="$filtro"
