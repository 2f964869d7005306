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
//
// With --viewport or --throttle it measures what a phone's frames cost instead (a benchmark, not
// a test): for each viewport and CPU slow-down, the page is opened in a phone context (touch,
// that device pixel ratio), sits out the start's ad, is played by a tap every 300 ms for
// --seconds, and prints frames a second and the main thread's time a frame (DevTools'
// Performance.getMetrics TaskDuration, sampled every 500 ms: median and 95th percentile of the
// samples, and the mean) and the first drawn frame; then tests/web/peer.html draws one frame's
// draw list of the same page with the plain canvas API for as long, and its cost is the ratio's
// denominator. --before DIR (another build/web) runs interleaved with the build of --dir, round
// by round, so both see the same machine.
//   node tests/web/measure.js --viewport 390x844@3 [--viewport 360x640@2] [--throttle 1,4,6]
//        [--seconds 10] [--rounds 2] [--drawer 2d|webgl] [--before DIR]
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
const options = (name) => args.reduce((all, a, i) => (a === name && i + 1 < args.length ? all.concat(args[i + 1]) : all), []);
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

// "390x844@3" -> {width, height, dpr}
function viewportOf(text) {
  const m = /^(\d+)x(\d+)@(\d+(?:\.\d+)?)$/.exec(text);
  if (!m) throw new Error(`--viewport wants WxH@DPR, not ${text}`);
  return { width: Number(m[1]), height: Number(m[2]), dpr: Number(m[3]) };
}
const percentile = (xs, q) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.max(0, Math.ceil(q * s.length) - 1))] : NaN;
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Main-thread figures of `page` for `seconds` while `act` runs every 300 ms; frames counts drawn frames.
async function frameCost(cdp, seconds, frames, act) {
  const metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const t0 = Date.now(), m0 = await metrics(), f0 = await frames();
  let last = { t: t0, task: m0.TaskDuration, frames: f0 };
  const samples = [];
  let nextAct = t0;
  while (Date.now() - t0 < seconds * 1000) {
    if (Date.now() >= nextAct) {
      await act();
      nextAct += 300;
    }
    if (Date.now() - last.t >= 500) {
      const m = await metrics(), f = await frames();
      if (f > last.frames) samples.push((m.TaskDuration - last.task) * 1000 / (f - last.frames));
      last = { t: Date.now(), task: m.TaskDuration, frames: f };
    }
    await sleep(Math.max(0, Math.min(nextAct, last.t + 500) - Date.now()));
  }
  const m1 = await metrics(), f1 = await frames(), secondsRun = (Date.now() - t0) / 1000;
  return {
    fps: (f1 - f0) / secondsRun, median: median(samples), p95: percentile(samples, 0.95),
    mean: (m1.TaskDuration - m0.TaskDuration) * 1000 / Math.max(1, f1 - f0),
  };
}

async function phoneContext(browser, vp, throttle) {
  const context = await browser.newContext({ viewport: { width: vp.width, height: vp.height }, deviceScaleFactor: vp.dpr, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  return { context, page, cdp };
}

// The game played by touch: its figures, and (wantList) one frame's draw list for the peer.
async function playPhone(browser, address, vp, throttle, seconds, sides, wantList) {
  const { context, page, cdp } = await phoneContext(browser, vp, throttle);
  await page.goto(address);
  await page.waitForFunction(() => window.stepfall && window.stepfall.firstFrameMs() !== null, null, { timeout: 120000 });
  const first = await page.evaluate(() => window.stepfall.firstFrameMs());
  await page.waitForFunction(() => window.stepfall.trace().some((l) => l.log && l.text.startsWith('The user finished')),
    null, { timeout: 120000 });
  let tap = 0;
  const cost = await frameCost(cdp, seconds, () => page.evaluate(() => window.stepfall.framesDrawn()), async () => {
    const side = sides[tap++ % sides.length];
    await page.touchscreen.tap(side === 'L' ? vp.width * 0.25 : vp.width * 0.75, vp.height * 0.62);
  });
  const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  const list = wantList ? await page.evaluate(() => window.stepfall.drawList && window.stepfall.drawList()) : null;
  await context.close();
  return { ...cost, first, width: size[0], height: size[1], list };
}

async function playPeer(browser, peerUrl, list, vp, throttle, seconds) {
  const { context, page, cdp } = await phoneContext(browser, vp, throttle);
  await page.goto(peerUrl);
  await page.evaluate(([l, w, h]) => window.peerStart(l, w, h, 40), [list, vp.width, vp.height]);
  await sleep(1000);
  const cost = await frameCost(cdp, seconds, () => page.evaluate(() => window.peer.frames), async () => {});
  await context.close();
  return cost;
}

async function phoneFigures() {
  const viewports = (options('--viewport').length ? options('--viewport') : ['390x844@3']).map(viewportOf);
  const throttles = (option('--throttle', '1')).split(',').map(Number);
  const seconds = Number(option('--seconds', 10));
  const rounds = Number(option('--rounds', 2));
  const drawer = option('--drawer', '2d');
  const beforeDir = option('--before', null);
  const sides = botSides(SEED);
  const builds = [{ name: 'this build', dir }];
  if (beforeDir) builds.unshift({ name: 'before', dir: path.resolve(beforeDir) });
  for (const b of builds) {
    const s = await serve(b.dir, 0);
    b.server = s.server;
    b.url = s.url;
  }
  const peer = await serve(__dirname, 0);
  const browser = await launch();
  const fmt = (r) => `${r.fps.toFixed(1)} fps, main thread a frame median ${r.median.toFixed(1)} ms, p95 ${r.p95.toFixed(1)} ms, mean ${r.mean.toFixed(1)} ms`;
  for (const vp of viewports) {
    for (const throttle of throttles) {
      let list = null;
      for (let round = 1; round <= rounds; round++) {
        let mine = null;
        console.log(`${vp.width}x${vp.height}@${vp.dpr}, CPU ${throttle}x, round ${round}, ${drawer} drawer, ${seconds} s of taps:`);
        for (const b of builds) {
          const query = `?test=1&seed=${SEED}&draw=${drawer}&dynres=1`;
          const r = await playPhone(browser, b.url + query, vp, throttle, seconds, sides, b.dir === dir && !list);
          if (r.list) list = r.list;
          if (b.dir === dir) mine = r;
          console.log(`  ${b.name.padEnd(10)} ${r.width}x${r.height} canvas: ${fmt(r)}; first frame ${r.first.toFixed(0)} ms`);
        }
        if (list) {
          const p = await playPeer(browser, `${peer.url}peer.html`, list, vp, throttle, seconds);
          console.log(`  ${'peer'.padEnd(10)} ${list.width}x${list.height} canvas, one frame's ${list.calls.length} calls with the plain canvas API: ${fmt(p)}`);
          console.log(`  this build's main thread a frame against the peer's: ${(mine.mean / p.mean).toFixed(2)}x (means), ${(mine.median / p.median).toFixed(2)}x (medians)`);
        }
      }
    }
  }
  await browser.close();
  for (const b of builds) b.server.close();
  peer.server.close();
}

(async () => {
  if (args.includes('--viewport') || args.includes('--throttle')) {
    await phoneFigures();
    return;
  }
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
