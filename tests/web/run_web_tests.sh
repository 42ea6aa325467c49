#!/usr/bin/env bash
# Builds the page's folder with emscripten, installs the browser tests' npm packages (from the
# lockfile) and runs the tests in headless Chromium against the desktop program.
# Usage: run_web_tests.sh SOURCE_DIR WEB_BUILD_DIR WORK_DIR VELOX_PROGRAM DESKTOP_READOUT
set -euo pipefail
source_dir=$1 web_build=$2 work=$3 program=$4 readout=$5

for tool in emcmake node npm /usr/bin/chromium; do
    command -v "$tool" >/dev/null ||
        { echo "web tests: $tool is missing; tools/install-deps.sh installs it" >&2; exit 1; }
done

site=$("$source_dir/web/build.sh" "$web_build")

# The packages go beside the test's own copy of package.json, outside the source tree.
mkdir -p "$work/npm"
cp "$source_dir/tests/web/package.json" "$source_dir/tests/web/package-lock.json" "$work/npm/"
# Installed again only when the lockfile changed since the last install.
stamp="$work/npm/node_modules/.installed-lock.json"
if ! cmp -s "$work/npm/package-lock.json" "$stamp" 2>/dev/null; then
    (cd "$work/npm" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$work/npm/package-lock.json" "$stamp"
fi
cp "$source_dir/tests/web/web_page.test.js" "$work/npm/"

cd "$work/npm"
VELOX_SITE=$site VELOX_PROGRAM=$program VELOX_READOUT=$readout exec node --test --test-concurrency=1 web_page.test.js
