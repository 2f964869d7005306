// The page side of the browser front end (linked with --js-library): drawing on the page's
// canvas (WebGL or its 2D context), Web Audio voices, localStorage, links. C++ calls these
// through the declarations in platform/web/Bridge.h. Positions are canvas pixels, origin top left.
//
// Drawing goes through one of two drawers with the same calls (begin, sprite, fill, text, end):
// SF.Canvas2d (the 2D context, the default) and SF.Gl (textured quads, batched). Module.drawer
// asks for one ('webgl' or '2d', from the page's ?draw=); without WebGL the 2D one draws.
// Both read the sprite pictures from SF.sprites (one canvas each, rasterized once by C++).
//
// The canvas's backing store is its CSS size times the device's pixel ratio, capped at
// SF.kMaxPixelRatio, times a scale that drops a step while frames come late and climbs back once
// they keep up (SF.pace; never below one canvas pixel per CSS pixel).
mergeInto(LibraryManager.library, {
  $SF: {
    draw: null,           // the drawer of the page's canvas
    sprites: [],          // id -> canvas holding the sprite's rasterized picture
    textWidths: null,     // font and text -> the packed size of its picture
    measure: null,        // a 2D context for measuring text
    recording: null,      // test hook: the draw calls of the frame being compared, else null
    audio: null,
    clips: [],            // id -> AudioBuffer
    voices: null,         // source key -> {own: voice|null, shots: [voice], paused}
    // Maps are made on first use (a library object's members are written out as text).
    map: function (name) { return SF[name] || (SF[name] = new Map()); },
    canvas: function () { return Module['canvas']; },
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
    lines: function (text) { return text.indexOf('\n') < 0 ? [text] : text.split('\n'); },
    lineHeight: function (px) { return Math.ceil(px * 1.17); },

    // A phone's ratio of 3 costs 2.25 times the pixels of 2, for text and art that read the same
    // at arm's length (tests/web/measure.js --viewport 390x844@3 against @2).
    kMaxPixelRatio: 2,
    kLateShare: 0.9,    // a second with fewer frames than this share of the frame rate is late
    kStep: 0.8,         // each step down scales both sides by this
    kRaiseAfterMs: 8000,
    // Dynamic resolution: level n draws at kStep^n of the capped ratio.
    res: { level: 0, windowStart: 0, last: 0, frames: 0, good: 0, wait: 8000, raisedAt: -1e9 },
    // Canvas pixels per CSS pixel for this frame (`fps` > 0: a frame that the game runs at that rate).
    pixelRatio: function (fps) {
      var capped = Math.min(window.devicePixelRatio || 1, SF.kMaxPixelRatio);
      if (Module['dynamicResolution'] && fps > 0) SF.pace(fps, capped);
      return Math.max(Math.min(1, capped), capped * Math.pow(SF.kStep, SF.res.level));
    },
    // Counts the frames of each second: a late second drops a level; a level is raised again after
    // kRaiseAfterMs of seconds on time, and a raise that does not hold makes the next wait twice as long.
    pace: function (fps, capped) {
      var r = SF.res, now = performance.now();
      if (r.windowStart === 0 || now - r.last > 1000) {  // the first frame, or after a pause or a long stall
        r.windowStart = now;
        r.last = now;
        r.frames = 0;
        return;
      }
      r.last = now;
      r.frames++;
      var span = now - r.windowStart;
      if (span < 1000) return;
      var late = r.frames * 1000 / span < fps * SF.kLateShare;
      r.windowStart = now;
      r.frames = 0;
      if (late) {
        r.good = 0;
        if (capped * Math.pow(SF.kStep, r.level) > 1 + 1e-6) {  // not yet at one pixel per CSS pixel
          if (now - r.raisedAt < 3000) r.wait = Math.min(r.wait * 2, 64000);
          r.level++;
        }
      } else if (r.level > 0 && (r.good += span) >= r.wait) {
        r.good = 0;
        r.level--;
        r.raisedAt = now;
      }
    },
    // Writes a label's lines into a 2D context whose origin is the label's top left.
    fillLines: function (ctx, text, px, bold, align, renderedW) {
      var lines = SF.lines(text), lh = SF.lineHeight(px);
      ctx.font = SF.font(px, bold);
      ctx.textBaseline = 'middle';
      ctx.textAlign = align === 0 ? 'left' : align === 2 ? 'right' : 'center';
      var ax = align === 0 ? 0 : align === 2 ? renderedW : renderedW / 2;
      for (var i = 0; i < lines.length; i++) ctx.fillText(lines[i], ax, (i + 0.5) * lh);
    },

    // The page's drawer, made on first use: the one asked for, else the 2D one.
    drawer: function () {
      if (SF.draw) return SF.draw;
      var canvas = SF.canvas();
      if (Module['drawer'] === 'webgl') SF.draw = SF.Gl.make(canvas);
      if (!SF.draw) SF.draw = SF.Canvas2d.make(canvas);
      Module['drawerInUse'] = SF.draw.name;
      return SF.draw;
    },
    // A drawer call: to the page's drawer, and kept when the test hook compares drawers.
    call: function (name, args) {
      var d = SF.drawer();
      d[name].apply(d, args);
      if (SF.recording) SF.recording.push([name, args]);
    },

    // The 2D context. What costs here is the pixels the canvas writes, so a frame writes each
    // pixel as few times as it can: the background is not filled under an opaque picture that
    // covers the canvas (the backdrop); a picture drawn unturned at the same whole-pixel size two
    // frames running is resampled once to that size and then copied 1:1, never resampled again
    // while it keeps that size; a tinted opaque picture is the colour multiplied by it, as a cached
    // copy while the colour holds, else a fill and a 'multiply' copy (a colour that changes every
    // frame, as the backdrop's does in a blend, never costs a pass over its pixels in script); a
    // label drawn at the size it was rendered is a cached picture of it.
    Canvas2d: {
      kFitsKept: 120,   // frames a resampled picture is kept unused
      make: function (canvas) {
        var ctx = canvas.getContext('2d', { alpha: false });
        if (!ctx) return null;
        var d = Object.create(SF.Canvas2d.methods);
        d.name = '2d';
        d.canvas = canvas;
        d.ctx = ctx;
        d.tinted = new Map();  // "id:r,g,b" -> the picture multiplied by that colour
        d.fits = new Map();    // picture canvas -> Map "w x h" -> {canvas, used}
        d.asked = new Map();   // "w x h" of picture canvases asked for in the last frame -> frame
        d.labels = new Map();  // font, align, colour and text -> {canvas, used}
        d.frame = 0;
        d.clearColour = null;  // the frame's background, until something draws
        return d;
      },
      methods: {
        // The sprite picture multiplied by (r, g, b), made once per colour and kept (a few colours
        // per sprite). Multiplied pixel by pixel: the context's 'multiply' blend would mix the
        // colour into the picture's translucent pixels instead of multiplying them.
        tint: function (id, r, g, b) {
          var src = SF.sprites[id];
          var key = id + ':' + r + ',' + g + ',' + b;
          var made = this.tinted.get(key);
          if (made && made.src === src) return made.canvas;
          var c = SF.newCanvas(src.width, src.height);
          var pixels = src.getContext('2d').getImageData(0, 0, src.width, src.height);
          var p = pixels.data, kr = r / 255, kg = g / 255, kb = b / 255;
          for (var i = 0; i < p.length; i += 4) {
            p[i] = p[i] * kr + 0.5;
            p[i + 1] = p[i + 1] * kg + 0.5;
            p[i + 2] = p[i + 2] * kb + 0.5;
          }
          c.getContext('2d').putImageData(pixels, 0, 0);
          if (this.tinted.size > 512) this.tinted.clear();
          this.tinted.set(key, { src: src, canvas: c });
          return c;
        },
        // `src` resampled to w x h, once it was asked for at that size in the frame before too
        // (a size that changes every frame is drawn scaled); null until then.
        fitted: function (src, w, h) {
          var sizes = this.fits.get(src), key = w + 'x' + h;
          var fit = sizes && sizes.get(key);
          if (fit) { fit.used = this.frame; return fit.canvas; }
          var asked = src.asked || (src.asked = new Map());
          var when = asked.get(key);
          asked.set(key, this.frame);
          if (asked.size > 64) asked.clear();
          if (when === undefined || this.frame - when > 1) return null;
          var c = SF.newCanvas(w, h), x = c.getContext('2d');
          x.imageSmoothingEnabled = true;
          x.drawImage(src, 0, 0, w, h);
          c.opaque = src.opaque;
          if (!sizes) { sizes = new Map(); this.fits.set(src, sizes); }
          sizes.set(key, { canvas: c, used: this.frame });
          return c;
        },
        // The picture `src` tinted (r, g, b) at w x h, for an opaque picture: cached while the
        // colour stays; null when the colour changed since the last frame (drawn as a multiply).
        tintedFit: function (src, fit, r, g, b) {
          var colour = r + ',' + g + ',' + b;
          var last = fit.lastColour;
          fit.lastColour = colour;
          if (fit.tint && fit.tint.colour === colour) return fit.tint.canvas;
          if (last !== colour) return null;
          var c = fit.tint ? fit.tint.canvas : SF.newCanvas(fit.width, fit.height), x = c.getContext('2d');
          x.globalCompositeOperation = 'source-over';
          x.fillStyle = 'rgb(' + colour + ')';
          x.fillRect(0, 0, c.width, c.height);
          x.globalCompositeOperation = 'multiply';
          x.drawImage(fit, 0, 0);
          fit.tint = { colour: colour, canvas: c };
          return c;
        },
        // The background, unless the first thing drawn covers it.
        cleared: function () {
          var c = this.clearColour;
          if (!c) return;
          this.clearColour = null;
          var x = this.ctx;
          x.fillStyle = c;
          x.fillRect(0, 0, this.canvas.width, this.canvas.height);
        },
        begin: function (r, g, b) {
          var x = this.ctx;
          x.setTransform(1, 0, 0, 1, 0, 0);
          x.globalAlpha = 1;
          x.globalCompositeOperation = 'source-over';
          x.imageSmoothingEnabled = true;
          this.frame++;
          this.clearColour = 'rgb(' + r + ',' + g + ',' + b + ')';
        },
        sprite: function (id, x, y, w, h, angle, flipX, flipY, r, g, b, a) {
          var ctx = this.ctx;
          var src = SF.sprites[id];
          var white = r === 255 && g === 255 && b === 255;
          if (src && angle === 0 && !flipX && !flipY) {
            // Whole pixels: a picture copied 1:1 needs no filtering.
            var X = Math.round(x), Y = Math.round(y), W = Math.round(x + w) - X, H = Math.round(y + h) - Y;
            if (W <= 0 || H <= 0) return;
            var covers = src.opaque && a === 255 && X <= 0 && Y <= 0 && X + W >= this.canvas.width && Y + H >= this.canvas.height;
            if (covers) this.clearColour = null; else this.cleared();
            if (!white && !src.opaque) src = this.tint(id, r, g, b);
            var fit = this.fitted(src, W, H);
            ctx.globalAlpha = a / 255;
            if (white || !src.opaque) {
              if (fit) ctx.drawImage(fit, X, Y); else ctx.drawImage(src, X, Y, W, H);
            } else {
              var done = fit && this.tintedFit(src, fit, r, g, b);
              if (done) {
                ctx.drawImage(done, X, Y);
              } else if (a === 255) {
                ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
                ctx.fillRect(X, Y, W, H);
                ctx.globalCompositeOperation = 'multiply';
                if (fit) ctx.drawImage(fit, X, Y); else ctx.drawImage(src, X, Y, W, H);
                ctx.globalCompositeOperation = 'source-over';
              } else {
                ctx.drawImage(this.tint(id, r, g, b), X, Y, W, H);
              }
            }
            ctx.globalAlpha = 1;
            return;
          }
          this.cleared();
          ctx.globalAlpha = a / 255;
          if (!src) {
            ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
          } else if (!white) {
            src = this.tint(id, r, g, b);
          }
          if (angle === 0 && !flipX && !flipY) {
            ctx.fillRect(x, y, w, h);
          } else {
            ctx.translate(x + w / 2, y + h / 2);
            if (angle !== 0) ctx.rotate(angle * Math.PI / 180);
            ctx.scale(flipX ? -1 : 1, flipY ? -1 : 1);
            if (src) ctx.drawImage(src, -w / 2, -h / 2, w, h); else ctx.fillRect(-w / 2, -h / 2, w, h);
            ctx.setTransform(1, 0, 0, 1, 0, 0);
          }
          ctx.globalAlpha = 1;
        },
        fill: function (x, y, w, h, r, g, b, a) {
          this.cleared();
          this.ctx.fillStyle = SF.colour(r, g, b, a);
          this.ctx.fillRect(x, y, w, h);
        },
        // A label (renderedW x renderedH as sf_text_size gave) stretched into a box; drawn at that
        // size, its picture is written once in its colour and kept while it is drawn.
        text: function (text, px, bold, align, renderedW, renderedH, x, y, w, h, r, g, b, a) {
          var ctx = this.ctx;
          this.cleared();
          if (w === renderedW && h === renderedH) {
            var key = px + (bold ? 'b' : 'r') + align + ':' + renderedW + 'x' + renderedH + ':' + r + ',' + g + ',' + b + ':' + text;
            var label = this.labels.get(key);
            if (!label) {
              var c = SF.newCanvas(renderedW, renderedH), lx = c.getContext('2d');
              lx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
              SF.fillLines(lx, text, px, bold, align, renderedW);
              label = { canvas: c, used: 0 };
              this.labels.set(key, label);
            }
            label.used = this.frame;
            ctx.globalAlpha = a / 255;
            ctx.drawImage(label.canvas, Math.round(x), Math.round(y));
            ctx.globalAlpha = 1;
            return;
          }
          ctx.fillStyle = SF.colour(r, g, b, a);
          ctx.translate(x, y);
          if (w !== renderedW || h !== renderedH) ctx.scale(w / renderedW, h / renderedH);
          SF.fillLines(ctx, text, px, bold, align, renderedW);
          ctx.setTransform(1, 0, 0, 1, 0, 0);
        },
        end: function () {
          this.cleared();
          // Pictures and labels not drawn for a while give their memory back.
          var frame = this.frame, keep = SF.Canvas2d.kFitsKept;
          if (frame % 60 === 0) {
            this.fits.forEach(function (sizes, src) {
              sizes.forEach(function (f, k) { if (frame - f.used > keep) sizes.delete(k); });
              if (!sizes.size) this.fits.delete(src);
            }, this);
            var labels = this.labels;
            labels.forEach(function (l, k) { if (frame - l.used > 60) labels.delete(k); });
          }
        },
        // The canvas's pixels, RGBA rows from the top.
        pixels: function () {
          return this.ctx.getImageData(0, 0, this.canvas.width, this.canvas.height).data;
        },
        // Waits until what was drawn is on the canvas (measuring only).
        finish: function () { this.ctx.getImageData(0, 0, 1, 1); },
      },
    },

    // WebGL: every picture a texture (premultiplied, made on its first draw from the picture's
    // canvas), each label's picture too (white, kept while it is drawn); quads in one vertex
    // buffer, drawn in a batch while they share a texture. The tint multiplies in the shader.
    Gl: {
      kQuads: 4096,   // quads a batch holds
      kFloats: 5,     // x, y, u, v and the colour's four bytes in one
      make: function (canvas) {
        var gl = null;
        try {
          gl = canvas.getContext('webgl', { alpha: false, antialias: false, depth: false, stencil: false,
                                            premultipliedAlpha: true, preserveDrawingBuffer: false });
        } catch (e) { gl = null; }
        if (!gl) return null;
        var d = Object.create(SF.Gl.methods);
        d.name = 'webgl';
        d.canvas = canvas;
        d.gl = gl;
        d.data = new ArrayBuffer(SF.Gl.kQuads * 4 * SF.Gl.kFloats * 4);
        d.floats = new Float32Array(d.data);
        d.bytes = new Uint32Array(d.data);
        d.labels = new Map();   // font, align and text -> {tex, used}
        if (!d.setUp()) return null;
        // A lost context takes every texture with it: they are made again from the pictures.
        canvas.addEventListener('webglcontextlost', function (e) { e.preventDefault(); d.lost = true; });
        canvas.addEventListener('webglcontextrestored', function () { d.lost = false; d.setUp(); });
        return d;
      },
      methods: {
        setUp: function () {
          var gl = this.gl;
          var compile = function (type, text) {
            var s = gl.createShader(type);
            gl.shaderSource(s, text);
            gl.compileShader(s);
            return s;
          };
          var p = gl.createProgram();
          gl.attachShader(p, compile(gl.VERTEX_SHADER,
            'attribute vec2 a_pos; attribute vec2 a_uv; attribute vec4 a_col; uniform vec2 u_size;' +
            'varying vec2 v_uv; varying vec4 v_col;' +
            'void main() { v_uv = a_uv; v_col = vec4(a_col.rgb * a_col.a, a_col.a);' +
            ' gl_Position = vec4(a_pos.x / u_size.x * 2.0 - 1.0, 1.0 - a_pos.y / u_size.y * 2.0, 0.0, 1.0); }'));
          gl.attachShader(p, compile(gl.FRAGMENT_SHADER,
            '#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\nprecision mediump float;\n#endif\nuniform sampler2D u_tex; varying vec2 v_uv; varying vec4 v_col;' +
            'void main() { gl_FragColor = texture2D(u_tex, v_uv) * v_col; }'));
          gl.bindAttribLocation(p, 0, 'a_pos');
          gl.bindAttribLocation(p, 1, 'a_uv');
          gl.bindAttribLocation(p, 2, 'a_col');
          gl.linkProgram(p);
          if (!gl.getProgramParameter(p, gl.LINK_STATUS)) return false;
          gl.useProgram(p);
          this.size = gl.getUniformLocation(p, 'u_size');
          gl.uniform1i(gl.getUniformLocation(p, 'u_tex'), 0);
          var vb = gl.createBuffer();
          gl.bindBuffer(gl.ARRAY_BUFFER, vb);
          gl.bufferData(gl.ARRAY_BUFFER, this.data.byteLength, gl.DYNAMIC_DRAW);
          var stride = SF.Gl.kFloats * 4;
          gl.enableVertexAttribArray(0);
          gl.vertexAttribPointer(0, 2, gl.FLOAT, false, stride, 0);
          gl.enableVertexAttribArray(1);
          gl.vertexAttribPointer(1, 2, gl.FLOAT, false, stride, 8);
          gl.enableVertexAttribArray(2);
          gl.vertexAttribPointer(2, 4, gl.UNSIGNED_BYTE, true, stride, 16);
          var index = new Uint16Array(SF.Gl.kQuads * 6);
          for (var q = 0; q < SF.Gl.kQuads; q++) {
            index.set([q * 4, q * 4 + 1, q * 4 + 2, q * 4 + 2, q * 4 + 1, q * 4 + 3], q * 6);
          }
          gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, gl.createBuffer());
          gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, index, gl.STATIC_DRAW);
          gl.enable(gl.BLEND);
          this.blend = true;
          gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);  // premultiplied, as the 2D context blends
          gl.disable(gl.DEPTH_TEST);
          gl.activeTexture(gl.TEXTURE0);
          gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
          this.textures = new Map();  // picture id -> {src, tex}
          this.labels.clear();
          this.white = this.texture(SF.newCanvas(1, 1), true);
          this.bound = null;
          this.quads = 0;
          return true;
        },
        texture: function (canvas, white) {
          var gl = this.gl, tex = gl.createTexture();
          gl.bindTexture(gl.TEXTURE_2D, tex);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
          gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
          tex.opaque = !!white;
          if (white) {
            gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array([255, 255, 255, 255]));
          } else {
            gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, canvas);
          }
          this.bound = null;  // what the batch drew with is no longer bound
          return tex;
        },
        // The texture of picture `id`; null without one.
        picture: function (id) {
          var src = SF.sprites[id];
          if (!src) return null;
          var known = this.textures.get(id);
          if (known && known.src === src) return known.tex;
          this.flush();
          if (known) this.gl.deleteTexture(known.tex);
          var tex = this.texture(src, false);
          tex.opaque = !!src.opaque;
          this.textures.set(id, { src: src, tex: tex });
          return tex;
        },
        // Draws what the batch holds.
        flush: function () {
          if (this.quads === 0) return;
          var gl = this.gl;
          if (this.boundTex !== this.bound) { gl.bindTexture(gl.TEXTURE_2D, this.boundTex); this.bound = this.boundTex; }
          gl.bufferSubData(gl.ARRAY_BUFFER, 0, this.floats.subarray(0, this.quads * 4 * SF.Gl.kFloats));
          gl.drawElements(gl.TRIANGLES, this.quads * 6, gl.UNSIGNED_SHORT, 0);
          this.quads = 0;
        },
        // One quad: the box (x, y, w, h) turned `angle` degrees clockwise about its centre,
        // mirrored, texture `tex` multiplied by the colour.
        quad: function (tex, x, y, w, h, angle, flipX, flipY, r, g, b, a) {
          if (this.lost) return;
          // An opaque picture at full alpha is copied, not blended (much less work for a GPU on the CPU).
          var blend = a !== 255 || !tex.opaque;
          if (tex !== this.boundTex || blend !== this.blend || this.quads === SF.Gl.kQuads) {
            this.flush();
            this.boundTex = tex;
            if (blend !== this.blend) {
              if (blend) this.gl.enable(this.gl.BLEND); else this.gl.disable(this.gl.BLEND);
              this.blend = blend;
            }
          }
          var colour = ((a << 24) | (b << 16) | (g << 8) | r) >>> 0;
          var u0 = flipX ? 1 : 0, u1 = 1 - u0, v0 = flipY ? 1 : 0, v1 = 1 - v0;
          var f = this.floats, at = this.quads * 4 * SF.Gl.kFloats;
          if (angle === 0) {
            this.corner(f, at, x, y, u0, v0, colour);
            this.corner(f, at + 5, x + w, y, u1, v0, colour);
            this.corner(f, at + 10, x, y + h, u0, v1, colour);
            this.corner(f, at + 15, x + w, y + h, u1, v1, colour);
          } else {
            var t = angle * Math.PI / 180, c = Math.cos(t), s = Math.sin(t);
            var cx = x + w / 2, cy = y + h / 2, hw = w / 2, hh = h / 2;
            this.corner(f, at, cx - hw * c + hh * s, cy - hw * s - hh * c, u0, v0, colour);
            this.corner(f, at + 5, cx + hw * c + hh * s, cy + hw * s - hh * c, u1, v0, colour);
            this.corner(f, at + 10, cx - hw * c - hh * s, cy - hw * s + hh * c, u0, v1, colour);
            this.corner(f, at + 15, cx + hw * c - hh * s, cy + hw * s + hh * c, u1, v1, colour);
          }
          this.quads++;
        },
        corner: function (f, at, x, y, u, v, colour) {
          f[at] = x; f[at + 1] = y; f[at + 2] = u; f[at + 3] = v;
          this.bytes[at + 4] = colour;
        },
        begin: function (r, g, b) {
          var gl = this.gl, c = this.canvas;
          if (this.lost) return;
          gl.viewport(0, 0, c.width, c.height);
          gl.uniform2f(this.size, c.width, c.height);
          gl.clearColor(r / 255, g / 255, b / 255, 1);
          gl.clear(gl.COLOR_BUFFER_BIT);
          this.frame = (this.frame || 0) + 1;
        },
        sprite: function (id, x, y, w, h, angle, flipX, flipY, r, g, b, a) {
          if (this.lost) return;
          this.quad(this.picture(id) || this.white, x, y, w, h, angle, flipX, flipY, r, g, b, a);
        },
        fill: function (x, y, w, h, r, g, b, a) { this.quad(this.white, x, y, w, h, 0, 0, 0, r, g, b, a); },
        // A label's picture, written once in white and kept while it is drawn.
        text: function (text, px, bold, align, renderedW, renderedH, x, y, w, h, r, g, b, a) {
          if (this.lost) return;
          var key = px + (bold ? 'b' : 'r') + align + ':' + renderedW + 'x' + renderedH + ':' + text;
          var label = this.labels.get(key);
          if (!label) {
            var c = SF.newCanvas(renderedW, renderedH), ctx = c.getContext('2d');
            ctx.fillStyle = '#fff';
            SF.fillLines(ctx, text, px, bold, align, renderedW);
            this.flush();
            label = { tex: this.texture(c, false), used: 0 };
            this.labels.set(key, label);
          }
          label.used = this.frame;
          this.quad(label.tex, x, y, w, h, 0, 0, 0, r, g, b, a);
        },
        end: function () {
          if (this.lost) return;
          this.flush();
          // Labels not drawn for a while (a score that moved on) give their textures back.
          if (this.labels.size > 256) {
            var gl = this.gl, frame = this.frame, labels = this.labels;
            labels.forEach(function (l, k) { if (frame - l.used > 60) { gl.deleteTexture(l.tex); labels.delete(k); } });
          }
        },
        pixels: function () {
          var gl = this.gl, w = this.canvas.width, h = this.canvas.height;
          var up = new Uint8Array(w * h * 4), rows = new Uint8ClampedArray(w * h * 4);
          gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, up);
          for (var y = 0; y < h; y++) rows.set(up.subarray((h - 1 - y) * w * 4, (h - y) * w * 4), y * w * 4);
          return rows;
        },
        finish: function () { this.gl.readPixels(0, 0, 1, 1, this.gl.RGBA, this.gl.UNSIGNED_BYTE, new Uint8Array(4)); },
      },
    },

    // Test hooks, after a frame was drawn: reads the canvas for those who asked; replays a
    // recorded frame on the other drawer for a comparison of the two; gives a recorded frame's
    // draw calls with the pictures they name (as PNG data URLs), for a page that draws the same.
    frameDrawn: function () {
      var d = SF.draw;
      if (Module['drawSync']) d.finish();
      var wanted = Module['pixelRequests'];
      if (wanted && wanted.length) {
        var px = { width: d.canvas.width, height: d.canvas.height, data: d.pixels(), drawer: d.name };
        Module['pixelRequests'] = [];
        wanted.forEach(function (resolve) { resolve(px); });
      }
      var compare = Module['compareRequests'] || [], lists = Module['drawListRequests'] || [];
      if (SF.recording) {
        var calls = SF.recording;
        SF.recording = null;
        if (compare.length) {
          var c = SF.newCanvas(d.canvas.width, d.canvas.height);
          var other = d.name === 'webgl' ? SF.Canvas2d.make(c) : SF.Gl.make(c);
          if (other) calls.forEach(function (call) { other[call[0]].apply(other, call[1]); });
          var result = { drawer: d.name, other: other ? other.name : null, width: c.width, height: c.height,
                         calls: calls.length, mine: d.pixels(), theirs: other ? other.pixels() : null };
          Module['compareRequests'] = [];
          compare.forEach(function (resolve) { resolve(result); });
        }
        if (lists.length) {
          var pictures = {};
          calls.forEach(function (call) {
            var id = call[1][0], src = call[0] === 'sprite' && SF.sprites[id];
            if (src && !pictures[id]) pictures[id] = { url: src.toDataURL('image/png'), opaque: !!src.opaque };
          });
          var list = { width: d.canvas.width, height: d.canvas.height, calls: calls, pictures: pictures };
          Module['drawListRequests'] = [];
          lists.forEach(function (resolve) { resolve(list); });
        }
      } else if (compare.length || lists.length) {
        SF.recording = [];  // the next frame
      }
    },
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
  sf_canvas_fit: function (widthOut, heightOut, framesPerSecond) {
    var c = SF.canvas();
    var dpr = SF.pixelRatio(framesPerSecond);
    var rect = c.getBoundingClientRect();
    var w = Math.max(1, Math.round(rect.width * dpr));
    var h = Math.max(1, Math.round(rect.height * dpr));
    if (c.width !== w || c.height !== h) { c.width = w; c.height = h; }
    HEAP32[widthOut >> 2] = w;
    HEAP32[heightOut >> 2] = h;
  },

  sf_frame_begin__deps: ['$SF'],
  sf_frame_begin: function (r, g, b) { SF.call('begin', [r, g, b]); },

  sf_frame_end__deps: ['$SF'],
  sf_frame_end: function () {
    SF.call('end', []);
    SF.frameDrawn();
  },

  sf_sprite_create__deps: ['$SF'],
  sf_sprite_create: function (id, pixels, width, height) {
    var c = SF.newCanvas(width, height);
    var data = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4).slice(), width, height);
    c.getContext('2d').putImageData(data, 0, 0);
    var alpha = data.data, opaque = true;
    for (var i = 3; i < alpha.length && opaque; i += 4) opaque = alpha[i] === 255;
    c.opaque = opaque;  // WebGL copies it rather than blending it
    SF.sprites[id] = c;
  },

  sf_draw_sprite__deps: ['$SF'],
  sf_draw_sprite: function (id, x, y, w, h, angle, flipX, flipY, r, g, b, a) {
    SF.call('sprite', [id, x, y, w, h, angle, flipX, flipY, r, g, b, a]);
  },

  sf_fill__deps: ['$SF'],
  sf_fill: function (x, y, w, h, r, g, b, a) { SF.call('fill', [x, y, w, h, r, g, b, a]); },

  // The size of a label's picture: widest line by line height times lines. Packed as w * 65536 + h.
  sf_text_size__deps: ['$SF'],
  sf_text_size: function (text, length, px, bold) {
    var s = UTF8ToString(text, length);
    var key = px + (bold ? 'b' : 'r') + s;
    var known = SF.map('textWidths').get(key);
    if (known !== undefined) return known;
    if (!SF.measure) SF.measure = SF.newCanvas(1, 1).getContext('2d');
    var ctx = SF.measure;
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
    SF.call('text', [UTF8ToString(text, length), px, bold, align, renderedW, renderedH, x, y, w, h, r, g, b, a]);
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

  // One setItem replaces the value whole. 0 on success, else a malloc'd reason. The runs the
  // page keeps ("stepfall.run.*") never cost anything else its place: when storage is full,
  // they go and the write is tried once more.
  sf_storage_write__deps: ['$stringToNewUTF8'],
  sf_storage_write: function (key, text) {
    var k = UTF8ToString(key), value = UTF8ToString(text);
    try { window.localStorage.setItem(k, value); return 0; }
    catch (e) {
      var runs = [];
      try {
        for (var i = 0; i < window.localStorage.length; i++) {
          var name = window.localStorage.key(i);
          if (name && name.indexOf('stepfall.run.') === 0) runs.push(name);
        }
      } catch (ignored) {}
      if (k.indexOf('stepfall.run.') !== 0 && runs.length > 0) {
        runs.forEach(function (name) { try { window.localStorage.removeItem(name); } catch (ignored) {} });
        console.warn('stepfall: storage is full: the kept runs were dropped to save ' + k);
        try { window.localStorage.setItem(k, value); return 0; } catch (again) { e = again; }
      }
      return stringToNewUTF8(String(e && e.message || e));
    }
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

  // A short vibration where the device has one (navigator.vibrate); nothing elsewhere.
  sf_vibrate: function (ms) {
    try { if (navigator.vibrate) navigator.vibrate(ms); } catch (e) {}
  },

  // The screen's wake lock: held while `on` (a run in play), released otherwise. A request
  // that comes back after the game let go is released at once; one refused (no permission,
  // a hidden page) is only logged.
  sf_wake_lock: function (on) {
    var wake = Module['wakeLock'] || (Module['wakeLock'] = { wanted: false, held: null, asking: false });
    wake.wanted = !!on;
    if (!wake.wanted) {
      if (wake.held) { wake.held.release().catch(function () {}); wake.held = null; }
      return;
    }
    if (wake.held || wake.asking || !navigator.wakeLock) return;
    wake.asking = true;
    navigator.wakeLock.request('screen').then(function (lock) {
      wake.asking = false;
      if (!wake.wanted) { lock.release().catch(function () {}); return; }
      wake.held = lock;
      // The browser lets go by itself when the page is hidden: the game pauses then, and asks again.
      lock.addEventListener('release', function () { if (wake.held === lock) wake.held = null; });
    }, function (e) {
      wake.asking = false;
      console.warn('wake lock: ' + (e && e.message || e));
    });
  },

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
