/*
 * Builds two rod lessons for tests, a train and a wall, out of objects made in code, then plays
 * them and reads the outcome back. Build replaces the previous lesson, wires the new one under an
 * inactive root and turns that root on last, so it has to run before Show, which hands the lesson
 * its task number. The tap and drop helpers call the same handlers a real touch would reach and
 * then let frames pass, so that sounds and movement can advance. Accept asks for the verdict,
 * while readers such as Train and Wall turn the scene's state into short strings that are easy to
 * compare.
 */
#include "tests/classroom/activities/manipulatives/RodLessonsFixture.h"

#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

#include "base/DateTime.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Platform::Vector3;
using Velmoor::Lib::Util::BaseDraggableObject;

namespace rod_lessons_fixture {

// Five parameters are declared but only one state, the looping Idle, so the lesson can set any of
// these triggers while the animator has no other state to move to.
constexpr const char* kRodMonkey = R"({
  "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Tap", "type": "Trigger"},
                 {"name": "Jump", "type": "Trigger"}, {"name": "SadInStartPos", "type": "Trigger"},
                 {"name": "Right", "type": "Bool"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

// The picture itself is a blank 2 by 2 texture; the name is what tells one sprite from another.
Ref<Platform::Sprite> RodPicture(const std::string& name) {
  auto sprite = Platform::Sprite::Create(Platform::Object::CreateAsset<Platform::Texture2D>(2, 2),
                                         Platform::Rect(0, 0, 2, 2), Platform::Vector2(0.5f, 0.5f));
  sprite->SetName(name);
  return sprite;
}

std::vector<Ref<Platform::Sprite>> RodPictures(const std::string& kind) {
  std::vector<Ref<Platform::Sprite>> pictures;
  // Names count from 1 while the vector counts from 0, so "Rod1" sits at index 0 and "Rod5" at
  // index 4.
  for (int i = 1; i <= 5; ++i) pictures.push_back(RodPicture(kind + std::to_string(i)));
  return pictures;
}

}  // namespace rod_lessons_fixture

// ---- shared ------------------------------------------------------------------------------------

bool RodLessonTest::Playing(const std::string& clipName) {
  for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>()) {
    // A source may have no clip, so the clip is tested before its name is read.
    if (source->Clip() && source->Clip()->Name() == clipName && source->IsPlaying()) return true;
  }
  return false;
}

// Checks before each step, so a condition that already holds uses no frame. The limit assumes 60
// frames a second: 0.5 seconds allows 30 steps, and a part of a frame is cut off.
bool RodLessonTest::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
  for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame) {
    if (condition()) return true;
    Step();
  }
  // The last step may have just met the condition, so it is checked once more.
  return condition();
}

Ref<Quarn::Sound::AudioClipSound> RodLessonTest::ClipSound(const std::string& name) {
  auto sound = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  // The sound and its clip get the same name; Playing compares the clip's name, so tests can look
  // the sound up by the string passed here.
  sound->SetName(name);
  sound->Data.Clip = Platform::AudioClip::Create(name, 1000, 1, 1000);
  return sound;
}

// Asks for the result and waits up to 1200 frames, 20 seconds at 60 a second, for the callback.
// The verdict is copied before any reset, so a failed answer is still returned as Failed even
// though the lesson has since been put back to Passed.
RodLessonTest::ResultType RodLessonTest::Accept(ClassroomActivityBase& lesson) {
  bool ended = false;
  lesson.UpdateResult([&] { ended = true; });
  for (int i = 0; i < 60 * 20 && !ended; ++i) Step();
  EXPECT_TRUE(ended);
  const ResultType result = lesson.Result().Result;
  // A failure the lesson cannot finish with is cleared here, and one frame passes, before the test
  // goes on to its next answer.
  if (result == ResultType::Failed && !lesson.CanBeFailedComplete()) {
    lesson.ResetState(ResultType::Passed);
    Step();
  }
  return result;
}

Ref<Platform::GameObject> RodLessonTest::MovingHand() const {
  // The template stays hidden: a shown hand is the lesson's clone.
  for (const auto& object : Platform::Object::FindObjectsOfType<Platform::Transform>()) {
    // The match is on the exact name, and the result is an empty reference when no such object is
    // found.
    if (object->GameObject()->Name() == "MovingHand") return object->GameObject();
  }
  return {};
}

