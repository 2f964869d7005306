'use strict';
// The browser stage of ./test.sh: the page built by scripts/web-build.sh, served on loopback,
// driven in headless Chromium (Debian's, found on PATH or in $CHROMIUM) through Playwright with
// a touch phone's context: hasTouch, a 9:16 viewport at device pixel ratio 2. Each case gets a
// fresh context (its own localStorage) and waits on the page's own frame counter.
//
//   node tests/web/web-test.js [--dir build/web] [--out build/web-test] [--only NAME]
//
// The page is opened with ?test=1, so window.stepfall offers the runner's summary and trace.
// Taps follow the staircase the headless runner's bot reads for the same seed (the same
// game, so the same steps), so that a run of taps is not cut short by a fall.
const fs = require('fs');
const path = require('path');
const { serve } = require('./serve.js');
const { launch, botSides } = require('./browser.js');

const root = path.resolve(__dirname, '..', '..');
const args = process.argv.slice(2);
const option = (name, def) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : def;
};
const dir = path.resolve(option('--dir', path.join(root, 'build', 'web')));
const out = path.resolve(option('--out', path.join(root, 'build', 'web-test')));
const only = option('--only', null);
const draw = option('--draw', null);             // the drawer every case asks for (?draw=), else the page's default
const SEED = 1;
const PHONE = { width: 360, height: 640 };       // CSS pixels, 9:16
const WIDE = { width: 900, height: 640 };        // wider than 9:16: the canvas is letterboxed
const SIDEWAYS = { width: 740, height: 360 };    // a phone held sideways
const STEP_FRAMES = 10;                          // 0.25 s between taps: beyond a jump's 0.12 s, before a step falls

// --- the page -------------------------------------------------------------------------------

class Game {
  constructor(context, page, url) {
    this.context = context;
    this.page = page;
    this.url = url;
    this.external = [];  // requests that tried to leave the loopback server
    this.errors = [];
  }
  frames() { return this.page.evaluate(() => window.stepfall.framesDrawn()); }
  // Waits until `n` more frames were drawn.
  async waitFrames(n) {
    const target = (await this.frames()) + n;
    await this.page.waitForFunction((t) => window.stepfall.framesDrawn() >= t, target, { timeout: 30000 });
  }
  summary() { return this.page.evaluate(() => window.stepfall.summary()); }
  async events(name) {
    const trace = await this.page.evaluate(() => window.stepfall.trace());
    return trace.filter((l) => l.event && (!name || l.event === name));
  }
  async count(name) { return (await this.events(name)).length; }
  async canvasBox() {
    return this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { x: r.left, y: r.top, width: r.width, height: r.height };
    });
  }
  // A point in the middle of the left or right half of the canvas, page CSS pixels.
  async point(side) {
    const b = await this.canvasBox();
    return { x: b.x + b.width * (side === 'L' ? 0.25 : 0.75), y: b.y + b.height * 0.62 };
  }
  async tap(side) {
    const p = await this.point(side);
    await this.page.touchscreen.tap(p.x, p.y);
  }
  async tapRect(name) {
    const r = await this.page.evaluate((n) => window.stepfall.rect(n), name);
    if (!r) throw new Error(`no active UI object named ${name}`);
    await this.page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
  }
  // Raw touch points through the DevTools protocol: fingers held, several at once.
  async cdp() {
    if (!this.session) this.session = await this.context.newCDPSession(this.page);
    return this.session;
  }
  async touch(type, points) {
    await (await this.cdp()).send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }
  async setHidden(hidden) {
    await this.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }
  async logs(text) {
    const trace = await this.page.evaluate(() => window.stepfall.trace());
    return trace.filter((l) => l.log && l.text.includes(text));
  }
  // The game shows a video ad two seconds after it starts (the simulated overlay, three
  // seconds long, which takes every touch): the cases play after it.
  async sitOutStartAd() {
    await this.page.waitForFunction(() => window.stepfall.trace().some((l) => l.log && l.text === 'show interstitiel'),
      null, { timeout: 30000 });
    await this.page.waitForFunction(() => window.stepfall.trace().some((l) => l.log && l.text.startsWith('The user finished')),
      null, { timeout: 30000 });
  }
  storedPrefs() { return this.page.evaluate(() => window.localStorage.getItem('stepfall.prefs')); }
  // Display ticks of the page (requestAnimationFrame runs in headless Chromium while hidden is faked).
  ticks(n) {
    return this.page.evaluate((count) => new Promise((resolve) => {
      let left = count;
      const tick = () => (--left <= 0 ? resolve() : requestAnimationFrame(tick));
      requestAnimationFrame(tick);
    }), n);
  }
}

async function open(browser, base, { viewport = PHONE, context = null, query = `?test=1&seed=${SEED}`, waitForAd = true, noWebGl = false, before = null } = {}) {
  const ctx = context || await browser.newContext({ viewport, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await ctx.newPage();
  if (before) await before(page, ctx);  // set up the page before it loads
  if (noWebGl) {
    // A browser without WebGL: the canvas offers none.
    await page.addInitScript(() => {
      const real = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/.test(kind) ? null : real.call(this, kind, ...rest);
      };
    });
  }
  if (draw && !/[?&]draw=/.test(query)) query += `&draw=${draw}`;
  const game = new Game(ctx, page, base + query);
  await ctx.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith(base)) return route.continue();
    game.external.push(url);
    return route.abort();
  });
  page.on('pageerror', (e) => game.errors.push(e.message));
  await page.goto(game.url);
  await page.waitForFunction(() => window.stepfall && window.stepfall.framesDrawn() > 45, null, { timeout: 30000 });
  if (waitForAd) await game.sitOutStartAd();
  return game;
}

// Taps `sides` one after the other, STEP_FRAMES frames apart.
async function tapAll(game, sides) {
  for (const side of sides) {
    await game.tap(side);
    await game.waitFrames(STEP_FRAMES);
  }
}

// What each jump was: 'L' (small) or 'R' (big), from the jumps' horizontal distance.
async function jumpSides(game) {
  const jumps = await game.events('OnPlayerJump');
  return jumps.map((j) => (j.args[1] < 4.5 ? 'L' : 'R')).join('');
}

// A frame drawn by the page's drawer and, from the same draw calls, by the other one: how far
// their pixels are apart (per pixel the largest channel difference).
async function compareDrawers(game) {
  return game.page.evaluate(async () => {
    const r = await window.stepfall.compareDrawers();
    if (!r.theirs) return { drawer: r.drawer, other: null };
    const n = r.width * r.height;
    let sum = 0, far = 0, max = 0;
    for (let i = 0; i < n * 4; i += 4) {
      const d = Math.max(Math.abs(r.mine[i] - r.theirs[i]), Math.abs(r.mine[i + 1] - r.theirs[i + 1]),
        Math.abs(r.mine[i + 2] - r.theirs[i + 2]));
      sum += d;
      if (d > 40) far++;
      if (d > max) max = d;
    }
    return { drawer: r.drawer, other: r.other, calls: r.calls, mean: sum / n, far: far / n, max };
  });
}

