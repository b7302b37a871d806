/*
 * Hands out the precache routine once, setting the flag before the routine is created, so a second
 * call made while the first routine still runs does not start another.
 */
#include "framework/widgets/effects/PrecachableScriptableObject.h"

namespace Quarn {

Platform::Routine PrecachableScriptableObject::Precache() {
  if (isPrecached_) return {};
  isPrecached_ = true;
  return _precache();
}

Platform::Routine PrecachableScriptableObject::_precache() { co_return; }

}  // namespace Quarn
