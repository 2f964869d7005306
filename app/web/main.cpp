// The browser game's entry (docs/web.md): the page's query picks the options, then the front
// end runs the frames from requestAnimationFrame after main returns.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/session/ContentAssets.h"
#include "app/session/ContentScenes.h"
#include "app/session/EngineHooks.h"
#include "app/session/RunLink.h"
#include "app/session/ScriptPlayer.h"
#include "app/web/PageLoop.h"
#include "app/web/WebSession.h"
#include "content/Scenes.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "platform/web/Bridge.h"
#include "platform/web/WebFrontEnd.h"

namespace {

std::unique_ptr<web::WebSession> g_session;
std::unique_ptr<engine::Engine> g_engine;
std::unique_ptr<platform::web::WebFrontEnd> g_frontEnd;
std::unique_ptr<session::EngineHooks> g_hooks;
std::unique_ptr<web::PageLoop> g_loop;
std::string g_reply;  // what the last test-hook call returned, kept for the page to read
session::ParsedReplay g_replay;  // the run a #run= link carries, while it is watched

// The page passes its query as arguments: --test, --seed N, --game NAME, --scene NAME,
// --controls, --speed N, and its fragment as --run "#run=...". A game other than "step" or
// "bouncer" is the step game; a speed other than 1, 2, 4 or 8 is 1.
web::WebOptions ParseArguments(int argc, char** argv) {
    web::WebOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--test") == 0) options.test = true;
        if (std::strcmp(argv[i], "--controls") == 0) options.controls = true;
        if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) options.seed = std::strtoull(argv[++i], nullptr, 10);
        if (std::strcmp(argv[i], "--game") == 0 && i + 1 < argc && !content::ParseGameId(argv[++i], options.game))
            options.game = content::GameId::Step;
        if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc) options.scene = argv[++i];
        if (std::strcmp(argv[i], "--run") == 0 && i + 1 < argc) options.runLink = argv[++i];
        if (std::strcmp(argv[i], "--speed") == 0 && i + 1 < argc) {
            const int speed = std::atoi(argv[++i]);
            options.speed = speed == 2 || speed == 4 || speed == 8 ? speed : 1;
        }
    }
    return options;
}

// The scene asked for when the game's build list has it, else the game's first.
std::string StartScene(const web::WebOptions& options) {
    const char* first = content::FirstScene(options.game);
    if (options.scene.empty() || engine::SceneManager::Current().IsRegistered(options.scene)) {
        return options.scene.empty() ? first : options.scene;
    }
    std::fprintf(stderr, "stepfall: no scene named '%s' in the game '%s': starting at '%s'\n", options.scene.c_str(),
                 content::GameIdName(options.game), first);
    return first;
}

}  // namespace

