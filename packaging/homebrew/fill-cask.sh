#!/usr/bin/env bash
# The release step for the Homebrew cask: prints packaging/homebrew/skelvane.rb with the version
# of the release, the SHA-256 of its zipped app and the repository whose releases publish it
# filled in, ready to submit.
#   bash packaging/homebrew/fill-cask.sh Skelvane.zip 1.0.0 https://github.com/OWNER/REPO > skelvane.rb
set -euo pipefail
usage="usage: fill-cask.sh ZIP VERSION REPOSITORY-URL"
zip="${1:?$usage}"
version="${2:?$usage}"
repository="${3:?$usage}"
if ! [[ "$repository" =~ ^https://[A-Za-z0-9./_-]+$ ]]; then
  echo "fill-cask: repository '$repository' is not an https URL" >&2
  exit 2
fi
if ! [[ "$version" =~ ^[0-9]+(\.[0-9]+){0,2}$ ]]; then
  echo "fill-cask: version '$version' is not x, x.y or x.y.z" >&2
  exit 2
fi
if [ ! -f "$zip" ]; then
  echo "fill-cask: $zip is not a file" >&2
  exit 2
fi
if command -v sha256sum >/dev/null; then
  sum="$(sha256sum "$zip" | cut -d' ' -f1)"
else
  sum="$(shasum -a 256 "$zip" | cut -d' ' -f1)"
fi
cask="$(dirname "$0")/skelvane.rb"
sed -e "s/@VERSION@/$version/" -e "s/@SHA256@/$sum/" -e "s|@REPOSITORY@|${repository%/}|g" "$cask"
