/*
 * Subscribes an empty handler to a fixed list of the game's static events on construction and
 * removes it on destruction. Both go through ListenToAll, so one list serves for adding and for
 * taking away.
 */
#include "app/session/GameEventListeners.h"

#include "game/step/core/GameManager.h"
#include "game/step/core/InputTouch.h"
#include "game/step/player/PlayerManager.h"
#include "game/step/ui/CanvasManager.h"

namespace session {
namespace {

// Being generic in its arguments, it fits events of different signatures.
template <class... Args>
void Ignore(Args...) {}

// Ignore with the same arguments is the same function at both calls, so Unsubscribe is given the
// very handler that Subscribe was.
template <class... Args>
void Listen(engine::Event<Args...>& event, bool on) {
    if (on)
        event.Subscribe(&Ignore<Args...>);
    else
        event.Unsubscribe(&Ignore<Args...>);
}

void ListenToAll(bool on) {
    using game::CanvasManager;
    using game::GameManager;
    using game::InputTouch;
    using game::PlayerManager;
    Listen(GameManager::OnGameStart, on);
    Listen(GameManager::OnGameOverStarted, on);
    Listen(GameManager::OnGameOverEnded, on);
    Listen(GameManager::OnSetPoint, on);
    Listen(GameManager::OnSetDiamond, on);
    Listen(GameManager::OnSetLife, on);
    Listen(InputTouch::OnTouchLeft, on);
    Listen(InputTouch::OnTouchRight, on);
    Listen(InputTouch::OnTouchScreen, on);
    Listen(PlayerManager::OnPlayerJumpStarted, on);
    Listen(PlayerManager::OnPlayerJump, on);
    Listen(PlayerManager::OnPlayerJumpEnded, on);
    Listen(CanvasManager::OnAnimationTransitionInStart, on);
    Listen(CanvasManager::OnAnimationTransitionInEnd, on);
    Listen(CanvasManager::OnAnimationTransitionOutStart, on);
    Listen(CanvasManager::OnAnimationTransitionOutEnd, on);
}

}  // namespace

GameEventListeners::GameEventListeners() { ListenToAll(true); }

GameEventListeners::~GameEventListeners() { ListenToAll(false); }

}  // namespace session
