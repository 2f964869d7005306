'use strict';
// What the browser stage's scripts share: Debian's chromium started headless for Playwright,
// and the sides the headless runner's bot taps for a seed.
const { chromium } = require('playwright-core');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const root = path.resolve(__dirname, '..', '..');

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome', 'google-chrome-stable']) {
    for (const d of (process.env.PATH || '').split(path.delimiter)) {
      const p = path.join(d, name);
      try {
        fs.accessSync(p, fs.constants.X_OK);
        return p;
      } catch (e) { /* next */ }
    }
  }
  throw new Error('no chromium on PATH (package chromium; or set CHROMIUM)');
}

// The sides the bot taps for `seed`, in order: 'L' or 'R' per jump.
function botSides(seed) {
  const runner = process.env.STEPFALL_HEADLESS || path.join(root, 'build', 'release', 'app', 'stepfall-headless');
  const trace = path.join(os.tmpdir(), `stepfall-web-bot-${process.pid}.jsonl`);
  execFileSync(runner, ['--bot', '--seed', String(seed), '--frames', '1600', '--trace', trace], { stdio: 'ignore' });
  const sides = fs.readFileSync(trace, 'utf8').split('\n').filter(Boolean).map(JSON.parse)
    .filter((l) => l.event === 'OnTouchLeft' || l.event === 'OnTouchRight')
    .map((l) => (l.event === 'OnTouchLeft' ? 'L' : 'R'));
  fs.unlinkSync(trace);
  if (sides.length < 12) throw new Error(`the bot made only ${sides.length} jumps`);
  return sides;
}

// Headless Chromium without its background connections (the machine may have no network);
// --no-sandbox only as root, where Chromium will not start with its sandbox.
function flags() {
  const list = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) list.push('--no-sandbox');
  return list;
}

function launch() {
  return chromium.launch({ executablePath: findChromium(), args: flags() });
}

// A browser with a profile on disk in `userDataDir` (not an incognito one: Chromium installs
// web apps only there), as one context with `options` (viewport, touch...).
function launchProfile(userDataDir, options) {
  return chromium.launchPersistentContext(userDataDir, { executablePath: findChromium(), args: flags(), ...options });
}

module.exports = { launch, launchProfile, botSides, root };
