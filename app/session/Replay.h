#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/session/Script.h"
#include "content/Games.h"
#include "engine/ads/ShowResult.h"

namespace session {

// A frame whose length is not the replay's usual one.
struct ReplayFrameLength {
    long frame = 0;
    float seconds = 0.0f;
};

// The screen's size from a frame on.
struct ReplayScreen {
    long frame = 0;
    int width = 0;
    int height = 0;
};

// How the next ad that started showing ended, and in which frame.
struct ReplayAdEnd {
    long frame = 0;
    engine::ShowResult result = engine::ShowResult::Finished;
};

// One recorded run: everything that decides it, so that playing it again gives the same run
// (docs/headless-runner.md, "Replay files"). The file is text:
//   stepfall-replay 1
//   game step | scene NAME | seed N | dt SECONDS | screen WxH | dev yes|no | ads yes|no
//   tap-finger N | bot yes|no | bot-miss CHANCE | frames N | prefs {store document}
//   length F SECONDS...   size F WxH...   ad F finished|skipped|failed...
//   input
//   <the player's input, script lines>
//   script
//   <the run's own script, script lines, to the end of the file>
struct Replay {
    content::GameId game = content::GameId::Step;
    std::string scene = "Game";
    std::uint64_t seed = 1;
    float dt = 1.0f / 40.0f;  // the usual frame's length in seconds
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool dev = false;
    bool adsReady = true;
    int tapFinger = 0;        // the finger of script and bot taps
    bool bot = false;
    float botMiss = 0.0f;
    long frames = 0;          // frames the run lasted
    std::string prefs = "{\"version\":1,\"values\":{}}";  // the store's document at the start, one line
    std::vector<ReplayFrameLength> lengths;  // by frame
    std::vector<ReplayScreen> screens;       // by frame, each a change from the size before
    std::vector<ReplayAdEnd> adEnds;         // in the order the ads showed
    std::string input;                       // script lines, each ending in a line break
    std::string script;                      // script lines, each ending in a line break
};

inline constexpr std::string_view kReplayFirstLine = "stepfall-replay 1";

// The file text of a replay.
std::string FormatReplay(const Replay& replay);

// A replay read in full, or why not.
struct ParsedReplay {
    Replay replay;
    std::vector<ScriptCommand> commands;  // input, then script, by frame (input first within one)
    std::string error;                    // "replay line N: <reason>" (or "the file is empty"), empty when good

    bool ok() const { return error.empty(); }
};

// Reads a replay file strictly: the first line, then every header line once and in the order
// above, the optional lines in frame order, the two sections. Never throws.
ParsedReplay ParseReplay(std::string_view text);

// The length of `frame` in `replay`: its own, or the usual one. `next` walks `lengths` along
// with ascending frames (start it at 0).
float ReplayFrameSeconds(const Replay& replay, long frame, std::size_t& next);

}  // namespace session

namespace engine {
class Preferences;
}

namespace session {

// Replaces what `store` holds with the values of a store document (as Replay::prefs holds it);
// false when the document is not one.
bool FillStore(std::string_view document, engine::Preferences& store);
// The store's document on one line, for Replay::prefs.
std::string StoreDocument(const engine::Preferences& store);

}  // namespace session
