// The browser game's entry (docs/web.md): the page's query picks the options, then the front
// end runs the frames from requestAnimationFrame after main returns.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/session/ContentAssets.h"
#include "app/session/EngineHooks.h"
#include "app/session/OpenRun.h"
#include "app/session/RunFlags.h"
#include "app/session/RunLink.h"
#include "app/session/ScriptPlayer.h"
#include "app/web/PageLoop.h"
#include "app/web/WebSession.h"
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
std::optional<session::OpenedRun> g_run;  // the page's run, for the page's life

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
    // The page passes its query as --key=value arguments, its #run= fragment as --run and
    // --controls on a touch device: a bad value is reported and its default used, as a page's
    // address is not the player's to fix.
    const std::vector<std::string> args(argv + 1, argv + argc);
    session::ParsedRunSpec parsed = session::ParseRunSpec(args, session::PageFlags());
    for (const std::string& warning : parsed.warnings) std::fprintf(stderr, "%s\n", warning.c_str());
    // A link sets the run; the page's query only its speed and the test hook.
    std::optional<session::ParsedReplay> link;
    if (!parsed.runSpec.runLink.empty()) {
        link = session::ReadRunLink(parsed.runSpec.runLink);
        if (!link->ok()) return RefuseLink(link->error);
    }
    session::OpenedRun& run =
        g_run.emplace(session::OpenRun(std::move(parsed.runSpec), session::PageFlags(), link ? &*link : nullptr));
    // The page has no files to read: a watched run's scene missing from its game is all that can fail.
    if (!run.ok()) return RefuseLink("its run starts in a scene this game does not have");
    for (const std::string& warning : run.warnings) std::fprintf(stderr, "%s\n", warning.c_str());
    const bool watching = run.replay.has_value();
    g_session = std::make_unique<web::WebSession>(run);
    std::string error;
    if (!g_session->OpenTrace(error)) std::fprintf(stderr, "stepfall: trace: %s\n", error.c_str());
    platform::web::WebFrontEndDef def;
    def.core.escapePauses = content::Game(run.runSpec.game).escapePauses;
    def.core.watchOnly = watching;
    def.core.speed = run.runSpec.speed;
    g_engine = std::make_unique<engine::Engine>(run.runSpec.seed);
    g_frontEnd = std::make_unique<platform::web::WebFrontEnd>(def, session::ContentArt(), session::ContentSynth());
    g_loop = std::make_unique<web::PageLoop>(*g_frontEnd, *g_engine, *g_session, run.runSpec.frames);
    // The engine stands now: the session observes it for the page's life.
    g_hooks = std::make_unique<session::EngineHooks>(g_session->play());
    if (watching) {
        engine::Application::SetEditor(run.runSpec.dev);
        g_session->StartReplay(*g_frontEnd);
    } else {
        g_session->StartRecording(run.runSpec.scene, *g_frontEnd);
    }
    if (!engine::SceneManager::Current().LoadSceneNow(run.runSpec.scene)) return 1;
    session::PreloadClips();
    g_loop->Start();
    return 0;
}
