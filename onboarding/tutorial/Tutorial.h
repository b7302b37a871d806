#pragma once
// The pointing-hand hints every game shares. A game keeps two slots of its own, the hand shown
// now and the pending hint delay, and hands them in by reference:
//
//   Tutorial::StartWaiting(_delay, [self] { if (self) self->ShowHint(); }, 4.0f);  // again:
//   restart Tutorial::ShowTutorialHand(_hand, _handTemplate, target->Position(), canvas);  // one
//   hand, reused Tutorial::HideHand(_hand, _delay);                                             //
//   on the child's move
//
// The delay runs on real time, so a paused game (time scale 0) still gets its hint; the
// inactivity watch runs on game time and so reports nothing while the game is paused. A slot
// whose hand was destroyed elsewhere counts as empty. Main thread only.

#include <optional>

#include "base/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Transform;
}

namespace Velmoor::Onboarding {

struct Tutorial {
  static constexpr const char* ShowTrigger = "Show";

  // Moves the hand of the slot under `parent` (or clones the template there when the slot is
  // empty), activates it at `position` (world), sets its local scale when given, and fires the
  // trigger "Show" on its first active animator. Without a hand and without a template it logs
  // and shows nothing.
  static void ShowTutorialHand(Platform::Ref<Platform::GameObject>& hand,
                               const Platform::Ref<Platform::GameObject>& handTemplate,
                               const Platform::Vector3& position,
                               const Platform::Ref<Platform::Transform>& parent,
                               std::optional<float> scale = std::nullopt);
  // Replaces the slot's pending delay (killed without its callback) by a new one of `delay`
  // seconds of real time.
  static void StartWaiting(Platform::Tween& delayTween, Base::Action<> onShow, float delay);
  // Kills the pending delay and destroys the hand; both slots end empty.
  static void HideHand(Platform::Ref<Platform::GameObject>& hand, Platform::Tween& delayTween);
  // A routine for a component of the caller: after `delay` seconds of game time without the
  // activity test answering true it calls `onInactivity` once, until activity re-arms it; each
  // frame of activity calls `onActivity`. The stop test ends it (calling `onActivity` first).
  // Each of the four may be empty.
  static Platform::Routine WaitInactivity(float delay, Base::Func<bool> isActivity,
                                          Base::Action<> onInactivity, Base::Action<> onActivity,
                                          Base::Func<bool> isStop);
};

}  // namespace Velmoor::Onboarding
