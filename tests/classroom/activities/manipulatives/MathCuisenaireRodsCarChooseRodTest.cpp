/*
 * Runs the car-and-battery lesson through simulated time on a scene assembled in code. SetUp fills
 * the lesson's fields while its root is inactive and activates it last; a test then calls Show
 * with string properties, moves batteries by calling their drag handlers directly, and steps the
 * clock before reading positions, animator flags, logs and the spoken phrase. Because flights,
 * phrases and endings take time, the waits between an action and its check are part of each
 * expectation. Random draws are scripted where the start battery matters. The last test loads the
 * lesson from a JSON document instead, to check field references and the arrow button's wiring.
 */
#include "classroom/activities/manipulatives/MathCuisenaireRodsCarChooseRod.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/numbers/Dice.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "platform/animation/Animator.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/controls/ScrollRect.h"
#include "tests/classroom/activities/ActivityFixture.h"
#include "tests/classroom/activities/numbers/ChoiceSetFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Battery = MathCuisenaireRodsCarChooseRod;
using ResultType = ClassroomActivityBase::ResultType;

// The controller has no transitions, so nothing in it consumes a trigger: once fired, Fun or Sad
// stays readable through GetBool. That is why the hint test resets Sad by hand before it looks for
// a new one.
constexpr const char* kBatteryMonkey = R"({
  "parameters": [{"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";
// Lightning is a Bool because it follows whether the slot is occupied and must go off again; Rod
// is a one-time trigger, expected as soon as a right answer is processed.
constexpr const char* kBatterySlot = R"({
  "parameters": [{"name": "Lightning", "type": "Bool"}, {"name": "Rod", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";
// Phrases and numbers are short so that a whole hint fits in the loops below, yet they last long
// enough for a check of Speaking() on each step to catch them.
constexpr float kBatteryPhraseSeconds = 0.5f;
constexpr float kBatteryNumberSeconds = 0.2f;
// Templates exist for 1 to 9 only, while number phrases go up to 10. The gap is deliberate test
// data: a range reaching 10 has to be cut.
constexpr int kBatteryTemplates = 9;
const Vector3 kBatteryCar{500.0f, 300.0f, 0.0f};

// A small version of the scene for the loading test. It has two batteries only, an empty ref that
// points the arrow's click at the root holding the lesson, and several phrase fields left out so
// that their defaults can be checked.
constexpr const char* kBatteryView = R"({
  "name": "Battery",
  "components": [{"type": "Velmoor.App.Classroom.MathCuisenaireRodsCarChooseRod", "fields": {
    "_dropPoint": {"ref": "Car/Slot"},
    "_monkey1": {"ref": "Monkey", "component": "Platform.Animator"},
    "_batterySlotDeviceAnimator": {"ref": "Car/Slot", "component": "Platform.Animator"},
    "_trolley": {"ref": "Car"},
    "_batteryTemplates": [{"ref": "Templates/Battery1"}, {"ref": "Templates/Battery2"}],
    "_trainDice": {"ref": "Car/Cubes", "component": "Velmoor.App.Classroom.Dice"},
    "_batteryScrollContents": {"ref": "List/Viewport/Content"},
    "_batteryScrollViewport": {"ref": "List/Viewport"},
    "_rightArrow": {"ref": "RightArrow"},
    "_scrollViewElementSnapper": {"ref": "List",
                                  "component": "Quarn.Engine.UI.ScrollViewElementSnapper"},
    "_batteryChoicePoint": {"ref": "ChoicePoint"},
    "_howManyCubesAreOnCarAudioName": "Mis1",
    "_thisBatteryIsJustWhatWeNeedAudioName": "Mis2_5"}}],
  "children": [
    {"name": "Monkey", "components": [{"type": "Platform.Animator"}]},
    {"name": "Car", "transform": {"position": [5, 3, 0]}, "children": [
      {"name": "Slot", "components": [{"type": "Platform.Animator"}]},
      {"name": "Cubes", "components": [{"type": "Velmoor.App.Classroom.Dice"}]}]},
    {"name": "List", "rectTransform": {"sizeDelta": [400, 100]}, "components": [
      {"type": "Platform.ScrollRect"}, {"type": "Quarn.Engine.UI.ScrollViewElementSnapper"}],
     "children": [{"name": "Viewport", "rectTransform": {"sizeDelta": [400, 100]}, "children": [
       {"name": "Content", "rectTransform": {"sizeDelta": [400, 100]}}]}]},
    {"name": "RightArrow", "components": [
      {"type": "Velmoor.App.Classroom.Button2D", "fields": {"_onButtonClick": [
        {"target": {"ref": "", "component": "Velmoor.App.Classroom.MathCuisenaireRodsCarChooseRod"},
         "method": "OnArrowTapped", "int": 1}]}}]},
    {"name": "ChoicePoint"},
    {"name": "Templates", "active": false, "children": [
      {"name": "Battery1", "rectTransform": {"sizeDelta": [100, 100]}, "children": [
        {"name": "Handle", "components": [{"type": "Velmoor.Lib.Util.DraggableObject"}]}]},
      {"name": "Battery2", "rectTransform": {"sizeDelta": [100, 100]}, "children": [
        {"name": "Handle", "components": [{"type": "Velmoor.Lib.Util.DraggableObject"}]}]}]}
  ]
})";

// Builds the id under which a number is both registered in SetUp and expected in the heard
// phrases, for example 5 gives classroom_number_5.
std::string BatteryNumber(int n) { return "classroom_number_" + std::to_string(n); }

// The car at (500, 300), its slot at (0, 300); a list 400 wide (the snap point at world x 0,
// y -300) whose content holds the batteries, battery v at content x 100 (v - 5); battery v is a
// list entry with a "Handle" (the draggable) holding cubes "Cube_k" with outlines "Outline_k".
class CarBatteryTest : public ActivityTest {
 protected:
  // Outlines are created with active false, so a test that later finds one active knows the lesson
  // switched it on.
  Ref<Platform::GameObject> Sprite(const std::string& name, const Ref<Platform::Transform>& parent,
                                   bool active) {
    const auto child = CreateObject(name, parent);
    child->AddComponent<Platform::SpriteRenderer>();
    child->SetActive(active);
    return child;
  }
  // The extra true asks CreateObject for a rect transform, which the cast relies on; size and
  // anchored position exist only on that kind.
  Ref<Platform::RectTransform> Rect(const std::string& name, const Ref<Platform::Transform>& parent,
                                    Platform::Vector2 size, Platform::Vector2 position = {}) {
    const auto rect = CreateObject(name, parent, true)->Transform().As<Platform::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  void SetUp() override {
    ActivityTest::SetUp();
    root = CreateObject("Battery lesson");
    // The root stays inactive while the component is added and its fields are filled, so the
    // lesson becomes active only once the scene around it is complete.
    root->SetActive(false);
    lesson = root->AddComponent<Battery>();
    lesson->_camera = camera;
    lesson->_mossel =
        Animated(CreateObject("Mossel", root->Transform()), kNumberMascotController, "Mossel");
    lesson->_monkey1 =
        Animated(CreateObject("Monkey", root->Transform()), kBatteryMonkey, "Monkey");
    // Both hands start hidden and outside the root. The tutorial test looks for them by these
    // names under the lesson's own transform, so a rename here breaks it there.
    lesson->_helpHand = CreateObject("HelpHand");
    lesson->_helpHand->SetActive(false);
    lesson->_movingHelpHand = CreateObject("MovingHand");
    lesson->_movingHelpHand->SetActive(false);
    // The ids are read from the lesson's own fields, so the component must exist before this loop.
    // The expected phrase lists in the hint test use the same fields and therefore follow a
    // changed default.
    for (const std::string& phrase :
         {config->NowTryToSolveItYourselfAudioName(), lesson->_howManyCubesAreOnCarAudioName,
          lesson->_nowFindBatteryWithSuitableNumberAudioName,
          lesson->_letsSeeHowManyCubesAreOnCarAudioName, lesson->_howDoYouThinkHowManyAudioName,
          lesson->_howManyCubesInBatteryNowAudioName, lesson->_thisBatteryIsLessThanWeNeedAudioName,
          lesson->_thisBatteryIsMoreThanWeNeedAudioName,
          lesson->_thisBatteryIsJustWhatWeNeedAudioName}) {
      Phrase(phrase, kBatteryPhraseSeconds);
    }
    for (int n = 0; n <= 10; ++n) Phrase(BatteryNumber(n), kBatteryNumberSeconds);

    const auto car = CreateObject("Car", root->Transform());
    car->Transform()->SetPosition(kBatteryCar);
    lesson->_trolley = car->Transform();
    const auto slot = CreateObject("Slot", car->Transform());
    // The position is set in world space after parenting, which puts the slot 500 to the left of
    // the car while still making it travel with the car.
    slot->Transform()->SetPosition({0.0f, 300.0f, 0.0f});
    // The first hint test finds this child by the name Outline and watches it blink.
    Sprite("Outline", slot->Transform(), false);
    lesson->_dropPoint = slot->Transform();
    lesson->_batterySlotDeviceAnimator = Animated(slot, kBatterySlot, "Slot");

    const auto templates = CreateObject("Templates");
    // Only the parent is inactive. The templates keep their own active flag, so they stay unseen
    // here, while a copy placed under an active parent shows at once.
    templates->SetActive(false);
    const auto cube = Sprite("Cube", templates->Transform(), true);
    Sprite("Outline", cube->Transform(), false);
    lesson->_trainDice = CreateWith<Dice>("Cubes", car->Transform());
    lesson->_trainDice->_prefab = cube;

    const auto scroll = Rect("List", root->Transform(), {400, 100}, {0, -300});
    const auto scrollRect = scroll->GameObject()->AddComponent<Platform::ScrollRect>();
    const auto viewport = Rect("Viewport", scroll, {400, 100});
    // Nine entries of width 100 give 900, while the viewport shows 400, so at most four whole
    // batteries are visible and the list has to scroll.
    const auto content = Rect("Content", viewport, {900, 100});
    scrollRect->SetViewport(viewport);
    scrollRect->SetContent(content);
    // Centring an end battery needs free movement: battery 9 sits at content x 400, but content of
    // 900 in a viewport of 400 overhangs by only 250 on each side.
    scrollRect->SetMovementType(Platform::ScrollRect::MovementType::Unrestricted);
    scrollRect->SetVertical(false);
    lesson->_scrollViewElementSnapper =
        scroll->GameObject()->AddComponent<Quarn::Engine::UI::ScrollViewElementSnapper>();
    lesson->_batteryScrollContents = content;
    lesson->_batteryScrollViewport = viewport;
    lesson->_rightArrow = CreateObject("RightArrow", root->Transform())->Transform();
    // The list reaches from x -200 to 200, so the arrow at 250 lies just outside it. The tutorial
    // test compares the hand with this position.
    lesson->_rightArrow->SetPosition({250.0f, -300.0f, 0.0f});
    lesson->_batteryChoicePoint = CreateObject("ChoicePoint", root->Transform())->Transform();
    // This is the same point as the centre of the list, where a battery comes to rest when it is
    // the selected one.
    lesson->_batteryChoicePoint->SetPosition({0.0f, -300.0f, 0.0f});
    for (int v = 1; v <= kBatteryTemplates; ++v) {
      // Positions are spread around battery 5: battery 1 is at x -400, battery 5 at 0 and battery
      // 9 at 400.
      const auto battery = Rect("Battery" + std::to_string(v), templates->Transform(), {100, 100},
                                {100.0f * static_cast<float>(v - 5), 0.0f});
      // The draggable is a child of the list entry, not the entry itself. The entry stays in the
      // list as the home to which the handle returns, and the tests recognise a returned battery
      // by this parent.
      const auto handle = CreateObject("Handle", battery);
      handle->AddComponent<Velmoor::Lib::Util::DraggableObject>();
      handle->AddComponent<Platform::SpriteRenderer>();
      for (int k = 1; k <= v; ++k) {
        const auto cubeOfRod = Sprite("Cube_" + std::to_string(k), handle->Transform(), true);
        Sprite("Outline_" + std::to_string(k), cubeOfRod->Transform(), false);
      }
      // Pushing in rising order puts battery v at index v - 1. The missing-parts test depends on
      // this when it clears index 3 to remove battery 4.
      lesson->_batteryTemplates.push_back(battery->GameObject());
    }
    root->SetActive(true);
  }

  void Show(std::vector<std::pair<std::string, std::string>> properties) {
    lesson->Show(screen, {}, DataWith(std::move(properties)));
  }
  // The lesson's list begins at MinNumber, so with a range of 3 to 7 battery 4 has index 1. The
  // result is null for a value outside the list and also for a value whose template is missing,
  // since such a value keeps its index.
  Ref<Battery::Draggable> Handle(int value) const {
    const int index = value - lesson->MinNumber();
    if (index < 0 || index >= static_cast<int>(lesson->BatteriesDraggable().size())) return nullptr;
    return lesson->BatteriesDraggable()[static_cast<std::size_t>(index)];
  }
  // Unlike Handle, this does not check the range: the value must lie between MinNumber and the
  // last listed battery.
  Ref<Platform::GameObject> Entry(int value) const {
    return lesson->Batteries()[static_cast<std::size_t>(value - lesson->MinNumber())];
  }
  // A drag of battery v released anywhere on the screen.
  void Drop(int value) {
    // The release point (-300, 100) is away from the slot at (0, 300), so a test that then finds
    // the battery in the slot shows that the place of release does not matter. The flight into the
    // slot still needs stepped time after this call.
    const auto handle = Handle(value);
    ASSERT_TRUE(handle);
    handle->CallBeginDrag(Base::DateTime::Now());
    handle->Transform()->SetPosition({-300.0f, 100.0f, 0.0f});
    handle->CallEndDrag(Base::DateTime::Now());
  }
  bool Lightning() const { return lesson->_batterySlotDeviceAnimator->GetBool("Lightning"); }
  // The battery itself must exist, but a missing cube or outline simply counts as not shown.
  // ActiveSelf reads the outline's own flag, whatever its parents are doing.
  bool OutlineShown(int value, int k) const {
    const auto cube = Handle(value)->Transform()->Find("Cube_" + std::to_string(k));
    const auto outline = cube ? cube->Find("Outline_" + std::to_string(k)) : nullptr;
    return outline && outline->GameObject()->ActiveSelf();
  }
  // The runner's accept; after a wrong answer its restart.
  void AcceptAndRestart() {
    ClassroomActivityBase::StopPlayingAllPhrases();
    // The verdict is read before UpdateResult because it selects the wait: a right answer plays a
    // drive of more than 4 seconds, a wrong one a much shorter jump.
    const bool right = lesson->CheckResult() == ResultType::Completed;
    bool ended = false;
    lesson->UpdateResult([&ended] { ended = true; });
    StepSeconds(right ? 4.9f : 2.4f);
    EXPECT_TRUE(ended);
    if (!right) lesson->ResetState(ResultType::Passed);
  }

  Ref<Platform::GameObject> root;
  Ref<Battery> lesson;
};

TEST_F(CarBatteryTest, TheListHoldsTheRangeAndNeverStartsOnTheAnswer) {
  // One lesson setup with the range it must produce. Without explicit limits the range reaches two
  // to each side of the number, so 5 gives 3 to 7.
  struct Case {
    std::vector<std::pair<std::string, std::string>> properties;
    int min, max;
  };
  const std::vector<Case> cases = {
      {{{"number", "5"}}, 3, 7},
      {{{"number", "2"}, {"minNumber", "1"}, {"maxNumber", "6"}}, 1, 6},
      {{{"number", "8"}}, 6, 9},  // 10 has no template: the list is cut at 9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.properties[0].second);
    // The start battery is drawn at random, so each setup is shown six times. Repeating Show on
    // one lesson also checks that the previous batteries are cleared away.
    for (int round = 0; round < 6; ++round) {
      Show(c.properties);
      EXPECT_EQ(lesson->MinNumber(), c.min);
      EXPECT_EQ(lesson->MaxNumber(), c.max);
      ASSERT_EQ(lesson->Batteries().size(), static_cast<std::size_t>(c.max - c.min + 1));
      for (int v = c.min; v <= c.max; ++v) {
        EXPECT_EQ(Entry(v)->Transform()->Parent(), lesson->_batteryScrollContents);
        EXPECT_EQ(lesson->Choice().ChoiceVariants[static_cast<std::size_t>(v - c.min)], v);
      }
      // The children are counted only after a step, which gives the batteries of the earlier show
      // a frame in which to leave the hierarchy.
      Step();
      EXPECT_EQ(lesson->_batteryScrollContents->ChildCount(), c.max - c.min + 1)
          << "the earlier show's batteries are gone";
      const int start = lesson->StartBattery();
      EXPECT_NE(start, std::stoi(c.properties[0].second));
      EXPECT_TRUE(start >= c.min && start <= c.max) << start;
      StepSeconds(3.0f);
      EXPECT_EQ(lesson->SelectedBattery(), start) << "the list glides to the start battery";
      EXPECT_EQ(lesson->CheckResult(), ResultType::Failed) << "the slot is empty";
    }
  }
  EXPECT_GE(CountLog("Cloned"), 5);
}

TEST_F(CarBatteryTest, TheStartDrawIsBoundedAndLogged) {
  // The right-value index, then the draws of a start: two hits of the answer, then 6.
  Platform::Random::Script({0, 5, 5, 6});
  // The script has to be in place before this call, because Show itself consumes the draws.
  Show({{"number", "5"}});
  EXPECT_EQ(lesson->StartBattery(), 6);

  // A range that holds only the answer: no start, logged, and the lesson still judges.
  Show({{"number", "5"}, {"minNumber", "5"}, {"maxNumber", "5"}});
  // With 5 as the only value, every draw hits the answer, so the search has to give up after its
  // 100 tries and report -1 instead of looping on.
  EXPECT_EQ(lesson->StartBattery(), -1);
  EXPECT_GE(CountLog("No battery other than 5 drawn in 100 tries"), 1);
  EXPECT_GE(CountLog("No battery other than 5 to start the list on"), 1);
  Drop(5);
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
}

TEST_F(CarBatteryTest, ABatteryInTheSlotLightsItAndASecondPushesTheFirstBack) {
  Show({{"number", "5"}});
  StepSeconds(3.0f);
  // Index 1 belongs to battery 4 because the range starts at 3. The stored value is a local
  // position inside the entry, so it stays comparable after the list has scrolled.
  const Vector3 home4 = lesson->Choice().InitialPositions[1];
  Handle(4)->CallBeginDrag(Base::DateTime::Now());
  EXPECT_EQ(Handle(4)->Transform()->Parent(), lesson->_batteryScrollViewport)
      << "out of the list's mask while dragged";
  EXPECT_EQ(lesson->Dragged(), Handle(4));
  // The handle was not moved between begin and end, so releasing it right where it was picked up
  // is already enough to send it to the slot.
  Handle(4)->CallEndDrag(Base::DateTime::Now());
  // The lightning comes on at the release, before the battery has arrived; its position is checked
  // only after the half second that follows.
  EXPECT_TRUE(Lightning());
  StepSeconds(0.5f);
  EXPECT_TRUE(NearPosition(Handle(4)->Transform()->Position(), lesson->_dropPoint->Position()));
  EXPECT_EQ(lesson->Choice().DropPoint1Value(), 4);

  Drop(5);
  EXPECT_TRUE(Lightning());
  // One second covers two movements: battery 5 going into the slot and battery 4 returning to its
  // entry.
  StepSeconds(1.0f);
  EXPECT_EQ(lesson->Choice().DropPoint1Value(), 5);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  EXPECT_EQ(Handle(4)->Transform()->Parent(), Entry(4)->Transform()) << "back in its entry";
  EXPECT_TRUE(NearPosition(Handle(4)->Transform()->LocalPosition(), home4));
  EXPECT_FALSE(lesson->Dragged());

  // Taken out of the slot: back to the list, the lightning off.
  Handle(5)->CallBeginDrag(Base::DateTime::Now());
  // The light must go out when the battery is lifted, not when it lands. On release, a battery
  // taken from the slot goes home instead of dropping into the slot again.
  EXPECT_FALSE(Lightning());
  Handle(5)->CallEndDrag(Base::DateTime::Now());
  StepSeconds(1.0f);
  EXPECT_FALSE(Lightning());
  EXPECT_EQ(lesson->Choice().DropPoint1Value(), -1);
  EXPECT_EQ(Handle(5)->Transform()->Parent(), Entry(5)->Transform());
}

TEST_F(CarBatteryTest, TheRightBatteryDrivesTheCarOffAndAWrongOneMakesItJump) {
  Show({{"number", "5"}});
  Drop(5);
  StepSeconds(0.5f);
  bool ended = false;
  lesson->UpdateResult([&ended] { ended = true; });
  EXPECT_TRUE(lesson->_batterySlotDeviceAnimator->GetBool("Rod"));
  StepSeconds(0.5f);
  EXPECT_TRUE(lesson->_monkey1->GetBool("Fun"));
  // This brings the clock to 4 seconds after the answer. The car has covered its 15 units, from x
  // 500 to 485, but the callback must still wait; it has to arrive within the next second.
  StepSeconds(3.5f);
  EXPECT_TRUE(NearPosition(lesson->_trolley->Position(), kBatteryCar + Vector3{-15.0f, 0, 0}));
  EXPECT_FALSE(ended);
  StepSeconds(1.0f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(lesson->Result().Result, ResultType::Completed);

  Show({{"number", "5"}});
  EXPECT_TRUE(NearPosition(lesson->_trolley->Position(), kBatteryCar)) << "the car is back";
  Drop(3);
  StepSeconds(0.5f);
  ended = false;
  lesson->UpdateResult([&ended] { ended = true; });
  // The wrong-answer times are narrow: at 0.55 seconds the car is above its start height, at 1.15
  // it is down again and the monkey is sad, and by 2.15 the callback has come.
  StepSeconds(0.55f);
  EXPECT_GT(lesson->_trolley->Position().y, kBatteryCar.y) << "the car jumps";
  StepSeconds(0.6f);
  EXPECT_TRUE(lesson->_monkey1->GetBool("Sad"));
  EXPECT_TRUE(NearPosition(lesson->_trolley->Position(), kBatteryCar));
  EXPECT_FALSE(ended);
  StepSeconds(1.0f);
  EXPECT_TRUE(ended);
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  // The completed round before this one leaves no trace in the counter, which shows only the
  // single wrong answer.
  EXPECT_EQ(lesson->FailureCounter, 1);
}

// Plays one child from the first wrong answer to the end of the second hint. The first failure
// brings a spoken hint with free play; the second starts a guided round in which every dropped
// battery is explained without an accept.
TEST_F(CarBatteryTest, AScriptedChildThroughBothHints) {
  Battery& l = *lesson;
  Show({{"number", "5"}});
  Drop(4);
  StepSeconds(0.5f);
  AcceptAndRestart();
  ASSERT_EQ(lesson->FailureCounter, 1);
  EXPECT_EQ(lesson->Choice().DropPoint1Value(), -1) << "the restart empties the slot";
  EXPECT_FALSE(Lightning());
  EXPECT_EQ(Handle(4)->Transform()->Parent(), Entry(4)->Transform()) << "and brings 4 home";

  // First hint: the car's cubes, then the slot's outline blinks.
  std::vector<std::string> heard;
  bool blinked = false;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    const std::string now = Speaking();
    // A phrase is recorded only when it differs from the last one recorded, so a phrase that lasts
    // many frames counts once. Silence is skipped and does not split a repetition.
    if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
    // The outline blinks, so any single frame may find it off; the flag remembers that it was on
    // at least once.
    blinked = blinked || lesson->_dropPoint->Find("Outline")->GameObject()->ActiveSelf();
    Step();
  }
  EXPECT_EQ(heard, (std::vector<std::string>{l._howManyCubesAreOnCarAudioName, BatteryNumber(5),
                                             l._nowFindBatteryWithSuitableNumberAudioName}));
  EXPECT_TRUE(blinked);
  EXPECT_FALSE(lesson->_dropPoint->Find("Outline")->GameObject()->ActiveSelf())
      << "hidden after its blinks";

  // The earlier wrong answer left Sad set. Clearing it makes the next check speak only about
  // battery 6.
  lesson->_monkey1->ResetTrigger("Sad");
  Drop(6);
  StepSeconds(0.5f);
  EXPECT_FALSE(lesson->_monkey1->GetBool("Sad")) << "the first hint leaves the child alone";
  AcceptAndRestart();
  lesson->_monkey1->ResetTrigger("Sad");
  ASSERT_EQ(lesson->FailureCounter, 2);

  // Second hint: count the cubes, then explain each battery the child puts in.
  heard.clear();
  // The order covers one battery below 5, one above it and then the answer, so each of the three
  // explanations is heard once.
  std::vector<int> drops = {3, 7, 5};
  bool sawOutlines = false;
  bool sawReturned = false;
  bool sadAtOnce = false;
  int threeHomeCheckAt = -1;
  bool threeWentHome = false;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    const std::string now = Speaking();
    if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
    if (now == l._thisBatteryIsLessThanWeNeedAudioName) {
      // The flag is overwritten on each frame of the phrase, so the last frame decides: cubes 1
      // and 3 must still be outlined when the explanation finishes.
      sawOutlines = OutlineShown(3, 1) && OutlineShown(3, 3);
    }
    // The question is heard first as phrase 7 and again as phrase 11. A size above 10 therefore
    // selects the second time, after battery 3 was explained, and the empty slot shows that it was
    // taken out.
    if (now == l._howDoYouThinkHowManyAudioName && heard.size() > 10 &&
        lesson->Choice().DropPoint1Value() == -1) {
      if (!sawReturned) threeHomeCheckAt = frame + 60;
      sawReturned = true;
    }
    // The marker starts at -1, which no frame matches, and is set to 60 frames after the slot was
    // seen empty, so that battery 3 has time to fly home.
    if (frame == threeHomeCheckAt) {
      threeWentHome =
          Handle(3)->Transform()->Parent() == Entry(3)->Transform() &&
          NearPosition(Handle(3)->Transform()->LocalPosition(),
                       lesson->Choice().InitialPositions[static_cast<std::size_t>(
                           3 - lesson->MinNumber())]);
    }
    if (now == config->NowTryToSolveItYourselfAudioName()) break;
    // The child acts only when the lesson is ready: screen unlocked, slot empty, nobody speaking,
    // and at least seven phrases heard, which means the five cubes are counted and the question
    // has been asked.
    if (!drops.empty() && !ScreenLocked() && !lesson->Choice().IsValueSelectedForDropPoint(0) &&
        now.empty() && heard.size() >= 7) {
      Drop(drops.front());
      // The trigger is read right after the drop with no step in between, so the sad reaction must
      // come from the release itself.
      if (drops.front() == 3) sadAtOnce = lesson->_monkey1->GetBool("Sad");
      drops.erase(drops.begin());
    }
    Step();
  }
  EXPECT_TRUE(drops.empty());
  const std::vector<std::string> expected = {l._letsSeeHowManyCubesAreOnCarAudioName,
                                             BatteryNumber(1),
                                             BatteryNumber(2),
                                             BatteryNumber(3),
                                             BatteryNumber(4),
                                             BatteryNumber(5),
                                             l._howDoYouThinkHowManyAudioName,
                                             l._howManyCubesInBatteryNowAudioName,
                                             BatteryNumber(3),
                                             l._thisBatteryIsLessThanWeNeedAudioName,
                                             l._howDoYouThinkHowManyAudioName,
                                             l._howManyCubesInBatteryNowAudioName,
                                             BatteryNumber(7),
                                             l._thisBatteryIsMoreThanWeNeedAudioName,
                                             l._howDoYouThinkHowManyAudioName,
                                             l._howManyCubesInBatteryNowAudioName,
                                             BatteryNumber(5),
                                             l._thisBatteryIsJustWhatWeNeedAudioName,
                                             BatteryNumber(5),
                                             config->NowTryToSolveItYourselfAudioName()};
  EXPECT_EQ(heard, expected);
  EXPECT_TRUE(sawOutlines) << "battery 3's cubes are outlined while it is explained";
  EXPECT_TRUE(sawReturned) << "a wrong battery is taken out of the slot";
  EXPECT_TRUE(sadAtOnce) << "a wrong battery in the slot during the second hint";
  EXPECT_FALSE(OutlineShown(5, 5));
  EXPECT_TRUE(threeWentHome) << "the hint's own tap takes 3 out of the slot into its entry";
}

TEST_F(CarBatteryTest, TheTutorialPointsAtTheArrowUntilTheListCanBeUsed) {
  // The first value is used for the right-value index, the second makes 6 the start battery. The
  // list then rests on a wrong battery, which is the situation in which the arrow is pointed at.
  Platform::Random::Script({0, 6});
  Show({{"number", "5"}});
  StepSeconds(5.2f);
  const auto hand = lesson->Transform()->Find("HelpHand");
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->GameObject()->ActiveSelf()) << "the list shows 6: point at the arrow";
  EXPECT_TRUE(NearPosition(hand->Position(), lesson->_rightArrow->Position()));
  StepSeconds(2.2f);
  EXPECT_FALSE(hand->GameObject()->ActiveSelf());

  lesson->OnArrowTapped(1);
  StepSeconds(3.5f);
  const auto moving = lesson->Transform()->Find("MovingHand");
  ASSERT_TRUE(moving);
  EXPECT_TRUE(moving->GameObject()->ActiveSelf()) << "after an arrow tap the hand shows the drag";
  Drop(5);
  // The drag is already over here; two steps are allowed for the tutorial to hide its hand.
  Step(2);
  EXPECT_FALSE(moving->GameObject()->ActiveSelf()) << "a drag stops the tutorial";
}

TEST_F(CarBatteryTest, MissingPartsAreLoggedAndTheLessonStillJudges) {
  // The parts are removed after SetUp has activated the lesson but before Show, so it is Show and
  // the judging that have to cope without them.
  lesson->_scrollViewElementSnapper = nullptr;
  lesson->_batterySlotDeviceAnimator = nullptr;
  lesson->_monkey1 = nullptr;
  lesson->_trolley = nullptr;
  lesson->_batteryTemplates[3] = nullptr;  // no battery 4
  Show({{"number", "5"}});
  EXPECT_GE(CountLog("No battery template for 4"), 1);
  EXPECT_GE(CountLog("no snapper"), 1);
  EXPECT_FALSE(Handle(4));
  // Battery 5 is still found at index 2 although battery 4 is missing, because the gap keeps its
  // index in the list.
  Drop(5);
  StepSeconds(0.5f);
  EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
  bool ended = false;
  lesson->UpdateResult([&ended] { ended = true; });
  StepSeconds(4.9f);
  EXPECT_TRUE(ended);

  // No templates at all: an empty list, a Failed answer, no hang.
  lesson->_batteryTemplates.clear();
  Show({{"number", "5"}});
  EXPECT_TRUE(lesson->Batteries().empty());
  EXPECT_EQ(lesson->CheckResult(), ResultType::Failed);
  // With nothing to choose from, the answer is Failed, yet the callback must still arrive;
  // otherwise whoever waits for the result would never go on.
  ended = false;
  lesson->UpdateResult([&ended] { ended = true; });
  StepSeconds(2.4f);
  EXPECT_TRUE(ended);
}

TEST_F(CarBatteryTest, TheViewTemplateSetsTheFieldsAndAnArrowButtonReachesTheLesson) {
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kBatteryView, "Battery.prefab.json", "Battery");
  ASSERT_TRUE(holder);
  const auto copy = Platform::Object::Instantiate(holder);
  const auto view = copy->GetComponent<Battery>();
  ASSERT_TRUE(view);
  // The document has no camera, so the fixture's camera is supplied before Show.
  view->_camera = camera;
  // The reference has to lead to the Car inside this copy, not to the one in the loaded template.
  EXPECT_EQ(view->_trolley, copy->Transform()->Find("Car"));
  EXPECT_EQ(view->_batteryTemplates.size(), 2u);
  EXPECT_TRUE(view->_trainDice && view->_monkey1 && view->_batterySlotDeviceAnimator);
  EXPECT_EQ(view->_scrollViewElementSnapper->GameObject()->Name(), "List");
  EXPECT_EQ(view->_batteryScrollContents->Name(), "Content");
  EXPECT_EQ(view->_howManyCubesAreOnCarAudioName, "Mis1");
  EXPECT_EQ(view->_nowFindBatteryWithSuitableNumberAudioName,
            "Classroom_Math_Block2_Cuisenaire_Rods_Car_ChooseRod_Mis1_1")
      << "an id the template leaves out keeps its default";
  // The car's start position is already known before Show is called.
  EXPECT_TRUE(NearPosition(view->TrolleyPositionInitial(), Vector3{5, 3, 0}));

  view->Show(screen, {}, DataWith({{"number", "1"}, {"minNumber", "1"}, {"maxNumber", "2"}}));
  EXPECT_EQ(view->Batteries().size(), 2u);
  // Only 1 and 2 are in the range and 1 is the answer, so the start battery is 2 whatever is
  // drawn.
  EXPECT_EQ(view->StartBattery(), 2);
  EXPECT_FALSE(view->ArrowTapped());
  // The click goes through the listener described in the document, so this fails if the method
  // name or the target reference stops matching.
  copy->Transform()->Find("RightArrow")->GetComponent<Button2D>()->CallClicked();
  EXPECT_TRUE(view->ArrowTapped());
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
