/*
 * Builds a buoys lesson in code, drags its loose buoys and reports what the path places show.
 * SetUp registers the test's own component types and the phrases, and starts the recorder; Build
 * must follow before Show or any helper that reads `lesson`. Clip events on the mascot go through
 * BuoysMascotEvents, which notes them in `events` and passes them on to the lesson, while
 * BuoysRecorder samples the spoken phrase and the mascot's position. The place helpers rely on
 * path buoys being stored row by row.
 */
#include "tests/classroom/activities/numbers/BuoysFixture.h"

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/Buoy.h"
#include "classroom/activities/numbers/PathBuoy.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Platform::Vector3;

namespace buoys_fixture {

// This controller and the two after it declare a parameter that no transition reads, so setting it
// leaves the object in its single looping state.
constexpr const char* kBuoy = R"({
  "parameters": [{"name": "Active", "type": "Bool"}],
  "clips": [{"name": "Float", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Float", "motion": "Float"}]}]})";

constexpr const char* kGull = R"({
  "parameters": [{"name": "Fly", "type": "Bool"}],
  "clips": [{"name": "Sit", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Sit", "motion": "Sit"}]}]})";

constexpr const char* kGalago = R"({
  "parameters": [{"name": "Fun", "type": "Trigger"}],
  "clips": [{"name": "Sit", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Sit", "motion": "Sit"}]}]})";

// Every moving and landing state lasts 0.3 s; a jump speaks at 0.05 s into its move, a wrong
// landing and a fall complain, the winning landing cheers. The final landings stay until the
// trigger "Idle" (which Idle itself takes, so that a reset's trigger does not linger).
constexpr const char* kMascot = R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Fall", "type": "Trigger"},
                 {"name": "Idle", "type": "Trigger"}, {"name": "Fun", "type": "Trigger"},
                 {"name": "Sad", "type": "Trigger"}, {"name": "Hello", "type": "Trigger"},
                 {"name": "Thinking_1", "type": "Trigger"}, {"name": "Thinking_2", "type": "Trigger"},
                 {"name": "Nonono", "type": "Trigger"},
                 {"name": "JumpAndFall", "type": "Bool"}, {"name": "JumpAndWin", "type": "Bool"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"},
            {"name": "JumpMove", "length": 0.3,
             "events": [{"time": 0.05, "function": "JumpHandler"}]},
            {"name": "JumpEnd", "length": 0.3},
            {"name": "JumpFallEnd", "length": 0.3,
             "events": [{"time": 0.05, "function": "JumpWrongHandler"}]},
            {"name": "JumpWinEnd", "length": 0.3,
             "events": [{"time": 0.05, "function": "HappyHandler"}]},
            {"name": "FallMove", "length": 0.3,
             "events": [{"time": 0.05, "function": "JumpWrongHandler"}]},
            {"name": "FallEnd", "length": 0.3}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Idle", "conditions": [{"mode": "If", "parameter": "Idle"}]},
      {"to": "Jump_move", "conditions": [{"mode": "If", "parameter": "Jump"}]},
      {"to": "Fall_move", "conditions": [{"mode": "If", "parameter": "Fall"}]}]},
    {"name": "Jump_move", "motion": "JumpMove", "transitions": [
      {"to": "Jump_end_win", "exitTime": 1, "conditions": [{"mode": "If", "parameter": "JumpAndWin"}]},
      {"to": "Jump_and_fall_end", "exitTime": 1,
       "conditions": [{"mode": "If", "parameter": "JumpAndFall"}]},
      {"to": "Jump_end", "exitTime": 1}]},
    {"name": "Jump_end", "motion": "JumpEnd", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Jump_and_fall_end", "motion": "JumpFallEnd", "transitions": [
      {"to": "Idle", "conditions": [{"mode": "If", "parameter": "Idle"}]}]},
    {"name": "Jump_end_win", "motion": "JumpWinEnd", "transitions": [
      {"to": "Idle", "conditions": [{"mode": "If", "parameter": "Idle"}]}]},
    {"name": "Fall_move", "motion": "FallMove", "transitions": [{"to": "Fall_end", "exitTime": 1}]},
    {"name": "Fall_end", "motion": "FallEnd", "transitions": [
      {"to": "Idle", "conditions": [{"mode": "If", "parameter": "Idle"}]}]}]}]})";

// A malformed document makes json::parse throw, so a typo in one of the controllers above stops
// the test while the scene is being built.
Ref<Platform::Animator> Animated(const Ref<Platform::GameObject>& object, const char* document,
                                 const char* name) {
  auto animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(document), name));
  return animator;
}

void RegisterBuoysTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  // The registry is global and outlives a single test, while SetUp runs for each one; this return
  // keeps the module from being added a second time.
  if (registry.FindModule("Tests.ClassroomBuoys") != nullptr) return;
  Base::Reflection::ModuleBuilder m = registry.AddModule(
      {.fullName = "Tests.ClassroomBuoys", .references = {"Classroom_Game_Assembly"}});
  // The method names given here match the "function" entries in the mascot's clips; renaming one
  // side alone would break the link between event and handler.
  m.Class<BuoysMascotEvents>("Tests.ClassroomBuoys.BuoysMascotEvents")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Method("JumpHandler", &BuoysMascotEvents::JumpHandler)
      .Method("JumpWrongHandler", &BuoysMascotEvents::JumpWrongHandler)
      .Method("HappyHandler", &BuoysMascotEvents::HappyHandler);
  m.Class<BuoysRecorder>("Tests.ClassroomBuoys.BuoysRecorder")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
}

}  // namespace buoys_fixture

// In all three handlers the journal entry is written before the lesson reacts, so it precedes
// anything the lesson's handler sets off. Either target may be null and is then skipped.
void BuoysMascotEvents::JumpHandler() {
  if (journal) journal->push_back("jump");
  if (lesson) lesson->JumpHandler();
}

void BuoysMascotEvents::JumpWrongHandler() {
  if (journal) journal->push_back("jump wrong");
  if (lesson) lesson->JumpWrongHandler();
}

void BuoysMascotEvents::HappyHandler() {
  if (journal) journal->push_back("happy");
  if (lesson) lesson->HappyHandler();
}

// Compares the playing clip's name with that of the previous frame and records only a change to a
// new name.
void BuoysRecorder::LateUpdate() {
  std::string now;
  if (ClassroomActivityBase::CurrentAudioInfoIsPlaying()) {
    const auto& clip = ClassroomActivityBase::CurrentAudioInfo().Clip();
    if (clip) now = clip->Name();
  }
  if (!now.empty() && now != last_) spoken.push_back(now);
  // Silence is remembered too, as an empty name. A phrase that plays, stops for a frame and plays
  // again is therefore recorded twice, while a repeat without a silent frame between counts once.
  last_ = now;
  // The path stays empty until Build hands over the mascot, then grows by one position a frame.
  if (mascot) mascotPath.push_back(mascot->Position());
}

void BuoysTest::SetUp() {
  ActivityTest::SetUp();
  // The types must be registered before the recorder is created at the end of this method and
  // before Build adds the mascot's event component.
  buoys_fixture::RegisterBuoysTestTypes();
  for (int n = 1; n <= 20; ++n) Phrase(Base::Format("classroom_number_{0}", n), 0.3f);
  for (const char* name :
       {"Classroom_Math_Block1_Move_Buoys_RightPlace_Mis1",
        "Classroom_Math_Block1_Move_Buoys_RightPlace_Mis1_2",
        "Classroom_Math_Block1_Choose_LastTurtle_Mis2",
        "Classroom_Math_Block1_Move_Buoys_RightPlace_Mis2", "Explain", "Success", "TryYourself"}) {
    Phrase(name, 0.5f);
  }
  // Uses the name of a phrase registered just above, so the lesson's try-it-yourself line has a
  // clip to play.
  config->_nowTryToSolveItYourselfAudioName = "TryYourself";
  recorder = CreateWith<BuoysRecorder>("Recorder");
}

