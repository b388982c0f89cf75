#!/bin/sh
# Renders the PNG sizes of the launcher icon from its SVG (ImageMagick); run after editing it.
set -e
cd "$(dirname "$0")/../linux/icons"
for n in 16 24 32 48 64 128 256; do
    convert -background none -density 384 kwitarka.svg -resize "${n}x${n}" "PNG32:kwitarka-$n.png"
done
