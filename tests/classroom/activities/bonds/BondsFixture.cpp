/*
 * Sets up a lesson with draggable stones and two lessons with number drums, and gives tests the
 * means to operate them. For the stones, Build assembles and activates the lesson, Show starts it,
 * and the remaining methods drag stones, accept the answer and restart. For the drums, ShowTerms
 * and ShowSum each build and show in one call and hand the lesson back. Reading2 and Settle2
 * depend on `drum2`, which ShowTerms fills in, so they belong after that call. Both fixtures
 * register the same types and use the same kind of recorder, which writes number phrases in a
 * short form.
 */
#include "tests/classroom/activities/bonds/BondsFixture.h"

#include <algorithm>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "classroom/activities/bonds/TwoDrumsLightableTextNumber.h"
#include "classroom/numbers/Dice.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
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

namespace bonds_fixture {

// The jump lasts 0.3 s and ends where "RightAnswer" says; both end states wait for "Idle".
constexpr const char* kStonesMascot = R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Idle", "type": "Trigger"},
                 {"name": "RightAnswer", "type": "Bool"}, {"name": "Hello", "type": "Trigger"},
                 {"name": "Thinking_1", "type": "Trigger"}, {"name": "Thinking_2", "type": "Trigger"},
                 {"name": "Nonono", "type": "Trigger"}, {"name": "Fun", "type": "Trigger"},
                 {"name": "Sad", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"},
            {"name": "Jump", "length": 0.3},
            {"name": "End", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle_start", "motion": "Idle", "transitions": [
      {"to": "Idle_start", "conditions": [{"mode": "If", "parameter": "Idle"}]},
      {"to": "Jump", "conditions": [{"mode": "If", "parameter": "Jump"}]}]},
    {"name": "Jump", "motion": "Jump", "transitions": [
      {"to": "Idle_end", "exitTime": 1, "conditions": [{"mode": "If", "parameter": "RightAnswer"}]},
      {"to": "Sad_idle_loop", "exitTime": 1,
       "conditions": [{"mode": "IfNot", "parameter": "RightAnswer"}]}]},
    {"name": "Idle_end", "motion": "End", "transitions": [
      {"to": "Idle_start", "conditions": [{"mode": "If", "parameter": "Idle"}]}]},
    {"name": "Sad_idle_loop", "motion": "End", "transitions": [
      {"to": "Idle_start", "conditions": [{"mode": "If", "parameter": "Idle"}]}]}]}]})";

}  // namespace bonds_fixture

// Both fixtures call this in every SetUp, and it must run before a recorder or probe is created.
void RegisterBondsTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  // The global registry keeps the module between tests, so later calls stop here instead of adding
  // it again.
  if (registry.FindModule("Tests.ClassroomBonds") != nullptr) return;
  Base::Reflection::ModuleBuilder m = registry.AddModule(
      {.fullName = "Tests.ClassroomBonds", .references = {"Classroom_Game_Assembly"}});
  m.Class<BondsRecorder>("Tests.ClassroomBonds.BondsRecorder")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  // Each probe names the lesson class it extends as its base, so reflection knows it as that kind
  // of lesson.
  m.Class<TermsDrumsProbe>("Tests.ClassroomBonds.TermsDrumsProbe")
      .Base<MathNumberBondsChooseTermsWithCounterActivity>()
      .DefaultConstructor();
  m.Class<SumDrumProbe>("Tests.ClassroomBonds.SumDrumProbe")
      .Base<MathNumberBondsChooseSumWithCounterActivity>()
      .DefaultConstructor();
  m.Class<StonesProbe>("Tests.ClassroomBonds.StonesProbe")
      .Base<MathNumberBondsChooseTermsActivity>()
      .DefaultConstructor();
}

// Gives the form in which the recorder stores numbers: 7 becomes "n7", the entry left by the clip
// "classroom_number_7".
std::string SpokenNumber(std::int32_t n) { return Base::Format("n{0}", n); }

// Stores a phrase in the frame where its name first differs from that of the frame before. A
// silent frame resets the comparison, so a phrase repeated after a pause is stored again.
void BondsRecorder::LateUpdate() {
  std::string now;
  if (ClassroomActivityBase::CurrentAudioInfoIsPlaying()) {
    const auto& clip = ClassroomActivityBase::CurrentAudioInfo().Clip();
    if (clip) now = clip->Name();
  }
  if (!now.empty() && now != last_) {
    constexpr std::string_view prefix = "classroom_number_";
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix. "classroom_number_12" loses its first 17 characters and is stored as "n12"; other
    // names are stored whole.
    spoken.push_back(now.rfind(prefix, 0) == 0 ? "n" + now.substr(prefix.size()) : now);
  }
  // Keeps the full clip name, not the short form. Comparing "n12" with "classroom_number_12" would
  // differ in every frame and store the number again and again.
  last_ = now;
}