// The counts are kept in members because ShownRow later needs `places` to find a row. The
// parameters are per row: Build(2, 5, 3) makes ten path buoys and six loose ones.
void BuoysTest::Build(int rowCount, int placeCount, int looseCount) {
  rows = rowCount;
  places = placeCount;
  loose = looseCount;
  root = CreateObject("Buoys lesson");
  // The lesson stays inactive while its fields are filled, so it does not start on a half-built
  // scene; the last line of Build switches it on.
  root->SetActive(false);
  lesson = root->AddComponent<MathMoveBuoysRightPlaceActivity>();
  lesson->_camera = camera;
  lesson->TaskExplanationPhrase = "Explain";
  lesson->CompletedPhrase = "Success";

  // Hangs a new object under `root` and gives it a world position, so `root` has to exist before
  // the first call.
  const auto part = [this](const std::string& name, const Vector3& at) {
    auto object = CreateObject(name, root->Transform());
    object->Transform()->SetPosition(at);
    return object;
  };
  // Serves path places and loose buoys alike, since a PathBuoy is passed as a Buoy. The outline
  // starts inactive, so a visible one was turned on later.
  const auto buoyParts = [&](const Ref<Platform::GameObject>& object, Buoy& buoy) {
    buoy._buoy = CreateWith<Platform::MeshRenderer>("Body", object->Transform());
    buoy._buoy->SetSortingOrder(5);
    buoy._text = CreateWith<Platform::RichTextWorld>("Text", object->Transform());
    buoy._outline = CreateWith<Platform::SpriteRenderer>("Outline", object->Transform());
    buoy._outline->GameObject()->SetActive(false);
    buoy._animator = buoys_fixture::Animated(object, buoys_fixture::kBuoy, "Buoy");
  };

  for (int r = 0; r < rows; ++r) {
    // The fall point lies 2 below its row, and lower rows get higher sorting orders: row 1 has its
    // places at y −4, its fall point at y −6 and order 12.
    auto fall = part(Base::Format("Water{0}", r), {0.0f, -kRowDrop * r - 2.0f, 0.0f});
    lesson->_buoysRows.push_back(
        {.MosselFallSortingOrder = 11 + r, .FallHeightPoint = fall->Transform()});
    // Places are appended row by row, which gives place c of row r the index r × places + c. With
    // five places a row, row 1, place 2 is index 7 and stands at (5, −4). Shown and DropOn take
    // this index.
    for (int c = 0; c < places; ++c) {
      auto object = part(Base::Format("Place{0}_{1}", r, c), {kSpacing * c, -kRowDrop * r, 0.0f});
      auto place = object->AddComponent<PathBuoy>();
      buoyParts(object, *place);
      place->_dropPoint = CreateWith<Platform::SpriteRenderer>("DropPoint", object->Transform());
      auto stand = CreateObject("Stand", object->Transform());
      // Half a unit above the place, so row 0's stand points are level with the mascot's start at
      // y 0.5.
      stand->Transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
      place->_standPoint = stand->Transform();
      lesson->_pathBuoys.push_back(place);
    }
  }
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < loose; ++c) {
      // Loose rows start at y 10 and go up by 4, clear of the path rows at y 0 and below and of
      // the number strip at y 8.
      auto object =
          part(Base::Format("Loose{0}_{1}", r, c), {kSpacing * c, 10.0f + kRowDrop * r, 0.0f});
      auto buoy = object->AddComponent<Buoy>();
      buoyParts(object, *buoy);
      // Release looks this component up on the buoy's own object and uses it unchecked, so a loose
      // buoy cannot do without it.
      object->AddComponent<Velmoor::Lib::Util::DraggableObject>();
      object->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
      object->AddComponent<Button2D>();
      lesson->_draggableBuoys.push_back(buoy);
    }
  }

  // Starts 3 units to the left of the first place, so the first jump goes to the right.
  auto mascot = part("Mossel", {-3.0f, 0.5f, 0.0f});
  lesson->_mossel = buoys_fixture::Animated(mascot, buoys_fixture::kMascot, "Mossel");
  lesson->_mosselRenderer = CreateWith<Platform::MeshRenderer>("MosselBody", mascot->Transform());
  // Added to the object that carries the animator, since that is where the clip events arrive.
  mascotEvents = mascot->AddComponent<BuoysMascotEvents>();
  mascotEvents->lesson = lesson;
  // A plain pointer into the fixture: `events` has to live as long as the mascot can still fire
  // clip events.
  mascotEvents->journal = &events;
  recorder->mascot = mascot->Transform();

  lesson->_gull =
      buoys_fixture::Animated(part("Gull", {0.0f, 3.0f, 0.0f}), buoys_fixture::kGull, "Gull");
  lesson->_galago = buoys_fixture::Animated(part("Galago", {40.0f, 0.0f, 0.0f}),
                                            buoys_fixture::kGalago, "Galago");
  // With five places the last one stands at x 10 and the finish at x 14.5, beyond the end of the
  // row.
  lesson->_finishPoint = part("Finish", {kSpacing * places + 2.0f, 0.5f, 0.0f})->Transform();

  auto strip = part("Mathpath", {0.0f, 8.0f, 0.0f});
  lesson->_mathpath = strip->AddComponent<Mathpath>();
  for (int i = 0; i < 10; ++i) {
    auto tile = CreateObject(Base::Format("Tile{0}", i), strip->Transform());
    // Tiles count from 0 but their labels from 1, so the tile at index 9 reads "10".
    CreateWith<Platform::RichTextWorld>("Label", tile->Transform())->SetText(std::to_string(i + 1));
    CreateWith<Platform::SpriteRenderer>("Back", tile->Transform());
    lesson->_mathpath->_numbers.push_back(tile);
  }

  // These names are also the clip names that Playing compares with.
  lesson->_jumpSound = ClipSound("Jump");
  lesson->_jumpWrongSound = ClipSound("JumpWrong");
  lesson->_gullSound = ClipSound("Gull");
  lesson->_buoyTapSound = ClipSound("BuoyTap");
  lesson->_buoyMoveSound = ClipSound("BuoyMove");
  // Comes last, when every field above is set and all the parts hang under `root`.
  root->SetActive(true);
}

