'use strict';
// The page's service worker: keeps this build's files in a cache of its own, so that the game
// plays offline, and drops the caches of earlier builds once it takes over.
//  - The page itself (any query: ?game=bouncer, ?seed=...) comes from the network when it
//    answers in time, so that a new build shows on the very next visit; offline, or when the
//    network is too slow, the cached one plays.
//  - Everything else comes from the cache first. The build's scripts and module are asked for
//    with ?v=BUILD, so a new page never runs with an old build's files.
// scripts/web-build.sh writes the build's id over the placeholder below.
const BUILD = '@BUILD@';
const CACHE = `stepfall-${BUILD}`;
const PAGE = './';
const FILES = [PAGE, `stepfall.js?v=${BUILD}`, `stepfall.wasm?v=${BUILD}`, `share.js?v=${BUILD}`, 'manifest.webmanifest', 'icon-192.png',
  'icon-512.png', 'icon-maskable-512.png', 'apple-touch-icon.png'];
const PAGE_WAIT_MS = 4000;  // how long a navigation waits for the network before the cached page

self.addEventListener('install', (event) => {
  // 'no-cache': the HTTP cache may answer, but only after the server says the file is current.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('stepfall-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The network's page, or the cached one when the network fails or takes too long.
function page(request) {
  const cached = () => caches.open(CACHE).then((cache) => cache.match(PAGE));
  return new Promise((resolve) => {
    let done = false;
    const settle = (response) => {
      if (done) return false;
      done = true;
      resolve(response);
      return true;
    };
    const timer = setTimeout(() => cached().then((r) => {
      if (r) settle(r);
    }), PAGE_WAIT_MS);
    fetch(request).then((response) => {
      clearTimeout(timer);
      if (response.ok) settle(response);
      else cached().then((r) => settle(r || response));
    }, () => {
      clearTimeout(timer);
      cached().then((r) => settle(r || Response.error()));
    });
  });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(page(request));
    return;
  }
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request)).then((hit) => hit || fetch(request)));
});