void StonesTest::SetUp() {
  ActivityTest::SetUp();
  RegisterBondsTestTypes();
  // These clips cover 0 to 20; a test that uses larger numbers has to add its own phrases.
  for (int n = 0; n <= 20; ++n) Phrase(Base::Format("classroom_number_{0}", n), 0.3f);
  for (const char* name : {"Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis1",
                           "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2",
                           "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_1",
                           "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_2",
                           "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_3",
                           "Classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_4",
                           "Explain", "TryYourself"}) {
    Phrase(name, 0.5f);
  }
  config->_nowTryToSolveItYourselfAudioName = "TryYourself";
  recorder = CreateWith<BondsRecorder>("Recorder");
}

// The lesson is destroyed at once, before the base fixture takes down what it was using. `root` is
// empty if the test never called Build.
void StonesTest::TearDown() {
  if (root) Platform::Object::DestroyImmediate(root);
  ActivityTest::TearDown();
}

// Unlike the drum helpers it does not show the lesson, so a test can still adjust the wired parts
// between Build and Show.
void StonesTest::Build(int stones) {
  root = CreateObject("Stones lesson");
  root->SetActive(false);
  lesson = root->AddComponent<StonesProbe>();
  lesson->_camera = camera;
  lesson->TaskExplanationPhrase = "Explain";
  const auto part = [this](const std::string& name, const Vector3& at) {
    auto object = CreateObject(name, root->Transform());
    object->Transform()->SetPosition(at);
    return object;
  };
  // Serves gaps and draggable stones alike, since a gap is a Stone too. It gives every picture
  // sorting order 4.
  const auto stoneParts = [this](const Ref<Platform::GameObject>& object, Stone& stone) {
    stone._stone = CreateWith<Platform::SpriteRenderer>("Picture", object->Transform());
    stone._stone->SetSortingOrder(4);
    stone._text = CreateWith<Platform::RichTextWorld>("Text", object->Transform());
    stone._outline = CreateWith<Platform::SpriteRenderer>("Outline", object->Transform());
    stone._outline->GameObject()->SetActive(false);
  };
  for (int k = 0; k < 2; ++k) {
    auto object = part(Base::Format("Gap{0}", k), {kGapSpacing * k, 0.0f, 0.0f});
    auto gap = object->AddComponent<DropPointStone>();
    stoneParts(object, *gap);
    // Must come after stoneParts, which has just set 4. The lower order draws the gap's picture
    // behind a stone lying on it.
    gap->_stone->SetSortingOrder(2);
    gap->_dropPoint = CreateWith<Platform::SpriteRenderer>("Marker", object->Transform());
    lesson->_dropPointStones.push_back(gap);
  }
  // Empties the list so that a second Build in the same test does not leave the earlier lesson's
  // slots in front.
  slots.clear();
  // Slot i is at x = kGapSpacing * i, 4 below the row of gaps. The stone is a child at its slot's
  // origin, so the slot still marks its home after the stone has been dragged away.
  for (int i = 0; i < stones; ++i) {
    auto slot = part(Base::Format("Slot{0}", i), {kGapSpacing * i, -4.0f, 0.0f});
    slots.push_back(slot);
    auto object = CreateObject(Base::Format("Stone{0}", i), slot->Transform());
    auto stone = object->AddComponent<Stone>();
    stoneParts(object, *stone);
    object->AddComponent<Velmoor::Lib::Util::DraggableObject>();
    auto collider = object->AddComponent<Platform::BoxCollider2D>();
    collider->SetSize({1.0f, 1.0f});
    // The stone keeps a reference to the same collider that sits on its object, not to a second
    // one.
    stone->_collider = collider;
    lesson->_draggableStones.push_back(stone);
  }
  auto sign = part("Sum", {0.0f, 3.0f, 0.0f});
  lesson->_sumNumber = sign->AddComponent<LightableTextNumber>();
  lesson->_sumNumber->_text = sign->AddComponent<Platform::RichTextWorld>();
  auto board = part("TenFrame", {6.0f, 3.0f, 0.0f});
  lesson->_tenFrameSpriteRenderer = board->AddComponent<Platform::SpriteRenderer>();
  lesson->_tenFrame = board->AddComponent<TenFrame>();
  // The cells start with their renderers disabled, so the frame looks empty until the lesson fills
  // it.
  for (int c = 0; c < 10; ++c) {
    auto cell = CreateWith<Platform::SpriteRenderer>(Base::Format("Cell{0}", c), board->Transform());
    cell->SetEnabled(false);
    lesson->_tenFrame->_items.push_back(cell);
  }
  lesson->_mossel = Animated(part("Mossel", {-3.0f, 0.0f, 0.0f}), bonds_fixture::kStonesMascot,
                             "Mossel");
  // Switched on last, when the lists and references set above are complete.
  root->SetActive(true);
}

