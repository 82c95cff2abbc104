#!/bin/sh
# Renders the certificate pictures from their SVG sources (librsvg and ImageMagick):
#   sh src/ui/assets/certificats/rendu.sh
set -e
cd "$(dirname "$0")"
for langue in fr it es; do
    rsvg-convert --background-color=white -o "diplome_$langue.png" "diplome_$langue.svg"
    convert "diplome_$langue.png" -strip -quality 88 "../diplome_$langue.jpg"
    rm "diplome_$langue.png"
done
