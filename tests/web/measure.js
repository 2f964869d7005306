'use strict';
// Figures of the browser build, measured in one session:
//   - the sizes of stepfall.wasm and stepfall.js, raw and gzip -9;
//   - the time from the start of the page's navigation to its first drawn frame;
//   - the median time of a frame in headless Chromium (engine frame + drawing on the canvas, as
//     the page measures them) while a run is played by taps on a phone-sized canvas, for each
//     drawer (2D context, WebGL), as the page runs and with every frame's drawing waited for;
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

// The WebGL renderer the browser offers (headless Chromium: SwiftShader, on the CPU).
async function renderer(browser) {
  const page = await browser.newPage();
  await page.setContent('<canvas id="c"></canvas>');
  const name = await page.evaluate(() => {
    const gl = document.getElementById('c').getContext('webgl');
    if (!gl) return 'none';
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER);
  });
  await page.close();
  return name;
}

// Opens the page at `address` on a 9:16 phone canvas at device pixel ratio 2, sits out the
// start's video ad, plays `sides` by taps (ten frames apart) and gives the frames' figures.
async function play(browser, address, sides) {
  const context = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForFunction(() => window.stepfall && window.stepfall.firstFrameMs() !== null, null, { timeout: 30000 });
  const first = await page.evaluate(() => window.stepfall.firstFrameMs());
  const drawer = await page.evaluate(() => window.stepfall.drawer());
  if (!sides.length) {
    await context.close();
    return { first, drawer };
  }
  await page.waitForFunction(() => window.stepfall.trace().some((l) => l.log && l.text.startsWith('The user finished')),
    null, { timeout: 30000 });
  const before = (await page.evaluate(() => window.stepfall.frameTimes())).length;
  const t0 = Date.now();
  const f0 = await page.evaluate(() => window.stepfall.framesDrawn());
  for (const side of sides) {
    await page.touchscreen.tap(side === 'L' ? 90 : 270, 400);
    const f = await page.evaluate(() => window.stepfall.framesDrawn());
    await page.waitForFunction((t) => window.stepfall.framesDrawn() >= t, f + 10);
  }
  const f1 = await page.evaluate(() => window.stepfall.framesDrawn());
  const seconds = (Date.now() - t0) / 1000;
  const times = (await page.evaluate(() => window.stepfall.frameTimes())).slice(before);
  const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  const s = await page.evaluate(() => window.stepfall.summary());
  await context.close();
  return {
    first, drawer, width: size[0], height: size[1], frames: times.length, score: s.score, fps: (f1 - f0) / seconds,
    engine: median(times.map((t) => t[0])), draw: median(times.map((t) => t[1])), total: median(times.map((t) => t[0] + t[1])),
  };
}

(async () => {
  for (const f of ['stepfall.wasm', 'stepfall.js']) {
    const bytes = fs.readFileSync(path.join(dir, f));
    console.log(`${f}: ${kb(bytes.length)} raw, ${kb(zlib.gzipSync(bytes, { level: 9 }).length)} gzip`);
  }
  const sides = botSides(SEED);
  const { server, url } = await serve(dir, 0);
  const browser = await launch();
  console.log(`WebGL in headless Chromium: ${await renderer(browser)}`);
  // Each drawer twice: as the page runs (the drawing calls' time), and with every frame waiting
  // until its drawing is done (&drawsync=1: the whole cost, the rasterizing included).
  let first = null;
  for (const drawer of ['2d', 'webgl']) {
    for (const sync of [false, true]) {
      const r = await play(browser, `${url}?test=1&seed=${SEED}&draw=${drawer}${sync ? '&drawsync=1' : ''}`, sides.slice(0, taps));
      if (r.drawer !== drawer) throw new Error(`asked for the ${drawer} drawer, the page drew with ${r.drawer}`);
      if (first === null) first = r.first;
      console.log(`headless Chromium, ${r.width}x${r.height} canvas, ${drawer}${sync ? ', drawing waited for' : ''}: ` +
        `${r.frames} frames of play (score ${r.score}): median frame ${r.total.toFixed(2)} ms ` +
        `(engine ${r.engine.toFixed(2)} ms, drawing ${r.draw.toFixed(2)} ms); ${r.fps.toFixed(1)} frames/s`);
    }
  }
  console.log(`page load to first drawn frame: ${first.toFixed(0)} ms (from the start of navigation, 2d drawer)`);
  const def = await play(browser, `${url}?test=1&seed=${SEED}`, []);
  console.log(`page load to first drawn frame: ${def.first.toFixed(0)} ms (the default drawer, ${def.drawer})`);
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
