/*
 * Builds two complete dice lessons in code, the number path and one more / one less, and gives
 * tests the means to run and inspect them. A shared base registers the phrases, fills the fields
 * common to both lessons, makes silent named sounds and steps a lesson through its result. Each
 * derived SetUp runs the base one first, creates its lesson, wires the scene parts into the
 * lesson's fields and switches the root on last; Show then starts it with the chosen properties.
 * The inspection methods read what the lesson changed: lit tiles, playing clips, animator states,
 * outlines and colliders. The second lesson also needs global localization state, which its
 * TearDown clears.
 */
#include "tests/classroom/activities/numbers/DiceLessonsFixture.h"

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "classroom/activities/kit/HorizontalLayoutGroup2D.h"
#include "classroom/activities/kit/HorizontalSlider2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/ColorNumber.h"
#include "classroom/numbers/Dice.h"
#include "classroom/numbers/SelectableTextNumber.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/InspectorEvent.h"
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

namespace dice_lessons_fixture {

// No transition leaves the one state, so a trigger the lesson sets is not consumed and
// GatesTrigger can still read it frames later.
constexpr const char* kGates = R"({
  "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Right", "type": "Trigger"},
                 {"name": "Wrong", "type": "Trigger"}],
  "clips": [{"name": "Closed", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Closed", "motion": "Closed"}]}]})";

// Both reactions run for 0.5 s and fall back to Idle by themselves. A lesson asking for the sad
// state by name must use "Sad_no_cycle", not the trigger's "Sad".
constexpr const char* kMascot = R"({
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

// "Idle" from any state consumes the trigger even while the cube is up.
constexpr const char* kCube = R"({
  "parameters": [{"name": "Cube_edge", "type": "Int"}, {"name": "Drop_cube", "type": "Trigger"},
                 {"name": "Idle", "type": "Trigger"}],
  "clips": [{"name": "Up", "length": 1, "wrapMode": "Loop"}, {"name": "Fall", "length": 0.5}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Up", "motion": "Up", "transitions": [
      {"to": "Fall", "conditions": [{"mode": "If", "parameter": "Drop_cube"}]}]},
    {"name": "Fall", "tag": "Fall", "motion": "Fall"}],
   "anyStateTransitions": [{"to": "Up", "conditions": [{"mode": "If", "parameter": "Idle"}],
                            "canTransitionToSelf": true}]}]})";

// "Pressed" moves nothing here; it exists so that the lesson can set it and a test can read it.
constexpr const char* kBox = R"({
  "parameters": [{"name": "Pressed", "type": "Bool"}],
  "clips": [{"name": "Box", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Box", "motion": "Box"}]}]})";

// Each call parses its own controller, so the two cubes built from kCube can be in different
// states. Text that is not valid JSON throws here.
Ref<Platform::Animator> Animated(const Ref<Platform::GameObject>& object, const char* document,
                                 const char* name) {
  auto animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(document), name));
  return animator;
}

// The pixels do not matter to these lessons' tests; the name and the object itself are what tell
// one picture from another.
Ref<Platform::Sprite> Picture(const std::string& name) {
  auto sprite = Platform::Sprite::Create(Platform::Object::CreateAsset<Platform::Texture2D>(2, 2),
                                         Platform::Rect(0, 0, 2, 2), Platform::Vector2(0.5f, 0.5f));
  sprite->SetName(name);
  return sprite;
}

// The two colours differ in each of red, green and blue, so a tile's state can be told from any
// one of them.
const Platform::Color kDark{0.5f, 0.5f, 0.5f, 1.0f};
const Platform::Color kLit{1.0f, 0.9f, 0.0f, 1.0f};

}  // namespace dice_lessons_fixture

namespace fixture = dice_lessons_fixture;

// ---- both lessons ------------------------------------------------------------------------------

void DiceLessonTest::SetUp() {
  ActivityTest::SetUp();
  Phrase(kTaskPhrase, kPhraseSeconds);
  Phrase(config->NowTryToSolveItYourselfAudioName(), kPhraseSeconds);
  // Covers 0 to 20 inclusive, twenty-one phrases, so a count up to the longest path of twenty
  // tiles has its sounds.
  for (int n = 0; n <= 20; ++n) Phrase(NumberPhrase(n), kNumberSeconds);
}

