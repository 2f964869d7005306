// The "Game" scene as built: every field the game reads is set, the names the dispatch and the
// art depend on are right, and registering twice is harmless.
#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "GameSceneFixture.h"
#include "content/art/SpriteCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIInput.h"
#include "game/step/background/ColorManager.h"
#include "game/step/core/ContinuousMove.h"
#include "game/step/core/DiamondLogic.h"
#include "game/step/core/InputTouch.h"
#include "game/step/core/Layers.h"
#include "game/step/core/SoundManager.h"
#include "game/step/monetisation/AdsManager.h"
#include "game/step/monetisation/RateUsManager.h"
#include "game/step/player/MainCameraManager.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/AnimButtonHierarchy.h"
#include "game/step/ui/AnimationTransition.h"
#include "game/step/ui/AnimationTransitionManager.h"
#include "game/step/ui/ButtonAnimation.h"
#include "game/step/ui/CanvasManager.h"

namespace content_test {
namespace {

using engine::LogLevel;

// Passes only if no captured log line is above Info. The three seconds let code that runs after
// the first frame report as well, so a field that is missed only once play begins can still show
// up here.
TEST_F(GameSceneTest, BuildsAndStartsWithoutErrorOrWarning) {
    LoadGame();
    driver.Seconds(3.0f, kDt);  // start, the curtain's opening, the start interstitial
    // Lines are checked with EXPECT, so one run lists every unwanted line with its level and text
    // instead of stopping at the first. An empty log passes too.
    for (const auto& line : log.lines)
        EXPECT_EQ(line.level, LogLevel::Info) << engine::LogLevelName(line.level) << ": " << line.text;
}

// Compares the counts after a second registration with those after a first one made here, so it
// holds whether or not the scene was registered before the test body began.
TEST_F(GameSceneTest, RegisteringTwiceKeepsOneGameSceneAtIndexZero) {
    content::RegisterScenes();
    // Both baselines are read after the first call. Reading them earlier would count whatever that
    // call itself added and could fail for a registration that is correct.
    const int scenes = engine::SceneManager::Current().sceneCountInBuildSettings();
    const std::size_t sprites = engine::SpriteLibrary::count();
    content::RegisterScenes();
    EXPECT_EQ(engine::SceneManager::Current().sceneCountInBuildSettings(), scenes);
    EXPECT_EQ(engine::SpriteLibrary::count(), sprites);
    // Loading by index 0 rather than by name is the point: a duplicate or a scene registered ahead
    // would shift the index. The result is checked first because the frame below has nothing to
    // apply if the load was refused.
    ASSERT_TRUE(engine::SceneManager::Current().LoadScene(0));
    driver.Frame(kDt);  // applied at the frame's end
    ASSERT_NE(engine::SceneManager::Current().activeScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::Current().activeScene()->name(), "Game");
    EXPECT_EQ(engine::SceneManager::Current().activeScene()->buildIndex(), 0);
}

// Walks from the run controller to its step templates and checks that each is complete in itself,
// since the lookups below start from the template and not from objects already in play.
TEST_F(GameSceneTest, RunControllerHasItsTemplates) {
    LoadGame();
    auto* gm = Find<game::GameManager>();
    ASSERT_NE(gm, nullptr);
    // ASSERT, because the next line dereferences the template. The same pattern holds through the
    // file: a pointer that later lines depend on stops the test, while an independent fact only
    // records a failure.
    ASSERT_NE(gm->AdsManagerPrefab, nullptr);
    EXPECT_NE(gm->AdsManagerPrefab->GetComponent<game::AdsManager>(), nullptr);
    EXPECT_EQ(gm->smallSpace, 3.0f);
    // The count is exact, so adding or removing a step template means changing this number as
    // well.
    ASSERT_EQ(gm->obstacleRectanglePrefab.size(), 5u);
    for (engine::Transform* step : gm->obstacleRectanglePrefab) {
        ASSERT_NE(step, nullptr);
        // Adds the template's name to failures inside the loop; without it a failed check would
        // not tell which of the five is wrong.
        SCOPED_TRACE(step->gameObject().name());
        auto* platform = step->gameObject().GetComponent<game::PlatformLogic>();
        ASSERT_NE(platform, nullptr);
        EXPECT_TRUE(platform->diamond && platform->bestScore && platform->lastScore);
        // The null check is needed beside the set below: a set counts null as a value, so one
        // missing sprite and two different ones would still give a size of 3.
        EXPECT_TRUE(platform->idleImage && platform->hitImage && platform->afterImage);
        // Three looks, and the markers and diamond are the template's own children.
        EXPECT_EQ((std::set<const engine::Sprite*>{platform->idleImage, platform->hitImage, platform->afterImage}).size(), 3u);
        // The diamond is held as a component, so its game object is taken first; the two markers
        // are game objects already. That brings all three to one pointer type for the loop.
        for (engine::GameObject* child : {&platform->diamond->gameObject(), platform->bestScore.Get(), platform->lastScore.Get()}) {
            // Compares with the template itself, so a marker or diamond belonging to another
            // template fails even though it is set and has a sprite.
            EXPECT_EQ(child->transform().parent(), step);
            EXPECT_NE(child->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
        }
        EXPECT_EQ(platform->diamond->gameObject().name(), "Diamond");
        EXPECT_EQ(platform->bestScore->name(), "BestScore");
        EXPECT_EQ(platform->lastScore->name(), "LastScore");
        const auto* collider = step->gameObject().GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->isTrigger);
        // Exact comparison of floats is fine here, as 2.0 and 0.5 both have exact binary forms.
        EXPECT_EQ(collider->size, (engine::Vec2{2.0f, 0.5f}));
        EXPECT_EQ(step->gameObject().layer(), 8);
    }
    // The ads manager was made from its template and survives loads.
    EXPECT_NE(engine::SceneManager::Current().persistentScene().FindObjectOfType<game::AdsManager>(), nullptr);
}

// Checks the two mask lists as a pair: the same index must give a mask and its dead look.
TEST_F(GameSceneTest, PlayerHasItsLooksAndMasks) {
    LoadGame();
    auto* player = Find<game::PlayerManager>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->aliveSprite && player->deadSprite && player->aliveSprite != player->deadSprite);
    ASSERT_TRUE(player->playerRenderer);
    // Compares addresses, so the renderer must sit on the player's own object and not on a child
    // such as the mask.
    EXPECT_EQ(&player->playerRenderer->gameObject(), &player->gameObject());
    ASSERT_TRUE(player->mask);
    EXPECT_EQ(player->mask->transform().parent(), &player->transform());
    // A lower bound, so masks can be added without touching this test. The equal sizes asserted
    // next are what allow one index to read both lists in the loop.
    ASSERT_GE(player->listMask.size(), 7u);
    ASSERT_EQ(player->deadList.size(), player->listMask.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < player->listMask.size(); ++i) {
        ASSERT_TRUE(player->listMask[i] && player->deadList[i]);
        // The position in the list matters, not just the presence of the sprite. MaskShopTest buys
        // the second mask, finds 1 stored under "MASK" and expects listMask[1] on the player, so
        // reordering the list would change what a stored choice shows.
        EXPECT_EQ(player->listMask[i]->name, "mask_" + std::to_string(i));
        EXPECT_EQ(player->deadList[i]->name, "mask_" + std::to_string(i) + "_dead");
        names.insert(player->listMask[i]->name);
        names.insert(player->deadList[i]->name);
    }
    // Seven masks must give fourteen different names. A sprite used twice, in one list or across
    // both, would make the set smaller.
    EXPECT_EQ(names.size(), 2 * player->listMask.size());
    // No mask is stored: none is worn.
    EXPECT_FALSE(player->mask->gameObject().activeSelf());
    // The hazard's trigger meets the player's collider; the landing ray's layers skip it.
    auto* body = player->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isTrigger);
    EXPECT_EQ(player->gameObject().layer(), game::kIgnoreRaycastLayer);
}

