// The page side of replays and of the runs the page keeps and shares (see Bridge.h). Each call
// goes on to the page's own handler on Module (app/web/share.js) when there is one.
mergeInto(LibraryManager.library, {
  sf_canvas_size: function (width, height) {
    var c = Module['canvas'];
    if (c.width !== width || c.height !== height) { c.width = width; c.height = height; }
    if (Module['onCanvasSize']) Module['onCanvasSize'](width, height);
  },

  sf_watch_progress: function (frame, frames, speed, paused) {
    var state = { frame: frame, frames: frames, speed: speed, paused: paused !== 0, ended: frames > 0 && frame >= frames };
    Module['watchState'] = state;
    if (Module['onWatchProgress']) Module['onWatchProgress'](state);
  },

  sf_page_message: function (text) {
    if (Module['onPageMessage']) Module['onPageMessage'](UTF8ToString(text));
  },

  sf_share_offer: function (offer) {
    if (Module['onShareOffer']) Module['onShareOffer'](offer !== 0);
  },
});
