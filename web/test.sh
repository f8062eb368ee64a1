#!/usr/bin/env bash
# make web-test: the page (built by make web) in Debian's Chromium, through puppeteer-core from npm.
# Screenshots and the headless report land in build-web/screenshots and build-web/.
set -euo pipefail
cd "$(dirname "$0")/tests"
[ -d node_modules/puppeteer-core ] || npm ci --no-audit --no-fund --silent
# Puppeteer's own browser download is not used: the tests run Debian's /usr/bin/chromium.
PUPPETEER_SKIP_DOWNLOAD=1 node --test --test-concurrency=1 page.test.js