TEST_F(GameSceneTest, CameraHazardSoundAndColoursAreSet) {
    LoadGame();
    // This one camera is the reference for the rest of the test: the hazard's camera link and the
    // background colour are both compared with it.
    engine::Camera* camera = game().mainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->orthographicSize, 12.5f);
    EXPECT_EQ(camera->transform().GetPosition(), (engine::Vec3{3.0f, 0.0f, -10.0f}));
    ASSERT_NE(camera->GetComponent<game::MainCameraManager>(), nullptr);
    EXPECT_EQ(camera->GetComponent<game::MainCameraManager>()->yDecal, -3.5f);

    auto* hazard = Find<game::ContinuousMove>();
    ASSERT_NE(hazard, nullptr);
    EXPECT_FALSE(hazard->BLOCK_ME);
    ASSERT_TRUE(hazard->spikes && hazard->spikeToClone && hazard->cameraTransform);
    // Being set is not enough; the hazard must hold the transform of the main camera and not that
    // of some other object.
    EXPECT_EQ(hazard->cameraTransform.Get(), &camera->transform());
    EXPECT_EQ(hazard->spikeToClone->parent(), hazard->spikes.Get());
    EXPECT_NE(hazard->spikeToClone->gameObject().GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
    auto* trigger = hazard->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(trigger, nullptr);
    // The opposite of the player's collider and the step templates' colliders, which must not be
    // triggers.
    EXPECT_TRUE(trigger->isTrigger);
    EXPECT_EQ(hazard->gameObject().layer(), game::kIgnoreRaycastLayer);

    auto* sound = Find<game::SoundManager>();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->music && sound->fx);
    // Music and effects need separate sources because the loop flag belongs to the source: music
    // must loop and effects must not, which one shared source could not satisfy.
    EXPECT_NE(sound->music.Get(), sound->fx.Get());
    EXPECT_TRUE(sound->music->loop);
    EXPECT_FALSE(sound->fx->loop);
    const engine::AudioClip* clips[] = {sound->musicGame, sound->musicGameOver, sound->jumpFX, sound->coinFX};
    std::set<std::string> clipNames;
    for (const engine::AudioClip* clip : clips) {
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length, 0.0f);
        clipNames.insert(clip->name);
    }
    // Four different names show that no clip was wired into two fields, which the null and length
    // checks would let through.
    EXPECT_EQ(clipNames.size(), 4u);

    auto* colors = Find<game::ColorManager>();
    ASSERT_NE(colors, nullptr);
    EXPECT_GE(colors->colors.size(), 6u);
    EXPECT_EQ(camera->backgroundColor, colors->colors[0]);  // nothing stored yet

    EXPECT_NE(Find<game::InputTouch>(), nullptr);
    EXPECT_NE(Find<engine::UIInput>(), nullptr);
}

