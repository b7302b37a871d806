#pragma once
// The drag activities' fixture (UFOs, stickers): the English tap fixture with pointer gestures on
// a draggable behaviour. Without a camera, screen points are world points.

#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/edition/english/EnglishTapFixture.h"

namespace Velmoor::Marwen::Core::Testing {

class UfoStickerTest : public EnglishTapTest {
 protected:
  using Draggable = Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>;

  // Sends one pointer event at the point: `send`(draggable's handler, data).
  template <class Send>
  static void At(const Platform::Vector3& point, bool dragging, Send&& send) {
    Platform::PointerEventData data({});
    data.SetPosition(Platform::Vector2(point.x, point.y));
    data.SetDragging(dragging);
    send(data);
  }
  // Whether the press left the drag threshold on.
  bool PressAt(const Draggable& draggable, const Platform::Vector3& point) {
    bool threshold = true;
    At(point, false, [&](Platform::PointerEventData& data) {
      draggable->OnPointerDown(data);
      threshold = data.UseDragThreshold();
    });
    return threshold;
  }
  void ReleaseAt(const Draggable& draggable, const Platform::Vector3& point) {
    At(point, false, [&](Platform::PointerEventData& data) { draggable->OnPointerUp(data); });
  }
  // A tap: press and release where it is, no movement.
  void TapAt(const Draggable& draggable, const Platform::Vector3& point) {
    PressAt(draggable, point);
    ReleaseAt(draggable, point);
  }
  // Press at `from`, move to `to` in two steps, release there: pointer up, then end drag.
  void DragFromTo(const Draggable& draggable, const Platform::Vector3& from,
                  const Platform::Vector3& to) {
    PressAt(draggable, from);
    At(from + (to - from) * 0.5f, true,
       [&](Platform::PointerEventData& data) { draggable->OnBeginDrag(data); });
    At(to, true, [&](Platform::PointerEventData& data) { draggable->OnDrag(data); });
    At(to, true, [&](Platform::PointerEventData& data) { draggable->OnPointerUp(data); });
    At(to, true, [&](Platform::PointerEventData& data) { draggable->OnEndDrag(data); });
  }
};

}  // namespace Velmoor::Marwen::Core::Testing
