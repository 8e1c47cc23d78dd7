#!/usr/bin/env bash
# Starts the game. The local stand-in servers are started here once they exist.
set -euo pipefail
exe=$1; shift
exec "$exe" "$@"