// The two drawers agree but for edges' anti-aliasing: on average within a level or two, and
// hardly a pixel far off (a wrong place, tint or alpha shows as whole areas; a tint that mixed
// instead of multiplying the translucent edges of tinted pictures made the panels' outlines
// stand out).
async function expectDrawersAgree(game, what) {
  const d = await compareDrawers(game);
  expect(d.other !== null, `${what}: no other drawer to compare with (${d.drawer})`);
  expect(d.calls > 3, `${what}: draw calls of the frame: ${d.calls}`);
  if (process.env.WEB_TEST_VERBOSE) console.log(`        ${what}: ${JSON.stringify(d)}`);
  expect(d.mean < 1 && d.far < 0.002, `${what}: ${d.drawer} and ${d.other} apart: ${JSON.stringify(d)}`);
  return d;
}

// --- cases ----------------------------------------------------------------------------------

const cases = [];
const test = (name, fn) => cases.push({ name, fn });
function expect(cond, what) { if (!cond) throw new Error(what); }
function expectEq(actual, expected, what) {
  if (JSON.stringify(actual) !== JSON.stringify(expected))
    throw new Error(`${what}: expected ${JSON.stringify(expected)}, got ${JSON.stringify(actual)}`);
}

// Requests the server cannot serve get a 4xx answer, and the server goes on serving.
test('the server answers every bad request with a 4xx and keeps serving', async ({ base }) => {
  const http = require('http');
  const request = (method, rawPath) => new Promise((resolve, reject) => {
    const req = http.request(base, { method, path: rawPath }, (res) => {
      res.resume();
      res.on('end', () => resolve(res.statusCode));
    });
    req.on('error', reject);
    req.end();
  });
  const cases = [
    ['GET', '/a%00b', 400], ['GET', '/%00', 400], ['GET', '/%E0%A4%A', 400], ['GET', '/stepfall.js%00.png', 400],
    ['GET', '/../../etc/passwd', 404], ['GET', '/nothing-here', 404], ['POST', '/index.html', 405],
  ];
  for (const [method, rawPath, status] of cases) expectEq(await request(method, rawPath), status, `${method} ${rawPath}`);
  expectEq(await request('GET', '/index.html'), 200, 'the page after the bad requests');
});

test('loads with no network and draws the staircase, the player and the HUD', async ({ browser, base }) => {
  const game = await open(browser, base);
  await game.waitFrames(10);
  expectEq(game.external, [], 'requests off the loopback server');
  expectEq(game.errors, [], 'page errors');
  const s = await game.summary();
  expect(s.active_platforms > 0 && Array.isArray(s.player), `a staircase and a player: ${JSON.stringify(s)}`);
  // The drawing: the canvas at the device's pixels, many colours, none covering nearly all of it,
  // and the HUD's light labels at the top on the darker background.
  const look = await game.page.evaluate(async () => {
    const c = await window.stepfall.pixels();
    const data = c.data;
    const counts = new Map();
    let topLight = 0;
    for (let y = 0; y < c.height; y += 2) {
      for (let x = 0; x < c.width; x += 2) {
        const i = (y * c.width + x) * 4;
        const key = (data[i] >> 4) * 256 + (data[i + 1] >> 4) * 16 + (data[i + 2] >> 4);
        counts.set(key, (counts.get(key) || 0) + 1);
        if (y < c.height * 0.12 && data[i] > 220 && data[i + 1] > 220 && data[i + 2] > 220) topLight++;
      }
    }
    const all = [...counts.values()].reduce((a, b) => a + b, 0);
    return { width: c.width, height: c.height, colours: counts.size, top: Math.max(...counts.values()) / all, topLight };
  });
  expectEq([look.width, look.height], [PHONE.width * 2, PHONE.height * 2], 'canvas pixels (devicePixelRatio 2)');
  expect(look.colours > 40, `colours drawn: ${look.colours}`);
  expect(look.top < 0.85, `one colour covers ${Math.round(look.top * 100)} % of the canvas`);
  expect(look.topLight > 50, `HUD labels at the top: ${look.topLight} light pixels`);
  fs.mkdirSync(out, { recursive: true });
  await game.page.screenshot({ path: path.join(out, 'start.png') });
  await expectDrawersAgree(game, 'the start screen');
  await game.context.close();
});

test('the 2D context draws by default, ?draw=webgl picks WebGL, and without WebGL the page draws in 2D', async ({ browser, base }) => {
  for (const c of [{ query: '', noWebGl: false, drawer: draw || '2d' }, { query: '&draw=webgl', noWebGl: false, drawer: 'webgl' },
    { query: '&draw=webgl', noWebGl: true, drawer: '2d' }]) {
    const game = await open(browser, base, { query: `?test=1&seed=${SEED}${c.query}`, noWebGl: c.noWebGl, waitForAd: false });
    expectEq(await game.page.evaluate(() => window.stepfall.drawer()), c.drawer, `drawer for ?${c.query} (WebGL ${!c.noWebGl})`);
    const colours = await game.page.evaluate(async () => {
      const p = await window.stepfall.pixels();
      const seen = new Set();
      for (let i = 0; i < p.data.length; i += 4 * 97) seen.add((p.data[i] << 16) | (p.data[i + 1] << 8) | p.data[i + 2]);
      return seen.size;
    });
    expect(colours > 40, `colours drawn with ${c.drawer}: ${colours}`);
    expectEq(game.errors, [], 'page errors');
    if (c.noWebGl) {
      await game.context.close();
      continue;
    }
    // The ad overlay's translucent fills and labels over the game, then play.
    await game.page.waitForFunction(() => window.stepfall.trace().some((l) => l.log && l.text === 'show interstitiel'),
      null, { timeout: 30000 });
    await game.waitFrames(10);
    await expectDrawersAgree(game, `the ad overlay (${c.drawer})`);
    await game.context.close();
  }
});

