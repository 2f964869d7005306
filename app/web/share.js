'use strict';
// The page's runs (docs/web.md, "Runs"): the share bar after a game over (share the run as a
// #run= link, save its .replay file, watch the best run kept), the replay view of a #run= link
// (marked REPLAY; pause, restart, speeds 1x to 8x), a .replay file dropped on the page, and
// the one message of a link that cannot be played. Its elements sit outside the canvas, so
// their touches never reach the game.
(function () {
  var Module = window.Module;
  var watching = window.location.hash.indexOf('#run=') === 0;
  var MAX_FILE_BYTES = 4 * 1024 * 1024;  // the largest replay a link may carry

  var style = document.createElement('style');
  style.textContent =
    '.sf-bar { position: absolute; display: none; gap: 5px; align-items: center; justify-content: center;' +
    '  flex-wrap: nowrap; font: bold 12px sans-serif; color: #fff; z-index: 5; }' +
    '.sf-bar button { font: bold 12px sans-serif; color: #fff; background: rgba(20,30,60,0.8); padding: 6px 9px;' +
    '  border: 2px solid rgba(255,255,255,0.75); border-radius: 16px; touch-action: manipulation; white-space: nowrap; }' +
    '.sf-bar button.on { background: #e8505b; }' +
    '#sf-badge { background: #e8505b; border-radius: 4px; padding: 4px 8px; letter-spacing: 2px; }' +
    '#sf-note { position: absolute; display: none; left: 0; right: 0; text-align: center; z-index: 6;' +
    '  font: 14px sans-serif; color: #fff; }' +
    '#sf-note span { background: rgba(0,0,0,0.75); padding: 6px 10px; border-radius: 6px; }';
  document.head.appendChild(style);

  function element(tag, id, parent, text) {
    var e = document.createElement(tag);
    if (id) e.id = id;
    if (text) e.textContent = text;
    (parent || document.body).appendChild(e);
    return e;
  }
  function button(parent, id, text, onClick) {
    var b = element('button', id, parent, text);
    b.type = 'button';
    b.addEventListener('click', function (e) { e.stopPropagation(); onClick(); });
    return b;
  }
  // The bars lie over the canvas's top edge (the replay's) or its bottom edge, under the
  // game-over panel's lowest buttons and their captions (the share bar).
  function place(bar, atTop) {
    var c = document.getElementById('canvas').getBoundingClientRect();
    bar.style.left = c.left + 'px';
    bar.style.width = c.width + 'px';
    bar.style.top = (atTop ? c.top + 6 : c.bottom - bar.offsetHeight - 6) + 'px';
  }

  var note = element('div', 'sf-note');
  var noteText = element('span', null, note);
  var noteTimer = null;
  function say(text) {
    noteText.textContent = text;
    note.style.display = 'block';
    note.style.top = (document.getElementById('canvas').getBoundingClientRect().top + 60) + 'px';
    clearTimeout(noteTimer);
    noteTimer = setTimeout(function () { note.style.display = 'none'; }, 4000);
  }

  // A C++ export's text answer; `arg`, a text of any size, goes through the heap.
  function text(fn, arg) {
    if (arg === undefined) { var r = Module['_' + fn](); return r ? Module.UTF8ToString(r) : ''; }
    var size = Module.lengthBytesUTF8(arg) + 1, at = Module._malloc(size);
    Module.stringToUTF8(arg, at, size);
    var p = Module['_' + fn](at);
    Module._free(at);
    return p ? Module.UTF8ToString(p) : '';
  }
  function pageUrl(fragment) {
    return window.location.origin + window.location.pathname + (fragment || '');
  }
  function watch(link) {
    if (window.location.hash === link) window.location.reload();
    else window.location.hash = link;  // the page reloads on the change (index.html)
  }

  // --- a #run= link: the replay view -------------------------------------------------------
  if (watching) {
    var bar = element('div', 'sf-replay', null);
    bar.className = 'sf-bar';
    element('span', 'sf-badge', bar, 'REPLAY');
    var pause = button(bar, 'sf-pause', 'Pause', function () {
      var s = Module.watchState;
      if (s && !s.ended) Module._stepfall_watch(0, s.paused ? 0 : 1);
    });
    button(bar, 'sf-restart', 'Restart', function () { window.location.reload(); });
    var speeds = {};
    [1, 2, 4, 8].forEach(function (n) {
      speeds[n] = button(bar, 'sf-speed-' + n, n + '×', function () { Module._stepfall_watch(1, n); });
    });
    var clock = element('span', 'sf-clock', bar, '');
    button(bar, 'sf-play', 'Play', function () { window.location.href = pageUrl(''); });
    Module.onWatchProgress = function (s) {
      if (bar.style.display !== 'flex') { bar.style.display = 'flex'; place(bar, true); }
      pause.textContent = s.ended ? 'Ended' : s.paused ? 'Go on' : 'Pause';
      [1, 2, 4, 8].forEach(function (n) { speeds[n].classList.toggle('on', s.speed === n); });
      clock.textContent = Math.floor(s.frame / 40) + ' / ' + Math.floor(s.frames / 40) + ' s';
    };
    window.addEventListener('resize', function () { place(bar, true); });
  }

  // --- playing: share the run after a game over --------------------------------------------
  var shareBar = element('div', 'sf-share', null);
  shareBar.className = 'sf-bar';
  button(shareBar, 'sf-share-link', 'Share run', function () {
    var fragment = text('stepfall_share_link');
    if (!fragment) { say('This run is too long for a link: save its .replay file instead.'); return; }
    var url = pageUrl(fragment);
    if (navigator.share) {
      navigator.share({ title: 'Stepfall', text: 'Watch my Stepfall run', url: url }).catch(function () {});
      return;
    }
    var copied = navigator.clipboard && navigator.clipboard.writeText
      ? navigator.clipboard.writeText(url) : Promise.reject(new Error('no clipboard'));
    copied.then(function () { say('Link copied (' + url.length + ' characters).'); },
      function () { window.prompt('Copy the link to this run:', url); });
  });
  button(shareBar, 'sf-share-file', 'Save .replay', function () {
    var run = text('stepfall_run_text');
    if (!run) return;
    var stamp = new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([run], { type: 'text/plain' }));
    a.download = 'stepfall-run-' + stamp + '.replay';
    document.body.appendChild(a);
    a.click();
    setTimeout(function () { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
  });
  var best = button(shareBar, 'sf-share-best', 'Best run ▶', function () {
    var kept = keptRun('stepfall.run.best');
    if (kept) watch(kept.link);
  });
  function keptRun(key) {
    try {
      var kept = JSON.parse(window.localStorage.getItem(key));
      return kept && typeof kept.link === 'string' && kept.link.indexOf('#run=') === 0 ? kept : null;
    } catch (e) { return null; }
  }
  Module.onShareOffer = function (offer) {
    if (watching) return;
    best.style.display = keptRun('stepfall.run.best') ? '' : 'none';
    shareBar.style.display = offer ? 'flex' : 'none';
    if (offer) place(shareBar, false);
  };
  window.addEventListener('resize', function () { if (shareBar.style.display === 'flex') place(shareBar, false); });

  // --- a link that cannot be played: its one message, nothing else ----------------------------
  Module.onPageMessage = function (what) {
    var message = document.getElementById('message');
    message.textContent = what;
    message.style.display = '';
  };

  // --- a .replay file dropped on the page plays ------------------------------------------------
  document.addEventListener('dragover', function (e) { e.preventDefault(); });
  document.addEventListener('drop', function (e) {
    e.preventDefault();
    var file = e.dataTransfer && e.dataTransfer.files && e.dataTransfer.files[0];
    if (!file) return;
    if (file.size > MAX_FILE_BYTES) { say('This file cannot be played: it is larger than a replay can be (4 MiB).'); return; }
    file.text().then(function (run) {
      if (!Module._stepfall_link_for) { say('The game is still loading.'); return; }
      var link = text('stepfall_link_for', run);
      if (link.charAt(0) === '!') say('This file cannot be played: ' + link.slice(1) + '.');
      else watch(link);
    });
  });
})();
