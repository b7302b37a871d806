/*
 * Stores the new source before raising the event, so handlers that read Target already see it.
 */
#include "framework/binding/DynamicContextBehaviour.h"

namespace UIBinding::Base {

void DynamicContextBehaviour::SetTarget(BinditRef target) {
  BinditRef old = std::exchange(bindingSource_, std::move(target));
  targetChanged_.Raise(*this, TargetChange(std::move(old), bindingSource_));
}

}  // namespace UIBinding::Base
