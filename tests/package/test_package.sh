#!/bin/sh
# The game as a Debian package: built with cpack, unpacked into a temporary
# root (never installed on this machine), checked the way a desktop and the
# Debian tools read it, then started from an empty directory: to the title
# with its pictures and music, and through a scripted day whose plan file
# must land in the player's data directory, the program's own being read-only.
#
#   test_package.sh BUILD_DIR AUTOPLAY_PROGRAM
set -eu
build=$(cd "$1" && pwd)
autoplay=$2

tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $* ($(date +%T))"; }

step "the package"
cpack --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack"; }
deb=$(ls "$tmp"/pkg/tsugemi_*.deb)
for field in Package Version Architecture Maintainer Section; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the control file has no $field"
done
[ "$(dpkg-deb -f "$deb" Package)" = tsugemi ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in timgm6mb-soundfont fonts-ipafont-gothic libqt6widgets6 libsdl2-mixer-2.0-0 libc6; do
    echo "$depends" | grep -q "\b$dep\b" || fail "Depends lacks $dep: $depends"
done
root="$tmp/root"
dpkg-deb -x "$deb" "$root"
echo "$deb: $(dpkg-deb -f "$deb" Version), $(find "$root" -type f | wc -l) files, $(dpkg-deb -f "$deb" Installed-Size) KiB installed"

step "every file of the game, as built"
data="$root/usr/share/games/tsugemi"
[ -x "$root/usr/games/tsugemi" ] || fail "no program in /usr/games"
file "$root/usr/games/tsugemi" | grep -q ", stripped" || fail "the program is not stripped"
[ "$(ls "$data"/K*.dat | wc -l)" -eq 62 ] || fail "not 62 scene pictures"
[ "$(ls "$data"/*.mid | wc -l)" -eq 6 ] || fail "not 6 pieces of music"
[ "$(ls "$data"/large/K*.dat | wc -l)" -eq 62 ] || fail "not 62 large scene pictures"
(cd "$build/assets" && ls K*.dat *.mid TSUGEMI1.WAV Tsugemihlp.html design/* large/K*.dat large/design/*) | while read -r f; do
    cmp -s "$build/assets/$f" "$data/$f" || fail "$f is missing or differs in the package"
done
bad=$(find "$root" -type d ! -perm 755 -o -type f ! -perm 644 ! -path "*/usr/games/tsugemi")
[ -z "$bad" ] || fail "unusual permissions: $bad"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' || fail "files not owned by root"

step "the menu entry, the icons, the metadata, the manual page"
desktop="$root/usr/share/applications/tsugemi.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx "Exec=/usr/games/tsugemi" "$desktop" || fail "the menu entry does not start /usr/games/tsugemi"
grep -qx "Path=/usr/share/games/tsugemi" "$desktop" || fail "the menu entry does not start in the data directory"
grep -qx "Categories=Game;AdventureGame;" "$desktop" || fail "categories"
for size in 16 22 24 32 48 64 128 256 512; do
    icon="$root/usr/share/icons/hicolor/${size}x$size/apps/tsugemi.png"
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "icon $size: $(file "$icon")"
done
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
for want in '<category>AdventureGame</category>' 'xml:lang="ja"' '<content_rating type="oars-1.1"' \
            '<launchable type="desktop-id">tsugemi.desktop</launchable>' '<screenshot type="default">'; do
    grep -qF "$want" "$metainfo" || fail "the metadata lacks $want"
done
MANWIDTH=80 man --warnings -E UTF-8 -l "$root/usr/share/man/man6/tsugemi.6.gz" >"$tmp/man.txt" 2>"$tmp/man.err"
[ ! -s "$tmp/man.err" ] || { cat "$tmp/man.err"; fail "the manual page renders with complaints"; }
for want in "--seed" "/usr/share/games/tsugemi" "TGDB.dat" "Velkora/Tsugemi"; do
    grep -qF -- "$want" "$tmp/man.txt" || fail "the manual page does not mention $want"
done
zcat "$root/usr/share/doc/tsugemi/changelog.gz" | head -n1 | grep -q "^tsugemi ($(dpkg-deb -f "$deb" Version))" ||
    fail "the changelog does not open with this version"
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    "$root/usr/share/doc/tsugemi/copyright" || fail "the copyright file is not machine-readable"

step "lintian"
lintian --fail-on error "$deb" >"$tmp/lintian.txt" 2>&1 || { cat "$tmp/lintian.txt"; fail "lintian reports errors"; }
grep -v "root privileges" "$tmp/lintian.txt" || echo "no tags"

step "cmake --install honours the prefix and DESTDIR"
DESTDIR="$tmp/dest" cmake --install "$build" --prefix /opt/tsugemi >/dev/null
[ -x "$tmp/dest/opt/tsugemi/games/tsugemi" ] || fail "no program under DESTDIR/prefix/games"
[ -f "$tmp/dest/opt/tsugemi/share/games/tsugemi/KA001.dat" ] || fail "no data under DESTDIR/prefix/share/games/tsugemi"
grep -qx "Exec=/opt/tsugemi/games/tsugemi" "$tmp/dest/opt/tsugemi/share/applications/tsugemi.desktop" ||
    fail "the menu entry does not name the prefix's program"

# What the unpacked package holds now; a run must not add to it.
find "$root" | sort >"$tmp/before"
mkdir "$tmp/cwd" "$tmp/config" "$tmp/data" "$tmp/home" "$tmp/runtime"
chmod 700 "$tmp/runtime"

# Starts the unpacked program in directory $1 and stops it after a few
# seconds, while the title waits for the player; it must still be there to be
# stopped. What would have been heard is written to $1.raw (SDL's disk driver).
title() {
    status=0
    (cd "$1" && env HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
        XDG_RUNTIME_DIR="$tmp/runtime" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$1.raw" \
        timeout -s KILL 8 "$root/usr/games/tsugemi" --transcript "$1.tsv" 2>"$1.err") || status=$?
    [ "$status" -eq 137 ] || { cat "$1.err"; fail "the program did not stay at the title (status $status)"; }
    [ "$(cut -f3 "$1.tsv")" = Title ] || fail "the transcript is not just the title: $(cat "$1.tsv")"
}
heard() { [ -f "$1.raw" ] && [ "$(tr -d '\000' <"$1.raw" | head -c 4096 | wc -c)" -gt 1000 ]; }

step "started from an empty directory: the title, its picture and its music"
title "$tmp/cwd"
heard "$tmp/cwd" || fail "the title music was not heard"
[ -z "$(ls -A "$tmp/cwd")" ] || fail "the program wrote into the current directory: $(ls -A "$tmp/cwd")"

step "started from a directory with a (silent) title music of its own: that one plays"
mkdir "$tmp/own"
: >"$tmp/own/letstsugemi.mid"
title "$tmp/own"
heard "$tmp/own" && fail "the installed title music played, not the current directory's"

step "at 2x, the title window draws its picture from the installed large set"
mkdir "$tmp/config2x"
printf '[Tsugemi]\nWindowScale=2\n' >"$tmp/config2x/Velkora.conf"
(cd "$tmp/cwd" && env HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config2x" XDG_DATA_HOME="$tmp/data" \
    XDG_RUNTIME_DIR="$tmp/runtime" SDL_AUDIODRIVER=dummy TSUGEMI_STARTUP_PROBE=1 \
    "$root/usr/games/tsugemi" >/dev/null 2>"$tmp/twice.err") || { cat "$tmp/twice.err"; fail "the title at 2x"; }
if [ -s "$tmp/twice.err" ]; then cat "$tmp/twice.err"; fail "the title at 2x said something on stderr"; fi

step "a scripted day, the program's directory read-only: the plan goes to the player's data directory"
# The scripted player is the game's own code with a player in it; beside the
# real program it finds the same data directory. Root writes anywhere, so
# root plays the day as nobody; anyone else simply cannot write there.
install -m 755 "$autoplay" "$root/usr/games/tsugemi_autoplay"
cp "$data/sorerashi.mid" "$data/matakitai.mid"  # a short staff roll
chmod a-w "$root/usr/games"
as_player=""
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$tmp/cwd" "$tmp/config" "$tmp/data" "$tmp/home" "$tmp/runtime"
    as_player="setpriv --reuid=65534 --regid=65534 --clear-groups --"
fi
# shellcheck disable=SC2086
(cd "$tmp/cwd" && env HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
    XDG_RUNTIME_DIR="$tmp/runtime" SDL_AUDIODRIVER=dummy \
    $as_player "$root/usr/games/tsugemi_autoplay" --seed 7 --transcript "$tmp/home/day.tsv" 2>"$tmp/day.err") ||
    { cat "$tmp/day.err"; fail "the scripted day did not end well"; }
[ "$(tail -n1 "$tmp/home/day.tsv" | cut -f3)" = End ] || fail "the day did not reach its end"
grep -q "^picture	.*	KG" "$tmp/home/day.tsv" || fail "no place picture was shown"
plan="$tmp/data/Velkora/Tsugemi/TGDB.dat"
[ -f "$plan" ] || fail "no plan file in the player's data directory"
[ "$(grep -c "$(printf '\r')$" "$plan")" -eq 19 ] || fail "the plan file is not nineteen lines"
if [ -s "$tmp/day.err" ]; then cat "$tmp/day.err"; fail "the day said something on stderr"; fi
[ -z "$(ls -A "$tmp/cwd")" ] || fail "the day wrote into the current directory: $(ls -A "$tmp/cwd")"
chmod u+w "$root/usr/games"
rm "$root/usr/games/tsugemi_autoplay"
cp "$build/assets/matakitai.mid" "$data/matakitai.mid"
find "$root" | sort | diff "$tmp/before" - || fail "a run wrote into the installed tree"
echo "all good"
