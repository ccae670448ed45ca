#!/usr/bin/env bash
# Regenerates the emblem printed in the document headers: a blue shield with a gold
# border, a white tower and a gold crown above. It is drawn once at 400x500, then scaled
# down to each size the forms use and centred on white. Output is 24-bit RGB PNG, no alpha.
# The same drawing, centred on a transparent square, is the programs' icon in the desktop
# menus (packaging/icons/SIZExSIZE/apps/dockit.png).
set -euo pipefail
cd "$(dirname "$0")"

gold='#d9a521'
goldDark='#6b4e00'
blue='#1d4f9c'
white='#ffffff'

draw() { # background colour, then the operators that scale and write the drawing
    convert -size 400x500 "xc:$1" \
        -stroke "$goldDark" -strokewidth 6 -fill "$gold" \
        -draw "path 'M 30,125 L 370,125 L 370,300 C 370,400 290,455 200,490 C 110,455 30,400 30,300 Z'" \
        -stroke none -fill "$blue" \
        -draw "path 'M 56,151 L 344,151 L 344,300 C 344,383 276,430 200,462 C 124,430 56,383 56,300 Z'" \
        -fill "$white" \
        -draw "rectangle 140,210 170,245" \
        -draw "rectangle 185,210 215,245" \
        -draw "rectangle 230,210 260,245" \
        -draw "rectangle 140,240 260,400" \
        -draw "rectangle 120,395 280,415" \
        -fill "$blue" \
        -draw "path 'M 182,400 L 182,355 A 18,18 0 0 1 218,355 L 218,400 Z'" \
        -draw "rectangle 193,272 207,305" \
        -stroke "$goldDark" -strokewidth 5 -fill "$gold" \
        -draw "polygon 110,110 110,40 152,78 200,25 248,78 290,40 290,110" \
        -stroke none \
        -draw "circle 110,38 110,24" -draw "circle 200,22 200,8" -draw "circle 290,38 290,24" \
        -fill '#b3202a' -draw "circle 200,92 200,80" \
        "${@:2}"
}

emblem() { # width height output
    draw white \
        -filter Lanczos -resize "${1}x${2}" \
        -background white -gravity center -extent "${1}x${2}" \
        -strip -alpha off -type TrueColor -define png:color-type=2 \
        -define png:exclude-chunks=date,time "PNG24:$3"
}

icon() { # size
    mkdir -p "../../packaging/icons/${1}x${1}/apps"
    draw none \
        -filter Lanczos -resize "${1}x${1}" \
        -background none -gravity center -extent "${1}x${1}" \
        -strip -define png:color-type=6 \
        -define png:exclude-chunks=date,time "PNG32:../../packaging/icons/${1}x${1}/apps/dockit.png"
}

emblem 54 70 emblem-54x70.png
emblem 50 58 emblem-50x58.png
for size in 16 32 48 64 128; do icon "$size"; done
