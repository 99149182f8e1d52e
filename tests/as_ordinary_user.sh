#!/bin/sh
# Runs a test program as an ordinary user: as itself when it is one, else (root, as on CI) as "nobody" through
# setpriv, which needs no account to be created. Permissions do not stop root, so the cases about read-only
# folders and files only mean something this way.
set -eu
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
exec setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"