for (const layout of [{ name: 'phone', viewport: PHONE }, { name: 'letterboxed', viewport: WIDE }]) {
  test(`${layout.name}: the first tap starts the run, N taps give N jumps, left small and right big`, async ({ browser, base, sides }) => {
    const game = await open(browser, base, { viewport: layout.viewport });
    const box = await game.canvasBox();
    if (layout.viewport === WIDE) expect(box.x > 100 && Math.abs(box.width / box.height - 9 / 16) < 0.01, `letterboxed: ${JSON.stringify(box)}`);
    expectEq(await game.count('OnGameStart'), 0, 'runs started before any tap');
    const taps = sides.slice(0, 10);
    await game.tap(taps[0]);
    await game.waitFrames(STEP_FRAMES);
    expectEq(await game.count('OnGameStart'), 1, 'runs started by the first tap');
    await tapAll(game, taps.slice(1));
    const jumped = await jumpSides(game);
    if (jumped !== taps.join('')) {
      const trace = await game.page.evaluate(() => window.stepfall.trace());
      throw new Error(`jumps, by size: expected ${taps.join('')}, got ${jumped}; trace: ${JSON.stringify(trace.filter((l) => !l.event || !/Animation|Diamond|Color/.test(l.event)).slice(-16).map((l) => `${l.frame}:${l.event || l.log + ' ' + l.text}`))}`);
    }
    expectEq(await game.count('OnGameOverStarted'), 0, 'game overs');
    const s = await game.summary();
    expect(s.score >= taps.length, `score ${s.score} after ${taps.length} jumps`);
    if (layout.viewport === PHONE) await game.page.screenshot({ path: path.join(out, 'play.png') });
    await game.context.close();
  });
}

// A phone held sideways keeps the game portrait between two bars: a tap on the left bar is a
// small jump, on the right bar a big one, and a note in the right bar asks to turn the phone.
// Held upright, no note shows.
test('landscape: taps on the bars beside the game jump by their side, and a note says to turn the phone', async ({ browser, base, sides }) => {
  const game = await open(browser, base, { viewport: SIDEWAYS });
  const box = await game.canvasBox();
  expect(box.x > 100, `bars beside the game: ${JSON.stringify(box)}`);
  const rotate = () => game.page.evaluate(() => {
    const r = document.getElementById('rotate').getBoundingClientRect();
    return { shown: getComputedStyle(document.getElementById('rotate')).display !== 'none', x: r.left, right: r.right };
  });
  const note = await rotate();
  expect(note.shown && note.x >= box.x + box.width - 1, `the note, in the right bar: ${JSON.stringify(note)}`);
  const taps = sides.slice(0, 6);
  for (const side of taps) {
    const y = box.y + box.height * 0.62;
    await game.page.touchscreen.tap(side === 'L' ? box.x / 2 : box.x + box.width + box.x / 2, y);
    await game.waitFrames(STEP_FRAMES);
  }
  expectEq(await jumpSides(game), taps.join(''), 'jumps from taps on the bars');
  await game.page.screenshot({ path: path.join(out, 'landscape.png') });
  await game.page.setViewportSize(PHONE);
  await game.waitFrames(3);
  expect(!(await rotate()).shown, 'no note while the phone is upright');
  await game.context.close();
});

test('the canvas follows a resize and taps still land on their half', async ({ browser, base, sides }) => {
  const game = await open(browser, base);
  await game.tap(sides[0]);
  await game.waitFrames(4);
  await game.page.setViewportSize({ width: 450, height: 800 });
  await game.waitFrames(3);
  const size = await game.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  expectEq(size, [900, 1600], 'canvas pixels after the resize');
  await tapAll(game, sides.slice(1, 6));
  expectEq(await jumpSides(game), sides.slice(0, 6).join(''), 'jumps across the resize');
  await game.context.close();
});

