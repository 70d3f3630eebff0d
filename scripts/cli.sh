#!/usr/bin/env bash
# Builds the command line front end and runs it with the given arguments
# (for example: solve x 9 12 30).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target proporzioni-cli >/dev/null
if [ $# -eq 0 ]; then set -- --help; fi
exec build/default/cli/proporzioni-cli "$@"