// Fills the fields both lessons have through MathNumberGatesActivity. The gates and mascot become
// children of the lesson, while the two hands are created without a parent and hidden, to serve as
// templates.
void DiceLessonTest::FillBase(MathNumberGatesActivity& lesson) {
  const Ref<Platform::Transform> root = lesson.Transform();
  lesson._camera = camera;
  lesson.TaskExplanationPhrase = kTaskPhrase;
  lesson._gates = fixture::Animated(CreateObject("Gates", root), fixture::kGates, "Gates");
  lesson._mossel = fixture::Animated(CreateObject("Mossel", root), fixture::kMascot, "Mossel");
  lesson._gatesOpenSound = ClipSound("GatesOpen", 1.0f);
  lesson._gatesTrembleFailSound = ClipSound("GatesTremble", 1.0f);
  lesson._helpHand = CreateObject("HelpHand");
  lesson._helpHand->SetActive(false);
  lesson._movingHelpHand = CreateObject("MovingHand");
  lesson._movingHelpHand->SetActive(false);
}

bool DiceLessonTest::Playing(const std::string& clipName) { return PlayingCount(clipName) > 0; }

int DiceLessonTest::PlayingCount(const std::string& clipName) {
  int count = 0;
  for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>()) {
    // A source may have no clip, so that is checked before the name is read. Two sources playing
    // the same clip count as two, which lets a test notice a sound started twice.
    if (source->Clip() && source->Clip()->Name() == clipName && source->IsPlaying()) ++count;
  }
  return count;
}

Ref<Quarn::Sound::AudioClipSound> DiceLessonTest::ClipSound(const std::string& name,
                                                            float seconds) {
  auto sound = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  sound->SetName(name);
  // At 1000 samples a second in one channel, a sample is a millisecond: 0.2 s becomes 200 samples.
  // The clip takes the same name as the sound because PlayingCount searches by clip name.
  sound->Data.Clip =
      Platform::AudioClip::Create(name, static_cast<int>(seconds * 1000.0f), 1, 1000);
  return sound;
}

bool DiceLessonTest::GatesTrigger(const MathNumberGatesActivity& lesson,
                                  const std::string& trigger) const {
  // A trigger reads as true from being set until a transition consumes it or code resets it; the
  // gates have no transition, so this tells whether it was set and not reset since.
  return lesson._gates->GetBool(trigger);
}

void DiceLessonTest::AcceptAndRestart(MathNumberGatesActivity& lesson) {
  ClassroomActivityBase::StopPlayingAllPhrases();
  // The verdict is read before UpdateResult, which may change the state it is drawn from, and
  // decides below whether the lesson is reset.
  const bool right = lesson.CheckResult() == ClassroomActivityResult::ResultType::Completed;
  bool ended = false;
  lesson.UpdateResult([&ended] { ended = true; });
  // Waits for the mascot's reaction plus 0.2 s of slack. The callback writes to a local of this
  // method, so it has to have run by the end of this wait.
  StepSeconds(kMascotSeconds + 0.2f);
  EXPECT_TRUE(ended);
  // A right answer leaves the lesson as UpdateResult left it; after any other result it is reset
  // for a new try. The check above is an EXPECT, so the reset happens even when it fails.
  if (!right) lesson.ResetState(ClassroomActivityResult::ResultType::Passed);
}

bool DiceLessonTest::StepUntilSpeaking(const std::string& phrase, float seconds) {
  for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
    // Checked before stepping, so a phrase that is already playing returns at once with no frame
    // spent. The check after the loop covers the last step, and with 0 seconds it is the only one.
    if (Speaking() == phrase) return true;
    Step();
  }
  return Speaking() == phrase;
}

// ---- the number path ---------------------------------------------------------------------------