// ---- the train ---------------------------------------------------------------------------------

void RodTrainTest::Build(Parts parts) {
  using namespace rod_lessons_fixture;
  // A rebuild lets one frame pass after Destroy, so that the old objects are gone before others
  // with the same names appear.
  if (root) {
    Platform::Object::Destroy(root);
    Step();
  }
  inventory.clear();
  slots.clear();
  railOutlines.clear();
  root = CreateObject("Rod train lesson");
  // While the root is inactive, the components added below it do not start up, which leaves time
  // to fill in every field they rely on.
  root->SetActive(false);
  lesson = root->AddComponent<Lesson>();
  lesson->_camera = camera;
  lesson->_mossel =
      Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController, "Mossel");
  auto hand = CreateObject("MovingHand");
  hand->SetActive(false);
  lesson->_movingHelpHand = hand;

  const auto rods = RodPictures("Rod");
  const auto backs = RodPictures("Back");
  const auto outlines = RodPictures("Outline");
  // Each wagon is three layers, rod, back and outline, with their own picture lists for the same
  // numbers. The lists are captured by reference, so this helper is only usable inside Build.
  const auto makeWagon = [&](const std::string& name, const Ref<Platform::Transform>& parent,
                             int defaultNumber) {
    auto object = CreateObject(name, parent);
    auto wagon = object->AddComponent<Wagon>();
    wagon->_numbers = rods;
    wagon->_sprite = object->AddComponent<Platform::SpriteRenderer>();
    wagon->_collider = object->AddComponent<Platform::BoxCollider2D>();
    wagon->_collider->SetSize({1.0f, 1.0f});
    wagon->_draggableObject = object->AddComponent<Velmoor::Lib::Util::DraggableObjectForButton>();
    auto back = CreateObject("Back", object->Transform());
    wagon->_back = back->AddComponent<Number>();
    wagon->_back->_numbers = backs;
    wagon->_back->_sprite = back->AddComponent<Platform::SpriteRenderer>();
    auto outline = CreateObject("Outline", object->Transform());
    wagon->_outline = outline->AddComponent<Number>();
    wagon->_outline->_numbers = outlines;
    wagon->_outline->_sprite = outline->AddComponent<Platform::SpriteRenderer>();
    // Outlines start hidden, which LitInventory reports as '0'.
    outline->SetActive(false);
    wagon->_defaultNumber = defaultNumber;
    return wagon;
  };
  // The wagon at index i carries number i + 1 and stands at x = 0, 3, 6 or 9. TapWagon and
  // DropOnRails depend on this order when they turn a length into an index.
  for (int i = 0; i < 4; ++i) {
    auto place = CreateObject("InventoryPlace" + std::to_string(i + 1), root->Transform());
    place->Transform()->SetPosition({static_cast<float>(i) * 3.0f, kInventoryY, 0.0f});
    inventory.push_back(
        makeWagon("InventoryWagon" + std::to_string(i + 1), place->Transform(), i + 1));
  }
  // Train slots start with number 0 and no place of their own; the caller picks how many there
  // are.
  for (int i = 0; i < parts.trainSlots; ++i) {
    slots.push_back(makeWagon("TrainWagon" + std::to_string(i), root->Transform(), 0));
  }
  auto start = CreateObject("YellowRodStart", root->Transform());
  lesson->_yellowRodStart = start->Transform();
  lesson->_trainWagonsStep = kStep;
  // Centred at x = 5 and 10 wide, the rails cover x from 0 to 10 and y from -1 to 1. DropOnRails
  // lets go at (3, 0.3), so moving or shrinking this box can turn its drops into misses.
  if (parts.rails) {
    auto rails = CreateObject("Rails", root->Transform());
    rails->Transform()->SetPosition({5.0f, 0.0f, 0.0f});
    auto collider = rails->AddComponent<Platform::BoxCollider2D>();
    collider->SetSize({10.0f, 2.0f});
    lesson->_rails = collider;
  }
  // This box covers x from -2 to 12 and one unit above and below kInventoryY, which takes in all
  // four wagon places and the point used by DropOnInventory.
  if (parts.inventory) {
    auto area = CreateObject("Inventory", root->Transform());
    area->Transform()->SetPosition({5.0f, kInventoryY, 0.0f});
    auto collider = area->AddComponent<Platform::BoxCollider2D>();
    collider->SetSize({14.0f, 2.0f});
    lesson->_inventory = collider;
  }
  // Rails start at x = 0 and lie kStep apart, the same step the lesson gets for its wagons.
  for (int i = 0; i < 6; ++i) {
    auto rail = CreateWith<Platform::SpriteRenderer>("Rail" + std::to_string(i), root->Transform());
    rail->Transform()->SetPosition({static_cast<float>(i) * kStep, -1.0f, 0.0f});
    rail->GameObject()->SetActive(false);
    railOutlines.push_back(rail);
  }
  arm = CreateObject("Arm", root->Transform())->Transform();
  monkeyHome = CreateObject("MonkeyHome", root->Transform())->Transform();
  monkeyHome->SetPosition({-3.0f, 1.0f, 0.0f});
  monkey = Animated(CreateObject("Monkey", monkeyHome), kRodMonkey, "Monkey");
  // The local offset puts the monkey at (-2.5, 1.5) in the world, so its own position differs from
  // that of its home.
  monkey->Transform()->SetLocalPosition({0.5f, 0.5f, 0.0f});
  text = CreateWith<Platform::RichTextWorld>("Text", root->Transform());
  auto monkeySounds = Platform::ScriptableObject::CreateInstance<MonkeySounds>();
  monkeySounds->_interactionSound = ClipSound("MonkeyTap");

  // The lesson receives references to the same wagons the fixture keeps, so the reading helpers
  // see what the lesson does to them.
  lesson->_trainWagons = slots;
  lesson->_inventoryWagons = inventory;
  lesson->_currentWagonNumberText = text->GameObject()->GetComponent<Platform::RichTextLabel>();
  lesson->_arm = arm;
  lesson->_monkey = monkey;
  lesson->_railOutlines = railOutlines;
  lesson->_wagonTakeSound = ClipSound("WagonTake");
  lesson->_wagonPutSound = ClipSound("WagonPut");
  lesson->_errorSound = ClipSound("WagonError");
  lesson->_backlight = ClipSound("Backlight");
  lesson->_monkeySounds = monkeySounds;
  // The list runs from 5 down to 2, and the loop below registers a phrase for each entry, so the
  // two cannot drift apart.
  lesson->_firstFailExplanationPhrases = {"Train_Mis1_5", "Train_Mis1_4", "Train_Mis1_3",
                                          "Train_Mis1_2"};
  for (const std::string& id : lesson->_firstFailExplanationPhrases) Phrase(id, kPhraseSeconds);
  Phrase(lesson->_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2, kPhraseSeconds);
  for (int i = 1; i <= 16; ++i) {
    Phrase("Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_" + std::to_string(i),
           kPhraseSeconds);
  }
  for (int i = 0; i <= 10; ++i) Phrase("classroom_number_" + std::to_string(i), kPhraseSeconds);
  Phrase("classroom_nowTryToSolveItYourself", kPhraseSeconds);
  // Activation comes last, once all fields and phrases are in place.
  root->SetActive(true);
}

