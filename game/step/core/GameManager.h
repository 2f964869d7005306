#pragma once
#include <optional>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Vec2.h"
#include "engine/routines/Routine.h"
#include "game/step/core/Item.h"
#include "game/step/core/SceneServices.h"
#include "game/step/core/Score.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PlatformLogic;
class ParallaxSprite;

// The run controller: one per game scene, on the object that parents the pooled platforms
// and parallax sprites. It sets the frame pacing, owns the score and item records, starts the
// run on the first touch, marks the two phases of a game over, and owns the six events
// through which the other components follow the run. It keeps no state variable for the
// run's phases: they are defined by which events have been raised.
class GameManager : public SceneServices {
public:
    using _GameStart = engine::Delegate<void()>;
    using _GameOverStart = engine::Delegate<void()>;
    using _GameOverEnd = engine::Delegate<void()>;
    using _SetPoint = engine::Delegate<void(int point)>;
    using _SetDiamond = engine::Delegate<void(int diamond)>;
    using _SetLife = engine::Delegate<void(int life)>;

    // The run starts (first touch of the scene).
    static inline engine::Event<> OnGameStart{"OnGameStart"};
    // A game over has just been launched.
    static inline engine::Event<> OnGameOverStarted{"OnGameOverStarted"};
    // The game-over sequence has played and the panel is due.
    static inline engine::Event<> OnGameOverEnded{"OnGameOverEnded"};
    // The run's point total after a change.
    static inline engine::Event<int> OnSetPoint{"OnSetPoint"};
    // The stored diamond count after a write.
    static inline engine::Event<int> OnSetDiamond{"OnSetDiamond"};
    // The life count after a change.
    static inline engine::Event<int> OnSetLife{"OnSetLife"};

    static inline int FrameRate = 40;  // frames per second, the application's target

    engine::GameObject* AdsManagerPrefab = nullptr;              // template of the ads manager
    std::vector<engine::Transform*> obstacleRectanglePrefab;     // step templates
    std::vector<PlatformLogic*> obstacleRectanglePrefabList;     // the platform pool
    engine::Transform* paralaxSpritePrefab = nullptr;            // parallax sprite template
    std::vector<ParallaxSprite*> paralaxSpriteList;              // the parallax sprite pool
    int parallaxPoolSize = 0;  // parallax sprites made free at creation, so the run need clone none
    std::optional<Score> SCORE;   // made at creation
    std::optional<Item> LIFE;     // made at creation
    std::optional<Item> DIAMOND;  // made at creation
    float smallSpace = 3.0f;      // world units between neighbouring step positions
    engine::Vec2 lastPos;         // world units, spawner cursor
    int countSpawn = 0;           // spawner step counter
    bool lastIsBig = false;       // the last step position was left empty
    int positionDisplayedBest = -1;  // step counter of the best-score marker
    int positionDisplayedLast = -1;  // step counter of the last-score marker

    // Starts the run: points to 0, then OnGameStart, then OnSetPoint(0).
    void OnStart();
    // First phase of a game over: raises OnGameOverStarted.
    void GameOverStart();
    // Second phase: raises OnGameOverEnded, then stores the run's result.
    void GameOverEnd();

    // Adds to the run's points and raises OnSetPoint with the new total.
    int AddPoint(int p);
    int GetPoint() const;
    // The best and last scores as stored before this scene started.
    int GestBestScore() const;
    int GestLastScore() const;
    bool HaveLife() const;
    int GetLife() const;
    // Adds to the lives (may go below 0) and raises OnSetLife with the new count.
    int AddLife(int n);
    // The diamonds item: the count stored at creation, changed only by AddDiamond.
    int GetDiamond() const;
    int AddDiamond(int n);
    // The game's diamond count, read from the store on every call. A negative stored count
    // is repaired to 0 (stored, flushed, OnSetDiamond(0)).
    int diamond();
    // Stores the count as given (no clamping), flushes the store, raises OnSetDiamond.
    void SetDiamond(int value);

    // Pauses the sounds (if the scene has a SoundManager) and stops game time.
    void Pause();
    // Restarts the sounds, game time, and the frame pacing; forces a garbage collection.
    void Resume();

    // Platforms the staircase keeps in use; the pool holds exactly this many after creation.
    static constexpr int kPlatformsInUse = 50;
    // Considers the next step position, and more, until kPlatformsInUse pooled platforms are
    // in use: each position stays empty or gets a platform, maybe a diamond, maybe a marker.
    // Called once at creation and by every platform whose fall has ended.
    void DoSpawn();

    // Background sprites. The pool (paralaxSpriteList) only grows; a member is free while its
    // object is inactive in the hierarchy. Sprites present at the scene's start are placed by
    // the scene; recycled ones are replaced through AddNewParallax.
    //
    // A free clone of paralaxSpritePrefab under this object (the template's local placement),
    // appended to the pool.
    ParallaxSprite* CreateParallax();
    // CreateParallax i times. The game's flow never calls it.
    void CreateListParallax(int i);
    // The first free pool member in pool order; a new one only when every member is active.
    ParallaxSprite* GetParallaxSprite();
    // Lays a row of up to ten sprites across the view from its left edge, each one own width
    // further right, ending at the first that falls outside the view. The game's flow never
    // calls it.
    void DoSpawnParallax();
    // The sorting order the row gives a sprite of scale k: the truncated tenfold scale divided
    // by 10 in integers for k > 1 (1 below 2, 2 below 3, 3 at 3), by -10 otherwise (0, and -1
    // at exactly 1).
    static int ParallaxRowSortingOrder(float k);
    // Places one sprite (scale 1 to 5) between half a view and a view ahead of the player,
    // up to half a view above it. Its sorting order is left as it was.
    void AddNewParallax();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    // The touch-to-start handler: only the first touch after activation starts a run.
    void OnTouchScreen();
    // Sets the frame rate again and collects garbage in the first frame.
    engine::Routine StartRoutine();
    // Makes sure one ads manager survives scene loads; filled in with the ads manager.
    void EnsureAdsManager();
    // Fills the platform pool with 20 platforms and lays out the first 50 steps.
    void BuildStaircase();

    // A new platform from a step template picked at random, a free (inactive) child of this
    // object with the template's own local placement, already in the pool.
    PlatformLogic* CreateRectangle();
    void CreateListRectangle(int i);
    // The first free platform in pool order; a new one when all are in use.
    PlatformLogic* GetRectangle();
    // Pooled platforms in use (active), falling ones included.
    int GetCount() const;
    // Runs DoSpawn while fewer than kPlatformsInUse positions have been considered.
    void DoSpawnStart();
    // Whether position `n` (the step counter) stays empty; draws random numbers only as far as
    // the decision needs them.
    bool LeaveEmpty(int n) const;
    // Shows the marker on `platform` when position `n` is the marker's score and the marker
    // has not been shown in this scene yet; hides it otherwise.
    void PlaceMarkers(PlatformLogic& platform, int n);
};

}  // namespace game
