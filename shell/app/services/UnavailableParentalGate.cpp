/*
 * Refuses each request by counting it, logging a warning and reporting the gate closed.
 */
#include "shell/app/services/UnavailableParentalGate.h"

#include <string>

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App {

// The solved and wrong-answer callbacks are unnamed, so they can't be run. The count rises before
// onClosed, which may already read it.
void UnavailableParentalGate::ShowParentalGate(Base::Action<>, Base::Action<>,
                                               Base::Action<> onClosed,
                                               CallParentsReference reference) {
  ++refused_;
  Quarn::LogUtil::LogWarning(*this, "no parental gate in this build: request " +
                                        ToString(reference) + " refused, nothing opens");
  if (onClosed) onClosed();
}

}  // namespace Velmoor::App