test('the canvas keeps at most 2 pixels a CSS pixel, and drops a step while frames come late', async ({ browser, base, sides }) => {
  const canvasSize = (g) => g.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  const phone3 = await browser.newContext({ viewport: PHONE, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  const fixed = await open(browser, base, { context: phone3, waitForAd: false });
  expectEq(await canvasSize(fixed), [PHONE.width * 2, PHONE.height * 2], 'canvas pixels at devicePixelRatio 3');
  await fixed.page.close();
  // A CPU slowed 30 times cannot keep 40 frames a second: the resolution drops, taps still land.
  const game = await open(browser, base, { context: phone3, query: `?test=1&seed=${SEED}&dynres=1`, waitForAd: false });
  const cdp = await phone3.newCDPSession(game.page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 30 });
  await game.page.waitForFunction((w) => document.getElementById('canvas').width < w, PHONE.width * 2, { timeout: 30000 });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  const [w, h] = await canvasSize(game);
  expect(w >= PHONE.width && Math.abs(w / h - 9 / 16) < 0.01, `a lowered canvas of ${w}x${h}: at least one pixel a CSS pixel, the same shape`);
  await game.sitOutStartAd();
  await tapAll(game, sides.slice(0, 4));
  expectEq(await jumpSides(game), sides.slice(0, 4).join(''), 'jumps on the lowered canvas');
  await phone3.close();
});

test('a finger held still, a second finger and a mouse click after a touch each give what the desktop gives', async ({ browser, base, sides }) => {
  // Each press comes within a step's time of the last landing (a step left standing falls).
  const game = await open(browser, base);
  const at = (i) => game.point(sides[i]);
  const jumped = async (n, what) => expectEq(await jumpSides(game), sides.slice(0, n).join(''), what);
  // A finger held still past a jump: one touch, one jump.
  const a = await at(0);
  await game.touch('touchStart', [{ ...a, id: 1 }]);
  await game.waitFrames(8);
  await game.touch('touchEnd', []);
  await jumped(1, 'jumps of a held finger');
  await game.tap(sides[1]);
  await game.waitFrames(STEP_FRAMES);
  await jumped(2, 'jumps after a held finger and a tap');
  // A second finger while the first is down: the game reads the first touch only, as on the
  // desktop, so the second does not jump; lifting the first leaves the second a plain touch.
  // The engine's touches are the desktop's for the same fingers: each finger its own number,
  // a lifted one ended and then gone while the other stays.
  const c = await at(2);
  const d = await at(3);
  const fingers = async () => (await game.page.evaluate(() => window.stepfall.touches())).map((t) => t[0]);
  await game.touch('touchStart', [{ ...c, id: 1 }]);
  await game.waitFrames(3);
  expectEq(await fingers(), [1], 'touches with the first finger down');
  await game.touch('touchStart', [{ ...c, id: 1 }, { ...d, id: 2 }]);
  await game.waitFrames(3);
  expectEq(await fingers(), [1, 2], 'touches with both fingers down');
  // A touchEnd listing a point lifts that finger alone (a touchMove that leaves it out does not).
  await game.touch('touchEnd', [{ ...c, id: 1 }]);
  await game.waitFrames(3);
  expectEq(await fingers(), [2], 'touches once the first finger lifted');
  await game.touch('touchEnd', []);
  await game.waitFrames(3);
  expectEq(await fingers(), [], 'touches once both lifted');
  await jumped(3, 'jumps of two fingers, the second down while the first was');
  // A tap, then a mouse click: one jump each (no mouse click made up from the touch).
  await game.tap(sides[3]);
  await game.waitFrames(STEP_FRAMES);
  await jumped(4, 'jumps after a tap');
  const e = await at(4);
  await game.page.mouse.click(e.x, e.y);
  await game.waitFrames(STEP_FRAMES);
  await jumped(5, 'jumps after a mouse click');
  expectEq(await game.count('OnTouchScreen'), 5, 'touches the game saw');
  expectEq(await game.count('OnGameOverStarted'), 0, 'game overs');
  await game.context.close();
});

test('the game-over panel continues by touch, and the best score survives a reload', async ({ browser, base, sides }) => {
  const game = await open(browser, base);
  await tapAll(game, sides.slice(0, 3));
  // Standing still, the player falls with the steps: the game is over.
  await game.page.waitForFunction(() => window.stepfall.trace().some((l) => l.event === 'OnGameOverStarted'), null, { timeout: 30000 });
  // The continue button answers once the panel has faded in.
  await game.page.waitForFunction(() => window.stepfall.rect('ButtonContinueWithLife') !== null, null, { timeout: 30000 });
  await game.waitFrames(60);
  const over = await game.summary();
  expect(over.prefs.SCORE_BEST >= 3, `best after 3 steps: ${JSON.stringify(over)}`);
  await game.page.screenshot({ path: path.join(out, 'game-over.png') });
  await expectDrawersAgree(game, 'the game-over panel');
  const lives = over.lives;
  await game.tapRect('ButtonContinueWithLife');
  await game.page.waitForFunction((l) => window.stepfall.summary().lives === l - 1, lives, { timeout: 10000 });
  await game.waitFrames(30);
  await game.page.screenshot({ path: path.join(out, 'continue.png') });
  // The best score is in localStorage and comes back after a reload.
  const stored = JSON.parse(await game.storedPrefs());
  expect(stored.values && stored.values.SCORE_BEST, `stored: ${JSON.stringify(stored)}`);
  await game.page.reload();
  await game.page.waitForFunction(() => window.stepfall && window.stepfall.framesDrawn() > 5, null, { timeout: 30000 });
  const again = await game.summary();
  expectEq(again.best, over.prefs.SCORE_BEST, 'best after a reload');
  await game.context.close();
});

test('a hidden page pauses and saves, and shows "Paused" when it comes back until a tap', async ({ browser, base, sides }) => {
  const game = await open(browser, base);
  await tapAll(game, sides.slice(0, 2));
  // Gone from storage, the preferences can only come back by the save that hiding makes.
  await game.page.evaluate(() => window.localStorage.removeItem('stepfall.prefs'));
  await game.setHidden(true);
  const paused = await game.summary();
  await game.ticks(30);
  expectEq((await game.summary()).frames, paused.frames, 'frames run while hidden');
  const saved = JSON.parse(await game.storedPrefs());
  const values = Object.fromEntries(Object.entries(saved.values).map(([k, v]) => [k, Object.values(v)[0]]));
  expectEq(values, paused.prefs, 'preferences saved on hiding');
  expect(Object.keys(values).length > 0, 'something to save');
  expectEq(await game.count('OnGameOverStarted'), 0, 'game overs while hidden');
  // Back again, the game waits for the player, as the window does after a focus loss.
  await game.setHidden(false);
  await game.ticks(30);
  expectEq((await game.summary()).frames, paused.frames, 'frames run once shown, before a tap');
  await game.page.screenshot({ path: path.join(out, 'back-from-hidden.png') });
  const jumps = await game.count('OnPlayerJump');
  await game.tap(sides[2]);
  await game.ticks(30);
  expect((await game.summary()).frames > paused.frames, 'frames run again after the tap');
  expectEq(await game.count('OnPlayerJump'), jumps, 'jumps: the tap that goes on is not a touch of the game');
  await game.context.close();
});

// Left/A and Right/D tap the quarters at half height, where the game-over panel's continue
// buttons stand: a key's tap is the game's touch input only and spends neither a life nor
// diamonds.
test('keys leave the game-over panel, the lives and the diamonds as they were', async ({ browser, base, sides }) => {
  const context = await browser.newContext({ viewport: PHONE, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  await context.addInitScript(() => window.localStorage.setItem('stepfall.prefs',
    JSON.stringify({ version: 1, values: { LIFE: { int: 4 }, DIAMOND: { int: 500 } } })));
  const game = await open(browser, base, { context });
  await tapAll(game, sides.slice(0, 1));
  await game.page.waitForFunction(() => window.stepfall.trace().some((l) => l.event === 'OnGameOverStarted'), null, { timeout: 30000 });
  await game.page.waitForFunction(() => window.stepfall.rect('ButtonContinueWithDiamond') !== null, null, { timeout: 30000 });
  await game.waitFrames(60);
  const over = await game.summary();
  expect(over.lives === 4 && over.diamonds >= 500, `lives and diamonds on the panel: ${over.lives}, ${over.diamonds}`);
  for (const key of ['ArrowLeft', 'KeyA', 'ArrowRight', 'KeyD']) {
    await game.page.keyboard.press(key);
    await game.waitFrames(20);
    const now = await game.summary();
    expectEq([now.lives, now.diamonds], [over.lives, over.diamonds], `lives and diamonds after ${key}`);
    expect(await game.page.evaluate(() => window.stepfall.rect('ButtonContinueWithDiamond') !== null), `the panel after ${key}`);
  }
  expectEq(await game.count('OnGameOverStarted'), 1, 'game overs');
  await game.context.close();
});

// The start interstitial comes 2 s into the game: a run begun before it stands still under it
// (no game time passes) and is not lost there.
test('the game stands still under an ad and goes on after it', async ({ browser, base, sides }) => {
  const game = await open(browser, base, { waitForAd: false });
  await game.tap(sides[0]);
  await game.sitOutStartAd();
  const trace = await game.page.evaluate(() => window.stepfall.trace());
  const shown = trace.find((l) => l.log && l.text === 'show interstitiel');
  const ended = trace.find((l) => l.log && l.text.startsWith('The user finished'));
  expect(ended.frame - shown.frame > 60, `frames under the ad: ${shown.frame} to ${ended.frame}`);
  expect(ended.time - shown.time < 0.1, `game time under the ad: ${shown.time} to ${ended.time}`);
  expectEq(trace.filter((l) => l.event === 'OnGameOverStarted' && l.frame <= ended.frame).length, 0, 'game overs under the ad');
  await game.context.close();
});

// The centre of an on-screen control of the cloud-bouncer (null while it is not shown).
async function controlPoint(game, name) {
  return game.page.evaluate((id) => {
    const b = document.getElementById(`control-${id}`);
    const r = b.getBoundingClientRect();
    return r.width > 0 ? { x: r.left + r.width / 2, y: r.top + r.height / 2 } : null;
  }, name);
}

test('the cloud-bouncer: ?game= picks it, its controls steer and jump by touch', async ({ browser, base }) => {
  // Only the known games and their own scenes: anything else is the default.
  for (const [query, scene] of [['game=bouncer', 'Title'], ['game=bouncer&scene=Game', 'Title'],
    ['game=other&scene=SkyClouds', 'Game'], ['game=step', 'Game']]) {
    const game = await open(browser, base, { query: `?test=1&${query}`, waitForAd: false });
    const s = await game.summary();
    expectEq([s.scene, s.bouncer], [scene, null], `scene and character for ?${query}`);
    expectEq(await controlPoint(game, 'right'), null, `controls shown for ?${query}`);
    expectEq(game.errors, [], 'page errors');
    await game.context.close();
  }

  const game = await open(browser, base, { query: '?test=1&game=bouncer&scene=SkyClouds', waitForAd: false });
  const player = async () => (await game.summary()).bouncer;
  await game.page.waitForFunction(() => { const b = window.stepfall.summary().bouncer; return b && b.grounded; },
    null, { timeout: 30000 });
  const right = await controlPoint(game, 'right');
  const left = await controlPoint(game, 'left');
  expect(right && left && (await controlPoint(game, 'jump')) && (await controlPoint(game, 'dive')), 'controls shown in a level');
  const start = await player();
  await game.touch('touchStart', [{ x: right.x, y: right.y, id: 1 }]);
  await game.waitFrames(20);
  const held = await player();
  expect(held.position[0] > start.position[0] + 0.5 && held.velocity[0] > 0 && held.looking_right,
    `holding right moves right: ${JSON.stringify(start)} -> ${JSON.stringify(held)}`);
  // A second finger on left while right is held: both at once steer nowhere.
  await game.touch('touchStart', [{ x: right.x, y: right.y, id: 1 }, { x: left.x, y: left.y, id: 2 }]);
  await game.waitFrames(20);
  const both = await player();
  expect(Math.abs(both.velocity[0]) < 0.5 * Math.abs(held.velocity[0]), `left and right held: ${JSON.stringify(both)}`);
  // Right lifted, left still down: to the left.
  await game.touch('touchEnd', [{ x: right.x, y: right.y, id: 1 }]);  // the points listed lift
  await game.waitFrames(20);
  const leftward = await player();
  expect(leftward.velocity[0] < 0 && !leftward.looking_right, `left held alone: ${JSON.stringify(leftward)}`);
  await game.touch('touchEnd', []);
  await game.page.waitForFunction(() => { const b = window.stepfall.summary().bouncer; return b.grounded && Math.abs(b.velocity[0]) < 0.05; },
    null, { timeout: 30000 });
  const still = await player();

  const jump = await controlPoint(game, 'jump');
  await game.page.touchscreen.tap(jump.x, jump.y);
  await game.waitFrames(4);
  const up = await player();
  expect(!up.grounded && up.velocity[1] > 0 && up.position[1] > still.position[1],
    `a tap on jump lifts the character: ${JSON.stringify(still)} -> ${JSON.stringify(up)}`);
  expect(Math.abs(up.position[0] - still.position[0]) < 0.05, `the jump tap steered: ${JSON.stringify(up)}`);
  expectEq((await game.summary()).scene, 'SkyClouds', 'the level after the control taps');
  expectEq(game.errors, [], 'page errors');
  fs.mkdirSync(out, { recursive: true });
  await game.page.screenshot({ path: path.join(out, 'bouncer.png') });
  await game.context.close();
});

test('the cloud-bouncer by keys: the arrows and letters steer, Space jumps, P pauses', async ({ browser, base }) => {
  const game = await open(browser, base, { query: '?test=1&game=bouncer&scene=SkyClouds', waitForAd: false });
  const player = async () => (await game.summary()).bouncer;
  const settled = () => game.page.waitForFunction(() => {
    const b = window.stepfall.summary().bouncer;
    return b && b.grounded && Math.abs(b.velocity[0]) < 0.05;
  }, null, { timeout: 30000 });
  await settled();
  for (const [key, sign] of [['ArrowRight', 1], ['KeyA', -1], ['KeyD', 1], ['ArrowLeft', -1]]) {
    const start = await player();
    await game.page.keyboard.down(key);
    await game.waitFrames(8);
    const held = await player();
    await game.page.keyboard.up(key);
    expect(sign * (held.position[0] - start.position[0]) > 0.2 && held.looking_right === (sign > 0),
      `${key} held: ${JSON.stringify(start)} -> ${JSON.stringify(held)}`);
    await settled();
  }
  const still = await player();
  await game.page.keyboard.press('Space');
  await game.waitFrames(4);
  const up = await player();
  expect(!up.grounded && up.velocity[1] > 0 && up.position[1] > still.position[1],
    `Space lifts the character: ${JSON.stringify(still)} -> ${JSON.stringify(up)}`);
  await settled();
  // P pauses (no frames run) and resumes.
  await game.page.keyboard.press('KeyP');
  const paused = (await game.summary()).frames;
  await game.ticks(20);
  expectEq((await game.summary()).frames, paused, 'frames run while paused by P');
  await game.page.keyboard.press('KeyP');
  await game.waitFrames(5);
  expectEq((await game.summary()).scene, 'SkyClouds', 'the level after the keys');
  expectEq(game.errors, [], 'page errors');
  await game.context.close();
});

// --- an installed game: manifest, icons, offline play, transfer, loading -------------------

const http = require('http');
const os = require('os');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const { launchProfile } = require('./browser.js');

// The page's folder copied aside, served on a port of its own that can be stopped and started
// again (the same origin, so the same service worker and caches).
class OwnServer {
  static async start() {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'stepfall-web-'));
    fs.cpSync(dir, copy, { recursive: true });
    const s = new OwnServer(copy);
    await s.up(0);
    return s;
  }
  constructor(copy) { this.dir = copy; }
  async up(port) {
    const { server, url } = await serve(this.dir, port);
    this.server = server;
    this.url = url;
    this.port = server.address().port;
  }
  down() {
    return new Promise((resolve) => {
      this.server.close(resolve);
      this.server.closeAllConnections();
    });
  }
  // Makes this folder a new build: the page's sources again, one byte changed, packed.
  rebuild(mark) {
    const page = fs.readFileSync(path.join(root, 'app', 'web', 'index.html'), 'utf8').replace('</body>', `<!-- ${mark} -->\n</body>`);
    fs.writeFileSync(path.join(this.dir, 'index.html'), page);
    fs.copyFileSync(path.join(root, 'app', 'web', 'sw.js'), path.join(this.dir, 'sw.js'));
    execFileSync(process.execPath, [path.join(root, 'scripts', 'web-pack.js'), this.dir], { stdio: 'ignore' });
  }
  remove() { fs.rmSync(this.dir, { recursive: true, force: true }); }
}

const buildOf = (page) => page.evaluate(() => document.querySelector('meta[name="stepfall-build"]').content);
// Polls `fn` in the page (which may return a promise) until it gives true.
async function until(page, fn, arg, what, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const got = await page.evaluate(fn, arg);
    if (got === true) return;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what} (${JSON.stringify(got)})`);
    await new Promise((r) => setTimeout(r, 200));
  }
}
// Until the service worker controls the page and its cache holds every file of the page's build.
function waitOffline(page) {
  return until(page, async () => {
    const r = await navigator.serviceWorker.getRegistration();
    if (!r || !r.active || navigator.serviceWorker.controller === null) return `registration ${!!r}, active ${!!(r && r.active)}`;
    const build = document.querySelector('meta[name="stepfall-build"]').content;
    const keys = await caches.keys();
    if (!keys.includes(`stepfall-${build}`)) return `build ${build}, caches ${keys}`;
    return (await (await caches.open(`stepfall-${build}`)).keys()).length >= 9;
  }, null, 'the service worker and its cache');
}
async function reopen(page, url, scene) {
  await page.goto(url);
  await page.waitForFunction(() => window.stepfall && window.stepfall.framesDrawn() > 20, null, { timeout: 30000 });
  const s = await page.evaluate(() => window.stepfall.summary());
  expectEq(s.scene, scene, `scene of ${url}`);
}

test('the manifest and the icons drawn by the build make the page installable', async ({ base }) => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'stepfall-profile-'));
  const ctx = await launchProfile(profile, { viewport: PHONE, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  try {
    const page = ctx.pages()[0] || await ctx.newPage();
    await page.goto(`${base}?test=1`);
    await page.waitForFunction(() => window.stepfall && window.stepfall.framesDrawn() > 5, null, { timeout: 30000 });
    const m = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const response = await fetch(link.href);
      return { type: response.headers.get('content-type'), json: await response.json(),
        theme: document.querySelector('meta[name="theme-color"]').content,
        apple: document.querySelector('link[rel="apple-touch-icon"]').href };
    });
    expect(/^application\/manifest\+json/.test(m.type), `manifest type ${m.type}`);
    const j = m.json;
    expectEq([j.name, j.short_name, j.start_url, j.orientation], ['Stepfall', 'Stepfall', './', 'portrait'], 'manifest fields');
    expect(['standalone', 'fullscreen'].includes(j.display), `display ${j.display}`);
    // The palette's first background colour (0.27, 0.46, 0.50).
    expectEq([j.theme_color, j.background_color, m.theme], ['#457580', '#457580', '#457580'], 'theme and background colours');
    const icons = j.icons.map((i) => ({ src: new URL(i.src, `${base}manifest.webmanifest`).href, size: Number(i.sizes.split('x')[0]), purpose: i.purpose }));
    icons.push({ src: m.apple, size: 180, purpose: 'apple' });
    expectEq(icons.map((i) => `${i.size} ${i.purpose}`), ['192 any', '512 any', '512 maskable', '180 apple'], 'icons');
    for (const icon of icons) {
      const look = await page.evaluate(async (src) => {
        const bitmap = await createImageBitmap(await (await fetch(src)).blob());
        const c = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = c.getContext('2d');
        g.drawImage(bitmap, 0, 0);
        const d = g.getImageData(0, 0, c.width, c.height).data;
        const at = (x, y) => Array.from(d.slice((y * c.width + x) * 4, (y * c.width + x) * 4 + 4));
        let gold = 0;
        for (let i = 0; i < d.length; i += 4) if (d[i] > 230 && d[i + 1] > 170 && d[i + 1] < 225 && d[i + 2] < 120 && d[i + 3] > 250) gold++;
        return { width: c.width, height: c.height, corner: at(0, 0), edge: at(c.width >> 1, 1), gold: gold / (c.width * c.height) };
      }, icon.src);
      const what = `${icon.purpose} icon ${icon.size}`;
      expectEq([look.width, look.height], [icon.size, icon.size], `${what}: size`);
      // The golden player is there, and well clear of a maskable icon's cut.
      expect(look.gold > 0.02, `${what}: the player's gold covers ${(look.gold * 100).toFixed(1)} %`);
      if (icon.purpose === 'any') {
        expect(look.corner[3] === 0, `${what}: a rounded tile, clear corners: ${look.corner}`);
      } else {
        expect(look.corner[3] === 255 && look.edge[3] === 255, `${what}: full bleed: ${look.corner} ${look.edge}`);
        expect(Math.abs(look.edge[0] - 0x45) < 40 && Math.abs(look.edge[2] - 0x80) < 40, `${what}: the palette's teal at the edge: ${look.edge}`);
      }
    }
    const cdp = await ctx.newCDPSession(page);
    const errors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors.map((e) => e.errorId);
    expectEq(errors, [], "Chromium's installability errors");
  } finally {
    await ctx.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

test('a new build replaces the cached one on the next visit, and both games play offline from the cache', async ({ browser }) => {
  const own = await OwnServer.start();
  // A desktop context: under Playwright's phone emulation (isMobile, hasTouch) Chromium starts a
  // second version of a service worker only after a minute, or not at all.
  const ctx = await browser.newContext({ viewport: WIDE });
  try {
    const page = await ctx.newPage();
    await reopen(page, `${own.url}?test=1&seed=${SEED}`, 'Game');
    const first = await buildOf(page);
    await waitOffline(page);
    // A new build on the server: the next visit plays it, and its cache replaces the old one.
    own.rebuild('second build');
    await reopen(page, `${own.url}?test=1&seed=${SEED}`, 'Game');
    const second = await buildOf(page);
    expect(second !== first && /^[0-9a-f]{16}$/.test(second), `the second visit's build: ${first} -> ${second}`);
    await waitOffline(page);
    await until(page, async (b) => JSON.stringify(await caches.keys()) === JSON.stringify([`stepfall-${b}`]), second,
      'the old build\'s cache removed');
    // The server gone: a reload plays, the cloud-bouncer too, in any scene the query names.
    await own.down();
    await reopen(page, `${own.url}?test=1&seed=${SEED}`, 'Game');
    await reopen(page, `${own.url}?test=1&game=bouncer`, 'Title');
    await reopen(page, `${own.url}?test=1&game=bouncer&scene=SkyClouds`, 'SkyClouds');
    expectEq(await buildOf(page), second, 'the build played offline');
    const fresh = await ctx.newPage();
    await reopen(fresh, `${own.url}?test=1&seed=${SEED}`, 'Game');
  } finally {
    await ctx.close();
    if (own.server.listening) await own.down();
    own.remove();
  }
});

// One answer of the page's server, the body decoded as its Content-Encoding says.
function get(base, file, headers) {
  return new Promise((resolve, reject) => {
    http.get(new URL(file, base), { headers }, (res) => {
      const parts = [];
      res.on('data', (c) => parts.push(c));
      res.on('end', () => {
        const raw = Buffer.concat(parts);
        const enc = res.headers['content-encoding'];
        const body = !raw.length ? raw : enc === 'br' ? zlib.brotliDecompressSync(raw) : enc === 'gzip' ? zlib.gunzipSync(raw) : raw;
        resolve({ status: res.statusCode, headers: res.headers, wire: raw.length, body });
      });
    }).on('error', reject);
  });
}

test('the server sends the precompressed copy a client accepts, revalidated by ETag', async ({ browser, base }) => {
  const wasm = fs.readFileSync(path.join(dir, 'stepfall.wasm'));
  for (const [accept, encoding] of [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['br;q=0, gzip;q=0.5', 'gzip'],
    ['gzip;q=0', undefined], ['', undefined], ['identity', undefined]]) {
    const r = await get(base, 'stepfall.wasm', { 'Accept-Encoding': accept });
    const what = `Accept-Encoding "${accept}"`;
    expectEq([r.status, r.headers['content-encoding'], r.headers['content-type']], [200, encoding, 'application/wasm'], what);
    expect(r.body.equals(wasm), `${what}: the body is the module`);
    expect(encoding ? r.wire < wasm.length * 0.45 : r.wire === wasm.length, `${what}: ${r.wire} bytes on the wire of ${wasm.length}`);
    expectEq([r.headers.vary, r.headers['cache-control']], ['Accept-Encoding', 'no-cache'], `${what}: cache headers`);
    const again = await get(base, 'stepfall.wasm', { 'Accept-Encoding': accept, 'If-None-Match': r.headers.etag });
    expectEq([again.status, again.wire], [304, 0], `${what}: asked again with its ETag`);
  }
  const icon = await get(base, 'icon-192.png', { 'Accept-Encoding': 'gzip, br' });
  expectEq([icon.status, icon.headers['content-encoding'], icon.headers.vary], [200, undefined, undefined], 'a PNG goes out as it is');
  // The browser takes the compressed copies: far fewer bytes on the wire than the files hold.
  const game = await open(browser, base, { waitForAd: false });
  const sizes = await game.page.evaluate(() => performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))
    .filter((e) => /stepfall\.(js|wasm)|\/(\?|$)/.test(e.name)).map((e) => [e.name, e.transferSize, e.decodedBodySize]));
  expect(sizes.length >= 3, `entries: ${JSON.stringify(sizes)}`);
  for (const [name, transfer, decoded] of sizes) expect(transfer < decoded * 0.5, `${name}: ${transfer} bytes on the wire for ${decoded}`);
  await game.context.close();
});

