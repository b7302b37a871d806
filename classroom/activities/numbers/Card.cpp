/*
 * Burns a card in a coroutine and reports the end through a callback. Delete first settles a burn
 * still under way, then stores the new callback and starts DeleteRoutine, which waits through two
 * animator states with the collider off. Whoever runs _callback empties it first, so one stored
 * callback runs once.
 */
#include "classroom/activities/numbers/Card.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/2d/BoxCollider2D.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;

void Card::Copy(const Card& card) { SetInfo(card.CurrentType(), card.CurrentNumber()); }

void Card::Delete(Base::Action<> callback) {
  if (_deleteRoutine.IsRunning()) {
    StopCoroutine(_deleteRoutine);
    SetDiceShown(true);
    // The stopped routine can no longer reach its own last steps, so the collider comes back on
    // here.
    SetColliderEnabled(true);
  }
  _deleteRoutine = {};
  // The earlier burn's update must not be lost.
  if (Base::Action<> pending = std::exchange(_callback, {})) pending();
  _callback = std::move(callback);
  _deleteRoutine = StartCoroutine(DeleteRoutine());
  if (!_deleteRoutine.IsRunning() && _callback) {
    // An inactive card runs no routine: finish the burn at once.
    SetColliderEnabled(true);
    std::exchange(_callback, {})();
  }
}

void Card::SetColliderEnabled(bool enabled) {
  if (_collider) _collider->SetEnabled(enabled);
}

void Card::SetDiceShown(bool shown) {
  if (Dice()) Dice()->GameObject()->SetActive(shown);
}

Routine Card::DeleteRoutine() {
  SetColliderEnabled(false);
  // The animator test comes first, so HasState is not called on an empty reference. Both states
  // are looked up on layer 0, the layer the waits read.
  const bool hasStates = _animator &&
                         _animator->HasState(0, Platform::Animator::StringToHash(IdleState)) &&
                         _animator->HasState(0, Platform::Animator::StringToHash(BurnState));
  if (!hasStates) {
    Quarn::LogUtil::LogError(*this, "Card: no animator with the states \"Idle\" and \"Burn\"; the "
                                    "card is replaced without burning.");
  } else {
    _animator->SetTrigger(DeleteTrigger);
    // A controller that never leaves a state must not hold the lesson: each wait is bounded.
    const auto waitWhileIn = [this](const char* state) -> Routine {
      // With frames of 0.5 s the sixth brings this to 3.0 and the next check ends the wait. A card
      // that is not in the state returns without waiting a frame.
      float waited = 0.0f;
      while (_animator && _animator->GetCurrentAnimatorStateInfo(0).IsName(state)) {
        if (waited >= MaxStateWait) {
          Quarn::LogUtil::LogError(*this, std::string("Card: the burn waits at most 3 s in \"") +
                                              state + "\"; it ends now.");
          co_return;
        }
        co_await Platform::NextFrame{};
        waited += Platform::Time::DeltaTime();
      }
    };
    Routine idle = waitWhileIn(IdleState);
    co_await std::move(idle);
    // Read once before the burn, so the hide and the show agree even if Copy changes the type in
    // between.
    const bool dice = CurrentType() == Type::Dice;
    if (dice) SetDiceShown(false);
    Routine burn = waitWhileIn(BurnState);
    co_await std::move(burn);
    if (dice) SetDiceShown(true);
  }
  SetColliderEnabled(true);
  // Emptied before the callback runs, which thus finds this burn over and the collider on.
  _deleteRoutine = {};
  if (Base::Action<> callback = std::exchange(_callback, {})) callback();
}

}  // namespace Velmoor::App::Classroom