void DiceNumberPathTest::SetUp() {
  DiceLessonTest::SetUp();
  // The lesson has to exist before the phrases are registered, as their names are read from its
  // fields.
  lesson = MakeLesson<MathChooseNumberByDiceNumberPathActivity>("Dice path lesson");
  const Ref<Platform::Transform> root = lesson->Transform();
  for (const std::string& phrase :
       {lesson->_lookHowManyCrystalAreOnGateAudioName, lesson->_moveTurtleToNumberAudioName,
        lesson->_letsCountCrystalsTogetherAudioName}) {
    Phrase(phrase, kPhraseSeconds);
  }
  templates = CreateObject("Templates");
  // The inactive parent hides the templates while the dot and tile stay active themselves, so a
  // copy placed under an active parent shows without being switched on.
  templates->SetActive(false);

  lesson->_plate = CreateWith<Platform::SpriteRenderer>("Plate", root);
  square = fixture::Picture("Square");
  rectangular = fixture::Picture("Rectangular");
  lesson->_plateSquare = square;
  lesson->_plateRectangular = rectangular;

  auto dot = CreateObject("Dot", templates->Transform());
  dot->AddComponent<Platform::SpriteRenderer>();
  auto outline = CreateObject("Outline", dot->Transform());
  outline->AddComponent<Platform::SpriteRenderer>();
  outline->SetActive(false);
  lesson->_dice = CreateWith<Dice>("Dice", root);
  lesson->_dice->_prefab = dot;

  auto tile = CreateObject("Tile", templates->Transform());
  auto number = tile->AddComponent<ColorNumber>();
  // Picture n sits at index n - 1, so the number 1 uses the first entry.
  for (int n = 1; n <= 20; ++n) number->_numbers.push_back(fixture::Picture(std::to_string(n)));
  number->_sprite = tile->AddComponent<Platform::SpriteRenderer>();
  number->_defaultColor = fixture::kDark;
  number->_activeColor = fixture::kLit;
  lesson->_numberTemplate = tile;

  auto row = CreateWith<HorizontalLayoutGroup2D>("Row", root);
  row->_defaultStep = 1.0f;
  row->_minStep = 0.3f;
  // The 9 units equal the slider handle's travel from -4.5 to 4.5, which lets the turtle line up
  // with the row of tiles.
  row->_maxDelta = 9.0f;
  lesson->_numbersLayout = row;

  auto slider = CreateWith<HorizontalSlider2D>("Slider", root);
  slider->_handle = CreateObject("Turtle", slider->Transform())->Transform();
  slider->_handle->SetPosition({-4.5f, -3.0f, 0.0f});
  slider->_minHandlePositionX = -4.5f;
  slider->_maxHandlePositionX = 4.5f;
  slider->_wholeNumbers = true;
  // EventDefined passes the slider's own value on to the handler. The handler is looked up by
  // name, so renaming it breaks the link without a compile error here.
  slider->OnValueChanged().AddPersistentCall(Ref<Platform::Object>(lesson), "NumberChangedHandler",
                                             Platform::PersistentListenerMode::EventDefined);
  lesson->_slider = slider;

  // The same steps build both highlights, and the name then picks the field to fill. One side is
  // made a std::string so that the text is compared, not two pointers.
  for (const char* name : {"GatesHighlight", "GatesHighlightRectangular"}) {
    auto highlight = CreateObject(name, root);
    highlight->AddComponent<Platform::SpriteRenderer>();
    highlight->SetActive(false);
    (name == std::string("GatesHighlight") ? lesson->_gatesHighlight
                                           : lesson->_gatesHighlightRectangular) = highlight;
  }
  for (int n = 1; n <= 20; ++n) {
    // The names "Step1" to "Step20" must match those StepSoundsPlaying asks for; sound n sits at
    // index n - 1.
    lesson->_numbersSound.push_back(ClipSound(Base::Format("Step{0}", n), kStepSoundSeconds));
  }
  // Comes last so that the lesson starts with its plate, dice, row, slider and sounds already in
  // place.
  root->GameObject()->SetActive(true);
}

void DiceNumberPathTest::Show(Properties properties) {
  lesson->Show(screen, {}, DataWith(std::move(properties)));
}

std::vector<int> DiceNumberPathTest::Lit() const {
  std::vector<int> lit;
  const auto& tiles = lesson->Numbers();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // Tiles are numbered from 1, so index 0 gives 1. Missing and dark tiles are left out: with the
    // first three lit the result is 1, 2, 3.
    if (tiles[i] && tiles[i]->IsActive()) lit.push_back(static_cast<int>(i) + 1);
  }
  return lit;
}

// The result is in number order, not in the order the sounds began.
std::vector<int> DiceNumberPathTest::StepSoundsPlaying() const {
  std::vector<int> playing;
  for (int n = 1; n <= 20; ++n) {
    if (Playing(Base::Format("Step{0}", n))) playing.push_back(n);
  }
  return playing;
}

// Spreads the numbers evenly over the handle's travel. For 4 of 10 this is -4.5 + 9 * 3 / 9 =
// -1.5; the first number gives -4.5 and the last 4.5. The count must be at least 2, since count -
// 1 is the divisor.
float DiceNumberPathTest::HandleX(int number, int count) {
  return -4.5f + 9.0f * static_cast<float>(number - 1) / static_cast<float>(count - 1);
}

