#!/usr/bin/env bash
# Runs window tests with only the fonts of the fonts-* packages that build.sh installs, and with
# fontconfig's own settings (no aliases, full hinting, as on a desktop set to hint fully) instead
# of this machine's: a window or chart that looks right only with a font or a setting that a
# fresh machine lacks fails here, although the same test passes in the ordinary run.
#
#   solo_fuentes_de_build.sh SOURCE_DIR TEST_PROGRAM GTEST_FILTER
#
# Ends with 77 (the test is skipped) where dpkg is missing or one of those packages is not
# installed: the fonts a package holds are known only once it is.
set -u
fuente=$1
programa=$2
filtro=$3

if ! command -v dpkg-query >/dev/null; then
  echo "No dpkg here: the fonts of build.sh's packages cannot be found."
  exit 77
fi
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
mkdir -p "$d/fonts" "$d/cache"
paquetes=$(grep -o 'fonts-[a-z0-9-]*' "$fuente/build.sh" | sort -u)
for p in $paquetes; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    echo "$p, which build.sh installs, is not installed here."
    exit 77
  fi
  dpkg -L "$p" | grep -E '\.(ttf|otf|pfb)$' | xargs -r ln -sf -t "$d/fonts/"
done
cat >"$d/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$d/fonts</dir><cachedir>$d/cache</cachedir></fontconfig>
CONF
echo "Fonts of" $paquetes": $(ls "$d/fonts" | wc -l) files"
FONTCONFIG_FILE=$d/fonts.conf QT_QPA_PLATFORM=offscreen "$programa" --gtest_filter="$filtro"