extern "C" {

// The test hook (only with ?test=1): the runner's summary object, and its trace lines so far.
EMSCRIPTEN_KEEPALIVE const char* stepfall_summary() {
    if (!g_session || !g_session->test() || !g_loop) return nullptr;
    g_reply = g_session->Summary(g_loop->framesRun());
    return g_reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* stepfall_trace() {
    if (!g_session || !g_session->test()) return nullptr;
    g_reply = g_session->TraceText();
    return g_reply.c_str();
}

// The screen rectangle of the first active UI object named `name`, as "[x,y,width,height]" in
// canvas pixels from the top left; null when there is none.
EMSCRIPTEN_KEEPALIVE const char* stepfall_rect(const char* name) {
    if (!g_session || !g_session->test() || !name) return nullptr;
    const engine::GameObject* go = session::FindActiveObject(name);
    const auto* rt = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return nullptr;
    const engine::Rect r = rt->ScreenRect();
    char text[128];
    std::snprintf(text, sizeof text, "[%.9g,%.9g,%.9g,%.9g]", r.x, static_cast<float>(engine::Screen::height()) - r.yMax(),
                  r.width, r.height);
    g_reply = text;
    return g_reply.c_str();
}

// The engine's touches in this frame, as "[[finger, phase], ...]" (phase: 0 began, 1 moved,
// 2 stationary, 3 ended, 4 canceled).
EMSCRIPTEN_KEEPALIVE const char* stepfall_touches() {
    if (!g_session || !g_session->test()) return nullptr;
    g_reply = "[";
    for (const engine::Touch& t : engine::Input::touches()) {
        if (g_reply.size() > 1) g_reply += ',';
        g_reply += '[' + std::to_string(t.fingerId) + ',' + std::to_string(static_cast<int>(t.phase)) + ']';
    }
    g_reply += ']';
    return g_reply.c_str();
}

// An on-screen control (TouchControls::Control) pressed or released on the page.
EMSCRIPTEN_KEEPALIVE void stepfall_control(int control, int down) {
    if (!g_session) return;
    if (down) {
        platform::web::WebAudioBackend::GestureSeen();
        g_session->play().PlayerTouched();
    }
    g_session->controls().Press(control, down != 0);
}

// A touch went down on the bar left (0) or right (1) of the game.
EMSCRIPTEN_KEEPALIVE void stepfall_tap_beside(int right) {
    if (!g_frontEnd) return;
    platform::web::WebAudioBackend::GestureSeen();
    g_frontEnd->core().TapBeside(right != 0);
}

EMSCRIPTEN_KEEPALIVE void stepfall_page_hide() {
    if (g_frontEnd) g_frontEnd->PageLeft();
}

// The run played so far: as a link ("#run=...", empty when too large for one) and as a replay file.
EMSCRIPTEN_KEEPALIVE const char* stepfall_share_link() {
    g_reply = g_session ? g_session->ShareLink() : std::string();
    return g_reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* stepfall_run_text() {
    g_reply = g_session ? g_session->RunText() : std::string();
    return g_reply.c_str();
}

// The link of a replay file's text (a file dropped on the page), or "!" and why it has none.
EMSCRIPTEN_KEEPALIVE const char* stepfall_link_for(const char* text) {
    const std::string_view file = text ? text : "";
    const session::ParsedReplay parsed = session::ParseReplay(file);
    if (!parsed.ok()) {
        g_reply = "!it is not a replay this game plays (" + parsed.error + ")";
    } else {
        g_reply = session::RunLinkFragment(file);
        if (g_reply.empty()) g_reply = "!it is too large to play in the page";
    }
    return g_reply.c_str();
}

// Watching: 0 pauses (value 1) or goes on (0); 1 sets the speed (game frames a tick: 1, 2, 4, 8).
EMSCRIPTEN_KEEPALIVE void stepfall_watch(int command, int value) {
    if (!g_frontEnd || !g_loop) return;
    platform::FrontEndCore& core = g_frontEnd->core();
    if (!core.watchOnly()) return;
    if (command == 0 && (value != 0) != core.paused()) core.TogglePause();
    if (command == 1) core.SetSpeed(value == 2 || value == 4 || value == 8 ? value : 1);
    g_loop->ReportWatch();
}

}  // extern "C"

namespace {

// A run link that cannot be played: one message on the page, and nothing else happens.
int RefuseLink(const std::string& reason) {
    const std::string text = "This run link cannot be played: " + reason + ".";
    std::fprintf(stderr, "stepfall: %s\n", text.c_str());
    sf_page_message(text.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    web::WebOptions options = ParseArguments(argc, argv);
    const bool watching = !options.runLink.empty();
    if (watching) {
        // The link sets the run; the page's query only its speed and the test hook.
        g_replay = session::ReadRunLink(options.runLink);
        if (!g_replay.ok()) return RefuseLink(g_replay.error);
        content::ParseGameId(g_replay.replay.game, options.game);
        options.scene = g_replay.replay.scene;
        options.seed = g_replay.replay.seed;
    }
    g_session = std::make_unique<web::WebSession>(options, watching ? &g_replay : nullptr);
    std::string error;
    if (!g_session->OpenTrace(error)) std::fprintf(stderr, "stepfall: trace: %s\n", error.c_str());
    platform::web::WebFrontEndDef def;
    def.core.escapePauses = options.game != content::GameId::Bouncer;  // the cloud-bouncer's screens take Escape for "back"
    def.core.watchOnly = watching;
    def.core.speed = options.speed;
    g_engine = std::make_unique<engine::Engine>(options.seed);
    g_frontEnd = std::make_unique<platform::web::WebFrontEnd>(def, session::ContentArt(), session::ContentSynth());
    g_loop = std::make_unique<web::PageLoop>(*g_frontEnd, *g_engine, *g_session, watching ? g_replay.replay.frames : -1);
    // The engine stands now: the session observes it for the page's life.
    g_hooks = std::make_unique<session::EngineHooks>(g_session->play());
    session::RegisterContentScenes(content::GameIdName(options.game));
    const std::string scene = StartScene(options);
    if (watching) {
        if (scene != options.scene) return RefuseLink("its run starts in a scene this game does not have");
        engine::Application::SetEditor(g_replay.replay.dev);
        g_session->StartReplay(*g_frontEnd);
    } else {
        g_session->StartRecording(scene, *g_frontEnd);
    }
    if (!engine::SceneManager::Current().LoadSceneNow(scene)) return 1;
    session::PreloadClips();
    g_loop->Start();
    return 0;
}
