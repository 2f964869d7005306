// The page side of the browser front end (linked with --js-library): drawing on the page's
// canvas with its 2D context, Web Audio voices, localStorage, links. C++ calls these through
// the declarations in platform/web/Bridge.h. Positions are canvas pixels, origin top left.
mergeInto(LibraryManager.library, {
  $SF: {
    ctx: null,
    sprites: [],          // id -> canvas holding the sprite's rasterized picture
    // Maps are made on first use (a library object's members are written out as text).
    tinted: null,         // "id:r,g,b" -> the picture multiplied by that colour
    textWidths: null,     // font and text -> the packed size of its picture
    audio: null,
    clips: [],            // id -> AudioBuffer
    voices: null,         // source key -> {own: voice|null, shots: [voice], paused}
    map: function (name) { return SF[name] || (SF[name] = new Map()); },
    canvas: function () { return Module['canvas']; },
    context: function () {
      if (!SF.ctx) SF.ctx = SF.canvas().getContext('2d', { alpha: false });
      return SF.ctx;
    },
    colour: function (r, g, b, a) { return 'rgba(' + r + ',' + g + ',' + b + ',' + (a / 255) + ')'; },
    font: function (px, bold) {
      return (bold ? 'bold ' : '') + px + 'px "DejaVu Sans", Verdana, "Liberation Sans", Arial, sans-serif';
    },
    newCanvas: function (w, h) {
      var c = document.createElement('canvas');
      c.width = w;
      c.height = h;
      return c;
    },
    // The sprite picture multiplied by (r, g, b), made once per colour and kept (a few colours per sprite).
    tint: function (id, r, g, b) {
      var key = id + ':' + r + ',' + g + ',' + b;
      var made = SF.map('tinted').get(key);
      if (made) return made;
      var src = SF.sprites[id];
      var c = SF.newCanvas(src.width, src.height);
      var x = c.getContext('2d');
      x.drawImage(src, 0, 0);
      x.globalCompositeOperation = 'multiply';
      x.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
      x.fillRect(0, 0, c.width, c.height);
      x.globalCompositeOperation = 'destination-in';
      x.drawImage(src, 0, 0);
      if (SF.map('tinted').size > 512) SF.map('tinted').clear();
      SF.map('tinted').set(key, c);
      return c;
    },
    lines: function (text) { return text.indexOf('\n') < 0 ? [text] : text.split('\n'); },
    lineHeight: function (px) { return Math.ceil(px * 1.17); },
    ensureAudio: function () {
      if (SF.audio) return SF.audio;
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return null;
      try { SF.audio = new Ctx(); } catch (e) { return null; }
      return SF.audio;
    },
    group: function (key) {
      var g = SF.map('voices').get(key);
      if (!g) { g = { own: null, shots: [], paused: false }; SF.map('voices').set(key, g); }
      return g;
    },
    // A voice: a buffer source through a gain node; remembers where it is, so that a pause can
    // stop it and the resume start it again from there.
    start: function (voice, offset) {
      var ctx = SF.audio;
      var node = ctx.createBufferSource();
      node.buffer = voice.buffer;
      node.loop = voice.loop;
      var gain = ctx.createGain();
      gain.gain.value = voice.volume;
      node.connect(gain);
      gain.connect(ctx.destination);
      voice.node = node;
      voice.startedAt = ctx.currentTime - offset;
      node.onended = function () { if (voice.node === node && !voice.loop) voice.done = true; };
      node.start(0, offset);
    },
    halt: function (voice) {
      if (!voice.node) return;
      voice.node.onended = null;
      try { voice.node.stop(); } catch (e) {}
      voice.node.disconnect();
      voice.node = null;
    },
    position: function (voice) {
      var t = SF.audio.currentTime - voice.startedAt;
      var d = voice.buffer.duration;
      return voice.loop ? t % d : Math.min(t, d);
    },
  },

  sf_canvas_fit__deps: ['$SF'],
  sf_canvas_fit: function (widthOut, heightOut) {
    var c = SF.canvas();
    var dpr = window.devicePixelRatio || 1;
    var rect = c.getBoundingClientRect();
    var w = Math.max(1, Math.round(rect.width * dpr));
    var h = Math.max(1, Math.round(rect.height * dpr));
    if (c.width !== w || c.height !== h) { c.width = w; c.height = h; SF.ctx = null; }
    HEAP32[widthOut >> 2] = w;
    HEAP32[heightOut >> 2] = h;
  },

  sf_frame_begin__deps: ['$SF'],
  sf_frame_begin: function (r, g, b) {
    var x = SF.context();
    x.setTransform(1, 0, 0, 1, 0, 0);
    x.globalAlpha = 1;
    x.imageSmoothingEnabled = true;
    x.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    x.fillRect(0, 0, SF.canvas().width, SF.canvas().height);
  },

  sf_sprite_create__deps: ['$SF'],
  sf_sprite_create: function (id, pixels, width, height) {
    var c = SF.newCanvas(width, height);
    var data = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4).slice(), width, height);
    c.getContext('2d').putImageData(data, 0, 0);
    SF.sprites[id] = c;
  },

  sf_draw_sprite__deps: ['$SF'],
  sf_draw_sprite: function (id, x, y, w, h, angle, flipX, flipY, r, g, b, a) {
    var ctx = SF.context();
    var src = SF.sprites[id];
    ctx.globalAlpha = a / 255;
    if (!src) {
      ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    } else if (r !== 255 || g !== 255 || b !== 255) {
      src = SF.tint(id, r, g, b);
    }
    if (angle === 0 && !flipX && !flipY) {
      if (src) ctx.drawImage(src, x, y, w, h); else ctx.fillRect(x, y, w, h);
    } else {
      ctx.translate(x + w / 2, y + h / 2);
      if (angle !== 0) ctx.rotate(angle * Math.PI / 180);
      ctx.scale(flipX ? -1 : 1, flipY ? -1 : 1);
      if (src) ctx.drawImage(src, -w / 2, -h / 2, w, h); else ctx.fillRect(-w / 2, -h / 2, w, h);
      ctx.setTransform(1, 0, 0, 1, 0, 0);
    }
    ctx.globalAlpha = 1;
  },

  sf_fill__deps: ['$SF'],
  sf_fill: function (x, y, w, h, r, g, b, a) {
    var ctx = SF.context();
    ctx.fillStyle = SF.colour(r, g, b, a);
    ctx.fillRect(x, y, w, h);
  },

  // The size of a label's picture: widest line by line height times lines. Packed as w * 65536 + h.
  sf_text_size__deps: ['$SF'],
  sf_text_size: function (text, length, px, bold) {
    var s = UTF8ToString(text, length);
    var key = px + (bold ? 'b' : 'r') + s;
    var known = SF.map('textWidths').get(key);
    if (known !== undefined) return known;
    var ctx = SF.context();
    ctx.font = SF.font(px, bold);
    var lines = SF.lines(s), widest = 0;
    for (var i = 0; i < lines.length; i++) widest = Math.max(widest, Math.ceil(ctx.measureText(lines[i]).width));
    var packed = Math.min(widest, 65535) * 65536 + Math.min(SF.lineHeight(px) * lines.length, 65535);
    if (SF.map('textWidths').size > 2048) SF.map('textWidths').clear();
    SF.map('textWidths').set(key, packed);
    return packed;
  },

  // Draws a label's picture (renderedW x renderedH, as sf_text_size gave) stretched into a box.
  // align: 0 left, 1 centre, 2 right (lines within the block).
  sf_draw_text__deps: ['$SF'],
  sf_draw_text: function (text, length, px, bold, align, renderedW, renderedH, x, y, w, h, r, g, b, a) {
    var ctx = SF.context();
    var lines = SF.lines(UTF8ToString(text, length));
    var lh = SF.lineHeight(px);
    ctx.font = SF.font(px, bold);
    ctx.textBaseline = 'middle';
    ctx.textAlign = align === 0 ? 'left' : align === 2 ? 'right' : 'center';
    ctx.fillStyle = SF.colour(r, g, b, a);
    ctx.translate(x, y);
    if (w !== renderedW || h !== renderedH) ctx.scale(w / renderedW, h / renderedH);
    var ax = align === 0 ? 0 : align === 2 ? renderedW : renderedW / 2;
    for (var i = 0; i < lines.length; i++) ctx.fillText(lines[i], ax, (i + 0.5) * lh);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
  },

  sf_audio_clip__deps: ['$SF'],
  sf_audio_clip: function (id, samples, count, rate) {
    var ctx = SF.ensureAudio();
    if (!ctx || count <= 0) return 0;
    var buffer = ctx.createBuffer(1, count, rate);
    var out = buffer.getChannelData(0);
    var src = HEAP16.subarray(samples >> 1, (samples >> 1) + count);
    for (var i = 0; i < count; i++) out[i] = src[i] / 32768;
    SF.clips[id] = buffer;
    return 1;
  },

  // Plays clip `clip` for the source `source`: as its own sound (replacing the one before) or
  // as a one-shot on top. Voices in all are capped; the oldest one-shot gives way.
  sf_audio_play__deps: ['$SF'],
  sf_audio_play: function (source, clip, loop, volume, own) {
    var ctx = SF.audio, buffer = SF.clips[clip];
    if (!ctx || !buffer) return;
    var g = SF.group(source);
    var voice = { buffer: buffer, loop: !!loop, volume: volume, node: null, startedAt: 0, offset: 0, done: false };
    if (own) {
      if (g.own) SF.halt(g.own);
      g.own = voice;
    } else {
      g.shots = g.shots.filter(function (v) { return !v.done; });
      if (g.shots.length >= 8) SF.halt(g.shots.shift());
      g.shots.push(voice);
    }
    if (g.paused) voice.offset = 0; else SF.start(voice, 0);
  },

  sf_audio_stop__deps: ['$SF'],
  sf_audio_stop: function (source) {
    var g = SF.map('voices').get(source);
    if (!g) return;
    if (g.own) SF.halt(g.own);
    g.shots.forEach(SF.halt);
    SF.map('voices').delete(source);
  },

  sf_audio_pause__deps: ['$SF'],
  sf_audio_pause: function (source, pause) {
    var g = SF.map('voices').get(source);
    if (!g || !SF.audio || g.paused === !!pause) return;
    g.paused = !!pause;
    var all = (g.own ? [g.own] : []).concat(g.shots);
    all.forEach(function (v) {
      if (v.done) return;
      if (pause) { if (v.node) { v.offset = SF.position(v); SF.halt(v); } }
      else if (!v.node) SF.start(v, v.offset);
    });
  },

  // The audio context can only start from a user gesture: the page calls this from its first touch.
  sf_audio_resume__deps: ['$SF'],
  sf_audio_resume: function () {
    var ctx = SF.ensureAudio();
    if (ctx && ctx.state === 'suspended') ctx.resume();
  },

  sf_audio_suspend__deps: ['$SF'],
  sf_audio_suspend: function (suspend) {
    if (!SF.audio) return;
    if (suspend) SF.audio.suspend(); else SF.audio.resume();
  },

  // localStorage: 1 found (text in a malloc'd string *out), 0 missing, -1 refused (*out the reason).
  sf_storage_read__deps: ['$stringToNewUTF8'],
  sf_storage_read: function (key, out) {
    var value;
    try { value = window.localStorage.getItem(UTF8ToString(key)); }
    catch (e) { HEAP32[out >> 2] = stringToNewUTF8(String(e && e.message || e)); return -1; }
    if (value === null) return 0;
    HEAP32[out >> 2] = stringToNewUTF8(value);
    return 1;
  },

  // One setItem replaces the value whole. 0 on success, else a malloc'd reason.
  sf_storage_write__deps: ['$stringToNewUTF8'],
  sf_storage_write: function (key, text) {
    try { window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text)); return 0; }
    catch (e) { return stringToNewUTF8(String(e && e.message || e)); }
  },

  sf_storage_has: function (key) {
    try { return window.localStorage.getItem(UTF8ToString(key)) !== null ? 1 : 0; } catch (e) { return 0; }
  },

  sf_storage_remove: function (key) {
    try { window.localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
  },

  // Opens a link in a new browsing context that cannot reach back to this page.
  sf_open_link: function (url) {
    var w = window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    return 1;
  },

  // pagehide (the page is left or frozen) has no html5.h callback; it reaches C++ through
  // the exported stepfall_page_hide.
  sf_listen_pagehide: function () {
    window.addEventListener('pagehide', function () { Module['_stepfall_page_hide'](); });
  },

  sf_now_ms: function () { return performance.now(); },

  // Lets the page know a frame was drawn, and how long its engine frame and its drawing took
  // (ms): the test hook and the figures read these. The last 2000 frames are kept.
  sf_frame_drawn: function (frames, engineMs, drawMs) {
    if (!Module['firstFrameMs']) Module['firstFrameMs'] = performance.now();
    Module['framesDrawn'] = frames;
    var times = Module['frameTimes'] || (Module['frameTimes'] = []);
    if (times.length >= 2000) times.shift();
    times.push([engineMs, drawMs]);
  },
});
