/*
 * Assembles three number-bond lessons object by object and plays them the way a child and the
 * lesson runner would. SetUp readies the phrases and the recorder, then one Build method creates a
 * switched-off lesson and stores it both in its typed field and in `activity`. Show adds the parts
 * the lessons share, switches the root on and starts the lesson, so it has to follow a Build call.
 * After that the helpers work through `activity`, which lets them serve any of the lessons, while
 * the recorder collects the names of the phrases as they start and StepUntilSpoken waits on that
 * list.
 */
#include "tests/classroom/activities/bonds/BondPairsFixture.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "classroom/activities/bonds/Gear.h"
#include "classroom/activities/bonds/PlateNumber.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/numbers/Dice.h"
#include "classroom/numbers/TenFrame.h"
#include "classroom/numbers/TextNumber.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Platform::Vector3;

namespace bond_pairs_fixture {

// The coconuts' mascot: the lesson's "Reset", "Action" and "Right" beside the base's triggers.
constexpr const char* kCoconutsMascot = R"({
  "parameters": [{"name": "Reset", "type": "Trigger"}, {"name": "Action", "type": "Trigger"},
                 {"name": "Right", "type": "Bool"}, {"name": "Fun", "type": "Trigger"},
                 {"name": "Sad", "type": "Trigger"}, {"name": "Hello", "type": "Trigger"},
                 {"name": "Thinking_1", "type": "Trigger"}, {"name": "Thinking_2", "type": "Trigger"},
                 {"name": "Nonono", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

// The wall mechanism: "Action" turns it (Right) or jams it for half a second, then it idles.
constexpr const char* kGearsMechanism = R"({
  "parameters": [{"name": "Gear1_enabled", "type": "Bool"}, {"name": "Gear_2_enabled", "type": "Bool"},
                 {"name": "Gear_3_enabled", "type": "Bool"}, {"name": "Right", "type": "Bool"},
                 {"name": "Idle", "type": "Trigger"}, {"name": "Action", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}, {"name": "Turn", "length": 0.5},
            {"name": "Jam", "length": 0.5}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "RightAnswer", "conditions": [{"mode": "If", "parameter": "Action"},
                                           {"mode": "If", "parameter": "Right"}]},
      {"to": "WrongAnswer", "conditions": [{"mode": "If", "parameter": "Action"},
                                           {"mode": "IfNot", "parameter": "Right"}]}]},
    {"name": "RightAnswer", "motion": "Turn", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "WrongAnswer", "motion": "Jam", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

// The registry is global and outlives a single test, while SetUp calls this for every test, so it
// has to bear being called again.
void RegisterBondPairsTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  // A module that is already there ends the call, which keeps the recorder from being registered
  // twice.
  if (registry.FindModule("Tests.ClassroomBondPairs") != nullptr) return;
  Base::Reflection::ModuleBuilder m = registry.AddModule(
      {.fullName = "Tests.ClassroomBondPairs", .references = {"Classroom_Game_Assembly"}});
  m.Class<BondPairsRecorder>("Tests.ClassroomBondPairs.BondPairsRecorder")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
}

}  // namespace bond_pairs_fixture

// Compares the name of the phrase playing now with the one seen a frame earlier and stores it only
// when it changed. Frames that read "A", "A", silence, "A" give two entries, because the silent
// frame clears the memory. The same clip started again with no silent frame between is stored
// once.
void BondPairsRecorder::LateUpdate() {
  std::string now;
  if (ClassroomActivityBase::CurrentAudioInfoIsPlaying()) {
    const auto& clip = ClassroomActivityBase::CurrentAudioInfo().Clip();
    if (clip) now = clip->Name();
  }
  if (!now.empty() && now != last_) spoken.push_back(now);
  // Silence is remembered too, as an empty name. Updating `last_` only for real names would hide a
  // phrase that is repeated after a pause.
  last_ = now;
}

// The base fixture is set up first, and the recorder's type is registered before the recorder is
// created at the end.
void BondPairsTest::SetUp() {
  ActivityTest::SetUp();
  bond_pairs_fixture::RegisterBondPairsTestTypes();
  // The clips are named through Number, the helper a test can also use to wait for one, so both
  // sides agree on the spelling.
  for (int n = 0; n <= 20; ++n) Phrase(Number(n), 0.3f);
  for (const char* name : {"Explain", "TryYourself", "Success", "Gears_Mis1"}) Phrase(name, 0.5f);
  // Has to match the name of a phrase made on the line above, or the prompt would have no clip
  // from this set-up.
  config->_nowTryToSolveItYourselfAudioName = "TryYourself";
  recorder = CreateWith<BondPairsRecorder>("Recorder");
}

