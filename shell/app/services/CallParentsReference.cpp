/*
 * Gets the text by passing the enum value to Base::Format.
 */
#include "shell/app/services/CallParentsReference.h"

#include "base/Format.h"

namespace Velmoor::App {

std::string ToString(CallParentsReference reference) { return Base::Format("{0}", reference); }

}  // namespace Velmoor::App
