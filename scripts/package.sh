#!/usr/bin/env bash
# Builds the Debian package of Horalis and checks it: the package's fields
# and files, lintian without errors, the desktop entry and the AppStream
# metadata, and the packaged program, unpacked into a scratch root, answers
# "horalis --help" and finds its window module for a document.
#
#   bash scripts/package.sh [BUILD_DIR]
#
# Without BUILD_DIR a Release build is made in build/package; CI passes the
# build folder of its test run, so that nothing is compiled twice.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build=${1:-}
if [[ -z "$build" ]]; then
    build=build/package
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DHORALIS_TESTS=OFF
fi
cmake --build "$build" -j "$(nproc)" --target horalis debian_files

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "== package"
(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/horalis_*.deb)
cp "$deb" "$build/"
echo "$build/$(basename "$deb")"

echo "== fields and files"
dpkg-deb --info "$deb"
contents=$(dpkg-deb --contents "$deb")
echo "$contents"
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation2; do
    if [[ "$depends" != *"$needed"* ]]; then
        echo "package: Depends lacks $needed: $depends" >&2
        exit 1
    fi
done
for file in ./usr/bin/horalis ./usr/share/applications/org.horalis.Horalis.desktop \
    ./usr/share/icons/hicolor/scalable/apps/org.horalis.Horalis.svg \
    ./usr/share/metainfo/org.horalis.Horalis.metainfo.xml ./usr/share/doc/horalis/copyright \
    ./usr/share/man/man1/horalis.1.gz; do
    if ! grep -q " $file\$" <<<"$contents"; then
        echo "package: $file missing" >&2
        exit 1
    fi
done
# the window module, in the library folder the program looks in
if ! grep -Eq " \./usr/lib/([^/]+/)?horalis/horalis-window\.so\$" <<<"$contents"; then
    echo "package: the window module horalis-window.so is missing" >&2
    exit 1
fi

echo "== lintian"
# errors fail the check; warnings are shown
lintian --fail-on error --tag-display-limit 0 "$deb"

echo "== desktop entry and AppStream"
dpkg-deb --extract "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/org.horalis.Horalis.desktop"
appstreamcli validate --no-net --explain "$scratch/root/usr/share/metainfo/org.horalis.Horalis.metainfo.xml"

echo "== the packaged program"
HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" "$scratch/root/usr/bin/horalis" --help | head -n 3
# a document is drawn in the window module: the program must find it
data="$scratch/data"
mkdir -p "$data/Projekte" "$data/Ausgabe"
printf '[Projektdaten]\nProjektname=Demo\nSatz=60,00\nTeiler=0\n\n[Erfasst]\n20240305100000=20240305110000,,0,"12,50",1,Entwurf\n' \
    >"$data/Projekte/Demo.ini"
QT_QPA_PLATFORM=offscreen HOME="$scratch/home" "$scratch/root/usr/bin/horalis" --data "$data" expenses Demo
echo "== package checked"
