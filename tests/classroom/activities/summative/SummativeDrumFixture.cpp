/*
 * Builds a summative lesson's scene in code and plays the child's part in it. Wire creates the
 * objects and fills the lesson's fields while the root is still inactive, and MakeLesson then
 * activates the root and stores the lesson in base. The actions and readings work through base and
 * drum, so they need a lesson made first, and they follow the one made last. Each action ends in
 * Settle, so a test reads the plate and the tiles at rest.
 */
#include "tests/classroom/activities/summative/SummativeDrumFixture.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Velmoor::Lib::Util::BaseDraggableObject;

// The one state has no transitions, so setting "Enabled" changes the parameter and nothing else:
// the animator stays in "Still", and a test can read the bool back.
const char* const kSummativeEnabledController = R"({
  "parameters": [{"name": "Enabled", "type": "Bool"}],
  "clips": [{"name": "Still", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Still", "motion": "Still"}]}]})";

// Just "Fun" and "Sad" lead out of "Idle"; the other triggers are declared so they can be set, but
// no transition uses them. The state "Sad_no_cycle" plays the clip "Sad". An exitTime of 1 means
// one full pass of the clip, here 0.5 s, before the return to "Idle".
const char* const kSummativeMascotController = R"({
  "parameters": [{"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"},
                 {"name": "Hello", "type": "Trigger"}, {"name": "Thinking_1", "type": "Trigger"},
                 {"name": "Thinking_2", "type": "Trigger"}, {"name": "Nonono", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Fun", "length": 0.5},
            {"name": "Sad", "length": 0.5}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Fun", "conditions": [{"mode": "If", "parameter": "Fun"}]},
      {"to": "Sad_no_cycle", "conditions": [{"mode": "If", "parameter": "Sad"}]}]},
    {"name": "Fun", "motion": "Fun", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Sad_no_cycle", "motion": "Sad", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

namespace summative_drum_fixture {

Ref<Platform::Animator> AnimatedBy(const Ref<Platform::GameObject>& object, const char* document,
                                   const char* name) {
  auto animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(document), name));
  return animator;
}

// A missing slot gives null and not a crash; ScreenReading turns a null number into -1.
Ref<MaskInteractiveDoubleNumber> NumberOf(const Ref<Platform::Transform>& slot) {
  return slot ? slot->GameObject()->GetComponentInChildren<MaskInteractiveDoubleNumber>(true)
              : nullptr;
}

}  // namespace summative_drum_fixture

void SummativeDrumTest::SetUp() {
  ActivityTest::SetUp();
  helpHand = CreateObject("HelpHand");
  helpHand->SetActive(false);
  movingHelpHand = CreateObject("MovingHelpHand");
  movingHelpHand->SetActive(false);
}

// The root is switched off before a lesson component is added, so the component does not start
// with its fields still empty.
Ref<Platform::GameObject> SummativeDrumTest::LessonRoot(const std::string& name) {
  auto root = CreateObject(name);
  root->SetActive(false);
  return root;
}

Ref<Platform::Animator> SummativeDrumTest::EnabledAnimator(const Ref<Platform::GameObject>& root,
                                                           const std::string& name) {
  return summative_drum_fixture::AnimatedBy(CreateObject(name, root->Transform()),
                                            kSummativeEnabledController, "Attention");
}

SummativeDrumParts SummativeDrumTest::Drum(const Ref<Platform::GameObject>& root,
                                           std::int32_t tiles) {
  SummativeDrumParts parts;
  auto drumObject = CreateObject("Drum", root->Transform());
  parts.scroll = drumObject->AddComponent<Scroll2D>();
  parts.scroll->_vertical = true;
  parts.scroll->_centering = true;
  parts.scroll->_eventCamera = camera;
  auto layoutObject = CreateObject("Column", drumObject->Transform());
  parts.layout = layoutObject->AddComponent<VerticalLoopLayoutGroup2D>();
  // The two parts point at each other: the layout reads its scroll here, and the scroll gets the
  // column as its content below. Both links are needed for a drag to move the tiles.
  parts.layout->_scroll = parts.scroll;
  parts.layout->_step = 1.0f;
  // The division is on integers. Five tiles give 5 / 2 = 2, so the limit is 2.5 and the first slot
  // is at -2; seven give 3.5 and -3. With an odd count the middle slot lies at 0.
  parts.layout->_maxDelta = static_cast<float>(tiles / 2) + 0.5f;
  parts.layout->_startY = -static_cast<float>(tiles / 2);
  parts.scroll->_content = layoutObject->Transform();
  // The template sits outside the column, far off, like a view template's prefab.
  parts.tileTemplate = CreateObject("Slot", root->Transform());
  parts.tileTemplate->Transform()->SetPosition({100.0f, 100.0f, 0.0f});
  auto tile = CreateObject("Tile", parts.tileTemplate->Transform());
  tile->AddComponent<Velmoor::Lib::Util::DraggableObject>();
  // A box of 0.8 in slots one unit apart leaves 0.2 between neighbours, so a point never falls on
  // two tiles.
  tile->AddComponent<Platform::BoxCollider2D>()->SetSize({0.8f, 0.8f});
  auto text = tile->AddComponent<Platform::RichTextWorld>();
  auto number = tile->AddComponent<MaskInteractiveDoubleNumber>();
  number->_text = text;
  return parts;
}

// Expects SetUp to have made the hands. It also replaces the drum member, which the scripted
// actions and readings use.
void SummativeDrumTest::Wire(MathSummativeBlock1Activity& lesson,
                             const Ref<Platform::GameObject>& root, std::int32_t tiles) {
  lesson._mossel = summative_drum_fixture::AnimatedBy(CreateObject("Mossel", root->Transform()),
                                                      kSummativeMascotController, "Mossel");
  lesson._helpHand = helpHand;
  lesson._movingHelpHand = movingHelpHand;
  auto plate = CreateObject("Plate", root->Transform());
  plate->Transform()->SetPosition({kPlateX, 0.0f, 0.0f});
  auto area = plate->AddComponent<Platform::BoxCollider2D>();
  // Centred on x = 3, the area spans 2.25 to 3.75 across and -0.75 to 0.75 up. The release points
  // in DropOnPlate and DropFarOff are chosen against these bounds.
  area->SetSize({1.5f, 1.5f});
  lesson._dropPointNumberCollider = area;
  auto plateNumber = CreateObject("PlateNumber", plate->Transform());
  auto plateText = plateNumber->AddComponent<Platform::RichTextWorld>();
  lesson._dropPointNumber = plateNumber->AddComponent<DoubleNumber>();
  lesson._dropPointNumber->_text = plateText;
  lesson._block = CreateObject("Block", root->Transform());
  lesson._plateAnimator = EnabledAnimator(root, "PlateAttention");
  lesson._arrowUpAnimator = EnabledAnimator(root, "ArrowUp");
  lesson._arrowDownAnimator = EnabledAnimator(root, "ArrowDown");
  drum = Drum(root, tiles);
  lesson._draggableNumberPrefab = drum.tileTemplate;
  lesson._numbersLayoutGroup = drum.layout;
  lesson._scroll = drum.scroll;
  // Must be the count the drum's limits were computed from, or the tiles would not fit the loop.
  lesson._numbersCount = tiles;
}

void SummativeDrumTest::ShowLesson(ClassroomActivityBase& lesson, const Properties& properties) {
  lesson.Show(screen, {}, DataWith(properties));
}

std::vector<std::int32_t> SummativeDrumTest::TileNumbers() const {
  std::vector<std::int32_t> numbers;
  // A missing number is recorded as -1 and not skipped, so the position in the result stays the
  // tile's index.
  for (const auto& number : base->Numbers()) numbers.push_back(number ? number->CurrentNumber() : -1);
  return numbers;
}

std::vector<std::int32_t> SummativeDrumTest::ScreenReading() const {
  // A copy, because sorting must not reorder the layout's own children, whose order is the tile
  // order.
  std::vector<Ref<Platform::Transform>> slots = drum.layout->Children();
  // Lowest first. Before any scrolling this matches the tile order; once tile 0 has wrapped above
  // the others, its number is read last.
  std::sort(slots.begin(), slots.end(),
            [](const auto& a, const auto& b) { return a->Position().y < b->Position().y; });
  std::vector<std::int32_t> numbers;
  for (const auto& slot : slots) {
    const auto number = summative_drum_fixture::NumberOf(slot);
    numbers.push_back(number ? number->CurrentNumber() : -1);
  }
  return numbers;
}

std::int32_t SummativeDrumTest::PlateNumber() const {
  const auto& plate = base->_dropPointNumber;
  // Looks at the active flag of the number object, a child of the plate, so the plate itself can
  // stay visible while this gives -1.
  return plate->GameObject()->ActiveSelf() ? plate->CurrentNumber() : -1;
}

std::int32_t SummativeDrumTest::CentredTile() const {
  const auto& slots = drum.layout->Children();
  std::int32_t nearest = -1;
  float best = 0.0f;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const float distance = std::fabs(slots[i]->Position().y);
    // The first slot is taken whatever its distance, so the initial best of 0 is never compared.
    // The strict comparison keeps the lower index on a tie, and with no slots the result stays -1.
    if (nearest < 0 || distance < best) {
      nearest = static_cast<std::int32_t>(i);
      best = distance;
    }
  }
  return nearest;
}

