/*
 * Assembles the window lesson object by object, plays a child's taps and drags on it, and turns
 * what the windows and sashes then hold into short strings for comparison. Build has to come
 * first: it fills the lesson, window and sash references that the acts and readers use. Show then
 * starts the lesson with its data, after any scripted draws have been queued. Taps and releases
 * run the scene until the sashes have landed, so the state can be read straight afterwards. Of the
 * readers only Spoken runs frames, because it has to listen over time.
 */
#include "tests/classroom/activities/bonds/NumberBondsWindowsFixture.h"

#include "base/DateTime.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextLabel.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Platform::Vector3;
using Velmoor::Lib::Util::BaseDraggableObject;

namespace {

// Only Idle reacts to the Tap and Action triggers, and each of those states plays its clip once to
// the end before returning to Idle. No transition tests "Right" or the "Idle" trigger, so setting
// them changes a parameter but never the state.
constexpr const char* kWindowsParrot = R"({
  "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Tap", "type": "Trigger"},
                 {"name": "Action", "type": "Trigger"}, {"name": "Right", "type": "Bool"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Tap", "length": 0.5},
            {"name": "Action", "length": 1}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Tap", "conditions": [{"mode": "If", "parameter": "Tap"}]},
      {"to": "Action", "conditions": [{"mode": "If", "parameter": "Action"}]}]},
    {"name": "Tap", "motion": "Tap", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Action", "motion": "Action", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

}  // namespace