// Gives the clip name of a number: 7 becomes "classroom_number_7". SetUp creates clips for 0 to 20
// only.
std::string BondPairsTest::Number(int n) { return Base::Format("classroom_number_{0}", n); }

// The sound asset and the clip inside it get the same name, so a test can recognise the sound by
// either.
Ref<Quarn::Sound::AudioClipSound> BondPairsTest::ClipSound(const std::string& name) {
  auto sound = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  sound->SetName(name);
  sound->Data.Clip = Platform::AudioClip::Create(name, 1000, 1, 1000);
  return sound;
}

namespace {

// Parents first and positions second. With `false` the object keeps its local pose when it gets
// its parent, so a position set earlier would be taken as relative to the parent; set last, `at`
// is the final world position.
Ref<Platform::GameObject> BondPairsPart(const Ref<Platform::GameObject>& parent,
                                        Ref<Platform::GameObject> object, const Vector3& at) {
  object->Transform()->SetParent(parent->Transform(), false);
  object->Transform()->SetPosition(at);
  return object;
}

}  // namespace

// The root goes inactive before the lesson component is added and stays so until Show, so the
// lesson's fields are filled in before it becomes active.
void BondPairsTest::BuildCoconuts() {
  root = CreateObject("Coconuts lesson");
  root->SetActive(false);
  coconuts = root->AddComponent<MathNumberBondsChooseTermsWithSum>();
  // The shared helpers know only `activity`, so each Build method must point it at the lesson it
  // has just made.
  activity = coconuts;
  // Reads `root` when it is called, so `root` must already be the new lesson's object.
  const auto part = [this](const std::string& name, const Vector3& at) {
    return BondPairsPart(root, CreateObject(name), at);
  };
  // The names come from the lesson's own fields, so the clips keep matching if a default name in
  // the lesson changes.
  for (const std::string& phrase :
       {coconuts->_chooseTwoCoconutsAudioName, coconuts->_thisTaskCanBeSolvedInManyWaysAudioName,
        coconuts->_letSeeWhichCoconutsAudioName, coconuts->_lookAtTheNumbersOnThisCoconutsAudioName,
        coconuts->_thisNumbersJoinedGives5AudioName, coconuts->_aaandAudioName,
        coconuts->_andNowPressAnyPairOfCoconutsAudioName}) {
    Phrase(phrase, 0.5f);
  }
  // Coconut k stands at x = 2k, so the five are at 0, 2, 4, 6 and 8. Their colliders are 1 wide,
  // which leaves a gap of 1 between neighbours, and a tap at a centre meets one coconut.
  for (int k = 0; k < 5; ++k) {
    auto object = part(Base::Format("Coconut{0}", k), {2.0f * k, 5.0f, 0.0f});
    object->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    // The outline's object is switched off while its renderer stays enabled, so activating the
    // object is enough to show it.
    auto outline = CreateObject("Outline", object->Transform());
    outline->AddComponent<Platform::SpriteRenderer>();
    outline->SetActive(false);
    CreateWith<Platform::RichTextWorld>("Text", object->Transform());
    coconuts->_palmCoconuts.push_back(object->AddComponent<Button2D>());
  }
  // The order matters: index 0 is the left place and index 1 the right one.
  coconuts->_termsPosition = {part("Left", {-2.0f, 0.0f, 0.0f})->Transform(),
                              part("Right", {2.0f, 0.0f, 0.0f})->Transform()};
  coconuts->_stoneText =
      part("Stone", {0.0f, -3.0f, 0.0f})->AddComponent<Platform::RichTextWorld>();
  coconuts->_plusText = part("Plus", {0.0f, 0.0f, 0.0f})->AddComponent<Platform::RichTextWorld>();
  coconuts->_handPosition = part("HandPosition", {1.0f, 3.0f, 0.0f})->Transform();
  auto strip = part("Mathpath", {0.0f, 8.0f, 0.0f});
  coconuts->_mathpath = strip->AddComponent<Mathpath>();
  // Tiles are numbered from 0 but labelled from 1, so the tile at index 4 reads "5" and the last
  // one, at index 9, reads "10".
  for (int i = 0; i < 10; ++i) {
    auto tile = CreateObject(Base::Format("Tile{0}", i), strip->Transform());
    CreateWith<Platform::RichTextWorld>("Label", tile->Transform())->SetText(std::to_string(i + 1));
    CreateWith<Platform::SpriteRenderer>("Back", tile->Transform());
    coconuts->_mathpath->_numbers.push_back(tile);
  }
  coconuts->_coconutTapSound = ClipSound("Tap");
  coconuts->_boomerangFlightSound = ClipSound("Boomerang");
  coconuts->_coconutFall1Sound = ClipSound("Fall1");
  coconuts->_coconutFall2Sound = ClipSound("Fall2");
  coconuts->_mossel =
      Animated(part("Mossel", {-5.0f, 0.0f, 0.0f}), bond_pairs_fixture::kCoconutsMascot, "Mossel");
}