void StonesTest::Show(std::vector<std::pair<std::string, std::string>> properties) {
  lesson->Show(screen, {}, DataWith(std::move(properties)));
}

// `i` is a position in the lesson's list of stones, not the number on the stone; StoneWith
// translates one into the other. The drag begins and ends within one frame, and the half second
// afterwards lets the stone come to rest.
void StonesTest::Release(std::size_t i, const Vector3& at) {
  const auto draggable =
      lesson->_draggableStones[i]->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>();
  draggable->CallBeginDrag(Base::DateTime::Now());
  draggable->Transform()->SetPosition(at);
  draggable->CallEndDrag(Base::DateTime::Now());
  StepSeconds(0.5f);
}

// Lets the stone go 0.3 to the right of the gap and 0.3 above it, about 0.42 from its centre. A
// stone found exactly on the gap afterwards was therefore moved there by the lesson and not by the
// drop.
void StonesTest::DropInGap(std::size_t i, std::size_t gap) {
  const Vector3 at = lesson->_dropPointStones[gap]->Position();
  Release(i, {at.x + 0.3f, at.y + 0.3f, 0.0f});
}

// Cuts off phrases that are still playing before asking for the result, then steps at most 600
// frames until the callback reports the end. A result that never ends fails the test instead of
// hanging it.
void StonesTest::Accept() {
  bool ended = false;
  ClassroomActivityBase::StopPlayingAllPhrases();
  lesson->UpdateResult([&] { ended = true; });
  for (int i = 0; i < 600 && !ended; ++i) Step();
  ASSERT_TRUE(ended);
}

// Passes the same result type whether the answer was right or wrong, and steps no frames itself.
void StonesTest::Restart() { lesson->ResetState(ClassroomActivityResult::ResultType::Passed); }

// Returns the lowest index if several stones carry `n`, and -1 if none does. Check for -1 before
// passing the result to Release, whose unsigned index would turn it into a huge number.
int StonesTest::StoneWith(std::int32_t n) const {
  for (std::size_t i = 0; i < lesson->_draggableStones.size(); ++i) {
    if (lesson->_draggableStones[i]->CurrentNumber() == n) return static_cast<int>(i);
  }
  return -1;
}

// ---- the dice lessons -------------------------------------------------------------------------

void BondDrumsTest::SetUp() {
  NumberDrumTest::SetUp();
  RegisterBondsTestTypes();
  for (int n = 0; n <= 20; ++n) Phrase(Base::Format("classroom_number_{0}", n), 0.3f);
  const std::string terms = "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2";
  // The plain names are wrapped in std::string because the elements of a braced list in a
  // range-for must all have one type, and the `terms` entries are already strings.
  for (const std::string& name :
       {terms, terms + "_1", terms + "_2", terms + "_3", terms + "_4", terms + "_5",
        std::string("Classroom_Math_Block2_NumberBonds_Choose_Sum_WithCounter_Mis2"),
        std::string("Drum_Task"), std::string("Drum_Mis1"), std::string("TryYourself")}) {
    Phrase(name, 0.5f);
  }
  config->_nowTryToSolveItYourselfAudioName = "TryYourself";
  recorder = CreateWith<BondsRecorder>("Recorder");
}

// The template is active, so it is parked at (100, 100), far from the rest of the lesson, where it
// does not get in the way. Number and text sit on one object, while the background is a child.
Ref<Platform::GameObject> BondDrumsTest::TwoDrumsTile(const Ref<Platform::GameObject>& root) {
  auto tile = CreateObject("TwoDrumsTile", root->Transform());
  tile->Transform()->SetPosition({100.0f, 100.0f, 0.0f});
  auto number = tile->AddComponent<TwoDrumsLightableTextNumber>();
  number->_text = tile->AddComponent<Platform::RichTextWorld>();
  number->_background = CreateWith<Platform::SpriteRenderer>("Background", tile->Transform());
  number->_background->SetSortingOrder(10);
  return tile;
}