void RodTrainTest::Show(int number) {
  lesson->Show(screen, {}, DataWith({{"number", std::to_string(number)}, {"maxNumber", "5"}}));
  Step();
}

// The length counts from 1 and must lie between 1 and 4, since the index is not checked.
void RodTrainTest::TapWagon(int length) {
  inventory[static_cast<std::size_t>(length - 1)]->ButtonClickHandler();
  StepSeconds(kDropSeconds);
}

// Plays a whole drag within one frame by moving the handle between the begin and end calls, then
// waits for the drop to settle. DropOnRails(3) drags inventory[2].
void RodTrainTest::DropOnRails(int length) {
  const Ref<BaseDraggableObject> handle =
      inventory[static_cast<std::size_t>(length - 1)]->DraggableObject();
  handle->CallBeginDrag(::Base::DateTime::Now());
  handle->Transform()->SetPosition({3.0f, 0.3f, 0.0f});
  handle->CallEndDrag(::Base::DateTime::Now());
  StepSeconds(kDropSeconds);
}

// Unlike a length, the slot is a plain index from 0, so slot 0 is the first wagon of the train.
void RodTrainTest::DropOnInventory(int slot) {
  const Ref<BaseDraggableObject> handle = slots[static_cast<std::size_t>(slot)]->DraggableObject();
  handle->CallBeginDrag(::Base::DateTime::Now());
  handle->Transform()->SetPosition({4.0f, kInventoryY + 0.3f, 0.0f});
  handle->CallEndDrag(::Base::DateTime::Now());
  StepSeconds(kDropSeconds);
}

