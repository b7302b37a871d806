#pragma once
// EngineRectEvent: the inspector event with one rect-transform argument (the snapper's centred
// and candidate events, the endless layout's moves).

#include "platform/assets/InspectorEvent.h"
#include "platform/engine/RectTransform.h"

namespace Quarn::Engine::UI {

using EngineRectEvent = Platform::InspectorEvent<Platform::Ref<Platform::RectTransform>>;

}  // namespace Quarn::Engine::UI
