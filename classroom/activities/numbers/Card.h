#pragma once
// Card: a card of the cards-by-number lesson, a MixedNumber (ten frame, hands or dice) on a card
// that can burn. Delete burns it: the collider goes off, the animator plays "Delete" (through
// its states "Idle" and "Burn"), the collider comes back and the callback runs. A second Delete
// before the first has ended stops the first and runs its callback at once, so no pending update
// is lost. Without an animator (or without those states) the burn ends at once, logged.

#include <cstdint>

#include "base/Delegate.h"
#include "classroom/numbers/MixedNumber.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Animator;
class BoxCollider2D;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class Card : public MixedNumber {
 public:
  static constexpr const char* DeleteTrigger = "Delete";
  static constexpr const char* IdleState = "Idle";
  static constexpr const char* BurnState = "Burn";
  // A burn whose states never come (a broken controller) ends after this long.
  static constexpr float MaxStateWait = 3.0f;

  Card() = default;

  // Shows the other card's picture type and number.
  void Copy(const Card& card);
  void Delete(Base::Action<> callback);
  bool IsDeleting() const noexcept { return static_cast<bool>(_deleteRoutine); }

  // ---- the view template's fields ---------------------------------------------------------
  // Trigger "Delete", states "Idle" and "Burn"; may be absent (the burn is skipped, logged).
  Platform::Ref<Platform::Animator> _animator;
  // The card's tap and drag area; may be absent.
  Platform::Ref<Platform::BoxCollider2D> _collider;

 private:
  Platform::Routine DeleteRoutine();
  void SetColliderEnabled(bool enabled);
  void SetDiceShown(bool shown);

  Base::Action<> _callback;
  Platform::Coroutine _deleteRoutine;
};

}  // namespace Velmoor::App::Classroom
