#!/usr/bin/env bash
# Installs the Debian packages the program needs; with "--test", also those its tests need.
# Quick when everything is there already.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev libgl-dev libcups2-dev
          zlib1g-dev fonts-liberation)
if [[ "${1:-}" == "--test" ]]; then
  packages+=(xvfb xdotool cups cups-client poppler-utils
             libbenchmark-dev pulseaudio pulseaudio-utils libx11-dev x11-utils acl)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if (( ${#missing[@]} )); then
  echo "Installing: ${missing[*]}"
  sudo=""; [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
