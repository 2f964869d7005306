'use strict';
// A small static file server for build/web on the loopback address only.
//   node tests/web/serve.js [DIR] [PORT]      (defaults: build/web, 8080; PORT 0 picks a free one)
// Prints "serving DIR at http://127.0.0.1:PORT/" once it listens. Only GET and HEAD of files
// inside DIR are answered; anything else is 400 / 404 / 405, and no request stops the server.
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
};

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
  fs.stat(file, (err, st) => {
    if (err || !st.isFile()) {
      answer(res, 404);
      return;
    }
    res.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': st.size,
      'Cache-Control': 'no-cache',
    });
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    const stream = fs.createReadStream(file);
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
