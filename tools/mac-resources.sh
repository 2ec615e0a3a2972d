#!/usr/bin/env bash
# Prepares, on Linux, what a Mac build puts into Skelvane.app's Resources but cannot make there
# with Xcode's command-line tools alone: the icon's pictures (resources/macos/AppIcon.iconset,
# which iconutil turns into AppIcon.icns during the Mac build) and the compiled translations
# (resources/macos/<lang>.mo from resources/po/<lang>.po). Run it after changing
# resources/AppIcon.svg or a .po file, and commit the result; the test resources/mac-prepared
# fails until then.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset default >/dev/null
cmake --build build/default -j"$(nproc)" --target skelvane-iconset

iconset=resources/macos/AppIcon.iconset
rm -rf "$iconset"
mkdir -p "$iconset"
build/default/tools/skelvane-iconset resources/AppIcon.svg "$iconset"
sha256sum resources/AppIcon.svg | cut -d' ' -f1 >resources/macos/AppIcon.iconset.sha256

rm -f resources/macos/*.mo
for po in resources/po/*.po; do
  language="$(basename "$po" .po)"
  msgfmt --check --output-file="resources/macos/$language.mo" "$po"
done
echo "prepared $iconset and resources/macos/*.mo"