// Needs Build first, as it uses `lesson` directly. The properties are taken by value and moved on
// into the lesson's data.
void BuoysTest::Show(std::vector<std::pair<std::string, std::string>> properties) {
  lesson->Show(screen, {}, DataWith(std::move(properties)));
}

// An inactive place counts as covered: the number then comes from the loose buoy whose placement
// is this place. An active place gives −1 while it is a drop point, and its own number otherwise.
std::int32_t BuoysTest::Shown(std::size_t i) const {
  const Ref<PathBuoy>& place = lesson->_pathBuoys[i];
  if (!place->IsActive()) {
    for (const Ref<Buoy>& buoy : lesson->_draggableBuoys) {
      if (lesson->PlacementOf(buoy) == place) return buoy->CurrentNumber();
    }
    return -100;  // inactive without a buoy: a broken scene
  }
  return place->IsDropPoint() ? -1 : place->CurrentNumber();
}

// For a row of three places showing 1, an empty place and 3, the result is 1, −1, 3. `row` counts
// from 0 and is not checked.
std::vector<std::int32_t> BuoysTest::ShownRow(int row) const {
  std::vector<std::int32_t> shown;
  for (int c = 0; c < places; ++c)
    shown.push_back(Shown(static_cast<std::size_t>(row * places + c)));
  return shown;
}

// The position changes between the begin and end calls, so the drag ends exactly at `at`. The half
// second stepped afterwards lets the buoy land before the caller looks at the scene.
void BuoysTest::Release(std::size_t i, const Vector3& at) {
  const auto draggable =
      lesson->_draggableBuoys[i]->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>();
  draggable->CallBeginDrag(Base::DateTime::Now());
  draggable->Transform()->SetPosition(at);
  draggable->CallEndDrag(Base::DateTime::Now());
  StepSeconds(0.5f);
}

void BuoysTest::DropOn(std::size_t i, std::size_t pathIndex) {
  const Platform::Vector2 at = lesson->_pathBuoys[pathIndex]->Position();
  // Lets go 0.3 off on both axes, about 0.42 from the centre, so a buoy later found exactly on the
  // place was moved there by the landing. For a place at (5, −4) the release is at (5.3, −3.7).
  Release(i, {at.x + 0.3f, at.y + 0.3f, 0.0f});
}

// Buoys already on a place are searched as well, and when several carry n the lowest index is
// returned.
int BuoysTest::LooseWith(std::int32_t n) const {
  for (std::size_t i = 0; i < lesson->_draggableBuoys.size(); ++i) {
    if (lesson->_draggableBuoys[i]->CurrentNumber() == n) return static_cast<int>(i);
  }
  return -1;
}

// Goes through the places by index and asks the lesson which number belongs on each. Every drop
// steps half a second, so the next place is examined after the previous buoy has landed.
void BuoysTest::FillRight() {
  for (std::size_t p = 0; p < lesson->_pathBuoys.size(); ++p) {
    const Ref<PathBuoy>& place = lesson->_pathBuoys[p];
    // A covered place is inactive and is passed over, whatever buoy sits on it; so is a place that
    // shows a number of its own.
    if (!place->IsActive() || !place->IsDropPoint()) continue;
    const int buoy = LooseWith(lesson->GetNumberByPathIndex(static_cast<std::int32_t>(p)));
    // When no loose buoy carries the number, the place stays empty and nothing is reported here.
    if (buoy >= 0) DropOn(static_cast<std::size_t>(buoy), p);
  }
}

// Looks through the scene's audio sources rather than the lesson's fields, so it needs only the
// clip's name. A source that holds the clip but has stopped does not count.
bool BuoysTest::Playing(const std::string& clipName) {
  for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>()) {
    if (source->Clip() && source->Clip()->Name() == clipName && source->IsPlaying()) return true;
  }
  return false;
}

Ref<Quarn::Sound::AudioClipSound> BuoysTest::ClipSound(const std::string& name) {
  auto sound = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  sound->SetName(name);
  // 1000 samples on one channel at 1000 a second make a clip of one second.
  sound->Data.Clip = Platform::AudioClip::Create(name, 1000, 1, 1000);
  return sound;
}

}  // namespace Velmoor::App::Classroom::Testing
