/*
 * Checks the order and timing of component hooks, and what destruction, cloning, re-parenting,
 * scene loads, templates and tweens do around them. Recorder components append their label and the
 * hook's name to one shared log; a test clears it, acts on the scene or runs frames through the
 * driver, then compares the log with an exact sequence. Where placement, references or counts
 * matter, they are read back directly. Frame lengths matter, since they decide whether a physics
 * step runs and how far a tween gets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/CloneMap.h"
#include "engine/detail/ComponentRunner.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TweenService.h"
#include "support/EngineTest.h"

using engine::Component;
using engine::GameObject;
using engine::Ref;

namespace {

// Shared by all Recorders in the process, so entries left by setup or an earlier test would break
// the exact comparisons. It is cleared before each test and again just before an action whose
// hooks are compared.
std::vector<std::string> g_calls;

// Records every hook it receives, tagged with its label.
class Recorder : public Component {
public:
    // Read when a hook runs, so hooks that fire before a label is assigned are logged under "?".
    std::string label = "?";
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
    void FixedUpdate() override { g_calls.push_back(label + ".FixedUpdate"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

// Overrides no per-frame hook.
class Quiet : public Component {};

// Holds a reference into its own hierarchy, remapped when cloned.
class Holder : public Component {
public:
    Ref<GameObject> child;
    // Without the remap, the copy's reference would still lead to the original's child instead of
    // the copied one.
    void OnCloned(const engine::CloneMap& map) override { map.Remap(child); }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override { g_calls.clear(); }
    // Outside a build, Awake and OnEnable have already run when the label is assigned, so they are
    // logged under "?" and a test that compares the log clears it afterwards. Under an inactive
    // parent both hooks wait, and the label is in place when they run.
    Recorder& Make(const std::string& label, engine::Transform* parent = nullptr) {
        auto& go = scene().Create({.name = label, .parent = parent});
        auto& r = go.AddComponent<Recorder>();
        r.label = label;
        return r;
    }
};

TEST_F(LifecycleTest, BuildDefersAwakeUntilAssembledThenFrameRunsHooksInOrder) {
    scene().BeginBuild();
    auto& go = scene().Create({.name = "A"});
    auto& r = go.AddComponent<Recorder>();
    r.label = "A";  // set while assembling, before Awake sees it
    EXPECT_TRUE(g_calls.empty());
    scene().EndBuild();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));

    g_calls.clear();
    driver.Frame(0.02f);  // exactly one physics step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));

    g_calls.clear();
    scene().Destroy(go);
    EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
    // The doomed object still gets this frame's Update and LateUpdate before its teardown hooks.
    // The previous frame used up its 0.02 s in one physics step, and 0.01 s is too short for
    // another, so no FixedUpdate is logged.
    driver.Frame(0.01f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndInactiveObjectsWaitForAwake) {
    auto& parent = Make("P");
    auto& child = Make("C", &parent.transform());
    g_calls.clear();
    parent.gameObject().SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"P.OnDisable", "C.OnDisable"}));
    // The child's own flag stays set while its effective state follows the parent, which is why
    // reactivating the parent is enough to bring the child back.
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    EXPECT_TRUE(child.gameObject().activeSelf());

    g_calls.clear();
    auto& late = Make("L", &parent.transform());  // born under an inactive parent
    EXPECT_TRUE(g_calls.empty());
    // P and C have been awake before, so they get OnEnable alone; L becomes active for the first
    // time and gets Awake first. Parents come before children, and siblings in the order they were
    // added.
    parent.gameObject().SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"P.OnEnable", "C.OnEnable", "L.Awake", "L.OnEnable"}));
    (void)late;
}

TEST_F(LifecycleTest, OnlyComponentsWithPerFrameHooksStayListed) {
    for (int i = 0; i < 5; ++i) scene().Create().AddComponent<Quiet>();
    // One component that overrides all three hooks gives each list an expected count of 1, so the
    // test also fails if the lists are simply empty. The five Quiet objects must add nothing.
    Make("R");
    driver.Frame(0.02f);
    auto& runner = engine::ComponentRunner::Current();
    EXPECT_EQ(runner.listed(Component::kHookUpdate), 1u);
    EXPECT_EQ(runner.listed(Component::kHookFixedUpdate), 1u);
    EXPECT_EQ(runner.listed(Component::kHookLateUpdate), 1u);
}

TEST_F(LifecycleTest, ReferencesReadEmptyAfterDestructionAndFindSkipsInactive) {
    auto& r = Make("Target");
    Ref<Recorder> ref = &r;
    Ref<GameObject> goRef = &r.gameObject();
    EXPECT_EQ(scene().FindObjectOfType<Recorder>(), &r);
    EXPECT_EQ(scene().Find("Target"), &r.gameObject());
    // Both lookups skip the object from here on although it still exists; the Refs do not depend
    // on its active state.
    r.gameObject().SetActive(false);
    EXPECT_EQ(scene().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(scene().Find("Target"), nullptr);
    scene().Destroy(r.gameObject());
    EXPECT_TRUE(ref) << "still alive until the frame ends";
    driver.Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
}

TEST_F(LifecycleTest, CloneCopiesComponentsChildrenAndRemapsInnerReferences) {
    auto& root = scene().Create({.name = "Root", .localPosition = {1, 2, 0}});
    auto& child = scene().Create({.name = "Child", .parent = &root.transform(), .localPosition = {0, 1, 0}});
    auto& outside = scene().Create({.name = "Outside"});
    auto& holder = root.AddComponent<Holder>();
    // Points inside the hierarchy being cloned, so the copy must end up with its own child here.
    holder.child = &child;
    auto& rec = child.AddComponent<Recorder>();
    rec.label = "orig";
    (void)outside;

    // Drops the hooks the original logged under "?" when its Recorder was added.
    g_calls.clear();
    GameObject& copy = scene().Instantiate(root);
    // The label was copied before Awake ran on the clone; otherwise the entry would read
    // "?.Awake".
    EXPECT_EQ(g_calls, (std::vector<std::string>{"orig.Awake", "orig.OnEnable"}));
    auto* copiedHolder = copy.GetComponent<Holder>();
    ASSERT_NE(copiedHolder, nullptr);
    ASSERT_EQ(copy.transform().childCount(), 1);
    EXPECT_EQ(copiedHolder->child.Get(), &copy.transform().GetChild(0)->gameObject());
    EXPECT_NE(copiedHolder->child.Get(), &child);
    // With no parent given, the copy keeps the root's placement: {1, 2, 0} plus the child's local
    // {0, 1, 0} gives {1, 3, 0}.
    EXPECT_EQ(copy.transform().GetChild(0)->GetPosition(), (engine::Vec3{1, 3, 0}));
    EXPECT_EQ(copy.transform().GetChild(0)->gameObject().GetComponent<Recorder>()->label, "orig");
}

TEST_F(LifecycleTest, ReparentingKeepsWorldOrLocalPlacement) {
    auto& parent = scene().Create({.name = "P", .localPosition = {10, 0, 0}, .localScale = {2, 2, 1}});
    auto& a = scene().Create({.name = "A", .localPosition = {1, 1, 0}});
    auto& b = scene().Create({.name = "B", .localPosition = {1, 1, 0}});
    a.transform().SetParent(&parent.transform(), true);
    b.transform().SetParent(&parent.transform(), false);
    EXPECT_EQ(a.transform().GetPosition(), (engine::Vec3{1, 1, 0}));
    // The world position is kept, so the local one is solved for: (1 - 10) / 2 = -4.5 and (1 - 0)
    // / 2 = 0.5.
    EXPECT_EQ(a.transform().GetLocalPosition(), (engine::Vec3{-4.5f, 0.5f, 0}));
    // The local position is kept, so the world one moves: 10 + 2 * 1 = 12 and 0 + 2 * 1 = 2.
    EXPECT_EQ(b.transform().GetPosition(), (engine::Vec3{12, 2, 0}));
    EXPECT_EQ(a.transform().GetSiblingIndex(), 0);
    b.transform().SetSiblingIndex(0);
    EXPECT_EQ(b.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(parent.transform().Find("A"), &a.transform());

    a.transform().SetEulerZ(90.0f);
    EXPECT_NEAR(a.transform().GetEulerZ(), 90.0f, 1e-4f);
}

TEST_F(LifecycleTest, SceneLoadHappensAtFrameEndAndPersistentObjectsSurvive) {
    auto& sm = engine::SceneManager::Current();
    // Numbers the labels, so objects from the first build (keep1, drop1) can be told apart from
    // those of the reload (keep2, drop2).
    int builds = 0;
    sm.Register("One", [&](engine::Scene& s) {
        ++builds;
        auto& r = s.Create({.name = "Keep"}).AddComponent<Recorder>();
        r.label = "keep" + std::to_string(builds);
        s.Create({.name = "Drop"}).AddComponent<Recorder>().label = "drop" + std::to_string(builds);
    });
    ASSERT_TRUE(sm.LoadSceneNow("One"));
    // Has to happen before the reload is requested: it moves keep1 to the persistent scene, out of
    // reach of the unload that destroys drop1.
    sm.DontDestroyOnLoad(*sm.activeScene()->Find("Keep"));
    g_calls.clear();
    sm.LoadScene("One");
    EXPECT_EQ(builds, 1) << "a load waits for the end of the frame";
    driver.Frame();
    EXPECT_EQ(builds, 2);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "drop1.OnDestroy"), g_calls.end());
    EXPECT_EQ(std::find(g_calls.begin(), g_calls.end(), "keep1.OnDestroy"), g_calls.end());
    EXPECT_NE(sm.persistentScene().Find("Keep"), nullptr);
    // An unknown name is refused at the call itself, with an error logged, rather than at the end
    // of the frame.
    EXPECT_FALSE(sm.LoadScene("Nope"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Scene 'Nope' is not registered"));
}

TEST_F(LifecycleTest, TemplatesBuildOnceAndCloneIntoTheScene) {
    // Static so that the builder can count without capturing a local of this test; it is reset
    // below because a static keeps its value if the test runs again in the same process.
    static int built;
    built = 0;
    engine::Templates::Register("Cloud", "Prefabs/Cloud", [](engine::Scene& assets) -> GameObject& {
        ++built;
        auto& go = assets.Create({.name = "Cloud"});
        go.AddComponent<Recorder>().label = "cloud";
        return go;
    });
    GameObject* asset = engine::Templates::Load("Prefabs/Cloud");
    ASSERT_NE(asset, nullptr);
    // Name and path lead to the same asset, and the second lookup does not run the builder again.
    EXPECT_EQ(engine::Templates::Get("Cloud"), asset);
    EXPECT_EQ(built, 1);
    g_calls.clear();
    GameObject& a = scene().Instantiate(*asset);
    scene().Instantiate(*asset);
    // Each clone wakes separately, with the label copied from the asset.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"cloud.Awake", "cloud.OnEnable", "cloud.Awake", "cloud.OnEnable"}));
    EXPECT_EQ(a.name(), "Cloud");
    EXPECT_EQ(engine::Templates::Load("Prefabs/None"), nullptr);
}

}  // namespace

namespace {

// Starts a tween from its Update in the first frame and records the value each frame.
class TweenStarter : public Component {
public:
    // Handed to the tween service by address, so the tween writes here directly.
    float value = 0.0f;
    bool started = false;
    void Update() override {
        // Without this guard each frame would start another tween on the same value.
        if (started) return;
        started = true;
        engine::TweenService::Current().To(&value, 1.0f, 0.1f).SetEase(engine::Ease::Linear);
    }
};

TEST_F(LifecycleTest, ATweenStartedInAFrameFirstMovesInTheNextFrame) {
    auto& starter = scene().Create().AddComponent<TweenStarter>();
    driver.Frame(0.025f);
    EXPECT_EQ(starter.value, 0.0f) << "not advanced in the frame that started it";
    driver.Frame(0.025f);
    // Linear easing makes the value the elapsed share: 0.025 / 0.1 = 0.25.
    EXPECT_FLOAT_EQ(starter.value, 0.25f);
    // Three more steps give 0.5, 0.75 and 1.0. The check is exact, so the tween must land on its
    // end value and not merely close to it.
    driver.Frames(3, 0.025f);
    EXPECT_EQ(starter.value, 1.0f);
}

}  // namespace
