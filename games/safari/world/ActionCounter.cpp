/*
 * Fires OnReached on the call that brings the amount to count: with 3, the third call and not the
 * fourth.
 */
#include "games/safari/world/ActionCounter.h"

namespace Velmoor::App::Safari {

void ActionCounter::Increment() {
  ++currentAmount;
  if (currentAmount == count) _onReached.Invoke();
}

}  // namespace Velmoor::App::Safari
