#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Horalis
# need; packages already installed are left alone.
set -euo pipefail

packages=(
    cmake g++ make
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    libbenchmark-dev libinih-dev pkg-config
    xvfb xauth fonts-liberation2
    poppler-utils qpdf libqpdf-dev
    libreoffice-calc-nogui
    default-jre-headless libpdfbox2-java libactivation-java libjaxb-api-java
    tzdata
    desktop-file-utils
    clang libclang-rt-14-dev
    desktop-file-utils appstream lintian dpkg-dev file groff-base
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} == 0)); then
    echo "install-deps: all packages are installed"
    exit 0
fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
