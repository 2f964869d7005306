'use strict';
// A small static file server for build/web on the loopback address only.
//   node tests/web/serve.js [DIR] [PORT]      (defaults: build/web, 8080; PORT 0 picks a free one)
// Prints "serving DIR at http://127.0.0.1:PORT/" once it listens. Only GET and HEAD of files
// inside DIR are answered; anything else is 400 / 404 / 405, and no request stops the server.
// A file with a precompressed copy beside it (FILE.br, FILE.gz, made by scripts/web-build.sh)
// goes out as that copy to a client that accepts its encoding (Brotli first). Every answer
// says `Cache-Control: no-cache` with an ETag: the browser asks again each time and gets a 304
// while the file is unchanged, so a new build is never hidden behind its HTTP cache; the page's
// service worker keeps the copies that play offline.
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.json': 'application/json',
  '.css': 'text/css; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
};

// The encodings of an Accept-Encoding header with a q above 0 ("gzip;q=0" refuses gzip).
function accepted(header) {
  const yes = new Set();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && !(Number(q.slice(2)) > 0))) yes.add(name);
  }
  return yes;
}

// The precompressed copies, in the order they are preferred.
const encodings = [{ name: 'br', ext: '.br' }, { name: 'gzip', ext: '.gz' }];

// What goes out for `file`: the best precompressed copy the client accepts, else the file;
// `varies` when the file has copies at all (what goes out then depends on the header).
function pick(file, acceptHeader, done) {
  const yes = accepted(acceptHeader);
  fs.stat(file, (err, st) => {
    if (err || !st.isFile()) return done(null);
    let left = encodings.length;
    const copies = new Array(encodings.length).fill(null);
    encodings.forEach((e, i) => fs.stat(file + e.ext, (e2, cst) => {
      if (!e2 && cst.isFile()) copies[i] = { path: file + e.ext, st: cst, encoding: e.name };
      if (--left > 0) return;
      const varies = copies.some((c) => c);
      const best = copies.find((c) => c && yes.has(c.encoding));
      done(best ? { ...best, varies } : { path: file, st, encoding: null, varies });
    }));
  });
}

function answer(res, status, headers = {}) {
  if (res.headersSent) { res.destroy(); return; }
  res.writeHead(status, headers);
  res.end();
}

function createServer(dir) {
  const root = path.resolve(dir);
  return http.createServer((req, res) => {
    try {
      handle(root, req, res);
    } catch (e) {
      answer(res, 400);  // a name the file system refuses outright (a NUL byte, say)
    }
  });
}

function handle(root, req, res) {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    answer(res, 405, { Allow: 'GET, HEAD' });
    return;
  }
  let name;
  try {
    name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
  } catch (e) {
    answer(res, 400);
    return;
  }
  if (name.includes('\0')) {
    answer(res, 400);
    return;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.resolve(root, '.' + name);
  if (file !== root && !file.startsWith(root + path.sep)) {
    answer(res, 404);
    return;
  }
  pick(file, req.headers['accept-encoding'], (sent) => {
    if (!sent) {
      answer(res, 404);
      return;
    }
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ETag: `"${sent.st.size.toString(36)}-${Math.floor(sent.st.mtimeMs).toString(36)}${sent.encoding ? '-' + sent.encoding : ''}"`,
      'Last-Modified': sent.st.mtime.toUTCString(),
    };
    // Caches must keep the copies of one file apart by the encoding asked for.
    if (sent.varies) headers.Vary = 'Accept-Encoding';
    if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
    const tags = String(req.headers['if-none-match'] || '').split(',').map((t) => t.trim().replace(/^W\//, ''));
    if (tags.includes(headers.ETag)) {
      answer(res, 304, headers);
      return;
    }
    headers['Content-Length'] = sent.st.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    const stream = fs.createReadStream(sent.path);
    stream.on('error', () => res.destroy());  // removed or unreadable since the stat
    stream.pipe(res);
  });
}

// Listens on 127.0.0.1; resolves with the server and its address.
function serve(dir, port) {
  return new Promise((resolve, reject) => {
    const server = createServer(dir);
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve({ server, url: `http://127.0.0.1:${server.address().port}/` }));
  });
}

module.exports = { serve };

if (require.main === module) {
  const dir = process.argv[2] || path.join(__dirname, '..', '..', 'build', 'web');
  const port = Number(process.argv[3] || 8080);
  serve(dir, port).then(({ url }) => console.log(`serving ${dir} at ${url}`), (e) => {
    console.error(`serve: ${e.message}`);
    process.exit(1);
  });
}
