#!/usr/bin/env bash
# Runs a command against Debian's own NetworkManager on a private system bus, leaving the machine's
# own network and services alone:
# - a dbus-daemon of its own (its socket in a private folder; the command gets its address in
#   DBUS_SYSTEM_BUS_ADDRESS, as libnm reads it);
# - polkit answered by python3-dbusmock's polkitd template, which refuses everything until the
#   test says what to allow (org.freedesktop.DBus.Mock.SetAllowed);
# - the daemon unpacked into the cache (unpack-network-manager.sh), in a network namespace of its
#   own (it sees only a loopback device) and a mount namespace whose /run and /var/lib are empty
#   tmpfs, with the keyfile plugin over a private folder holding tests/networks/connections (one
#   keyfile per case, mode 0600) and every device unmanaged.
# Usage: with-network-manager.sh [--no-daemon] command [argument ...]
#   --no-daemon  the bus and polkit only: a computer where NetworkManager is not running
# Needs root (namespaces; NetworkManager runs as root): without it, or where namespaces are not
# allowed, it exits 77, which CTest reports as skipped. The command runs as given; the bus lets any
# user in, so it may drop to another user itself (setpriv).
set -u
here=$(cd "$(dirname "$0")" && pwd)
start_daemon=1
if [ "${1:-}" = --no-daemon ]; then start_daemon=0; shift; fi
[ "$(id -u)" -eq 0 ] || { echo "with-network-manager: skipped: needs root (namespaces, the daemon)" >&2; exit 77; }
unshare --net --mount --uts true 2>/dev/null || {
  echo "with-network-manager: skipped: this system allows no network and mount namespace" >&2; exit 77; }

daemon=
if [ $start_daemon -eq 1 ]; then
  daemon=$("$here/unpack-network-manager.sh" | tail -n 1) || exit 1
fi

work=$(mktemp -d)
pids=()
cleanup() {
  local status=$?
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  if [ $status -ne 0 ] && [ -f "$work/nm.log" ]; then
    echo "---- NetworkManager's log" >&2
    tail -n 60 "$work/nm.log" >&2
  fi
  rm -rf "$work"
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# The bus's socket must be reachable by a command that drops root.
chmod 0755 "$work"
mkdir -m 0755 "$work/bus"
mkdir -m 0700 "$work/connections" "$work/nm" "$work/conf.d"

cat >"$work/bus/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$work/bus/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$work/bus/bus.conf" --nofork --nopidfile >"$work/bus.log" 2>&1 &
pids+=($!)
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/bus/system_bus_socket
for _ in $(seq 100); do [ -S "$work/bus/system_bus_socket" ] && break; sleep 0.05; done

# dbusmock is Debian's package, for Debian's own Python (not a pyenv or venv one found first).
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" -m dbusmock --template polkitd --system >"$work/polkit.log" 2>&1 &
pids+=($!)
gdbus wait --system --timeout 20 org.freedesktop.PolicyKit1 || {
  echo "with-network-manager: the polkit stand-in did not start" >&2; cat "$work/polkit.log" >&2; exit 1; }

if [ $start_daemon -eq 1 ]; then
  install -m 0600 "$here"/connections/*.nmconnection "$work/connections/"
  cat >"$work/nm/NetworkManager.conf" <<CONF
[main]
plugins=keyfile
auth-polkit=true
dns=none
rc-manager=unmanaged
systemd-resolved=false
hostname-mode=none
no-auto-default=*

[keyfile]
path=$work/connections
unmanaged-devices=*

[connectivity]
enabled=false

[logging]
level=INFO
CONF
  unshare --net --mount --uts --propagation private sh -c '
    mount -t tmpfs -o mode=0755 tmpfs /run && mount -t tmpfs -o mode=0755 tmpfs /var/lib &&
    exec "$0" --no-daemon --debug --config="$1/nm/NetworkManager.conf" --config-dir="$1/conf.d" \
      --system-config-dir="$1/conf.d" --intern-config="$1/nm/intern.conf" \
      --state-file="$1/nm/NetworkManager.state" --pid-file="$1/nm/NetworkManager.pid"' \
    "$daemon" "$work" >"$work/nm.log" 2>&1 &
  pids+=($!)
  gdbus wait --system --timeout 30 org.freedesktop.NetworkManager || {
    echo "with-network-manager: NetworkManager did not start" >&2; exit 1; }
fi

"$@"