// Joins the numbers of the active slots in slot order: active slots holding 2 and 3 give "2+3",
// and a train with none gives an empty string.
std::string RodTrainTest::Train() const {
  std::string train;
  for (const Ref<Wagon>& slot : slots) {
    if (!slot->IsActive()) continue;
    if (!train.empty()) train += '+';
    train += std::to_string(slot->CurrentNumber());
  }
  return train;
}

float RodTrainTest::SlotX(int slot) const {
  return slots[static_cast<std::size_t>(slot)]->Transform()->Position().x;
}

// One character per rail from left to right, so "001000" means that only the third is lit.
std::string RodTrainTest::LitRails() const {
  std::string lit;
  for (const auto& rail : railOutlines) lit += rail->GameObject()->ActiveSelf() ? '1' : '0';
  return lit;
}

std::string RodTrainTest::LitInventory() const {
  std::string lit;
  for (const auto& wagon : inventory) {
    lit += wagon->OutlineRenderer()->GameObject()->ActiveSelf() ? '1' : '0';
  }
  return lit;
}

// Reads the wagons' colliders, not their outlines: '1' marks a wagon whose collider is on, whether
// or not it is lit.
std::string RodTrainTest::OpenInventory() const {
  std::string open;
  for (const auto& wagon : inventory) open += wagon->IsColliderActive() ? '1' : '0';
  return open;
}

// ---- the wall ----------------------------------------------------------------------------------

void RodWallTest::Build(int rows) {
  using namespace rod_lessons_fixture;
  if (root) {
    Platform::Object::Destroy(root);
    Step();
  }
  rowObjects.clear();
  root = CreateObject("Rod wall lesson");
  root->SetActive(false);
  lesson = root->AddComponent<Lesson>();
  lesson->_camera = camera;
  lesson->_mossel =
      Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController, "Mossel");
  gatesAnimator =
      Animated(CreateObject("Gates", root->Transform()), kNumberGatesController, "Gates");
  lesson->_gates = gatesAnimator;
  auto hand = CreateObject("MovingHand");
  hand->SetActive(false);
  lesson->_movingHelpHand = hand;

  // Row k has k places, the first at x = 0. Its centre is shifted left by half a spacing so that
  // the box reaches half a spacing beyond the outer places: with k = 3 the centre falls on the
  // second place.
  for (int k = 1; k <= rows; ++k) {
    auto row = CreateObject("Row" + std::to_string(k), root->Transform());
    const float y = 2.0f * static_cast<float>(k);
    const float width = kPlaceSpacing * static_cast<float>(k);
    row->Transform()->SetPosition({width / 2.0f - kPlaceSpacing / 2.0f, y, 0.0f});
    auto collider = row->AddComponent<Platform::BoxCollider2D>();
    // Rows are 2 apart and 1.5 high, so a gap of 0.5 keeps them from overlapping: row 1 spans y
    // from 1.25 to 2.75 and row 2 begins at 3.25.
    collider->SetSize({width, 1.5f});
    CreateWith<Platform::SpriteRenderer>("Outline", row->Transform())
        ->GameObject()
        ->SetActive(false);
    DropDraw draw;
    draw._collider = collider;
    for (int p = 0; p < k; ++p) {
      auto place = CreateObject("Place" + std::to_string(p + 1), root->Transform());
      place->Transform()->SetPosition({kPlaceSpacing * static_cast<float>(p), y, 0.0f});
      CreateWith<Platform::SpriteRenderer>("Outline", place->Transform())
          ->GameObject()
          ->SetActive(false);
      draw._dropPoints.push_back(place->Transform());
    }
    // The vector stores a copy, so the drop points have to be added before this call.
    lesson->_dropRows.push_back(draw);
    rowObjects.push_back(row);
  }
  auto cube = CreateObject("CubeTemplate");
  // The template is parked far from the rows and from every point where the helpers drop a cube.
  cube->Transform()->SetPosition({100.0f, 100.0f, 0.0f});
  CreateObject("Sprite", cube->Transform());
  cube->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
  lesson->_cubeTemplate = cube->AddComponent<Velmoor::Lib::Util::DraggableObject>();
  auto basket = CreateObject("Basket", root->Transform());
  basket->Transform()->SetPosition({-5.0f, -3.0f, 0.0f});
  lesson->_cubeInBasket = basket->Transform();
  auto target = CreateObject("HandTarget", root->Transform());
  target->Transform()->SetPosition({2.0f, 4.0f, 0.0f});
  lesson->_handTarget = target->Transform();
  text = CreateWith<Platform::RichTextWorld>("Text", root->Transform());
  lesson->_numberText = text->GameObject()->GetComponent<Platform::RichTextLabel>();
  lesson->_fruitTakeClip = Platform::AudioClip::Create("CubeTake", 1000, 1, 1000);
  lesson->_fruitPutClip = Platform::AudioClip::Create("CubePut", 1000, 1, 1000);
  // Phrase names come from the lesson's own fields, so each phrase is registered under the name
  // the lesson holds.
  for (const std::string& id :
       {lesson->_chooseRightRowAudioName, lesson->_letsSeeHowManyCubesAudioName,
        lesson->_howManyCubesWeNeedToPlaceAudioName, lesson->_inWhatRowWeNeedToPlaceAudioName}) {
    Phrase(id, kPhraseSeconds);
  }
  for (int i = 0; i <= 10; ++i) Phrase("classroom_number_" + std::to_string(i), kPhraseSeconds);
  Phrase("classroom_nowTryToSolveItYourself", kPhraseSeconds);
  root->SetActive(true);
}

