/*
 * Builds a playing field in memory, describes an activity that refers to it by path, and plays it
 * by raising pointer events on the items. PutField stores the field and the wall under the two
 * paths that Describe writes into the activity, so it has to run before the activity starts. Both
 * take the same PlaceField, which keeps the objects and the sets in step unless a test wants them
 * to differ. The class is a template over the activity state, so activities that share this field
 * can share the fixture.
 */
#pragma once
// The place-to-right-position activities' fixture: a field built here (no camera, so screen
// points are world points) with slots in a row at y -3, items of the given numbers (an animator
// with Move, Right, Final and Wrong each), places 4 apart at y 2 with 2 x 2 zones, and a drag of
// an item by its offset to a point.

#include <string>
#include <vector>

#include "edition/math/place_to_right_position/MarwenPlaceToRightPosition.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {

// The items are the objects that exist, the sets are what the activity asks for. Nothing here
// compares the two, so a test can ask for a number without an item or for more numbers than there
// are slots.
struct PlaceField {
  std::vector<int> items{1, 2, 3, 4};
  int slots = 3;
  int places = 3;
  std::vector<std::vector<int>> sets{{1, 2, 3}};
};

template <class TState>
class PlaceFieldTest : public TapActivityTest<TState> {
 protected:
  using Item = Activities::PlaceToRightPosition::MarwenPlaceToRightPositionItemController;
  using Place = Activities::PlaceToRightPosition::MarwenPlaceToRightPositionPlaceController;
  static constexpr const char* FieldPath = "Assets/AssetBundle/Marwen/Places/Field.prefab";
  static constexpr const char* WallPath = "Assets/AssetBundle/Marwen/Places/Wall.prefab";

  // The field's root; `place` runs on every place object made.
  Platform::Ref<Platform::GameObject> PutField(
      const PlaceField& field,
      const Base::Action<Platform::Ref<Platform::GameObject>, int>& place = nullptr) {
    using namespace Activities::PlaceToRightPosition;
    // The base depends on TState, so its members are reached through this-> and its member
    // templates need the word template.
    const auto root = this->CreateObject("Field");
    const auto hierarchy = root->template AddComponent<MarwenPlaceToRightPositionHierarchy>();
    for (int i = 0; i < field.slots; ++i) {
      const auto slot = this->CreateObject("Slot", root->Transform())->Transform();
      // The slots stand 3 apart from x -3 on: -3, 0 and 3, with a fourth at 6.
      slot->SetPosition(Platform::Vector3(-3.0f + 3.0f * static_cast<float>(i), -3.0f, 0.0f));
      hierarchy->Positions.push_back(slot);
    }
    for (int number : field.items) {
      const auto item = this->template CreateWith<MarwenPlaceToRightPositionItemHierarchy>(
          "Item" + std::to_string(number), root->Transform());
      item->Target = number;
      const auto object = item->GameObject();
      object->template AddComponent<Platform::BoxCollider2D>();
      item->DraggableBehaviour =
          object->template AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      item->SortingGroup = object->template AddComponent<Platform::SortingGroup>();
      item->SortingGroup->SetSortingOrder(20);
      item->Animators = {this->AnimatorWith(
          object, {"Move:Bool", "Right:Trigger", "Final:Trigger", "Wrong:Trigger"})};
      // The first second of the way home after a wrong drop; tests that wait for that return count
      // on this value.
      item->ErrorAnimationDuration = 1.0f;
      hierarchy->Items.push_back(item);
    }
    for (int i = 0; i < field.places; ++i) {
      const auto component = this->template CreateWith<MarwenPlaceToRightPositionPlaceHierarchy>(
          "Place" + std::to_string(i), root->Transform());
      // The places stand at x -4, 0 and 4, so zones 2 wide leave gaps of 2 between them and a drop
      // on one place cannot hit its neighbour.
      component->Transform()->SetPosition(
          Platform::Vector3(-4.0f + 4.0f * static_cast<float>(i), 2.0f, 0.0f));
      const auto zone = component->GameObject()->template AddComponent<Platform::BoxCollider2D>();
      zone->SetSize(Platform::Vector2(2.0f, 2.0f));
      component->Zone = zone;
      component->Text =
          this->template CreateWith<Platform::RichTextWorld>("Text", component->Transform());
      component->AnchorTransform =
          this->CreateObject("Anchor", component->Transform())->Transform();
      // The offset keeps a drop and its arrival apart: even an item let go exactly on the place
      // still has 0.5 units to travel, about 0.17 s at 3 units a second.
      component->AnchorTransform->SetLocalPosition(Platform::Vector3(0.0f, 0.5f, 0.0f));
      // Runs once the zone, the text and the anchor exist, so the callback can add to a complete
      // place.
      if (place) place(component->GameObject(), i);
      hierarchy->Places.push_back(component);
    }
    hierarchy->TutorialHand = this->CreateObject("Hand", root->Transform());
    this->commonPack->Put(FieldPath, root);
    this->commonPack->Put(WallPath, this->CreateObject("Wall"));
    return root;
  }
  template <class TActivity>
  void Describe(TActivity& activity, const PlaceField& field) {
    activity.Id = "places_1";
    activity.MaxMistakes = 3;
    activity.EnvironmentPrefab = Quarn::Engine::AssetReference<Platform::GameObject>(WallPath);
    activity.ObjectPrefab = Quarn::Engine::AssetReference<Platform::GameObject>(FieldPath);
    // The sets are appended, so a second call on the same activity would double them.
    for (const auto& targets : field.sets) activity.Sets.push_back({targets});
  }
  // Press the item, drag it by its offset to `to` and let go there.
  static void DragTo(Item& item, const Platform::Vector3& to) {
    using Behaviour = Velmoor::Lib::Util::SimpleDraggableBehaviour;
    const Platform::Ref<Behaviour> behaviour = item.Hierarchy()->DraggableBehaviour;
    auto send = [&behaviour](const Platform::Vector3& at, bool dragging,
                             Behaviour::PointerEvent Behaviour::*event) {
      Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
      data.SetPosition(Platform::Vector2(at.x, at.y));
      data.SetDragging(dragging);
      ((*behaviour).*event).Raise(data);
    };
    // Read before the first event, since the item moves with the drag. Pressing at the item's own
    // position makes the grab offset zero, so the item itself ends at `to`.
    const Platform::Vector3 from = item.Position();
    send(from, false, &Behaviour::PointerDown);
    send((from + to) * 0.5f, true, &Behaviour::BeginDrag);
    send(to, true, &Behaviour::Drag);
    // The release is sent as PointerUp and then EndDrag, both still marked as dragging. No time
    // passes in here, so the caller sees the state right at the drop.
    send(to, true, &Behaviour::PointerUp);
    send(to, true, &Behaviour::EndDrag);
  }
  static void ExpectNear(const Platform::Vector3& actual, const Platform::Vector3& expected,
                         const char* what) {
    // Compares x and y alone; a difference in z goes unnoticed.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  }
};

}  // namespace Velmoor::Marwen::Core::Testing
