#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the drawing checks need, when any is missing.
set -euo pipefail
pkgs=(g++ cmake make ninja-build lld ccache libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev sqlite3 libcli11-dev python3-ezdxf libedit-dev
      librsvg2-bin python3-pil fonts-liberation2 fonts-wqy-microhei)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