void RodWallTest::Show(int number) {
  lesson->Show(screen, {}, DataWith({{"number", std::to_string(number)}, {"maxNumber", "4"}}));
  Step();
}

// Row 3 gives (0.2, 6.2), slightly off the first place but within the row's height of 5.25 to
// 6.75. Any row below 1 gives a point outside the wall, which is how a test drops a cube on
// nothing.
Vector3 RodWallTest::RowPoint(int row) const {
  if (row < 1) return {-10.0f, -10.0f, 0.0f};
  return {0.2f, 2.0f * static_cast<float>(row) + 0.2f, 0.0f};
}

// The cube is fetched once, before the drag, so the same one is held and released even if the
// basket's cube changes meanwhile. A failed assertion leaves only this helper; the calling test
// carries on.
void RodWallTest::PutCube(int row, float holdSeconds) {
  const Ref<BaseDraggableObject> cube = lesson->CubeInBasket();
  ASSERT_TRUE(cube);
  cube->CallBeginDrag(::Base::DateTime::Now());
  // Frames pass while the cube is held, so the lesson can react to the drag before the drop.
  StepSeconds(holdSeconds);
  cube->Transform()->SetPosition(RowPoint(row));
  cube->CallEndDrag(::Base::DateTime::Now());
  StepSeconds(0.3f);
}

// Row and place both count from 1 and must name an existing entry. A toRow of 0 drops the cube off
// the wall.
void RodWallTest::MoveCube(int row, int place, int toRow, float holdSeconds) {
  const Ref<BaseDraggableObject> cube = lesson->_dropRows[static_cast<std::size_t>(row - 1)]
                                            .CubesInRows()[static_cast<std::size_t>(place - 1)];
  ASSERT_TRUE(cube);
  cube->CallBeginDrag(::Base::DateTime::Now());
  StepSeconds(holdSeconds);
  cube->Transform()->SetPosition(RowPoint(toRow));
  cube->CallEndDrag(::Base::DateTime::Now());
  StepSeconds(0.3f);
}

// One count per row from the first row up: with four rows, one cube in row 1 and three in row 3
// read "1030".
std::string RodWallTest::Wall() const {
  std::string counts;
  for (const DropDraw& row : lesson->_dropRows) counts += std::to_string(row.CubesInRowsCount());
  return counts;
}

}  // namespace Velmoor::App::Classroom::Testing