TEST_F(GameSceneTest, CanvasManagerReferencesAreSet) {
    LoadGame();
    auto* canvas = Find<game::CanvasManager>();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(canvas->GetComponent<engine::Canvas>()->scaleFactor, 1.0f);
    EXPECT_TRUE(canvas->scoreText && canvas->bestScoreText && canvas->lastScoreText && canvas->lifeText &&
                canvas->diamondText && canvas->maxFreeDiamondText && canvas->maxfreeLifeText);
    EXPECT_TRUE(canvas->canvasGroupInstruction && canvas->canvasGroupGameOver && canvas->canvasGroupMaskShop);
    // Stops the test if a button is missing, since the checks below dereference them for their
    // groups, their parents and their captions.
    ASSERT_TRUE(canvas->buttonContinueWithLife && canvas->buttonContinueWithDiamond && canvas->buttonGetFreeLife &&
                canvas->buttonGetFreeDiamonds && canvas->buttonRestart && canvas->buttonCloseMask);
    ASSERT_TRUE(canvas->m_animationTransition);
    // Each reward and continue button shows its state through a group of its own.
    for (engine::Button* b : {canvas->buttonContinueWithLife.Get(), canvas->buttonContinueWithDiamond.Get(),
                              canvas->buttonGetFreeLife.Get(), canvas->buttonGetFreeDiamonds.Get()}) {
        SCOPED_TRACE(b->gameObject().name());
        EXPECT_NE(b->GetComponent<engine::CanvasGroup>(), nullptr);
        EXPECT_TRUE(b->gameObject().transform().IsChildOf(canvas->canvasGroupGameOver->transform()));
    }
    // The captions sit on their buttons.
    EXPECT_TRUE(canvas->maxfreeLifeText->transform().IsChildOf(canvas->buttonGetFreeLife->transform()));
    EXPECT_TRUE(canvas->maxFreeDiamondText->transform().IsChildOf(canvas->buttonGetFreeDiamonds->transform()));
    EXPECT_TRUE(canvas->buttonCloseMask->transform().IsChildOf(canvas->canvasGroupMaskShop->transform()));

    // The panel's buttons slide in groups.
    const auto groups = FindAll<game::AnimButtonHierarchy>();
    // Without this check an empty result would let the loop below pass without testing anything.
    EXPECT_GE(groups.size(), 1u);
    for (game::AnimButtonHierarchy* g : groups)
        EXPECT_TRUE(g->transform().IsChildOf(canvas->canvasGroupGameOver->transform()));

    auto* curtain = canvas->m_animationTransition.Get();
    ASSERT_TRUE(curtain->leftImage && curtain->rightImage);
    auto* opener = Find<game::AnimationTransitionManager>();
    ASSERT_NE(opener, nullptr);
    // The opener and the canvas manager must share one curtain. With two, each would be set and
    // yet they would act on different objects.
    EXPECT_EQ(opener->animationTransition.Get(), curtain);
}