// ---- dice one more / one less ------------------------------------------------------------------

void DiceOneMoreOneLessTest::SetUp() {
  DiceLessonTest::SetUp();
  using Quarn::Engine::Localization::Localizator;
  using Lesson = MathChooseNumberByDiceOneMoreOneLessActivity;
  // The localizator is static, so languages left by an earlier test are dropped before this one's
  // are set.
  Localizator::Reset();
  auto languages = std::make_shared<Localizator::LanguageList>();
  const auto english =
      std::make_shared<Quarn::Engine::Localization::LanguageInfo>("English", false, "en");
  // The list shares ownership of the language, so the strings added afterwards are seen through it
  // as well.
  languages->push_back(english);
  {
    english->AddString(Lesson::_oneMoreThan, "{0} is one more than {1}", {});
    english->AddString(Lesson::_oneLessThan, "{0} is one less than {1}", {});
    // The tutorial texts have no placeholders and differ from the two sentences above, so the text
    // on screen shows which key the lesson used.
    english->AddString(Lesson::_oneMoreThan_Tutorial, "Tutorial more", {});
    english->AddString(Lesson::_oneLessThan_Tutorial, "Tutorial less", {});
  }
  english->MarkLoaded();
  Localizator::SetLanguagesList(languages);
  Localizator::SetCurrentLanguage(english);
  Localizator::LoadLanguageHeaders(false);
  lesson = MakeLesson<MathChooseNumberByDiceOneMoreOneLessActivity>("Dice one more lesson");
  const Ref<Platform::Transform> root = lesson->Transform();
  // Both names are set before the loop below, which copies the field values when it starts; set
  // later, these phrases would be registered under their earlier names.
  lesson->_taskExplanationPhrase2More = "Dice_Task2_More";
  lesson->_taskExplanationPhrase2Less = "Dice_Task2_Less";
  for (const std::string& phrase :
       {lesson->_taskExplanationPhrase2More, lesson->_taskExplanationPhrase2Less,
        lesson->_clickBoxWithOneMoreAudioName, lesson->_clickBoxWithOneLessAudioName,
        lesson->_clickBoxAndLetsSeeWhatNumberAudioName, lesson->_letsCountDotsTogetherAudioName,
        lesson->_thisNumberOneMoreAudioName, lesson->_soHereItIsAudioName,
        lesson->_thisNumberOneLessAudioName, lesson->_andOneMore}) {
    Phrase(phrase, kPhraseSeconds);
  }
  templates = CreateObject("Templates");
  templates->SetActive(false);

  for (int i = 0; i < MathChooseNumberByDiceOneMoreOneLessActivity::_numbersCount; ++i) {
    auto tile = CreateWith<SelectableTextNumber>(Base::Format("Tile{0}", i), root);
    // Tiles go from left to right in list order, 2 units apart: indices 0, 1 and 2 stand at -4, -2
    // and 0. TileValues therefore reads in screen order.
    tile->Transform()->SetPosition({-4.0f + 2.0f * static_cast<float>(i), -3.0f, 0.0f});
    tile->_text = CreateWith<Platform::RichTextWorld>("Text", tile->Transform());
    tile->_selected = CreateObject("Selected", tile->Transform());
    tile->_selected->SetActive(false);
    tile->_outline = CreateWith<Platform::SpriteRenderer>("Outline", tile->Transform());
    tile->_outline->GameObject()->SetActive(false);
    // TileCollidersEnabled reads this collider without a null check, so a tile added to the list
    // must have one.
    tile->GameObject()->AddComponent<Platform::BoxCollider2D>();
    lesson->_numbers.push_back(tile);
  }
  text = CreateWith<Platform::RichTextWorld>("Sentence", root);
  lesson->_text = text;

  lesson->_cube1 = fixture::Animated(CreateObject("Cube1", root), fixture::kCube, "Cube");
  lesson->_cube1->Transform()->SetPosition({2.0f, 1.0f, 0.0f});
  lesson->_cube2 = fixture::Animated(CreateObject("Cube2", root), fixture::kCube, "Cube");
  lesson->_cubeButton = fixture::Animated(CreateObject("Box", root), fixture::kBox, "Box");
  // BoxColliderEnabled looks the collider up on this same object.
  lesson->_cubeButton->GameObject()->AddComponent<Platform::BoxCollider2D>();

  auto strip = CreateObject("Mathpath", root);
  // The strip is off while it is filled and is turned on after its tiles and both sounds are set.
  strip->SetActive(false);
  auto mathPath = strip->AddComponent<Mathpath>();
  for (int i = 0; i < 10; ++i) {
    auto stripTile = CreateObject(Base::Format("StripTile{0}", i), strip->Transform());
    auto label = CreateWith<Platform::RichTextWorld>("Label", stripTile->Transform());
    // Labels count from 1, so entry i of the strip reads i + 1 and the ten tiles show 1 to 10.
    label->SetText(std::to_string(i + 1));
    CreateWith<Platform::SpriteRenderer>("Back", stripTile->Transform());
    mathPath->_numbers.push_back(stripTile);
  }
  mathPath->_showSound = Phrase("StripShow", 0.3f);
  mathPath->_pingSound = Phrase("StripPing", 0.1f);
  strip->SetActive(true);
  lesson->_mathPath = mathPath;

  lesson->_diceHighlightsRoot = CreateObject("DotHighlights", root);
  // Group n holds n dots and sits at index n - 1, so a throw of 3 finds its three dots at index 2.
  // The groups hang under the inactive templates object and stay hidden there.
  for (int count = 1; count <= 10; ++count) {
    auto dots = CreateObject(Base::Format("Dots{0}", count), templates->Transform());
    for (int k = 0; k < count; ++k) {
      CreateWith<Platform::SpriteRenderer>(Base::Format("Dot{0}", k + 1), dots->Transform());
    }
    lesson->_diceHighlights.push_back(dots);
  }
  lesson->_numberButtonSound = ClipSound("NumberButton", 0.2f);
  lesson->_diceSound = ClipSound("DiceDrop", 0.2f);
  root->GameObject()->SetActive(true);
}

