#pragma once
// The controls tests' fixture: the event-system fixture (scripted pointer, hit boxes) plus
// makers of UI objects. Without a canvas, screen points are world points.

#include <string>

#include "platform/engine/RectTransform.h"
#include "tests/platform/ui/events/EventsFixture.h"

namespace Platform::Testing {

class ControlsTest : public EventSystemTest {
 protected:
  // A UI object whose rect is `size` around `center` (world = screen here).
  Ref<RectTransform> MakeRect(std::string name, Vector2 center, Vector2 size,
                              Ref<Transform> parent = {}) {
    Ref<GameObject> object = CreateObject(std::move(name), parent, true);
    Ref<RectTransform> rect = object->Transform().As<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center);
    return rect;
  }
  // A child rect filling its parent.
  Ref<RectTransform> Fill(std::string name, Ref<Transform> parent) {
    Ref<RectTransform> rect =
        CreateObject(std::move(name), parent, true)->Transform().As<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
  }
  // Makes the pointer hit `rect` (its world rect on screen) on the scripted raycaster.
  void Hittable(const Ref<RectTransform>& rect, int depth = 0) {
    Ref<HitBox> box = rect->GameObject()->AddComponent<HitBox>();
    auto corners = rect->GetWorldCorners();
    box->screenRect =
        Platform::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    box->depth = depth;
  }
};

}  // namespace Platform::Testing
