#!/bin/sh
# Fills the desktop entry template ($1) for a program installed in the folder $2 (absolute),
# on standard output. Any character may be in the folder's name: the start command is written
# as one quoted argument and the working folder as a string, with the escapes the desktop
# entry format asks for.
set -eu
template=$1
dossier=$2

# The quoted argument first: a backslash, double quote, back quote or dollar sign takes a
# backslash; then the string escape doubles every backslash; a percent sign is doubled.
EXEC=$(printf '%s/zep_tkvl\n' "$dossier" |
    sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')
# A string: only the backslash is escaped.
CHEMIN=$(printf '%s\n' "$dossier" | sed -e 's/\\/\\\\/g')
export EXEC CHEMIN

# awk's own replacement would read "&" and "\" in the values: the pieces are joined by hand.
awk 'function remplace(texte, motif, valeur,    i, fait) {
         fait = ""
         while ((i = index(texte, motif)) > 0) {
             fait = fait substr(texte, 1, i - 1) valeur
             texte = substr(texte, i + length(motif))
         }
         return fait texte
     }
     { print remplace(remplace($0, "@EXEC@", ENVIRON["EXEC"]), "@PATH@", ENVIRON["CHEMIN"]) }' \
    "$template"
