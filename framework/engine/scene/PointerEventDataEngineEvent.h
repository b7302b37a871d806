#pragma once
// The inspector event with one pointer-event argument, used by the drag and input components.
// Its listeners get the event data (none when a drag is cut short without an event).

#include <memory>

#include "platform/assets/InspectorEvent.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::Lib::Util {

using PointerEventDataEngineEvent =
    Platform::InspectorEvent<std::shared_ptr<Platform::PointerEventData>>;

// The data of a callback as the inspector events pass it.
inline std::shared_ptr<Platform::PointerEventData> Shared(Platform::PointerEventData& data) {
  return data.Share<Platform::PointerEventData>();
}

// Scene interaction acts on the primary pointer only: the first touch or a mouse button.
inline bool IsPrimaryPointer(const Platform::PointerEventData& data) {
  return data.PointerId() <= 0;
}

}  // namespace Velmoor::Lib::Util