// Passing null for `mechanism` selects the default controller above; a test that needs other
// states or timings passes its own controller text.
void BondPairsTest::BuildGears(const char* mechanism) {
  root = CreateObject("Gears lesson");
  root->SetActive(false);
  gears = root->AddComponent<MathNumberBondsMakeNumberBondGearsActivity>();
  activity = gears;
  const auto part = [this](const std::string& name, const Vector3& at) {
    return BondPairsPart(root, CreateObject(name), at);
  };
  // This phrase is given a name here, and SetUp has already made its clip. The names in the list
  // below are read from the lesson, so their clips are made here.
  gears->_firstFailExplanationPhrase1 = "Gears_Mis1";
  for (const std::string& phrase :
       {gears->_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2,
        gears->_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15,
        gears->_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_1,
        gears->_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_2,
        gears->_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_3}) {
    Phrase(phrase, 0.5f);
  }
  const Platform::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
  const Platform::Color yellow{1.0f, 1.0f, 0.0f, 1.0f};
  // Everything with index s shares a column at x = 3s - 3, that is -3, 0 and 3. Within a column
  // the ten frame is at y 4, the wall slot at 0 and the gear at -5, so a gear has to be dragged 5
  // up to reach its slot.
  for (int s = 0; s < 3; ++s) {
    auto slot = part(Base::Format("Slot{0}", s), {3.0f * s - 3.0f, 0.0f, 0.0f});
    auto number = slot->AddComponent<TextNumber>();
    number->_text = CreateWith<Platform::RichTextWorld>("Text", slot->Transform());
    gears->_wallNumbers.push_back(number);
    // CreateWith is given a parent but no position, so a placed holder object puts the line in its
    // column.
    gears->_gearsLines.push_back(CreateWith<Platform::SpriteRenderer>(
        Base::Format("Line{0}", s),
        part(Base::Format("LineAt{0}", s), {3.0f * s - 3.0f, 0.0f, 0.0f})->Transform()));
    auto outline = part(Base::Format("Outline{0}", s), {3.0f * s - 3.0f, 0.0f, 0.0f});
    gears->_gearsOutlines.push_back(outline->AddComponent<Platform::SpriteRenderer>());
    outline->SetActive(false);

    auto frameObject = part(Base::Format("TenFrame{0}", s), {3.0f * s - 3.0f, 4.0f, 0.0f});
    auto frame = frameObject->AddComponent<TenFrame>();
    for (int c = 0; c < 10; ++c) {
      auto cell = CreateWith<Platform::SpriteRenderer>(Base::Format("Cell{0}", c),
                                                       frameObject->Transform());
      // The outer frames get different colours, blue for index 0 and yellow for index 2, and the
      // middle one stays white, so a test can tell from a cell's colour which side it came from.
      cell->SetColor(s == 0 ? blue : s == 2 ? yellow : Platform::Color{1, 1, 1, 1});
      // Here the renderer is disabled and the object stays active, unlike the outlines, so a test
      // for a filled cell has to look at the renderer.
      cell->SetEnabled(false);
      frame->_items.push_back(cell);
    }
    gears->_tenFrames.push_back(frame);
    auto background = part(Base::Format("Background{0}", s), {3.0f * s - 3.0f, 4.0f, 0.0f});
    auto sprite = background->AddComponent<Platform::SpriteRenderer>();
    // The background starts hidden in two ways, with alpha 0 and with its object off; both must
    // change before it can be seen.
    sprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    background->SetActive(false);
    gears->_tenFrameSprites.push_back(sprite);

    // The gear hangs under a placed parent and sits at that parent's origin, so the parent marks
    // the gear's home even while the gear is dragged away.
    auto place = part(Base::Format("Inventory{0}", s), {3.0f * s - 3.0f, -5.0f, 0.0f});
    auto gearObject = CreateObject(Base::Format("Gear{0}", s), place->Transform());
    CreateWith<Platform::SpriteRenderer>("Visible", gearObject->Transform());
    auto gear = gearObject->AddComponent<Gear>();
    gear->_text = CreateWith<Platform::RichTextWorld>("Text", gearObject->Transform());
    // Release looks this component up through its base type, so an inventory item without one
    // could not be dragged by the tests.
    gearObject->AddComponent<Velmoor::Lib::Util::DraggableObject>();
    gearObject->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    gears->_inventoryNumbers.push_back(gear);
  }
  // Color32 counts from 0 to 255, while the Color values above run from 0 to 1.
  gears->_red = Platform::Color32{255, 0, 0, 255};
  gears->_gearsAnimator =
      Animated(part("Mechanism", {0.0f, 2.0f, 0.0f}),
               mechanism ? mechanism : bond_pairs_fixture::kGearsMechanism, "Mechanism");
  gears->_gates = Animated(part("Gates", {0.0f, 6.0f, 0.0f}), kNumberGatesController, "Gates");
  gears->_mossel = Animated(part("Mossel", {-6.0f, 0.0f, 0.0f}), kNumberMascotController, "Mossel");
  gears->_gearTakeSound = ClipSound("GearTake");
  gears->_gearPutSound = ClipSound("GearPut");
  gears->_gearsRightSound = ClipSound("GearsRight");
  gears->_gearsWrongSound = ClipSound("GearsWrong");
}

