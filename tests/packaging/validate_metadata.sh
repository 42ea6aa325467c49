#!/usr/bin/env bash
# The menu entry and the AppStream metadata pass their validators: no errors and no warnings
# (the desktop entry keeps one hint: it sits in two main categories, Education and Science, on
# purpose), and for AppStream not even an info, which is how a missing content rating shows.
#   validate_metadata.sh <desktop file> <metainfo file>
set -euo pipefail
desktop=$1
metainfo=$2

report=$(desktop-file-validate "$desktop" 2>&1) || { echo "$report"; exit 1; }
echo "$report"
if grep -Eq ': (error|warning):' <<<"$report"; then
    echo "FAIL: desktop-file-validate reports errors or warnings" >&2
    exit 1
fi

appstreamcli validate --no-net --strict --explain "$metainfo"
