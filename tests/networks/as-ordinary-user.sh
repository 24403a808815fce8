#!/usr/bin/env bash
# Runs a command as nobody, as Tavlo runs on a desktop: NetworkManager gives a root caller every
# secret without asking polkit. The e2e artifacts folder, when named, is made the user's first.
set -eu
if [ -n "${TAVLO_E2E_ARTIFACTS:-}" ]; then
  install -d -o nobody -g nogroup "$TAVLO_E2E_ARTIFACTS"
fi
exec setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
