#pragma once
// The gate's code names the app's reference type in its own namespace.

#include "shell/app/services/CallParentsReference.h"

namespace Velmoor::Rarerar::CallParents {

using App::CallParentsReference;
using App::ToString;

}  // namespace Velmoor::Rarerar::CallParents