// `inventory` sets how many draggable plates are made; 0 leaves the lesson with only its two fixed
// plates.
void BondPairsTest::BuildCrystals(int inventory) {
  root = CreateObject("Crystals lesson");
  root->SetActive(false);
  crystals = root->AddComponent<MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity>();
  activity = crystals;
  const auto part = [this](const std::string& name, const Vector3& at) {
    return BondPairsPart(root, CreateObject(name), at);
  };
  for (const std::string& phrase :
       {crystals->_firstFailExplanationPhrase,
        crystals->_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2,
        crystals->_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_1,
        crystals->_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_2,
        crystals->_classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_3}) {
    Phrase(phrase, 0.5f);
  }
  // The crystal itself stays active and is hidden only by its inactive parent. A copy made under
  // an active parent therefore shows at once, while the original stays out of the scene.
  auto templates = CreateObject("Templates");
  templates->SetActive(false);
  auto crystal = CreateObject("Crystal", templates->Transform());
  auto outline = CreateObject("Outline", crystal->Transform());
  outline->AddComponent<Platform::SpriteRenderer>();
  outline->SetActive(false);
  crystal->AddComponent<Platform::SpriteRenderer>();

  crystals->_sumText = part("Sum", {0.0f, 4.0f, 0.0f})->AddComponent<Platform::RichTextWorld>();
  crystals->_number1Dice = part("Kind1", {-3.0f, 2.0f, 0.0f})->AddComponent<Dice>();
  crystals->_number1Dice->_prefab = crystal;
  crystals->_number2Dice = part("Kind2", {3.0f, 2.0f, 0.0f})->AddComponent<Dice>();
  // Both dice copy the same template, so a change to it affects both kinds.
  crystals->_number2Dice->_prefab = crystal;
  // Fixed and draggable plates are built alike; the inventory loop below adds what makes a plate
  // draggable.
  const auto plate = [this](const Ref<Platform::GameObject>& object) {
    auto number = object->AddComponent<PlateNumber>();
    number->_text = CreateWith<Platform::RichTextWorld>("Text", object->Transform());
    auto line = CreateObject("OutLine", object->Transform());
    number->_outLine = line->AddComponent<Platform::SpriteRenderer>();
    line->SetActive(false);
    return number;
  };
  crystals->_number1 = plate(part("Part1", {-2.0f, 0.0f, 0.0f}));
  crystals->_number2 = plate(part("Part2", {2.0f, 0.0f, 0.0f}));
  // Plate k lies at x = 2k - 4 and carries k + 1. With the default of 5 that is 1 to 5 at x from
  // -4 to 4; a sixth plate would carry 6 at x = 6.
  for (int k = 0; k < inventory; ++k) {
    auto place = part(Base::Format("Inventory{0}", k), {2.0f * k - 4.0f, -5.0f, 1.0f});
    auto object = CreateObject(Base::Format("Plate{0}", k), place->Transform());
    auto number = plate(object);
    number->_defaultNumber = k + 1;
    object->AddComponent<Velmoor::Lib::Util::DraggableObject>();
    object->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    crystals->_inventoryPlates.push_back(number);
  }
  crystals->_plateTakeSound = ClipSound("PlateTake");
  crystals->_platePutSound = ClipSound("PlatePut");
  crystals->_gates = Animated(part("Gates", {0.0f, 6.0f, 0.0f}), kNumberGatesController, "Gates");
  crystals->_mossel =
      Animated(part("Mossel", {-6.0f, 0.0f, 0.0f}), kNumberMascotController, "Mossel");
}