test('a loading bar in the game\'s colours follows the download on a slow link, gone at the first frame', async ({ browser, base }) => {
  const ctx = await browser.newContext({ viewport: PHONE, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  const page = await ctx.newPage();
  // Every width the bar takes, as the page sets it.
  await page.addInitScript(() => {
    window.barWidths = [];
    document.addEventListener('DOMContentLoaded', () => {
      const bar = document.getElementById('loading-bar');
      new MutationObserver(() => window.barWidths.push([parseFloat(bar.style.width), !!(window.Module && window.Module.firstFrameMs)]))
        .observe(bar, { attributes: true, attributeFilter: ['style'] });
    });
  });
  const cdp = await ctx.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: 250000, uploadThroughput: 250000 });
  await page.goto(`${base}?test=1`);
  await page.waitForFunction(() => window.stepfall && window.stepfall.framesDrawn() > 3, null, { timeout: 60000 });
  await page.waitForFunction(() => document.getElementById('loading').classList.contains('done'), null, { timeout: 5000 });
  const widths = await page.evaluate(() => window.barWidths);
  const during = widths.filter(([w]) => w > 5 && w < 90).map(([w]) => w);
  expect(during.length >= 4, `widths while the module arrived: ${JSON.stringify(widths)}`);
  expect(widths.every(([w], i) => i === 0 || w >= widths[i - 1][0]), `the bar never goes back: ${JSON.stringify(widths)}`);
  expect(widths.every(([w, drawn]) => !drawn || w === 100) && widths[widths.length - 1][0] === 100, `full at the first frame: ${JSON.stringify(widths)}`);
  const look = await page.evaluate(() => [getComputedStyle(document.getElementById('loading')).backgroundImage,
    getComputedStyle(document.getElementById('loading-bar')).backgroundColor]);
  expect(/rgb\(69, 117, 128\)/.test(look[0]) && look[1] === 'rgb(255, 204, 69)', `colours: ${JSON.stringify(look)}`);
  await ctx.close();
});