// May be called again within a test: the earlier scene is destroyed and a frame is run before the
// new objects are created.
void NumberBondsWindowsTest::Build(Parts parts) {
  if (root) {
    Platform::Object::Destroy(root);
    Step();
  }
  windows.clear();
  sashes.clear();
  parrots.clear();
  root = CreateObject("Windows lesson");
  // Everything under the root is assembled while it is inactive, and the last statement switches
  // it on. The lesson is therefore never active with half of its references unset.
  root->SetActive(false);
  lesson = root->AddComponent<Lesson>();
  lesson->_camera = camera;
  lesson->_mossel =
      Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController, "Mossel");
  // The hand has no parent, so the inactive root does not cover it and it must be switched off by
  // itself.
  auto hand = CreateObject("MovingHand");
  hand->SetActive(false);
  lesson->_movingHelpHand = hand;
  lesson->_sum = parts.sum;

  // The flag set here is the object's own, so a sprite made with false stays hidden when the root
  // is switched on.
  const auto sprite = [this](const std::string& name, const Ref<Platform::Transform>& parent,
                             bool active) {
    auto renderer = CreateWith<Platform::SpriteRenderer>(name, parent);
    renderer->GameObject()->SetActive(active);
    return renderer;
  };
  for (int w = 0; w < parts.windows; ++w) {
    auto object = CreateObject("Window" + std::to_string(w), root->Transform());
    // World coordinates: window 2 comes to (6, 3), and its right sash place, one unit along, to
    // (7, 3).
    object->Transform()->SetPosition({kSlotSpacing * static_cast<float>(w), kWindowY, 0.0f});
    auto window = object->AddComponent<Window>();
    auto left = CreateObject("LeftSash", object->Transform());
    window->_leftSash = left->AddComponent<TextNumberWithOutline>();
    window->_leftSash->_text = left->AddComponent<Platform::RichTextWorld>();
    window->_leftSash->_outline = sprite("Outline", left->Transform(), false);
    window->_dropPoint = sprite("DropPoint", object->Transform(), true);
    window->_dropPointOutLine = sprite("DropPointOutline", object->Transform(), false);
    // Without right sashes the window's _rightSash keeps its default value, which lets a test
    // build windows that lack the place.
    if (parts.rightSashes) {
      auto right = CreateObject("RightSash", object->Transform());
      right->Transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
      window->_rightSash = right->Transform();
    }
    auto parrot = Animated(CreateObject("Parrot", object->Transform()), kWindowsParrot, "Parrot");
    window->_parrot = parrot;
    windows.push_back(window);
    parrots.push_back(parrot);
  }
  for (int i = 0; i < parts.sashes; ++i) {
    auto slot = CreateObject("Slot" + std::to_string(i), root->Transform());
    slot->Transform()->SetPosition({kSlotSpacing * static_cast<float>(i), kInventoryY, 0.0f});
    // The slot is the sash's parent and marks its home, so a sash at rest has the world position
    // that SlotPosition computes.
    auto object = CreateObject("Sash" + std::to_string(i), slot->Transform());
    auto sash = object->AddComponent<DraggableTextNumberWithOutline>();
    sash->_text = object->AddComponent<Platform::RichTextWorld>();
    sash->_outline = sprite("Outline", object->Transform(), false);
    auto collider = object->AddComponent<Platform::BoxCollider2D>();
    // Slots are 3 apart and the boxes 1 wide, which leaves a gap of 2 between sashes at rest.
    collider->SetSize({1.0f, 1.0f});
    sash->_collider = collider;
    sash->_draggableObject = object->AddComponent<Velmoor::Lib::Util::DraggableObjectForButton>();
    sashes.push_back(sash);
  }
  if (parts.tenFrame) {
    board = sprite("Board", root->Transform(), true);
    // The board is active from the start with alpha 0, so whether it can be seen must be read from
    // its colour, not from its active flag.
    board->SetColor(Platform::Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto frame = CreateObject("TenFrame", root->Transform());
    tenFrame = frame->AddComponent<TenFrame>();
    for (int c = 0; c < 10; ++c) {
      auto cell = sprite("Cell" + std::to_string(c), frame->Transform(), true);
      cell->SetEnabled(false);
      tenFrame->_items.push_back(cell);
    }
    lesson->_tenFrameSpriteRenderer = board;
    lesson->_tenFrame = tenFrame;
  }
  sumText = CreateWith<Platform::RichTextWorld>("Sum", root->Transform());
  lesson->_sumText = sumText->GameObject()->GetComponent<Platform::RichTextLabel>();
  // Lesson and fixture get the same order, so an index means the same sash in SashTapHandler and
  // in the sashes list.
  lesson->_inventory = sashes;
  lesson->_windows = windows;
  lesson->_sashTakeSound = ClipSound("SashTake");
  lesson->_sashPutSound = ClipSound("SashPut");
  lesson->_parrotCrySound = ClipSound("ParrotCry");
  lesson->_parrotTapSound = ClipSound("ParrotTap");
  lesson->_parrotSleepSound = ClipSound("ParrotSleep");

  // The ids are read from the lesson's own members, so the registered phrases follow if one of
  // them changes.
  for (const std::string& id :
       {lesson->_firstFailExplanationPhrase,
        lesson->_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2,
        lesson->_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_1,
        lesson->_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_2,
        lesson->_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_3,
        lesson->_classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_4,
        lesson->_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_4,
        lesson->_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2_1n}) {
    Phrase(id, kPhraseSeconds);
  }
  for (int i = 0; i <= 10; ++i) Phrase("classroom_number_" + std::to_string(i), kPhraseSeconds);
  Phrase("classroom_nowTryToSolveItYourself", kPhraseSeconds);
  root->SetActive(true);
}

// Queues two draws for each window, so six windows take twelve zeros. Call it before the reset
// that is to use them.
void NumberBondsWindowsTest::FirstDraws(int windowCount) {
  for (int i = 0; i < 2 * windowCount; ++i) Platform::Random::Script({0});
}

void NumberBondsWindowsTest::Show(std::vector<std::pair<std::string, std::string>> properties) {
  lesson->Show(screen, {}, DataWith(std::move(properties)));
  Step();
}