TEST_F(GameSceneTest, LabelsTakeNoTouchesAndEveryPictureHasArt) {
    LoadGame();
    // Labels lie on buttons, as the reward captions do, so a label that accepted touches could
    // take one meant for the control under it.
    for (engine::Text* text : FindAll<engine::Text>()) EXPECT_FALSE(text->raycastTarget) << text->gameObject().name();
    // Shown renderers all have art (the mask's is chosen when one is worn).
    for (engine::SpriteRenderer* r : FindAll<engine::SpriteRenderer>())
        EXPECT_TRUE(r->sprite || !r->gameObject().activeInHierarchy()) << r->gameObject().name();
    // Every sprite the scene names is one the content draws.
    for (engine::SpriteRenderer* r : FindAll<engine::SpriteRenderer>()) {
        // A missing sprite is passed over here because the loop above has already judged it; this
        // one only asks that a named sprite has art.
        if (r->sprite) {
            EXPECT_NE(content::art::FindSpriteArt(r->sprite->name), nullptr) << r->sprite->name;
        }
    }
    // Unlike the renderers, an Image without a sprite is accepted even when shown; only the names
    // of those that have one are checked.
    for (engine::Image* i : FindAll<engine::Image>()) {
        if (i->sprite) {
            EXPECT_NE(content::art::FindSpriteArt(i->sprite->name), nullptr) << i->sprite->name;
        }
    }
}

// The dispatch picks the first of these substrings that a pressed button's name contains.
constexpr const char* kDispatchOrder[] = {"ContinueWithLife", "ContinueWithDiamond", "ButtonGet3Life",
                                          "ButtonGet300Diamonds", "GameOver", "ButtonMask"};

// The test's own copy of the matching rule, so a change to the game's keys or their order must be
// repeated in the array. Order in the array decides, not position in the name: a name holding both
// "ButtonMask" and "GameOver" gives "GameOver".
std::string Dispatched(const std::string& name) {
    for (const char* key : kDispatchOrder)
        if (name.find(key) != std::string::npos) return key;
    return "";
}

