#!/usr/bin/env bash
# Renders contact sheets of every picture in the runnable tree, for reviewing the art.
# Usage: tools/contact-sheet.sh <game dir> <output dir>
# Writes one sheet per group (big windows, skin parts, menu pictures, fonts, level pictures), each picture
# labelled with its path and size, on a mid-grey ground so that transparent edges stay visible.
set -euo pipefail
game=${1:?game dir}
out=${2:?output dir}
mkdir -p "$out"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
cd "$game"

sheet() { # name geometry tile label files...
  local name=$1 geometry=$2 tile=$3 label=$4
  shift 4
  [ $# -eq 0 ] && return 0
  montage -font "$font" -pointsize 10 -fill white -background '#3a3a3a' -label "$label" \
    "$@" -geometry "$geometry" -tile "$tile" "$out/$name.png"
  echo "$out/$name.png"
}

mapfile -t all < <(find . -name '*.png' | sed 's|^\./||' | sort)
big=() small=() menu=() fonts=() levels=()
for f in "${all[@]}"; do
  read -r w h < <(identify -format '%w %h\n' "$f")
  case "$f" in
    kez-graphics/fonts/*) fonts+=("$f") ;;
    kez-gamemods/*) levels+=("$f") ;;
    kez-graphics/*) menu+=("$f") ;;
    *) if [ "$w" -ge 300 ] && [ "$h" -ge 300 ]; then big+=("$f"); else small+=("$f"); fi ;;
  esac
done
sheet skin-windows 630x380+6+6 3x '%d/%f\n%wx%h' "${big[@]}"
sheet skin-parts '200x90>+6+6' 7x '%f\n%wx%h' "${small[@]}"
sheet menu 480x300+6+6 4x '%d/%f\n%wx%h' "${menu[@]}"
sheet fonts 512x512+6+6 3x '%f\n%wx%h' "${fonts[@]}"
sheet levels 512x300+6+6 3x '%d/%f\n%wx%h' "${levels[@]}"