// Calls the lesson's handler directly, so no pointer, collider or button takes part. The wait of
// 0.8 s outlasts the 0.6 s move.
void NumberBondsWindowsTest::TapSash(int sash) {
  lesson->SashTapHandler(sash);
  StepSeconds(kMoveSeconds);
}

// Runs a single frame and leaves the drag open, so that a test can look at the lesson while the
// sash is held. The index is not checked.
void NumberBondsWindowsTest::PickSash(int sash) {
  sashes[static_cast<std::size_t>(sash)]->DraggableObject()->CallBeginDrag(::Base::DateTime::Now());
  Step();
}

// Ends a drag that PickSash began. A negative window drops the sash at (-20, 10), far from the
// windows and slots. Otherwise it lands 0.2 right of and above the right sash place, for window 1
// at (4.2, 3.2), so the lesson still has to bring it to the exact spot.
void NumberBondsWindowsTest::Release(int sash, int window) {
  const Ref<BaseDraggableObject> handle = sashes[static_cast<std::size_t>(sash)]->DraggableObject();
  const Vector3 at = window < 0 ? Vector3{-20.0f, 10.0f, 0.0f}
                                : windows[static_cast<std::size_t>(window)]->RightSashPosition() +
                                      Vector3{0.2f, 0.2f, 0.0f};
  // No pointer carries the sash, so it must be put at the drop point before the drag ends.
  handle->Transform()->SetPosition(at);
  handle->CallEndDrag(::Base::DateTime::Now());
  StepSeconds(kMoveSeconds);
}

void NumberBondsWindowsTest::DropSash(int sash, int window) {
  PickSash(sash);
  Release(sash, window);
}

// The separator keeps two-digit numbers readable: an empty window followed by one holding 10 gives
// "-.10".
std::string NumberBondsWindowsTest::Contents() const {
  std::string contents;
  for (const Ref<Window>& window : windows) {
    if (!contents.empty()) contents += '.';
    contents += window->SelectedSash() ? std::to_string(window->SelectedSash()->CurrentNumber())
                                       : std::string("-");
  }
  return contents;
}

std::string NumberBondsWindowsTest::WindowNumbers() const {
  std::string numbers;
  for (const Ref<Window>& window : windows) {
    if (!numbers.empty()) numbers += ',';
    numbers += std::to_string(window->CurrentNumber());
  }
  return numbers;
}

// Follows the inventory order, not the places on screen, so a sash lying in a window keeps its
// position in the string.
std::string NumberBondsWindowsTest::SashNumbers() const {
  std::string numbers;
  for (const auto& sash : sashes) {
    if (!numbers.empty()) numbers += ',';
    numbers += std::to_string(sash->CurrentNumber());
  }
  return numbers;
}

// Reads each outline's own active flag, whatever the state of its parents.
std::string NumberBondsWindowsTest::LitSashes() const {
  std::string lit;
  for (const auto& sash : sashes) lit += sash->Outline()->GameObject()->ActiveSelf() ? '1' : '0';
  return lit;
}

// The last phrase heard is kept between calls, so one that runs on from an earlier call is not
// counted twice. A silent frame clears it, which lets the same phrase count again; without such a
// frame a repeat would merge with the first. Listening comes before the step, so a phrase already
// started by the preceding act is caught, while one starting in the final step is left to the next
// call.
std::vector<std::string> NumberBondsWindowsTest::Spoken(float seconds) {
  std::vector<std::string> spoken;
  for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
    const std::string now = Speaking();
    if (now != lastSpoken_ && !now.empty()) spoken.push_back(now);
    lastSpoken_ = now;
    Step();
  }
  return spoken;
}

// Computed from the layout, not read from the scene, so it stays the home position wherever the
// sash is now.
Vector3 NumberBondsWindowsTest::SlotPosition(int sash) const {
  return {kSlotSpacing * static_cast<float>(sash), kInventoryY, 0.0f};
}

}  // namespace Velmoor::App::Classroom::Testing
