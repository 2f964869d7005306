'use strict';
// Figures of the browser build, measured in one session:
//   - the sizes of stepfall.wasm and stepfall.js, raw and gzip -9;
//   - the time from the start of the page's navigation to its first drawn frame;
//   - the median time of a frame in headless Chromium (engine frame + drawing on the canvas, as
//     the page measures them) while a run is played by taps on a phone-sized canvas;
//   - the native headless runner's time per frame for a bot run (no drawing), for comparison.
//
//   node tests/web/measure.js [--dir build/web] [--taps 60]
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { serve } = require('./serve.js');
const { launch, botSides, root } = require('./browser.js');

const args = process.argv.slice(2);
const option = (name, def) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : def;
};
const dir = path.resolve(option('--dir', path.join(root, 'build', 'web')));
const taps = Number(option('--taps', 60));
const SEED = 1;

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? (s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2) : NaN;
};
const kb = (n) => `${(n / 1024).toFixed(1)} KiB`;

(async () => {
  for (const f of ['stepfall.wasm', 'stepfall.js']) {
    const bytes = fs.readFileSync(path.join(dir, f));
    console.log(`${f}: ${kb(bytes.length)} raw, ${kb(zlib.gzipSync(bytes, { level: 9 }).length)} gzip`);
  }
  const sides = botSides(SEED);
  const { server, url } = await serve(dir, 0);
  const browser = await launch();
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  await page.goto(`${url}?test=1&seed=${SEED}`);
  await page.waitForFunction(() => window.stepfall && window.stepfall.firstFrameMs() !== null, null, { timeout: 30000 });
  const first = await page.evaluate(() => window.stepfall.firstFrameMs());
  console.log(`page load to first drawn frame: ${first.toFixed(0)} ms (from the start of navigation)`);
  // The start's video ad, then a run played by taps.
  await page.waitForFunction(() => window.stepfall.trace().some((l) => l.log && l.text.startsWith('The user finished')),
    null, { timeout: 30000 });
  const before = (await page.evaluate(() => window.stepfall.frameTimes())).length;
  const t0 = Date.now();
  const f0 = await page.evaluate(() => window.stepfall.framesDrawn());
  for (const side of sides.slice(0, taps)) {
    await page.touchscreen.tap(side === 'L' ? 90 : 270, 400);
    const f = await page.evaluate(() => window.stepfall.framesDrawn());
    await page.waitForFunction((t) => window.stepfall.framesDrawn() >= t, f + 10);
  }
  const f1 = await page.evaluate(() => window.stepfall.framesDrawn());
  const seconds = (Date.now() - t0) / 1000;
  const times = (await page.evaluate(() => window.stepfall.frameTimes())).slice(before);
  const engine = median(times.map((t) => t[0]));
  const draw = median(times.map((t) => t[1]));
  const total = median(times.map((t) => t[0] + t[1]));
  const s = await page.evaluate(() => window.stepfall.summary());
  console.log(`headless Chromium, 720x1280 canvas, ${times.length} frames of play (score ${s.score}): median frame ` +
    `${total.toFixed(2)} ms (engine ${engine.toFixed(2)} ms, drawing ${draw.toFixed(2)} ms); ` +
    `${((f1 - f0) / seconds).toFixed(1)} frames/s`);
  await browser.close();
  server.close();
  // The native runner: the bot's run, no drawing.
  const runner = process.env.STEPFALL_HEADLESS || path.join(root, 'build', 'release', 'app', 'stepfall-headless');
  const frames = 24000;
  const n0 = process.hrtime.bigint();
  execFileSync(runner, ['--bot', '--seed', String(SEED), '--frames', String(frames)], { stdio: 'ignore' });
  const ms = Number(process.hrtime.bigint() - n0) / 1e6;
  console.log(`native headless runner, --bot --frames ${frames}: ${(ms / frames).toFixed(3)} ms a frame (${ms.toFixed(0)} ms in all)`);
})().catch((e) => {
  console.error(e.stack || e);
  process.exit(1);
});
