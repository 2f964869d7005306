#pragma once
#include <cstdint>

// The page side of the browser front end (platform/web/bridge.js). Canvas positions are
// pixels with the origin at the top left; colours are bytes.
extern "C" {
// Sizes the canvas's backing store to its CSS size times the page's pixel ratio (devicePixelRatio
// capped, lowered for a while when frames come late: `framesPerSecond` > 0 counts a game frame at
// that rate, 0 a redraw); the pixel size out.
void sf_canvas_fit(int* width, int* height, int framesPerSecond);
// Starts a frame: the whole canvas in one colour.
void sf_frame_begin(int r, int g, int b);
// Ends a frame: what is batched is drawn.
void sf_frame_end();
// Keeps a sprite's picture (RGBA bytes, straight alpha) under `id`.
void sf_sprite_create(int id, const std::uint32_t* pixels, int width, int height);
// Draws picture `id` (a plain box of the colour when it has none) into a box, turned `angle`
// degrees clockwise about its centre and mirrored, multiplied by the colour.
void sf_draw_sprite(int id, float x, float y, float w, float h, float angle, int flipX, int flipY, int r, int g,
                    int b, int a);
void sf_fill(float x, float y, float w, float h, int r, int g, int b, int a);
// The size of a label's picture at `px` pixels, packed as width * 65536 + height.
int sf_text_size(const char* text, int length, int px, int bold);
// Draws a label's picture stretched into a box; align 0 left, 1 centre, 2 right.
void sf_draw_text(const char* text, int length, int px, int bold, int align, float renderedW, float renderedH,
                  float x, float y, float w, float h, int r, int g, int b, int a);
// Web Audio: keeps a clip's samples under `id` (0 without audio), plays, stops, pauses.
int sf_audio_clip(int id, const std::int16_t* samples, int count, int rate);
void sf_audio_play(double source, int clip, int loop, float volume, int own);
void sf_audio_stop(double source);
void sf_audio_pause(double source, int pause);
void sf_audio_resume();
void sf_audio_suspend(int suspend);
// localStorage. Read: 1 found, 0 missing, -1 refused; `*out` is a malloc'd text (the value or
// the reason). Write: null on success, else a malloc'd reason.
int sf_storage_read(const char* key, char** out);
char* sf_storage_write(const char* key, const char* text);
int sf_storage_has(const char* key);
void sf_storage_remove(const char* key);
int sf_open_link(const char* url);
void sf_listen_pagehide();
double sf_now_ms();
// navigator.vibrate for `ms` where the device can.
void sf_vibrate(int ms);
// Holds the screen's wake lock while `on`, releases it otherwise.
void sf_wake_lock(int on);
void sf_frame_drawn(double frames, double engineMs, double drawMs);

// The page side of replays and kept runs (platform/web/watch.js).
// Watching: the canvas's pixels are the recording's screen; the page fits that shape in.
void sf_canvas_size(int width, int height);
// Watching: frames run of all, the speed (frames a tick) and whether the viewer paused.
void sf_watch_progress(double frame, double frames, int speed, int paused);
// One message on the page instead of the game (a run that cannot be played).
void sf_page_message(const char* text);
// Offers (1) or withdraws (0) the sharing of the run so far, outside the game's own panel.
void sf_share_offer(int offer);
}
