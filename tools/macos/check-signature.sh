#!/usr/bin/env bash
# Checks a signed Skelvane.app on a Mac: the signature verifies strictly, the hardened runtime is
# on, and the bundle carries no entitlement at all (their list is printed, and must be empty).
#   bash tools/macos/check-signature.sh build/macos/app/Skelvane.app
set -euo pipefail
app="${1:?usage: check-signature.sh PATH/Skelvane.app}"

codesign --verify --strict --verbose=2 "$app"

details="$(codesign --display --verbose=2 "$app" 2>&1)"
echo "$details"
if ! grep -Eq 'flags=.*runtime' <<<"$details"; then
  echo "check-signature: $app is not signed with the hardened runtime" >&2
  exit 1
fi

# Without entitlements codesign prints nothing, or at most an empty dictionary: any key is one.
entitlements="$(codesign --display --entitlements - --xml "$app" 2>/dev/null || true)"
echo "entitlements: ${entitlements:-none}"
if grep -q "<key>" <<<"$entitlements"; then
  echo "check-signature: $app carries entitlements; Skelvane must have none" >&2
  exit 1
fi
