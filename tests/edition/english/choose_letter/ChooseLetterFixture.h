#pragma once
// The letter tiles' fixture: the English tap fixture's edition context (no camera, so screen
// points are world points) with tiles made here (a plate, a title, a sorting group at order 3, a
// 1.2-unit box collider and the pointer component) and pointer reports at world points.

#include <string>

#include "edition/english/choose_letter/MarwenDraggableLetterController.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/edition/english/EnglishTapFixture.h"

namespace Velmoor::Marwen::Core::Testing {

class ChooseLetterTest : public EnglishTapTest {
 protected:
  using Tile = Activities::ChooseLetter::MarwenDraggableLetterHierarchy;
  static constexpr int TileOrder = 3;

  Platform::Ref<Tile> MakeTile(const std::string& name, const Platform::Vector3& position,
                               const Platform::Ref<Platform::Transform>& parent = {}) {
    const Platform::Ref<Platform::GameObject> object = CreateObject(name, parent);
    object->Transform()->SetPosition(position);
    object->AddComponent<Platform::BoxCollider2D>()->SetSize(Platform::Vector2(1.2f, 1.2f));
    const auto tile = object->AddComponent<Tile>();
    tile->SimpleDraggableBehaviour =
        object->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    tile->SortingGroup = object->AddComponent<Platform::SortingGroup>();
    tile->SortingGroup->SetSortingOrder(TileOrder);
    tile->Background = CreateWith<Platform::SpriteRenderer>("Background", object->Transform());
    tile->Background->SetColor(Platform::Color(0.2f, 0.4f, 0.6f, 1.0f));
    tile->Title = CreateWith<Platform::RichTextWorld>("Title", object->Transform());
    return tile;
  }

  // One pointer report at `point`.
  template <class F>
  static void Report(const Platform::Vector2& point, bool dragging, F deliver) {
    Platform::PointerEventData data({});
    data.SetPosition(point);
    data.SetDragging(dragging);
    deliver(data);
  }
  static void PressAt(const Platform::Ref<Tile>& tile, const Platform::Vector2& point) {
    Report(point, false, [&](auto& data) { tile->SimpleDraggableBehaviour->OnPointerDown(data); });
  }
  static void DragTo(const Platform::Ref<Tile>& tile, const Platform::Vector2& point) {
    Report(point, true, [&](auto& data) { tile->SimpleDraggableBehaviour->OnDrag(data); });
  }
  static void ReleaseAt(const Platform::Ref<Tile>& tile, const Platform::Vector2& point,
                        bool dragging) {
    Report(point, dragging, [&](auto& data) { tile->SimpleDraggableBehaviour->OnPointerUp(data); });
  }
  // Press at `from`, drag to `to` and let go there.
  static void DragAndDrop(const Platform::Ref<Tile>& tile, const Platform::Vector2& from,
                          const Platform::Vector2& to) {
    PressAt(tile, from);
    DragTo(tile, to);
    ReleaseAt(tile, to, true);
  }
  static void TapAt(const Platform::Ref<Tile>& tile, const Platform::Vector2& point) {
    PressAt(tile, point);
    ReleaseAt(tile, point, false);
  }
  static Platform::Vector2 XY(const Platform::Vector3& v) { return Platform::Vector2(v.x, v.y); }
  static int Order(const Platform::Ref<Tile>& tile) { return tile->SortingGroup->SortingOrder(); }
};

}  // namespace Velmoor::Marwen::Core::Testing
