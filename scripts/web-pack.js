'use strict';
// Finishes the page's folder after scripts/web-build.sh copied the files into it:
//  - the build's id (the first 16 hex digits of the SHA-256 of every file the page is made of)
//    and the module's size written over the "@BUILD@" and "@WASM_BYTES@" placeholders of
//    index.html and sw.js, so that the service worker's cache and the files' ?v= follow the build;
//  - beside each text file and the module, its Brotli (FILE.br) and gzip -9 (FILE.gz) copies,
//    which the server sends to clients that accept them.
//
//   node scripts/web-pack.js DIR
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const dir = process.argv[2];
if (!dir) {
  console.error('usage: node scripts/web-pack.js DIR');
  process.exit(2);
}
const stamped = ['index.html', 'sw.js'];
const parts = ['index.html', 'sw.js', 'stepfall.js', 'stepfall.wasm', 'share.js', 'manifest.webmanifest', 'icon-192.png',
  'icon-512.png', 'icon-maskable-512.png', 'apple-touch-icon.png'];
const compressed = ['index.html', 'sw.js', 'stepfall.js', 'stepfall.wasm', 'share.js', 'manifest.webmanifest'];

const read = (name) => fs.readFileSync(path.join(dir, name));
// Written whole beside the target and renamed over it.
const write = (name, data) => {
  const file = path.join(dir, name);
  fs.writeFileSync(`${file}.part`, data);
  fs.renameSync(`${file}.part`, file);
};

const hash = crypto.createHash('sha256');
for (const name of parts) hash.update(`${name}\0`).update(read(name)).update('\0');
const build = hash.digest('hex').slice(0, 16);
const wasmBytes = String(read('stepfall.wasm').length);
for (const name of stamped) {
  const text = read(name).toString('utf8');
  if (!text.includes('@BUILD@')) throw new Error(`${name} has no @BUILD@ placeholder (already packed?)`);
  write(name, text.replaceAll('@BUILD@', build).replaceAll('@WASM_BYTES@', wasmBytes));
}
const sizes = [];
for (const name of compressed) {
  const data = read(name);
  const br = zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length } });
  const gz = zlib.gzipSync(data, { level: 9 });
  write(`${name}.br`, br);
  write(`${name}.gz`, gz);
  sizes.push(`${name} ${data.length} (br ${br.length}, gzip ${gz.length})`);
}
console.log(`web-pack: build ${build}; ${sizes.join(', ')}`);
