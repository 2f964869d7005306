'use strict';
// The first visit of a phone on a slow link: what the page's files cost on the wire and how long
// until the first drawn frame, with Chromium's network throttled (by default 1.6 Mbit/s down,
// 750 kbit/s up, 150 ms latency), then a second visit in the same profile; and Chromium's
// installability check of the page.
//
//   node tests/web/first-load.js [--dir build/web] [--down 1600] [--up 750] [--latency 150] [--runs 3]
const fs = require('fs');
const os = require('os');
const path = require('path');
const { serve } = require('./serve.js');
const { launchProfile, root } = require('./browser.js');

const args = process.argv.slice(2);
const option = (name, def) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : def;
};
const dir = path.resolve(option('--dir', path.join(root, 'build', 'web')));
const link = {
  offline: false,
  downloadThroughput: (Number(option('--down', 1600)) * 1000) / 8,  // bytes a second
  uploadThroughput: (Number(option('--up', 750)) * 1000) / 8,
  latency: Number(option('--latency', 150)),
};
const runs = Number(option('--runs', 3));

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// One visit on the throttled link: the bytes received per file and the first frame's time
// (ms since the navigation started, as the page measures it).
async function visit(context, url) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', link);
  const names = new Map();
  const bytes = new Map();
  cdp.on('Network.responseReceived', (e) => names.set(e.requestId, new URL(e.response.url).pathname));
  cdp.on('Network.loadingFinished', (e) => bytes.set(e.requestId, e.encodedDataLength));
  await page.goto(url);
  await page.waitForFunction(() => window.stepfall && window.stepfall.firstFrameMs() !== null, null, { timeout: 120000 });
  const first = await page.evaluate(() => window.stepfall.firstFrameMs());
  const files = {};
  for (const [id, n] of bytes) {
    const name = names.get(id) || '?';
    files[name] = (files[name] || 0) + n;
  }
  const installability = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors
    .map((e) => e.errorId + (e.errorArguments.length ? `(${e.errorArguments.map((a) => a.value).join(', ')})` : ''));
  await page.close();
  return { first, files, total: Object.values(files).reduce((a, b) => a + b, 0), installability };
}

(async () => {
  const { server, url } = await serve(dir, 0);
  const firsts = [];
  const seconds = [];
  let last = null;
  for (let i = 0; i < runs; i++) {
    // A fresh profile on disk each run: nothing cached, and installable (an incognito one is not).
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'stepfall-first-load-'));
    const context = await launchProfile(profile, { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
    last = await visit(context, `${url}?test=1`);
    firsts.push(last.first);
    // The service worker (if any) takes a moment to hold the files: let it finish first.
    await new Promise((r) => setTimeout(r, 1500));
    const again = await visit(context, `${url}?test=1`);
    seconds.push({ first: again.first, total: again.total });
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  server.close();
  const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
  console.log(`link: ${link.downloadThroughput * 8 / 1000} kbit/s down, ${link.uploadThroughput * 8 / 1000} kbit/s up, ${link.latency} ms`);
  console.log(`first visit: ${kib(last.total)} on the wire (${Object.entries(last.files).map(([n, b]) => `${n} ${kib(b)}`).join(', ')})`);
  console.log(`first visit, first frame: median ${median(firsts).toFixed(0)} ms of ${runs} (${firsts.map((f) => f.toFixed(0)).join(', ')})`);
  console.log(`second visit: ${kib(seconds[seconds.length - 1].total)} on the wire, first frame median ${median(seconds.map((s) => s.first)).toFixed(0)} ms`);
  console.log(`installability: ${last.installability.length ? last.installability.join(', ') : 'installable (no errors)'}`);
})().catch((e) => {
  console.error(`first-load: ${e.stack || e}`);
  process.exit(1);
});
