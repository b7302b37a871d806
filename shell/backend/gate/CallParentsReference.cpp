/*
 * Renders a reference as text by passing it to the shared formatter.
 */
#include "shell/backend/gate/CallParentsReference.h"

#include "base/Format.h"

namespace Velmoor::Rarerar::CallParents {

std::string ToString(CallParentsReference reference) { return Base::Format("{0}", reference); }

}  // namespace Velmoor::Rarerar::CallParents
