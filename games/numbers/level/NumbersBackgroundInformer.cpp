/*
 * Runs the background's authored event lists in their stored order and turns calls from its
 * animations into code events, which level controllers subscribe to, as the base controller does
 * for the hedgehog sounds.
 */
#include "games/numbers/level/NumbersBackgroundInformer.h"

namespace Velmoor::App::Numbers {

void NumbersBackgroundInformer::InvokeLevelStarted() {
  for (DelayedEngineEvent& delayed : _onLevelStarted) delayed.Invoke();
}

void NumbersBackgroundInformer::InvokeOnAllObjectsCompleted() {
  for (DelayedEngineEvent& delayed : _onAllObjectsCompleted) delayed.Invoke();
}

void NumbersBackgroundInformer::InvokePlayHedgehogHappy() { onInvokePlayHedgehogHappy_.Raise(); }

void NumbersBackgroundInformer::InvokePlayHedgehogSad() { onInvokePlayHedgehogSad_.Raise(); }

void NumbersBackgroundInformer::InvokeAnimationFinished() { onAnimationFinished_.Raise(); }

}  // namespace Velmoor::App::Numbers
