#!/bin/sh
# The desktop entry written by "make menu" for install folders whose names hold blanks and the
# characters the entry format reserves: the validator accepts it, Exec names the program as one
# quoted argument and Path names the folder, both decoded back to the folder given.
# $1: the source folder (where the Makefile is).
set -u
source_dir=$1
command -v desktop-file-validate >/dev/null 2>&1 ||
    { echo "desktop-file-validate is missing (package desktop-file-utils)"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
echec=0

# $1: the install folder as given to make; $2: the folder it stands for; $3, $4: the Exec and
# Path lines expected in the entry.
verifie() {
    rm -rf "$tmp/share"
    if ! make -s -C "$source_dir" menu PREFIX="$1" XDG_DATA_HOME="$tmp/share" HOME="$tmp/home" \
        >"$tmp/make.log" 2>&1; then
        printf "%s\n" "FAIL [$1]: make menu failed"; cat "$tmp/make.log"; echec=1; return
    fi
    entree="$tmp/share/applications/zep_tkvl.desktop"
    if ! desktop-file-validate "$entree" >"$tmp/valide.log" 2>&1 || [ -s "$tmp/valide.log" ]; then
        printf "%s\n" "FAIL [$1]: desktop-file-validate:"; cat "$tmp/valide.log"; echec=1
    fi
    exec_lu=$(grep '^Exec=' "$entree")
    path_lu=$(grep '^Path=' "$entree")
    [ "$exec_lu" = "$3" ] || { printf "%s\n" "FAIL [$1]: got $exec_lu, expected $3"; echec=1; }
    [ "$path_lu" = "$4" ] || { printf "%s\n" "FAIL [$1]: got $path_lu, expected $4"; echec=1; }
    # Decoded as the format says (string escapes, then the quoting of the argument), Exec gives
    # back the program's path and Path the folder.
    arg=$(printf '%s' "${exec_lu#Exec=}" | sed -e 's/\\\\/\\/g' -e 's/^"//' -e 's/"$//' \
        -e 's/\\\([\\"`$]\)/\1/g' -e 's/%%/%/g')
    [ "$arg" = "$2/zep_tkvl" ] || { printf "%s\n" "FAIL [$1]: Exec decodes to [$arg]"; echec=1; }
    dossier=$(printf '%s' "${path_lu#Path=}" | sed -e 's/\\\\/\\/g')
    [ "$dossier" = "$2" ] || { printf "%s\n" "FAIL [$1]: Path decodes to [$dossier]"; echec=1; }
    [ -f "$tmp/share/icons/hicolor/64x64/apps/zep_tkvl.png" ] ||
        { printf "%s\n" "FAIL [$1]: no icon"; echec=1; }
}

verifie "$tmp/Radio amateur/ZEP_TKVL" "$tmp/Radio amateur/ZEP_TKVL" \
    "Exec=\"$tmp/Radio amateur/ZEP_TKVL/zep_tkvl\"" "Path=$tmp/Radio amateur/ZEP_TKVL"
verifie "~/Radio amateur/ZEP_TKVL" "$tmp/home/Radio amateur/ZEP_TKVL" \
    "Exec=\"$tmp/home/Radio amateur/ZEP_TKVL/zep_tkvl\"" "Path=$tmp/home/Radio amateur/ZEP_TKVL"
verifie "$tmp/Radio  amateur 100%/\$HOME \"F6\" \`a\`\\b" \
    "$tmp/Radio  amateur 100%/\$HOME \"F6\" \`a\`\\b" \
    "Exec=\"$tmp/Radio  amateur 100%%/\\\\\$HOME \\\\\"F6\\\\\" \\\\\`a\\\\\`\\\\\\\\b/zep_tkvl\"" \
    "Path=$tmp/Radio  amateur 100%/\$HOME \"F6\" \`a\`\\\\b"

[ $echec = 0 ] && echo "PASS"
exit $echec
