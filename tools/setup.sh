#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing. Safe to run again.
set -euo pipefail

packages=(
  cmake make g++ pkg-config git python3 python3-yaml
  libgtest-dev librapidcheck-dev libbenchmark-dev
  libplist-dev liburiparser-dev libcli11-dev gettext
  clang-14 libclang-rt-14-dev
  qt6-base-dev qt6-svg-dev fonts-inter fonts-material-design-icons-iconfont
  fonts-noto-color-emoji
  xvfb xauth xdotool
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi
