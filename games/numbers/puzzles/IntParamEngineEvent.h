#pragma once
// An authored event slot with one integer argument, for the numbers game's scene components.

#include <cstdint>

#include "platform/assets/InspectorEvent.h"

namespace Velmoor::App::Numbers {

using IntParamEngineEvent = Platform::InspectorEvent<std::int32_t>;

}  // namespace Velmoor::App::Numbers