// Fills both references with new dice that copy one common dot. The dot waits at x = 200, away
// from the lesson. Only the second die is moved, to (4, 4), so the two do not lie on top of each
// other.
void BondDrumsTest::DiceParts(const Ref<Platform::GameObject>& root, Ref<Dice>& first,
                              Ref<Dice>& second) {
  auto dot = CreateObject("Dot", root->Transform());
  dot->Transform()->SetPosition({200.0f, 0.0f, 0.0f});
  auto outline = CreateWith<Platform::SpriteRenderer>("Outline", dot->Transform());
  outline->GameObject()->SetActive(false);
  first = CreateWith<Dice>("Dice1", root->Transform());
  first->_prefab = dot;
  second = CreateWith<Dice>("Dice2", root->Transform());
  second->_prefab = dot;
  second->Transform()->SetPosition({4.0f, 4.0f, 0.0f});
}

Ref<TermsDrumsProbe> BondDrumsTest::ShowTerms(int number, int number2, int maxNumber) {
  auto lesson = MakeDrumLesson<TermsDrumsProbe>("Two drums");
  // The first drum's parts are saved before Drum builds another and put back afterwards, so `drum`
  // still means the upper drum and `drum2` the lower one, whatever the call does to `drum`.
  const DrumParts first = drum;
  const auto root = lesson->GameObject();
  drum2 = Drum(root);
  // Moved 3 down so that the drums do not cover each other and a drag reaches the one intended.
  drum2.scroll->Transform()->SetPosition({0.0f, -3.0f, 0.0f});
  drum = first;
  lesson->TaskExplanationPhrase = "Drum_Task";
  lesson->_firstFailExplanationPhrase1 = "Drum_Mis1";
  lesson->_numberTemplate = TwoDrumsTile(root);
  lesson->_numbers2Layout = drum2.strip;
  lesson->_numbers2Scroll = drum2.scroll;
  auto sign = CreateObject("Sum", root->Transform());
  lesson->_sumText = sign->AddComponent<LightableTextNumber>();
  lesson->_sumText->_text = sign->AddComponent<Platform::RichTextWorld>();
  DiceParts(root, lesson->_number1Dice, lesson->_number2Dice);
  lesson->_gatesHighlight2 = CreateObject("GatesHighlight2", root->Transform());
  // Everything the second drum needs is wired by now, so the lesson becomes active complete and
  // only then is shown.
  root->SetActive(true);
  // Lesson properties are pairs of strings, so the numbers are passed as text.
  lesson->Show(screen, {},
               DataWith({{"number", std::to_string(number)},
                         {"number2", std::to_string(number2)},
                         {"maxNumber", std::to_string(maxNumber)}}));
  return lesson;
}

// Has a single drum, for the sum, and shows both terms as fixed texts. It leaves `drum2` alone, so
// Reading2 and Settle2 are of no use after it.
Ref<SumDrumProbe> BondDrumsTest::ShowSum(int number, int number2, int maxNumber) {
  auto lesson = MakeDrumLesson<SumDrumProbe>("Sum drum");
  const auto root = lesson->GameObject();
  lesson->TaskExplanationPhrase = "Drum_Task";
  lesson->_firstFailExplanationPhrase1 = "Drum_Mis1";
  const auto text = [this, &root](const char* name) {
    auto object = CreateObject(name, root->Transform());
    auto number = object->AddComponent<LightableTextNumber>();
    number->_text = object->AddComponent<Platform::RichTextWorld>();
    return number;
  };
  lesson->_number1Text = text("Term1");
  lesson->_number2Text = text("Term2");
  DiceParts(root, lesson->_number1Dice, lesson->_number2Dice);
  root->SetActive(true);
  lesson->Show(screen, {},
               DataWith({{"number", std::to_string(number)},
                         {"number2", std::to_string(number2)},
                         {"maxNumber", std::to_string(maxNumber)}}));
  return lesson;
}

// Reads the second drum from left to right. The order of the children need not follow their places
// on the strip, so a copy of the list is sorted by x: children at x = 2, 0, 1 carrying 5, 3, 4
// read as 3, 4, 5. The strip itself keeps its order.
std::vector<std::int32_t> BondDrumsTest::Reading2() const {
  std::vector<Ref<Platform::Transform>> children = drum2.strip->Children();
  std::sort(children.begin(), children.end(),
            [](const auto& a, const auto& b) { return a->Position().x < b->Position().x; });
  std::vector<std::int32_t> numbers;
  for (const auto& child : children)
    numbers.push_back(child->GameObject()->GetComponent<LightableTextNumber>()->CurrentNumber());
  return numbers;
}

// Lets the second drum stop gliding, for at most 600 frames, and steps none if it is already
// still. Call it before Reading2 when the resting position matters.
void BondDrumsTest::Settle2() {
  for (int i = 0; i < 600 && drum2.scroll->IsGliding(); ++i) Step();
  ASSERT_FALSE(drum2.scroll->IsGliding());
}

}  // namespace Velmoor::App::Classroom::Testing