void SummativeDrumTest::DropOnPlate(std::int32_t tile) {
  const Ref<BaseDraggableObject> draggable = base->DraggableObjects().at(static_cast<std::size_t>(tile));
  draggable->CallBeginDrag(::Base::DateTime::Now());
  // Set between the begin and the end of the drag, so the release happens here. The point (3.2,
  // 0.1) is off the plate's centre but well inside its area.
  draggable->Transform()->SetPosition({kPlateX + 0.2f, 0.1f, 0.0f});
  draggable->CallEndDrag(::Base::DateTime::Now());
  Settle();
}

void SummativeDrumTest::DropFarOff(std::int32_t tile) {
  const Ref<BaseDraggableObject> draggable = base->DraggableObjects().at(static_cast<std::size_t>(tile));
  draggable->CallBeginDrag(::Base::DateTime::Now());
  // Far outside the plate's area in both directions, so the release cannot count as a hit.
  draggable->Transform()->SetPosition({-30.0f, 20.0f, 0.0f});
  draggable->CallEndDrag(::Base::DateTime::Now());
  Settle();
}

void SummativeDrumTest::TapPlate() {
  // Calls the handler directly, without a pointer event or a hit test on the plate's collider.
  base->PlateClickHandler();
  Settle();
}

void SummativeDrumTest::ArrowUp() {
  base->ScrollNumbersUp();
  Settle();
}

