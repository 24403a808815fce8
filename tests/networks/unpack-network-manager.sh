#!/usr/bin/env bash
# Unpacks Debian's own NetworkManager daemon into the cache, never installing it: on a Debian
# system with systemd, installing network-manager starts and enables its service, which would take
# over this machine's network. Only its shared libraries are packages (scripts/install-deps.sh).
# The version is libnm0's, so that the daemon and the library Tavlo links are one release.
# Prints the daemon's path (last line of standard output).
set -euo pipefail

version=$(dpkg-query -W -f='${Version}' libnm0 2>/dev/null) || {
  echo "unpack-network-manager: libnm0 is not installed; run scripts/install-deps.sh" >&2; exit 1; }
cache_root=${TAVLO_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavlo}
root=$cache_root/network-manager-$version
daemon=$root/usr/sbin/NetworkManager
if [ -f "$root/.complete" ]; then
  echo "$daemon"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# apt drops root to _apt for the download, which must be able to write the folder.
chmod 0777 "$work"
(cd "$work" && apt-get download -qq "network-manager=$version") >&2
rm -rf "$root"
mkdir -p "$root"
dpkg-deb -x "$work"/network-manager_*.deb "$root"
missing=$(ldd "$daemon" | awk '/not found/ { print $1 }')
if [ -n "$missing" ]; then
  echo "unpack-network-manager: the daemon lacks $missing; run scripts/install-deps.sh" >&2
  exit 1
fi
touch "$root/.complete"
echo "$daemon"