// Works on the lesson built last. What it sets is in place before the root is switched on, and the
// lesson is shown only once it is active.
void BondPairsTest::Show(Properties properties) {
  activity->_camera = camera;
  activity->TaskExplanationPhrase = "Explain";
  activity->CompletedPhrase = "Success";
  // The originals of both hands hang under an inactive object outside the lesson, so HandClone,
  // which searches the lesson's children, cannot mistake them for copies.
  auto hands = CreateObject("Hands");
  hands->SetActive(false);
  activity->_helpHand = CreateObject("HelpHand", hands->Transform());
  activity->_movingHelpHand = CreateObject("MovingHand", hands->Transform());
  root->SetActive(true);
  activity->Show(screen, {}, DataWith(std::move(properties)));
}

// Moves on in steps of 0.1 s, so the default 20 s allow about 200 steps. If the callback runs
// inside UpdateResult itself, no time is stepped at all.
bool BondPairsTest::Accept(float seconds) {
  bool ended = false;
  activity->UpdateResult([&ended] { ended = true; });
  for (float t = 0.0f; t < seconds && !ended; t += 0.1f) StepSeconds(0.1f);
  return ended;
}

// A failed assertion leaves only this method, before the reset; the calling test goes on unless it
// checks for the failure. The answer is not checked, so the test must have set up a wrong one.
void BondPairsTest::FailAndRestart() {
  ASSERT_TRUE(Accept());
  activity->ResetState(ClassroomActivityResult::ResultType::Passed);
}

// Looks only at the latest phrase. It returns at once if `clip` is already the last entry, so to
// wait for a repeat a test should clear `recorder->spoken` first. A clip that was followed by
// another one no longer counts.
bool BondPairsTest::StepUntilSpoken(const std::string& clip, float seconds) {
  for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
    if (!recorder->spoken.empty() && recorder->spoken.back() == clip) return true;
    Step(1);
  }
  // The loop checks before it steps, so a phrase recorded by the very last step is caught here.
  return !recorder->spoken.empty() && recorder->spoken.back() == clip;
}

// Begin, move and end happen with no frame between them, so the lesson sees the whole drag at one
// moment. The position is set directly in world space, with no pointer or camera involved. The
// second stepped afterwards gives the item time to land.
void BondPairsTest::Release(const Ref<Platform::Transform>& draggable, const Vector3& at) {
  const auto drag = draggable->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>();
  drag->CallBeginDrag(Base::DateTime::Now());
  drag->Transform()->SetPosition(at);
  drag->CallEndDrag(Base::DateTime::Now());
  StepSeconds(1.0f);
}

// Searches direct children only, inactive ones included, and returns the first whose name matches
// exactly. The result is empty if there is none.
Ref<Platform::GameObject> BondPairsTest::HandClone(const std::string& name) const {
  const auto transform = activity->Transform();
  for (int i = 0; i < transform->ChildCount(); ++i) {
    const auto child = transform->GetChild(i)->GameObject();
    if (child->Name() == name) return child;
  }
  return {};
}

// Reads the hand's own active flag, not whether its parents are active. A hand that was never
// created counts as not shown.
bool BondPairsTest::HandShown(const std::string& name) const {
  const auto hand = HandClone(name);
  return hand && hand->ActiveSelf();
}

}  // namespace Velmoor::App::Classroom::Testing