void SummativeDrumTest::ArrowDown() {
  base->ScrollNumbersDown();
  Settle();
}

void SummativeDrumTest::Swipe(float dy) {
  Platform::PointerEventData data{Ref<Platform::EventSystem>()};
  drum.scroll->OnBeginDrag(data);
  // Splits the swipe into moves of at most 0.25, a quarter of a slot. A dy of 0.6 gives ceil(2.4)
  // = 3 moves of 0.2; a dy of 0 gives one empty move, which also keeps the division below from
  // dividing by zero.
  const int moves = std::max(1, static_cast<int>(std::ceil(std::fabs(dy) / 0.25f)));
  for (int i = 0; i < moves; ++i) {
    drum.scroll->MoveImmediate({0.0f, dy / static_cast<float>(moves), 0.0f});
    // A frame after each move lets the drum follow the drag gradually and not in one jump.
    Step();
  }
  drum.scroll->OnEndDrag(data);
  Settle();
}

void SummativeDrumTest::Settle() {
  // Flights last 0.42 s and land a frame later, drops add a 0.42 s settle; a glide ends on rest.
  StepSeconds(1.5f);
  // The limit of 600 frames turns a glide that never stops into a failure on the next line and not
  // an endless loop.
  for (int i = 0; i < 600 && drum.scroll->IsGliding(); ++i) Step();
  // A fatal failure leaves only this method; the calling action and the test carry on.
  ASSERT_FALSE(drum.scroll->IsGliding());
  Step();
}

void SummativeDrumTest::Accept(ClassroomActivityBase& lesson) {
  bool ended = false;
  ClassroomActivityBase::StopPlayingAllPhrases();
  lesson.UpdateResult([&] { ended = true; });
  // Stops at the first frame after the callback, and runs no frame at all if UpdateResult calls it
  // at once.
  for (int i = 0; i < 600 && !ended; ++i) Step();
  ASSERT_TRUE(ended);
}

bool SummativeDrumTest::BlockShown() const { return base->_block->ActiveSelf(); }

}  // namespace Velmoor::App::Classroom::Testing
