#!/bin/sh
# The Debian package: lintian finds nothing to report, appstreamcli accepts its metainfo file,
# it holds what a system install needs and nothing outside /usr, it has no maintainer script,
# its dependencies were computed, and the program unpacked from it starts on an empty home
# folder making ~/ZEP_TKVL there, goes idle on the log it finds there, and uses the data folder
# given instead when there is one.
# $1: the package; $2: the build folder of the program, whose modules the package must all hold.
set -u
paquet=$1
construits=$2
echec=0
faute() { printf "FAIL: %s\n" "$*"; echec=1; }

tmp=$(mktemp -d)
programme=""
trap 'exec 3>&- 2>/dev/null; [ -n "$programme" ] && kill "$programme" 2>/dev/null; rm -rf "$tmp"' EXIT

# Any tag lintian reports, warning or error, fails: none is left (dist/paquet.cmake).
echo "== lintian $paquet"
lintian --fail-on error,warning --info "$paquet" || faute "lintian"

echo "== contents"
dpkg-deb -c "$paquet" | tee "$tmp/contenu"
awk '{ print $6 }' "$tmp/contenu" | sed 's|/$||' >"$tmp/chemins"
attendus="./usr/bin/zep_tkvl
./usr/share/applications/zep_tkvl.desktop
./usr/share/icons/hicolor/64x64/apps/zep_tkvl.png
./usr/share/metainfo/org.zep_tkvl.zep_tkvl.metainfo.xml
./usr/share/man/man1/zep_tkvl.1.gz
./usr/share/doc/zep-tkvl/copyright
./usr/share/doc/zep-tkvl/changelog.gz"
# Every module the program is built with, in the private folder.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for module in "$construits"/libtkvl_*.so; do
    [ -e "$module" ] || { faute "no module in $construits"; break; }
    attendus="$attendus
./usr/lib/$multiarch/zep_tkvl/${module##*/}"
done
printf "%s\n" "$attendus" | while read -r chemin; do
    grep -qxF "$chemin" "$tmp/chemins" || { faute "$chemin is missing"; echo x >>"$tmp/manque"; }
done
[ -e "$tmp/manque" ] && echec=1
grep -v -e '^\.$' -e '^\./usr$' -e '^\./usr/' "$tmp/chemins" | sed 's/^/outside \/usr: /' |
    grep . && faute "files outside /usr"

echo "== control"
dpkg-deb -e "$paquet" "$tmp/control"
scripts=$(ls "$tmp/control" | grep -v -x -e control -e md5sums)
[ -z "$scripts" ] || faute "maintainer files: $scripts"
depends=$(dpkg-deb -f "$paquet" Depends)
echo "Depends: $depends"
printf "%s\n" "$depends" | grep -q 'libqt6widgets6' || faute "Depends does not name Qt's widgets"
printf "%s\n" "$depends" | grep -q 'libc6' || faute "Depends does not name the C library"

echo "== unpacked"
dpkg-deb -x "$paquet" "$tmp/racine"
appstreamcli validate --no-net "$tmp/racine/usr/share/metainfo/org.zep_tkvl.zep_tkvl.metainfo.xml" ||
    faute "appstreamcli validate"
desktop-file-validate "$tmp/racine/usr/share/applications/zep_tkvl.desktop" || faute "desktop entry"

# The program from the unpacked tree, offscreen, with HOME in a folder of the test: the modules
# are found from the program's own folder, nothing points at them.
# $1: what it is started for; then its arguments.
lance() {
    quoi=$1
    shift
    rm -f "$tmp/entree" "$tmp/sortie"
    mkfifo "$tmp/entree"
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$tmp/maison" QT_QPA_PLATFORM=offscreen \
        "$tmp/racine/usr/bin/zep_tkvl" --quit-when-idle "$@" \
        <"$tmp/entree" >"$tmp/sortie" 2>"$tmp/erreurs" &
    programme=$!
    exec 3>"$tmp/entree"
}
# Ends the program: its standard input closed, then by a signal if it did not go idle (it then
# waits for an answer and never reads that input).
arrete() {
    exec 3>&-
    grep -qx idle "$tmp/sortie" || kill "$programme" 2>/dev/null
    wait "$programme" 2>/dev/null
    code=$?
    programme=""
}
# Started, it goes idle within a minute and ends when its input closes.
au_repos() {
    lance "$@"
    i=0
    while [ $i -lt 120 ] && ! grep -qx idle "$tmp/sortie" && kill -0 "$programme" 2>/dev/null; do
        sleep 0.5
        i=$((i + 1))
    done
    grep -qx idle "$tmp/sortie" || { faute "$quoi: not idle"; cat "$tmp/erreurs"; }
    arrete
    [ "$code" = 0 ] || { faute "$quoi: ended with $code"; cat "$tmp/erreurs"; }
}

# An empty home: the first start makes ~/ZEP_TKVL before it shows anything, then asks for the
# station (a window that waits for the operator: it is not idle, and is ended once the folder is
# there and it is still running a moment later). Nothing is written beside the program.
echo "== started on an empty home"
mkdir "$tmp/maison"
lance "empty home"
i=0
while [ $i -lt 60 ] && [ ! -d "$tmp/maison/ZEP_TKVL" ] && kill -0 "$programme" 2>/dev/null; do
    sleep 0.5
    i=$((i + 1))
done
sleep 2
kill -0 "$programme" 2>/dev/null || { faute "empty home: the program ended"; cat "$tmp/erreurs"; }
arrete
[ -d "$tmp/maison/ZEP_TKVL" ] || faute "empty home: ~/ZEP_TKVL was not made"
ls -A "$tmp/racine/usr/bin" | grep -vqx zep_tkvl &&
    faute "written beside the program: $(ls -A "$tmp/racine/usr/bin")"

# The station's log in ~/ZEP_TKVL, as `make run` leaves it there: it is read (a log not found
# would show the recovery window instead), and the program goes idle.
conf="$tmp/maison/.config/TKVL/TKVL.conf"
mkdir -p "${conf%/*}"
printf '[Setup%%20]\nIndicatif%%20Station=F6ABC\n' >"$conf"
cp "$(dirname "$0")/../data/contacte.log" "$tmp/maison/ZEP_TKVL/F6ABC_TKVL.log"
echo "== started on the log in ~/ZEP_TKVL"
au_repos "log in ~/ZEP_TKVL"
grep -qxF "Chemin%20Repertoire=$tmp/maison/ZEP_TKVL" "$conf" || faute "~/ZEP_TKVL: not the folder used"

# The data folder given wins, and the home's is not made again.
rm -rf "$tmp/maison/ZEP_TKVL"
mkdir "$tmp/donnees"
cp "$(dirname "$0")/../data/contacte.log" "$tmp/donnees/F6ABC_TKVL.log"
echo "== started with --data-dir"
au_repos "--data-dir" --data-dir "$tmp/donnees"
[ -e "$tmp/maison/ZEP_TKVL" ] && faute "--data-dir: ~/ZEP_TKVL made all the same"
grep -qxF "Chemin%20Repertoire=$tmp/donnees" "$conf" || faute "--data-dir: not the folder used"

[ $echec = 0 ] && echo "package: all checks passed"
exit $echec