// --- saves that cannot be lost, and what a phone does besides ----------------------------------

// How bright a drawn row is where the notice's band would be (the mean of each pixel's largest
// channel): the band darkens it well below the game's mid-tone colours.
async function bandBrightness(game) {
  return game.page.evaluate(async () => {
    const p = await window.stepfall.pixels();
    const y = Math.round(0.3 * p.height - 0.045 * Math.min(p.width, p.height));
    let sum = 0;
    for (let x = 0; x < p.width; x++) {
      const i = (y * p.width + x) * 4;
      sum += Math.max(p.data[i], p.data[i + 1], p.data[i + 2]);
    }
    return sum / p.width;
  });
}

test('a damaged save in a full storage: a notice says so, and the new best is kept', async ({ browser, base, sides }) => {
  const ctx = await browser.newContext({ viewport: PHONE, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  // Before the first load only: a 3 MiB damaged document, then the storage filled to the brim.
  await ctx.addInitScript(() => {
    if (sessionStorage.getItem('filled')) return;
    sessionStorage.setItem('filled', '1');
    localStorage.setItem('stepfall.prefs', '{"version": 1, "values": {"SCORE_BEST": ' + 'x'.repeat(3 * 1024 * 1024));
    let i = 0;
    for (const size of [256 * 1024, 1024, 16]) {
      try { for (;;) localStorage.setItem(`filler-${i++}`, 'y'.repeat(size)); } catch (e) { /* full at this size */ }
    }
  });
  const game = await open(browser, base, { context: ctx, waitForAd: false });
  const dim = await bandBrightness(game);
  expect(dim < 70, `the notice's band over the game: brightness ${dim}`);
  const kept = await game.page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('stepfall.prefs.corrupt-'))
    .map((k) => [localStorage.getItem(k).length, localStorage.getItem(k).slice(0, 27)]));
  expectEq(kept, [[65536, '{"version": 1, "values": {"']], 'the damaged copy kept in part');
  expect((await game.logs('kept its first 65536 bytes')).length === 1, 'the log says what was kept and why');
  await game.sitOutStartAd();
  const after = await bandBrightness(game);
  expect(after > 90, `the notice gone after its seconds: brightness ${after}`);
  await tapAll(game, sides.slice(0, 3));
  await game.page.waitForFunction(() => window.stepfall.trace().some((l) => l.event === 'OnGameOverStarted'), null, { timeout: 30000 });
  await game.page.waitForFunction(() => window.stepfall.rect('ButtonContinueWithLife') !== null, null, { timeout: 30000 });
  const best = (await game.summary()).prefs.SCORE_BEST;
  expect(best >= 3, `best after 3 steps: ${best}`);
  await game.page.reload();
  await game.page.waitForFunction(() => window.stepfall && window.stepfall.framesDrawn() > 5, null, { timeout: 30000 });
  expectEq((await game.summary()).best, best, 'the best after a reload');
  expect(await bandBrightness(game) > 90, 'no notice once the save reads well');
  expectEq(game.errors, [], 'page errors');
  await ctx.close();
});