TEST_F(GameSceneTest, ButtonNamesSelectTheirActions) {
    LoadGame();
    auto* canvas = Find<game::CanvasManager>();
    ASSERT_NE(canvas, nullptr);
    // Found by its object name, unlike the other buttons in the table, which come from fields of
    // the canvas manager or the rate-us manager.
    engine::GameObject* openShop = Named("ButtonMask");
    ASSERT_NE(openShop, nullptr);
    ASSERT_NE(openShop->GetComponent<engine::Button>(), nullptr);
    const struct {
        const engine::Button* button;
        const char* action;  // "" = none
    } kCases[] = {
        {canvas->buttonContinueWithLife.Get(), "ContinueWithLife"},
        {canvas->buttonContinueWithDiamond.Get(), "ContinueWithDiamond"},
        {canvas->buttonGetFreeLife.Get(), "ButtonGet3Life"},
        {canvas->buttonGetFreeDiamonds.Get(), "ButtonGet300Diamonds"},
        {canvas->buttonRestart.Get(), "GameOver"},
        {openShop->GetComponent<engine::Button>(), "ButtonMask"},
        {canvas->buttonCloseMask.Get(), ""},
    };
    // Names are read from the built scene, so renaming a button there fails here. For example
    // "ButtonContinueWithLife" contains "ContinueWithLife" and selects that action.
    for (const auto& c : kCases) EXPECT_EQ(Dispatched(c.button->gameObject().name()), c.action) << c.button->gameObject().name();
    // The rate-us answers dispatch nothing; they are bound only while their popup is shown.
    auto* rateUs = Find<game::RateUsManager>();
    ASSERT_NE(rateUs, nullptr);
    const engine::Button* answers[] = {rateUs->btnYes.Get(), rateUs->btnLater.Get(), rateUs->btnNever.Get()};
    for (const engine::Button* b : answers) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Dispatched(b->gameObject().name()), "") << b->gameObject().name();
        EXPECT_EQ(b->onClick.listenerCount(), 0) << b->gameObject().name();
    }
    // Every other control (the shop's arrows and select buttons, the sound toggle) selects no
    // action, and every control of the panel and the shop sends its presses to the dispatch
    // through its press animation.
    for (engine::Selectable* s : FindAll<engine::Selectable>()) {
        // The rate-us answers were checked above and are left out here, so they are not required
        // to carry a press animation.
        if (std::find(std::begin(answers), std::end(answers), s) != std::end(answers)) continue;
        const std::string& name = s->gameObject().name();
        bool listed = false;
        // Matches by pointer and not by name, so a second control that happened to be called
        // "ButtonMask" would count as unlisted and fail the check below.
        for (const auto& c : kCases) listed = listed || c.button == s;
        if (!listed) {
            EXPECT_EQ(Dispatched(name), "") << name;
        }
        // Applies to the listed buttons as well as to the unlisted controls; only the name check
        // is limited to the latter.
        EXPECT_NE(s->GetComponent<game::ButtonAnimation>(), nullptr) << name;
    }
}

TEST_F(GameSceneTest, MaskButtonOpensTheShopAndTheCloseButtonClosesIt) {
    LoadGame();
    // One frame passes before the closed state is read, so the checks see the shop after the scene
    // has begun running.
    driver.Frame(kDt);
    auto* canvas = Find<game::CanvasManager>();
    engine::GameObject& shop = canvas->canvasGroupMaskShop->gameObject();
    EXPECT_FALSE(shop.activeSelf());
    EXPECT_FALSE(canvas->canvasGroupMaskShop->blocksRaycasts);  // closed, it lets touches through
    // Called directly, which brings up the panel without playing a run to its end.
    canvas->OnGameOverEnded();  // the mask button is on the game-over panel
    Named("ButtonMask")->GetComponent<engine::Button>()->OnPointerClick();
    EXPECT_FALSE(shop.activeInHierarchy()) << "the press goes on after the button's shrink";
    // The wait is split: 0.2 s is enough for the shrink to finish and the shop to become active,
    // and the further 1.1 s lets its fade reach full alpha.
    driver.Seconds(0.2f, kDt);
    EXPECT_TRUE(shop.activeInHierarchy());
    driver.Seconds(1.1f, kDt);
    EXPECT_FLOAT_EQ(canvas->canvasGroupMaskShop->alpha, 1.0f);
    // The single wait after this press has to cover the whole closing, since the shop's object is
    // expected to be inactive at its end and not merely transparent.
    canvas->buttonCloseMask->Press();
    driver.Seconds(1.1f, kDt);
    EXPECT_FALSE(shop.activeSelf());
}

}  // namespace
}  // namespace content_test
