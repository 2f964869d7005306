'use strict';
// The browser stage's cases for runs (docs/web.md, "Runs"): a shared link plays the run exactly
// as the native runner does, a run recorded in the page plays natively the same, bad links get
// one message and nothing else, a dropped .replay file plays, and the replay view's controls.
// Byte-identical means the summary line and the trace file, compared as text.
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { root } = require('./browser.js');

const runner = process.env.STEPFALL_HEADLESS || path.join(root, 'build', 'release', 'app', 'stepfall-headless');
const desktopRun = path.join(root, 'tests', 'data', 'desktop-run.replay');
const MAX_LINK_CHARS = 1 << 20;          // app/session/RunLink.h
const MAX_LINK_BYTES = 4 << 20;

const base64url = (bytes) => Buffer.from(bytes).toString('base64').replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
// A link made by another encoder (node's zlib), as any page could make.
const linkOf = (text) => '#run=' + base64url(zlib.deflateRawSync(Buffer.from(text), { level: 9 }));
const textOf = (link) => zlib.inflateRawSync(Buffer.from(link.slice(5), 'base64')).toString('utf8');

// stepfall-headless --replay of a replay text: its summary line and its trace.
function native(text) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'stepfall-runs-'));
  try {
    const file = path.join(dir, 'run.replay');
    const trace = path.join(dir, 'run.jsonl');
    fs.writeFileSync(file, text);
    const summary = execFileSync(runner, ['--replay', file, '--trace', trace], { encoding: 'utf8' });
    return { summary: summary.replace(/\n$/, ''), trace: fs.readFileSync(trace, 'utf8') };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

module.exports = function register({ test, open, expect, expectEq, tapAll, PHONE }) {
  // Opens a link to watch, with the viewer's saves `prefs` in the origin's storage first.
  async function watch(browser, base, link, { query = '?test=1&speed=8', prefs = null } = {}) {
    const ctx = await browser.newContext({ viewport: PHONE, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    if (prefs) {
      // Saves left on the page's origin by a page that is not the game.
      const page = await ctx.newPage();
      await page.goto(base.replace(/[^/]*$/, '') + 'stepfall.js');
      await page.evaluate((p) => { window.localStorage.clear(); window.localStorage.setItem('stepfall.prefs', p); }, prefs);
      await page.close();
    }
    const page = await ctx.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(base + query + link);
    return { ctx, page, errors };
  }
  const ended = (page, timeout = 120000) =>
    page.waitForFunction(() => { const w = window.stepfall.watching(); return w && w.ended; }, null, { timeout });
  const storage = (page) => page.evaluate(() => Object.assign({}, window.localStorage));

  test('runs: a desktop recording from a link plays to the runner\'s summary and trace, whatever the viewer\'s saves', async ({ browser, base }) => {
    const text = fs.readFileSync(desktopRun, 'utf8');
    const expected = native(text);
    const saves = JSON.stringify({ version: 1, values: { SCORE_BEST: { int: 99 }, DIAMOND: { int: 1234 } } });
    const v = await watch(browser, base, linkOf(text), { prefs: saves });
    await v.page.waitForFunction(() => window.stepfall.watching(), null, { timeout: 30000 });
    expectEq(await v.page.locator('#sf-badge').textContent(), 'REPLAY', 'the view is marked');
    expectEq((await v.page.evaluate(() => window.stepfall.watching())).speed, 8, '?speed=8');
    // The viewer's taps and keys never reach the run: taps on both halves, P pauses, a tap goes on.
    const canvas = await v.page.locator('#canvas').boundingBox();
    await v.page.touchscreen.tap(canvas.x + canvas.width * 0.25, canvas.y + canvas.height * 0.6);
    await v.page.keyboard.press('KeyP');
    await v.page.waitForFunction(() => window.stepfall.watching().paused, null, { timeout: 10000 });
    await v.page.keyboard.press('ArrowLeft');
    await v.page.touchscreen.tap(canvas.x + canvas.width * 0.75, canvas.y + canvas.height * 0.6);
    await v.page.waitForFunction(() => !window.stepfall.watching().paused, null, { timeout: 10000 });
    await ended(v.page);
    expectEq(await v.page.evaluate(() => window.stepfall.summaryText()), expected.summary, 'summary');
    expect(await v.page.evaluate(() => window.stepfall.traceText()) === expected.trace, 'the trace differs from the runner\'s');
    expectEq(await v.page.evaluate(() => window.localStorage.getItem('stepfall.prefs')), saves, 'the viewer\'s saves');
    expectEq(Object.keys(await storage(v.page)).sort(), ['stepfall.prefs'], 'storage keys after watching');
    expectEq(v.errors, [], 'page errors');
    await v.ctx.close();
  });

  test('runs: a run played in the page is kept, shared as a link and plays natively the same', async ({ browser, base, sides }) => {
    const game = await open(browser, base);
    await game.context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: base.replace(/\/[^/]*$/, '') });
    // Good jumps up to a gap, then a small jump into it: a game over.
    const gap = sides.indexOf('R', 3);
    await tapAll(game, [...sides.slice(0, gap), 'L']);
    await game.page.waitForFunction(() => window.stepfall.summary().game_overs === 1, null, { timeout: 30000 });
    const bar = game.page.locator('#sf-share');
    await bar.waitFor({ state: 'visible', timeout: 10000 });
    // The bar lies outside the game's panel: below its lowest button.
    await game.page.waitForFunction(() => window.stepfall.rect('ButtonRestartGameOver'), null, { timeout: 10000 });
    await game.waitFrames(60);  // the panel's buttons slide in
    const lowest = await game.page.evaluate(() => window.stepfall.rect('ButtonRestartGameOver'));
    const box = await bar.boundingBox();
    await game.page.screenshot({ path: path.join(root, 'build', 'web-test', 'share-bar.png') });
    expect(box.y >= lowest.y + lowest.height, `the share bar ${JSON.stringify(box)} over the panel ${JSON.stringify(lowest)}`);
    const kept = JSON.parse(await game.page.evaluate(() => window.localStorage.getItem('stepfall.run.last')));
    const best = JSON.parse(await game.page.evaluate(() => window.localStorage.getItem('stepfall.run.best')));
    const score = (await game.summary()).score;
    expect(kept && kept.link.startsWith('#run=') && kept.score === score && score > 0,
      `the last run kept: ${JSON.stringify(kept && kept.score)}, the run's score ${score}`);
    expectEq(best, kept, 'the best run is the first');
    await game.page.click('#sf-share-link');
    const url = await game.page.evaluate(() => navigator.clipboard.readText());
    expect(url.startsWith(base.replace(/\?.*$/, '')) && url.includes('#run='), `the link copied: ${url.slice(0, 80)}`);
    const link = url.slice(url.indexOf('#run='));
    const [download] = await Promise.all([game.page.waitForEvent('download'), game.page.click('#sf-share-file')]);
    expect(/^stepfall-run-\d{8}-\d{6}\.replay$/.test(download.suggestedFilename()), download.suggestedFilename());
    const file = fs.readFileSync(await download.path(), 'utf8');
    // The browser's own inflater reads the page's link (and the file is the same run, longer).
    const inflated = await game.page.evaluate(async (l) => {
      const b64 = l.slice(5).replace(/-/g, '+').replace(/_/g, '/');
      const bin = Uint8Array.from(atob(b64 + '='.repeat((4 - b64.length % 4) % 4)), (c) => c.charCodeAt(0));
      const stream = new Blob([bin]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
      return new Response(stream).text();
    }, link);
    expectEq(inflated, textOf(link), 'the browser\'s and zlib\'s reading of the link');
    const head = (t) => t.slice(0, t.indexOf('\nframes '));
    expectEq(head(file), head(inflated), 'the downloaded file\'s header');
    expectEq(game.errors, [], 'page errors');
    await game.context.close();

    const expected = native(inflated);
    expect(JSON.parse(expected.summary).game_overs === 1, `natively the run ends in its game over: ${expected.summary}`);
    const v = await watch(browser, base, link);
    await ended(v.page);
    expectEq(await v.page.evaluate(() => window.stepfall.summaryText()), expected.summary, 'summary');
    expect(await v.page.evaluate(() => window.stepfall.traceText()) === expected.trace, 'the trace differs from the runner\'s');
    expectEq(v.errors, [], 'page errors');
    await v.ctx.close();
  });

  test('runs: a bad link gets one message and nothing else happens', async ({ browser, base }) => {
    const good = linkOf(fs.readFileSync(desktopRun, 'utf8'));
    const flipped = good.slice(0, 40) + (good[40] === 'A' ? 'B' : 'A') + good.slice(41);
    const cases = [
      ['truncated', good.slice(0, Math.floor(good.length / 2)), /cut short|damaged/],
      ['damaged', flipped, /damaged|not a replay/],
      ['not base64url', '#run=abc%21def', /damaged \(character 4/],
      ['oversized', '#run=' + 'A'.repeat(MAX_LINK_CHARS + 1), /longer than a run link can be \(1048576 characters/],
      ['expands past the limit', linkOf('a'.repeat(MAX_LINK_BYTES + 1)), /larger than a run link may carry \(4 MiB\)/],
      ['not a replay', linkOf('<script>alert(1)</script>'), /not a replay this game plays/],
    ];
    const saves = JSON.stringify({ version: 1, values: { SCORE_BEST: { int: 7 } } });
    for (const [name, link, reason] of cases) {
      const v = await watch(browser, base, link, { prefs: saves });
      await v.page.waitForFunction(() => /cannot be played/.test(document.getElementById('message').textContent), null, { timeout: 30000 });
      await v.page.waitForTimeout(300);
      const message = await v.page.locator('#message').textContent();
      expect(reason.test(message) && message.startsWith('This run link cannot be played: '), `${name}: ${message}`);
      expectEq(await v.page.evaluate(() => window.stepfall.framesDrawn()), 0, `${name}: frames drawn`);
      expectEq(await v.page.evaluate(() => window.stepfall.watching()), null, `${name}: a replay view`);
      expectEq(await storage(v.page), { 'stepfall.prefs': saves }, `${name}: storage`);
      expectEq(v.errors, [], `${name}: page errors`);
      await v.ctx.close();
    }
  });

  test('runs: kept runs give way when the preferences would not fit', async ({ browser, base }) => {
    const game = await open(browser, base, { waitForAd: false });
    // A kept run, then the origin's storage filled to the last character, the preferences out.
    const filled = await game.page.evaluate(() => {
      const ls = window.localStorage;
      ls.removeItem('stepfall.prefs');
      ls.setItem('stepfall.run.best', JSON.stringify({ score: 1, frames: 1, link: '#run=' + 'A'.repeat(200000) }));
      let n = 0;
      for (let size = 1 << 20; size >= 1; size >>= 1) {
        for (;;) {
          try { ls.setItem('filler.' + n, 'x'.repeat(size)); n++; } catch (e) { break; }
        }
      }
      return n;
    });
    expect(filled > 0, 'the storage filled');
    await game.setHidden(true);  // the page saves
    const kept = await storage(game.page);
    expect(kept['stepfall.prefs'] && JSON.parse(kept['stepfall.prefs']).version === 1, 'the preferences saved');
    expectEq(Object.keys(kept).filter((k) => k.startsWith('stepfall.run.')), [], 'kept runs left');
    await game.page.evaluate(() => window.localStorage.clear());
    await game.context.close();
  });

  test('runs: a dropped .replay file plays; pause, speeds and restart', async ({ browser, base }) => {
    const game = await open(browser, base, { waitForAd: false });
    const drop = (name, text) => game.page.evaluate(([n, t]) => {
      const dt = new DataTransfer();
      dt.items.add(new File([t], n));
      document.dispatchEvent(new DragEvent('drop', { dataTransfer: dt, bubbles: true, cancelable: true }));
    }, [name, text]);
    await drop('notes.txt', 'not a replay');
    await game.page.waitForFunction(() => /This file cannot be played: it is not a replay/.test(document.getElementById('sf-note').textContent),
      null, { timeout: 10000 });
    expectEq(await game.page.evaluate(() => window.stepfall.watching()), null, 'a bad file plays nothing');
    await drop('run.replay', fs.readFileSync(desktopRun, 'utf8'));
    await game.page.waitForFunction(() => window.stepfall && window.stepfall.watching() && window.stepfall.watching().frame > 40,
      null, { timeout: 30000 });
    const page = game.page;
    const state = () => page.evaluate(() => window.stepfall.watching());
    await page.click('#sf-speed-4');
    expectEq((await state()).speed, 4, 'speed after 4x');
    await page.click('#sf-pause');
    const stopped = (await state()).frame;
    await game.ticks(20);
    const still = await state();
    expect(still.paused && still.frame === stopped, `paused: ${JSON.stringify(still)} from ${stopped}`);
    await page.click('#sf-pause');
    await game.ticks(20);
    const on = await state();
    expect(!on.paused && on.frame > stopped + 40, `going on at 4x: ${JSON.stringify(on)} from ${stopped}`);
    await page.click('#sf-restart');
    await page.waitForFunction(() => window.stepfall && window.stepfall.watching() && window.stepfall.watching().frame < 100,
      null, { timeout: 30000 });
    expectEq(game.errors, [], 'page errors');
    await game.context.close();
  });
};
