#pragma once
// The letter drag activities' fixture (pick iguana, choose food): the English tap fixture's
// edition context (no camera, so screen points are world points), draggable pictures made here
// (a 2-unit box collider, the pointer component, a sorting group at order 5 and a speaker button)
// and pointer reports at world points: a press, a drag from the press to a point, a release.

#include <memory>
#include <string>
#include <vector>

#include "edition/kit/MarwenTutorialHands.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/edition/english/EnglishTapFixture.h"

namespace Velmoor::Marwen::Core::Testing {

class LetterPickDragTest : public EnglishTapTest {
 protected:
  using Draggable = Velmoor::Lib::Util::SimpleDraggableBehaviour;
  static constexpr int ItemOrder = 5;

  // A picture at `position` with its collider, pointer component, sorting group and speaker
  // button saying `name`; `hierarchy` gets them in the caller.
  Platform::Ref<Platform::GameObject> MakePicture(
      const std::string& name, const Platform::Vector3& position,
      const Platform::Ref<Platform::Transform>& parent) {
    const Platform::Ref<Platform::GameObject> object = CreateObject(name, parent);
    object->Transform()->SetPosition(position);
    object->AddComponent<Platform::BoxCollider2D>()->SetSize(Platform::Vector2(2.0f, 2.0f));
    object->AddComponent<Draggable>();
    object->AddComponent<Platform::SortingGroup>()->SetSortingOrder(ItemOrder);
    return object;
  }
  // A box collider of `size` centred at `centre`.
  Platform::Ref<Platform::BoxCollider2D> Zone(const std::string& name,
                                              const Platform::Vector3& centre,
                                              const Platform::Vector2& size,
                                              const Platform::Ref<Platform::Transform>& parent) {
    const Platform::Ref<Platform::GameObject> object = CreateObject(name, parent);
    object->Transform()->SetPosition(centre);
    const auto box = object->AddComponent<Platform::BoxCollider2D>();
    box->SetSize(size);
    return box;
  }

  // A description of type T over the fixture's room and field for the letter `target`, one
  // mistake allowed.
  template <class T>
  static Platform::Ref<T> LetterActivity(const std::string& id, const std::string& target) {
    const auto activity = Platform::Object::CreateAsset<T>();
    activity->Id = id;
    activity->MaxMistakes = 1;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<Platform::GameObject>(RoomPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<Platform::GameObject>(FieldPath);
    activity->Target = target;
    return activity;
  }
  // "<prefix>0", "<prefix>1", … for `count` pictures.
  static std::vector<std::string> Words(const std::string& prefix, std::size_t count) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < count; ++i) words.push_back(prefix + std::to_string(i));
    return words;
  }
  // Whether the hint's hand shows, and its ghost (a copy of the picture it carries, made where
  // that picture starts) once it has shown.
  static bool Shows(const std::shared_ptr<MarwenDragTutorialController>& hint) {
    return hint && hint->TutorialHand() && hint->TutorialHand()->ActiveSelf();
  }
  static Platform::Ref<Platform::GameObject> GhostOf(
      const std::shared_ptr<MarwenDragTutorialController>& hint) {
    return hint ? hint->UnderlineObject() : Platform::Ref<Platform::GameObject>();
  }

  template <class F>
  static void Report(const Platform::Vector3& point, bool dragging, F deliver) {
    Platform::PointerEventData data({});
    data.SetPosition(Platform::Vector2(point.x, point.y));
    data.SetDragging(dragging);
    deliver(data);
  }
  static void PressAt(const Platform::Ref<Draggable>& draggable, const Platform::Vector3& point) {
    Report(point, false, [&](auto& data) { draggable->OnPointerDown(data); });
  }
  // From the press point to `to`: begin drag and drag.
  static void MoveTo(const Platform::Ref<Draggable>& draggable, const Platform::Vector3& from,
                     const Platform::Vector3& to) {
    Report(from, true, [&](auto& data) { draggable->OnBeginDrag(data); });
    Report(to, true, [&](auto& data) { draggable->OnDrag(data); });
  }
  // MoveTo and the end of the drag there, the finger still down.
  static void DragTo(const Platform::Ref<Draggable>& draggable, const Platform::Vector3& from,
                     const Platform::Vector3& to) {
    MoveTo(draggable, from, to);
    Report(to, true, [&](auto& data) { draggable->OnEndDrag(data); });
  }
  static void ReleaseAt(const Platform::Ref<Draggable>& draggable, const Platform::Vector3& point,
                        bool dragging) {
    Report(point, dragging, [&](auto& data) { draggable->OnPointerUp(data); });
  }
  static void DragAndDrop(const Platform::Ref<Draggable>& draggable, const Platform::Vector3& from,
                          const Platform::Vector3& to) {
    PressAt(draggable, from);
    DragTo(draggable, from, to);
    ReleaseAt(draggable, to, true);
  }
  static void TapAt(const Platform::Ref<Draggable>& draggable, const Platform::Vector3& point) {
    PressAt(draggable, point);
    ReleaseAt(draggable, point, false);
  }
  static float Distance(const Platform::Vector3& a, const Platform::Vector3& b) {
    return Platform::Vector3::Distance(a, b);
  }
};

}  // namespace Velmoor::Marwen::Core::Testing