// Records navigator.vibrate and the screen's wake lock as the page uses them.
async function recordDevice(ctx) {
  await ctx.addInitScript(() => {
    window.device = [];
    Object.defineProperty(navigator, 'vibrate', { configurable: true, value: (ms) => { window.device.push(`vibrate ${ms}`); return true; } });
    Object.defineProperty(navigator, 'wakeLock', { configurable: true, value: { request: (type) => {
      window.device.push(`request ${type}`);
      const lock = new EventTarget();
      lock.release = () => { window.device.push('release'); return Promise.resolve(); };
      return Promise.resolve(lock);
    } } });
  });
}
const device = (game) => game.page.evaluate(() => window.device.slice());

test('the screen stays awake while a run plays, and a fall vibrates unless the sound is off', async ({ browser, base, sides }) => {
  for (const soundOff of [false, true]) {
    const ctx = await browser.newContext({ viewport: PHONE, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    await recordDevice(ctx);
    if (soundOff) await ctx.addInitScript(() => localStorage.setItem('stepfall.prefs', '{"version": 1, "values": {"SOUND_OFF": {"int": 1}}}'));
    const game = await open(browser, base, { context: ctx });
    const what = soundOff ? 'sound off' : 'sound on';
    expectEq(await device(game), [], `${what}: before the run`);
    await tapAll(game, sides.slice(0, 2));
    expectEq(await device(game), ['request screen'], `${what}: the run plays`);
    await game.page.keyboard.press('KeyP');
    await game.ticks(3);
    await game.page.keyboard.press('KeyP');
    await game.waitFrames(2);
    expectEq(await device(game), ['request screen', 'release', 'request screen'], `${what}: paused, then playing again`);
    // Standing still, the player falls with the steps.
    await game.page.waitForFunction(() => window.stepfall.trace().some((l) => l.event === 'OnGameOverStarted'), null, { timeout: 30000 });
    await game.waitFrames(2);
    expectEq(await device(game), ['request screen', 'release', 'request screen', ...(soundOff ? [] : ['vibrate 120']), 'release'],
      `${what}: the fall`);
    await ctx.close();
  }
  // The cloud-bouncer's level keeps it awake too; its title screen does not.
  const ctx = await browser.newContext({ viewport: PHONE, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
  await recordDevice(ctx);
  const title = await open(browser, base, { context: ctx, query: '?test=1&game=bouncer', waitForAd: false });
  expectEq(await device(title), [], 'the bouncer\'s title');
  const level = await open(browser, base, { context: ctx, query: '?test=1&game=bouncer&scene=SkyClouds', waitForAd: false });
  expectEq(await device(level), ['request screen'], 'the bouncer\'s level');
  await ctx.close();
});

test('the canvas, so the HUD and the bouncer\'s controls, keeps inside the safe area, upright and on its side', async ({ browser, base }) => {
  // A tall phone (19.5:9): its safe area upright is still narrower than 9:16.
  for (const c of [{ name: 'portrait', viewport: { width: 360, height: 780 }, insets: { top: 44, right: 0, bottom: 34, left: 0 } },
    { name: 'landscape', viewport: { width: 640, height: 360 }, insets: { top: 0, right: 44, bottom: 21, left: 44 } }]) {
    const ctx = await browser.newContext({ viewport: c.viewport, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    const insets = async (page) => (await ctx.newCDPSession(page)).send('Emulation.setSafeAreaInsetsOverride', { insets: c.insets });
    const game = await open(browser, base, { context: ctx, query: '?test=1&game=bouncer&scene=SkyClouds', waitForAd: false, before: insets });
    await game.page.waitForFunction(() => document.getElementById('control-jump').getBoundingClientRect().width > 0, null, { timeout: 30000 });
    const safe = { left: c.insets.left, top: c.insets.top, right: c.viewport.width - c.insets.right, bottom: c.viewport.height - c.insets.bottom };
    const boxes = await game.page.evaluate(() => ['canvas', 'control-left', 'control-right', 'control-dive', 'control-jump'].map((id) => {
      const r = document.getElementById(id).getBoundingClientRect();
      return { id, left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    }));
    for (const b of boxes) {
      expect(b.right > b.left && b.left >= safe.left && b.top >= safe.top && b.right <= safe.right && b.bottom <= safe.bottom,
        `${c.name}: ${b.id} ${JSON.stringify(b)} outside the safe area ${JSON.stringify(safe)}`);
    }
    const canvas = boxes[0];
    if (c.name === 'portrait') {
      expectEq([canvas.left, canvas.top, canvas.right, canvas.bottom], [safe.left, safe.top, safe.right, safe.bottom], 'portrait: the canvas fills the safe area');
    } else {
      expect(Math.abs((canvas.right - canvas.left) / (canvas.bottom - canvas.top) - 9 / 16) < 0.01, `landscape: a 9:16 box: ${JSON.stringify(canvas)}`);
    }
    const pixels = await game.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    expectEq(pixels, [Math.round((canvas.right - canvas.left) * 2), Math.round((canvas.bottom - canvas.top) * 2)], `${c.name}: the canvas's pixels`);
    expectEq(game.errors, [], 'page errors');
    await ctx.close();
  }
});

require('./runs.js')({ test, open, expect, expectEq, tapAll, PHONE });

// --- run ------------------------------------------------------------------------------------

(async () => {
  for (const f of ['index.html', 'stepfall.js', 'stepfall.wasm', 'sw.js', 'manifest.webmanifest', 'icon-512.png'])
    if (!fs.existsSync(path.join(dir, f))) throw new Error(`${path.join(dir, f)} missing: run scripts/web-build.sh`);
  fs.mkdirSync(out, { recursive: true });
  const sides = botSides(SEED);
  const { server, url: base } = await serve(dir, 0);
  const browser = await launch();
  let failed = 0;
  let ran = 0;
  for (const c of cases) {
    if (only && !c.name.includes(only)) continue;
    ran++;
    const t0 = Date.now();
    try {
      await c.fn({ browser, base, sides });
      console.log(`ok      ${c.name} (${Date.now() - t0} ms)`);
    } catch (e) {
      failed++;
      console.log(`FAILED  ${c.name}: ${e.message}`);
    }
  }
  await browser.close();
  server.close();
  console.log(failed ? `web: ${failed} of ${ran} cases failed` : `web: all ${ran} cases passed`);
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.error(`web: ${e.stack || e}`);
  process.exit(1);
});
