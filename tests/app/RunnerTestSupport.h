#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/runner/Runner.h"
#include "app/session/ContentScenes.h"
#include "engine/events/Event.h"
#include "engine/events/EventRegistry.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "game/step/core/InputTouch.h"

namespace runner_test {

// Reports touches that begin or end: raises OnProbeTouch(phase, finger) (0 began, 1 ended),
// logs "touch began <a random number>" / "touch ended", and makes one scene object per touch
// that begins, so that the summary's count of objects created after the start has something
// to count. Logs "probe quit" on the quit notification.
class TouchProbe : public engine::Component {
public:
    static inline engine::Event<int, int> OnProbeTouch{"OnProbeTouch"};

    void Awake() override { engine::Log::Info("probe awake"); }
    // The raise observer only hears raises that reach a handler.
    void OnEnable() override { OnProbeTouch.Subscribe(&Heard); }
    void OnDisable() override { OnProbeTouch.Unsubscribe(&Heard); }
    void OnApplicationQuit() override { engine::Log::Info("probe quit"); }
    void Update() override {
        for (const engine::Touch& touch : engine::Input::touches()) {
            if (touch.phase == engine::TouchPhase::Began) {
                OnProbeTouch.Raise(0, touch.fingerId);
                engine::Log::Info("touch began " + std::to_string(engine::Random::Range(0, 1000000)));
                scene().Create({.name = "Spawned"});
            } else if (touch.phase == engine::TouchPhase::Ended) {
                OnProbeTouch.Raise(1, touch.fingerId);
                engine::Log::Info("touch ended");
            }
        }
    }

private:
    static void Heard(int, int) {}
};

constexpr const char* kProbeScene = "RunnerProbe";
constexpr int kProbeBuildIndex = 7;  // a place of its own in the build list

// A tiny scene of plain engine objects:
//   Probe (TouchProbe)    Probe/Body (sprite "probe-square", sorting 3)    EventSystem (UIInput)
//   Input (the game's InputTouch, whose events nothing in this scene listens to)
//   Canvas / Panel (group alpha 0.5) / PressMe (button at canvas (100, -300), 200 x 100, with
//   the text "Press me"; a press logs "PressMe clicked")    Canvas / Reload (button: reloads)
inline void RegisterProbeScene() {
    engine::SpriteLibrary::Register({.name = "probe-square", .size = {1.0f, 1.0f}});
    engine::SceneManager::Current().Register(kProbeScene, [](engine::Scene& scene) {
        auto& probe = scene.Create({.name = "Probe", .localPosition = {1.0f, 2.0f, 0.0f}});
        probe.AddComponent<TouchProbe>();
        auto& body = scene.Create({.name = "Body", .parent = &probe.transform(), .localScale = {2.0f, 2.0f, 1.0f}});
        auto& sprite = body.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = engine::SpriteLibrary::Find("probe-square");
        sprite.sortingOrder = 3;
        sprite.color = {1.0f, 0.5f, 0.25f, 1.0f};
        scene.Create({.name = "EventSystem"}).AddComponent<engine::UIInput>();
        scene.Create({.name = "Input"}).AddComponent<game::InputTouch>();

        auto& canvas = scene.Create({.name = "Canvas"});
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>();
        auto& panel = scene.Create({.name = "Panel", .parent = &canvas.transform()});
        panel.AddComponent<engine::RectTransform>();
        panel.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
        auto& button = scene.Create({.name = "PressMe", .parent = &panel.transform(), .localPosition = {100.0f, -300.0f, 0.0f}});
        button.AddComponent<engine::RectTransform>().sizeDelta = {200.0f, 100.0f};
        button.AddComponent<engine::Text>().text = "Press me";
        button.AddComponent<engine::Button>().onClick.AddListener([] { engine::Log::Info("PressMe clicked"); });
        auto& reload = scene.Create({.name = "Reload", .parent = &canvas.transform(), .localPosition = {0.0f, 600.0f, 0.0f}});
        reload.AddComponent<engine::RectTransform>();
        reload.AddComponent<engine::Button>().onClick.AddListener(
            [] { engine::SceneManager::Current().LoadScene(kProbeScene); });
    }, kProbeBuildIndex);
}

// A scratch folder per test, removed afterwards; and the check that a run leaves every static
// event list empty.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterProbeScene();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("stepfall-runner-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        const auto leftovers = engine::EventRegistry::NonEmptyEventNames();
        EXPECT_TRUE(leftovers.empty()) << "an event still has handlers after the run";
        engine::EventRegistry::ClearAll();
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // Writes `text` to a file of the scratch folder and returns its path.
    std::string WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name)) << text;
        return Path(name);
    }

    static runner::RunResult Run(const std::vector<std::string>& args) { return runner::RunHeadless(args); }

    // The trace, one parsed JSON value per line.
    static std::vector<nlohmann::json> ReadTrace(const std::string& path) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    static std::string ReadText(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::filesystem::path dir_;
};

// Trace lines of one kind ("event", "log", "load", "dump"), optionally with that value.
inline std::vector<nlohmann::json> Lines(const std::vector<nlohmann::json>& trace, const std::string& kind,
                                         const std::string& value = {}) {
    std::vector<nlohmann::json> out;
    for (const auto& line : trace)
        if (line.contains(kind) && (value.empty() || (line[kind].is_string() && line[kind] == value)))
            out.push_back(line);
    return out;
}

}  // namespace runner_test
