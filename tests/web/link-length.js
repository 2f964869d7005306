'use strict';
// How long a shared run's link is: plays the page by touch for five minutes (taps on the
// staircase the native bot reads for the seed, four a second, each at its own spot of its half
// as a finger's; a game over continues with a life while there is one), and prints the length
// of the page's own "#run=" link and of its replay file after one and after five minutes.
//
//   node tests/web/link-length.js [--dir build/web]     (after scripts/web-build.sh and a release build)
const path = require('path');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const { serve } = require('./serve.js');
const { launch, root } = require('./browser.js');

const args = process.argv.slice(2);
const dirAt = args.indexOf('--dir');
const dir = path.resolve(dirAt >= 0 ? args[dirAt + 1] : path.join(root, 'build', 'web'));
const runner = process.env.STEPFALL_HEADLESS || path.join(root, 'build', 'release', 'app', 'stepfall-headless');

function sides(frames) {
  const trace = path.join(os.tmpdir(), `stepfall-link-length-${process.pid}.jsonl`);
  execFileSync(runner, ['--bot', '--seed', '1', '--frames', String(frames), '--trace', trace], { stdio: 'ignore' });
  const out = fs.readFileSync(trace, 'utf8').split('\n').filter(Boolean).map(JSON.parse)
    .filter((l) => l.event === 'OnTouchLeft' || l.event === 'OnTouchRight').map((l) => l.event === 'OnTouchLeft');
  fs.unlinkSync(trace);
  return out;
}

(async () => {
  const left = sides(14000);
  const { server, url } = await serve(dir, 0);
  const browser = await launch();
  const ctx = await browser.newContext({ viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await ctx.newPage();
  await page.goto(url + '?test=1&seed=1');
  await page.waitForFunction(() => window.stepfall && window.stepfall.framesDrawn() > 45, null, { timeout: 30000 });
  const frames = () => page.evaluate(() => window.stepfall.framesDrawn());
  const box = await page.evaluate(() => { const r = document.getElementById('canvas').getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; });
  const report = async (what) => {
    const r = await page.evaluate(() => ({
      link: window.Module.UTF8ToString(window.Module._stepfall_share_link()).length,
      file: window.Module.UTF8ToString(window.Module._stepfall_run_text()).length,
      summary: window.stepfall.summary(),
    }));
    console.log(`${what}: link ${r.link} characters (#run= included), replay file ${r.file} bytes, ` +
      `${r.summary.frames} frames, score ${r.summary.score}, game overs ${r.summary.game_overs}`);
  };
  const marks = [[2400, 'one minute'], [12000, 'five minutes']];
  let i = 0;
  let seed = 7;
  const jitter = (span) => { seed = (seed * 1103515245 + 12345) % 2147483648; return (seed / 2147483648 - 0.5) * span; };
  let overs = 0;
  // The start ad takes taps for its three seconds: wait it out.
  await page.waitForFunction(() => window.stepfall.trace().some((l) => l.log && l.text.startsWith('The user finished')), null, { timeout: 30000 });
  while (marks.length) {
    const f = await frames();
    if (f >= marks[0][0]) await report(marks.shift()[1]);
    const summary = await page.evaluate(() => window.stepfall.summary());
    if (summary.game_overs > overs) {
      const r = await page.evaluate(() => window.stepfall.rect('ButtonContinueWithLife'));
      if (r) {
        await page.waitForTimeout(1200);  // the panel's buttons work a second after the fall
        await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
        overs = summary.game_overs;
        await page.waitForFunction((t) => window.stepfall.framesDrawn() >= t, f + 20, { timeout: 30000 });
        continue;
      }
    }
    const l = left[i++ % left.length];
    await page.touchscreen.tap(box.x + box.w * (l ? 0.25 : 0.75) + jitter(box.w * 0.3), box.y + box.h * 0.62 + jitter(box.h * 0.3));
    await page.waitForFunction((t) => window.stepfall.framesDrawn() >= t, f + 10, { timeout: 30000 });
  }
  await browser.close();
  server.close();
})().catch((e) => { console.error(e); process.exit(1); });
