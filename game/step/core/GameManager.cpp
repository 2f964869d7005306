#include "game/step/core/GameManager.h"

#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/random/Random.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/step/background/ParallaxSprite.h"
#include "game/step/core/InputTouch.h"
#include "game/step/core/PlatformLogic.h"
#include "game/step/core/SoundManager.h"
#include "game/step/core/StepGeometry.h"
#include "game/step/monetisation/AdsManager.h"

namespace game {

void GameManager::Awake() {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(FrameRate);
    EnsureAdsManager();
    SCORE.emplace();
    LIFE.emplace(ItemType::LIFE, 3);
    DIAMOND.emplace(ItemType::DIAMOND, 0);
    BuildStaircase();
    // The scene's own background sprites are replaced from the pool as they drift away; made
    // here, those replacements cost the run no new scene object.
    if (paralaxSpritePrefab != nullptr) CreateListParallax(parallaxPoolSize);
}

void GameManager::EnsureAdsManager() {
    // The clone survives loads, so later game scenes find it here and make no second one. A
    // scene without the template (run-core test scenes, tools) runs without an ads manager.
    if (engine::FindObjectOfType<AdsManager>() != nullptr || AdsManagerPrefab == nullptr) return;
    engine::GameObject& clone = scene().Instantiate(*AdsManagerPrefab);
    clone.SetActive(true);
    engine::SceneManager::Current().DontDestroyOnLoad(clone);
}

namespace {
constexpr int kStepTemplates = 5;  // only the first five templates are ever used
constexpr int kInitialPool = 20;   // platforms made before the first layout
constexpr int kNoGapBelowMin = 5;  // no gaps before a counter drawn in [min, max)
constexpr int kNoGapBelowMax = 15;
constexpr int kNoDiamondEvery = 30;  // no diamond at multiples of this counter
constexpr int kDiamondOneIn = 5;     // otherwise one position in five carries one
}  // namespace

// Runs last in creation, once the score record exists: the markers need best and last.
void GameManager::BuildStaircase() {
    // Everything below indexes the templates unchecked; a scene without them gets no staircase
    // rather than a crash.
    if (obstacleRectanglePrefab.size() < static_cast<std::size_t>(kStepTemplates)) {
        engine::Log::Error("GameManager: needs five step templates; no staircase laid out");
        return;
    }
    CreateListRectangle(kInitialPool);
    DoSpawnStart();
}

PlatformLogic* GameManager::CreateRectangle() {
    const engine::Transform& prefab =
        *obstacleRectanglePrefab[static_cast<std::size_t>(engine::Random::Range(0, kStepTemplates))];
    engine::GameObject& clone = scene().Instantiate(prefab.gameObject());
    clone.transform().SetParent(&transform(), false);
    clone.SetActive(false);
    PlatformLogic* platform = clone.GetComponent<PlatformLogic>();
    obstacleRectanglePrefabList.push_back(platform);
    return platform;
}

void GameManager::CreateListRectangle(int i) {
    for (int k = 0; k < i; ++k) CreateRectangle();
}

PlatformLogic* GameManager::GetRectangle() {
    for (PlatformLogic* platform : obstacleRectanglePrefabList)
        if (!platform->gameObject().activeInHierarchy()) return platform;
    return CreateRectangle();
}

int GameManager::GetCount() const {
    int inUse = 0;
    for (const PlatformLogic* platform : obstacleRectanglePrefabList)
        inUse += platform->gameObject().activeInHierarchy();
    return inUse;
}

void GameManager::DoSpawnStart() {
    while (countSpawn < kPlatformsInUse) DoSpawn();
}

void GameManager::DoSpawn() {
    do {
        lastPos += engine::Vec2{smallSpace, kStepRise};
        const int n = countSpawn;
        if (LeaveEmpty(n)) {
            lastIsBig = true;
        } else {
            lastIsBig = false;
            PlatformLogic& platform = *GetRectangle();
            platform.SetPosition(lastPos);
            platform.gameObject().SetActive(true);
            if (n % kNoDiamondEvery > 0 && engine::Random::Range(0, kDiamondOneIn) == 0)
                platform.ActivateDiamond();
            PlaceMarkers(platform, n);
        }
        countSpawn = n + 1;
    } while (GetCount() < kPlatformsInUse);
}

// The tests in order, each drawing only when reached: the scores' own steps always stand,
// the first 5 to 14 positions have no gaps, and a gap never follows a gap; otherwise a coin.
bool GameManager::LeaveEmpty(int n) const {
    if (n == SCORE->GetBest() || n == SCORE->GetLast()) return false;
    if (n < engine::Random::Range(kNoGapBelowMin, kNoGapBelowMax)) return false;
    if (lastIsBig) return false;
    return engine::Random::Range(0, 2) != 0;
}

void GameManager::PlaceMarkers(PlatformLogic& platform, int n) {
    const int best = SCORE->GetBest();
    const int last = SCORE->GetLast();
    const bool showBest = n == best && positionDisplayedBest == -1;
    platform.bestScore->SetActive(showBest);
    if (showBest) positionDisplayedBest = n;
    const bool showLast = last != best && n == last && positionDisplayedLast == -1;
    platform.lastScore->SetActive(showLast);
    if (showLast) positionDisplayedLast = n;
}

ParallaxSprite* GameManager::CreateParallax() {
    engine::GameObject& clone = scene().Instantiate(paralaxSpritePrefab->gameObject());
    clone.transform().SetParent(&transform(), false);
    clone.SetActive(false);
    ParallaxSprite* sprite = clone.GetComponent<ParallaxSprite>();
    paralaxSpriteList.push_back(sprite);
    return sprite;
}

void GameManager::CreateListParallax(int i) {
    for (int k = 0; k < i; ++k) CreateParallax();
}

ParallaxSprite* GameManager::GetParallaxSprite() {
    for (ParallaxSprite* sprite : paralaxSpriteList)
        if (!sprite->gameObject().activeInHierarchy()) return sprite;
    return CreateParallax();
}

namespace {
constexpr int kParallaxRow = 10;                 // sprites at most in DoSpawnParallax's row
constexpr float kRowScaleMin = 0.3f, kRowScaleMax = 3.0f;
constexpr float kRowDropMax = 0.5f;              // of the view's height, from the centre line
constexpr float kRowStepMin = 2.0f, kRowStepMax = 4.0f;  // world units up (large) or down (small) per sprite
constexpr float kAheadScaleMin = 1.0f, kAheadScaleMax = 5.0f;
constexpr float kAheadRiseMax = 0.5f;            // of the view's height, above the player

struct View {
    float height;  // world units
    float width;
};

View ViewOf(const engine::Camera& camera) {
    const float h = 2.0f * camera.viewHalfHeight();
    return {h, h * camera.aspect()};
}
}  // namespace

int GameManager::ParallaxRowSortingOrder(float k) {
    const int n = static_cast<int>(10.0f * k);
    return k > 1.0f ? n / 10 : n / -10;
}

void GameManager::DoSpawnParallax() {
    for (int i = 0; i < kParallaxRow; ++i) {
        ParallaxSprite& s = *GetParallaxSprite();
        const View view = ViewOf(*cam());
        const float k = engine::Random::Range(kRowScaleMin, kRowScaleMax);
        s.transform().SetLocalScale({k, k, 0.0f});
        s.rend->sortingOrder = ParallaxRowSortingOrder(k);
        // The sprite is still inactive here; its bounds come from its size and scale all the same.
        const float bw = s.rend->bounds().size().x;
        const engine::Vec3 c = cam()->transform().GetPosition();
        const float r1 = engine::Random::Range(0.0f, kRowDropMax);
        const float r2 = engine::Random::Range(kRowStepMin, kRowStepMax);
        const float fi = static_cast<float>(i);
        const float y = k > 1.0f ? c.y - view.height * r1 + fi * r2 : c.y + view.height * r1 - fi * r2;
        s.transform().SetPosition({c.x - view.width * 0.5f + fi * bw, y, transform().GetPosition().z});
        s.gameObject().SetActive(true);
        if (!s.IsVisibleByCam()) {
            s.gameObject().SetActive(false);
            return;
        }
    }
}

void GameManager::AddNewParallax() {
    ParallaxSprite& s = *GetParallaxSprite();
    const View view = ViewOf(*cam());
    const float k = engine::Random::Range(kAheadScaleMin, kAheadScaleMax);
    s.transform().SetLocalScale({k, k, 0.0f});
    const engine::Vec3 p = playerTransform()->GetPosition();
    const float dx = engine::Random::Range(view.width * 0.5f, view.width);
    const float bw = s.rend->bounds().size().x;
    const float r = engine::Random::Range(0.0f, kAheadRiseMax);
    s.transform().SetPosition({p.x + dx + k * bw, p.y + view.height * r, transform().GetPosition().z});
    s.gameObject().SetActive(true);
}

void GameManager::OnEnable() { SubscribeWhileEnabled<&GameManager::OnTouchScreen>(InputTouch::OnTouchScreen); }

void GameManager::Start() { StartCoroutine(StartRoutine()); }

engine::Routine GameManager::StartRoutine() {
    engine::Application::SetTargetFrameRate(FrameRate);
    engine::Application::CollectGarbage();
    co_await engine::WaitForNextFrame{};
}

void GameManager::OnTouchScreen() {
    Unsubscribe<&GameManager::OnTouchScreen>(InputTouch::OnTouchScreen);
    OnStart();
}

// The step counter is not reset here. The layout made at creation already counted ~50
// positions from the scene's lastPos, so keeping the count keeps the counter equal to the
// position's index: the markers stand on the steps whose number is the stored score, and
// the no-gap rule covers the first positions of the staircase rather than the first ones
// placed after the start.
void GameManager::OnStart() {
    engine::Application::SetKeepScreenOn(true);  // a run in play: until its game over
    SCORE->SetPoint(0);
    OnGameStart.Raise();
    OnSetPoint.Raise(0);
}

void GameManager::GameOverStart() {
    engine::Application::SetKeepScreenOn(false);
    OnGameOverStarted.Raise();
}

void GameManager::GameOverEnd() {
    OnGameOverEnded.Raise();
    SCORE->Save();
}

void GameManager::OnApplicationQuit() { engine::Preferences::Current().Save(); }

int GameManager::AddPoint(int p) {
    const int total = SCORE->AddPoint(p);
    OnSetPoint.Raise(total);
    return total;
}

int GameManager::GetPoint() const { return SCORE->GetPoint(); }

int GameManager::GestBestScore() const { return SCORE->GetBest(); }

int GameManager::GestLastScore() const { return SCORE->GetLast(); }

bool GameManager::HaveLife() const { return LIFE->GetCount() > 0; }

int GameManager::GetLife() const { return LIFE->GetCount(); }

int GameManager::AddLife(int n) {
    const int life = LIFE->AddToCount(n);
    OnSetLife.Raise(life);
    return life;
}

int GameManager::GetDiamond() const { return DIAMOND->GetCount(); }

int GameManager::AddDiamond(int n) {
    const int count = DIAMOND->AddToCount(n);
    OnSetDiamond.Raise(count);
    return count;
}

int GameManager::diamond() {
    auto& prefs = engine::Preferences::Current();
    const int stored = prefs.GetInt(ItemTypeKey(ItemType::DIAMOND), 0);
    if (stored >= 0) return stored;
    prefs.SetInt(ItemTypeKey(ItemType::DIAMOND), 0);
    prefs.Save();
    OnSetDiamond.Raise(0);
    return 0;
}

void GameManager::SetDiamond(int value) {
    auto& prefs = engine::Preferences::Current();
    prefs.SetInt(ItemTypeKey(ItemType::DIAMOND), value);
    prefs.Save();
    OnSetDiamond.Raise(value);
}

void GameManager::Pause() {
    if (SoundManager* sound = engine::FindObjectOfType<SoundManager>()) sound->MuteAllMusic();
    engine::Time::SetTimeScale(0.0f);
}

void GameManager::Resume() {
    if (SoundManager* sound = engine::FindObjectOfType<SoundManager>()) sound->UnmuteAllMusic();
    engine::Time::SetTimeScale(1.0f);
    engine::Application::CollectGarbage();
    engine::Application::SetTargetFrameRate(FrameRate);
}

}  // namespace game
