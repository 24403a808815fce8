#!/usr/bin/env bash
# Remakes docs/screenshots/networks.png: the 本机网络 page listing the test networks of
# tests/networks/connections, served by Debian's own NetworkManager on a private bus in its own
# namespaces (tests/networks/with-network-manager.sh; needs root, touches nothing of the machine's).
# Usage: scripts/screenshot-networks.sh [path/to/tavlo]   (default: build/tavlo)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exec "$root/tests/networks/with-network-manager.sh" env TAVLO_SHOT_NETWORKS=1 "$root/scripts/screenshots.sh" "$@"