void DiceOneMoreOneLessTest::TearDown() {
  DiceLessonTest::TearDown();
  // Clears the English texts from the static localizator so that they do not reach tests that run
  // later.
  Quarn::Engine::Localization::Localizator::Reset();
}

void DiceOneMoreOneLessTest::Show(Properties properties) {
  lesson->Show(screen, {}, DataWith(std::move(properties)));
}

std::vector<int> DiceOneMoreOneLessTest::TileValues() const {
  std::vector<int> values;
  for (const auto& tile : lesson->_numbers) values.push_back(tile->CurrentNumber());
  return values;
}

// Returns the first match, or an empty reference if no tile shows the value, so a test should
// check it before use.
Ref<SelectableTextNumber> DiceOneMoreOneLessTest::TileShowing(int value) const {
  for (const auto& tile : lesson->_numbers) {
    if (tile->CurrentNumber() == value) return tile;
  }
  return {};
}

void DiceOneMoreOneLessTest::DropCubes() {
  // Calls the click handler directly, so the cubes drop even when the box's collider is disabled;
  // BoxColliderEnabled is the way to test that.
  lesson->CubeButtonClickHandler();
  // Leaves time for two falls one after the other plus 0.2 s, so both cubes are down on return
  // even if the second waits for the first.
  StepSeconds(2.0f * kFallSeconds + 0.2f);
}

// The Fall state has no exit of its own, so this stays true after the 0.5 s clip has ended, until
// the "Idle" trigger lifts the cube again.
bool DiceOneMoreOneLessTest::Falling(const Ref<Platform::Animator>& cube) {
  return cube->GetCurrentAnimatorStateInfo(0).IsTag("Fall");
}

bool DiceOneMoreOneLessTest::Outlined(const Ref<SelectableTextNumber>& tile) const {
  return tile->_outline->GameObject()->ActiveSelf();
}

bool DiceOneMoreOneLessTest::TileCollidersEnabled() const {
  bool all = true;
  for (const auto& tile : lesson->_numbers) {
    // One disabled collider makes the result false, so false means "not all enabled" rather than
    // "all disabled".
    all = all && tile->GetComponent<Platform::BoxCollider2D>()->Enabled();
  }
  return all;
}

bool DiceOneMoreOneLessTest::BoxColliderEnabled() const {
  return lesson->_cubeButton->GetComponent<Platform::BoxCollider2D>()->Enabled();
}

}  // namespace Velmoor::App::Classroom::Testing
