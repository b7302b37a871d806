/*
 * Builds the waterfall scene in code and answers for the world around it, so the pool tests need
 * no assets. SetUp creates the fake world, the inactive template holder and the dinosaur body;
 * MakeWaterfall relies on the first two and so must come after it. Calls the mini-game makes to
 * the world land in one journal in the order they arrive, and Count and Voices read that journal
 * back. LabelOf and QuestionRow read the scene itself, so a test can compare what was asked of the
 * world with what is on display.
 */
#include "tests/games/dino/pools/PoolsFixture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/engine/scene/Anchor2Camera.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/dino/DinoConfigEnums.h"
#include "games/dino/elements/DinoInteractiveElementBehaviour.h"
#include "games/dino/pets/DinoController.h"
#include "games/dino/pools/DinoWaterfallMinigame.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Dino::Testing {

// The target is journalled as its enum number, so renumbering the enum changes the expected
// entries.
void FakePoolWorld::CallDinos(GrowthTargetType target) {
  journal.push_back("CallDinos " + std::to_string(static_cast<int>(target)));
}

// The flag is kept as well as journalled, because IsInMiniGame answers from it.
void FakePoolWorld::SetIsInMiniGame(bool value) {
  inMiniGame = value;
  journal.push_back(std::string("in mini-game ") + (value ? "1" : "0"));
}

// The callback runs before this returns, so whatever it journals follows "fade in" directly. An
// empty callback is accepted and the centre is ignored.
void FakePoolWorld::FadeInWithCircle(const Platform::Vector3&, Base::Action<> covered) {
  journal.push_back("fade in");
  if (covered) covered();
}

void FakePoolWorld::SetWorldCameraEnabled(bool enabled) {
  journal.push_back(std::string("camera ") + (enabled ? "1" : "0"));
}

// The number matters for DinoPoolVoice::Number alone. The same voiceInfo goes back whatever the
// voice, so a task placed in it is handed out for the introduction and the narration alike.
Quarn::Sound::AudioInfo FakePoolWorld::PlayVoice(DinoPoolVoice voice, int number) {
  switch (voice) {
    case DinoPoolVoice::WaterfallIntro:
      journal.push_back("voice Intro");
      break;
    case DinoPoolVoice::Plus:
      journal.push_back("voice Plus");
      break;
    case DinoPoolVoice::Equals:
      journal.push_back("voice Equals");
      break;
    case DinoPoolVoice::Number:
      journal.push_back("voice Number " + std::to_string(number));
      break;
  }
  return voiceInfo;
}

// Counts whole entries: "voice Number 1" does not match "voice Number 12".
int FakePoolWorld::Count(const std::string& entry) const {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

std::vector<std::string> FakePoolWorld::Voices() const {
  std::vector<std::string> voices;
  // rfind from position 0 is a test for the prefix; the entries are returned with it.
  for (const auto& entry : journal)
    if (entry.rfind("voice ", 0) == 0) voices.push_back(entry);
  return voices;
}

void PoolsTest::SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }

// The base comes first because the objects below need the running engine.
void PoolsTest::SetUp() {
  EngineTest::SetUp();
  world = std::make_shared<FakePoolWorld>();
  templates = CreateObject("Templates");
  // Switched off before anything is put under it, so the templates' components do not wake.
  templates->SetActive(false);
  dinoBody = CreateObject("Body", templates->Transform());
  AddAnimator(dinoBody, R"([{"name": "Dance", "type": "Trigger"}])");
}

void PoolsTest::TearDown() {
  // The fake holds Refs to scene objects, so the fixture lets go of it before the engine is torn
  // down.
  world.reset();
  EngineTest::TearDown();
}

// The parameters are the text of a JSON array, pasted into a controller with a single Idle state.
// There are no transitions, so triggers can be set without the state changing. Malformed text
// makes the parser throw.
Ref<Platform::Animator> PoolsTest::AddAnimator(const Ref<Platform::GameObject>& object,
                                               const std::string& parameters) {
  Ref<Platform::Animator> animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
      nlohmann::json::parse(R"({"parameters": )" + parameters +
                            R"(, "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"),
      object->Name()));
  return animator;
}

Ref<Platform::AudioSource> PoolsTest::AddSource(const Ref<Platform::GameObject>& object) {
  Ref<Platform::AudioSource> source = object->AddComponent<Platform::AudioSource>();
  // 22050 samples of one channel at 44100 Hz make half a second of sound.
  source->SetClip(Platform::AudioClip::Create(object->Name() + "Clip", 22050, 1, 44100, false));
  source->SetPlayOnAwake(false);
  return source;
}

// Builds the scene, then the templates, then wires both into the component by hand, as a loaded
// prefab would have them. Init comes last because it must find the fields filled.
Ref<DinoWaterfallMinigame> PoolsTest::MakeWaterfall() {
  auto waterfall = CreateWith<DinoWaterfallMinigame>("Waterfall");
  // Far from the origin, so a mix-up of local and world positions shows up in the tests;
  // everything below is placed relative to this.
  waterfall->Transform()->SetPosition({0.0f, 400.0f, 0.0f});
  auto camera = CreateWith<Platform::Camera>("Camera", waterfall->Transform());
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  camera->Transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
  auto root = CreateObject("Root", waterfall->Transform());
  auto panel = CreateObject("Panel", root->Transform());
  panel->Transform()->SetLocalPosition({0.0f, 3.0f, 0.0f});
  auto close = CreateWith<Lib::Util::SimpleDraggableBehaviour>("CloseButton", root->Transform());
  close->GameObject()->AddComponent<Lib::Cameras::Anchor2Camera>();
  auto clear = CreateObject("ClearEffect", root->Transform());
  auto spot = CreateObject("DinoSpot", root->Transform());
  spot->Transform()->SetLocalPosition({0.0f, -2.0f, 0.0f});
  auto curtains = CreateObject("Curtains", root->Transform());
  AddAnimator(curtains,
              R"([{"name": "Close", "type": "Trigger"}, {"name": "Open", "type": "Trigger"}])");
  AddAnimator(panel, R"([{"name": "hide", "type": "Trigger"}])");

  auto number = CreateObject("Number", templates->Transform());
  number->AddComponent<Platform::RichTextWorld>();
  auto bubble = CreateObject("Bubble", templates->Transform());
  AddAnimator(bubble, R"([{"name": "Tap", "type": "Trigger"}])");
  bubble->AddComponent<Lib::Util::SimpleDraggableBehaviour>();
  // LabelOf finds this child through its text component, not through its name.
  CreateObject("Label", bubble->Transform())->AddComponent<Platform::RichTextWorld>();
  auto hand = CreateObject("HelpHand", templates->Transform());

  waterfall->_minigameCamera = camera;
  waterfall->_minigameRoot = root;
  waterfall->_closeButton = close;
  waterfall->_dinoPosition = spot->Transform();
  waterfall->_panel = panel;
  waterfall->_numberPrefab = number;
  waterfall->_questionAnimator = panel->GetComponent<Platform::Animator>();
  waterfall->_curtainsAnimator = curtains->GetComponent<Platform::Animator>();
  waterfall->_clearEffect = clear;
  // The rectangle is given as corner and size: x runs from −4 to −4 + 8 = 4, and y from −6 to −6 +
  // 2 = −4.
  waterfall->_bubbleSpawnRect = Platform::Rect(-4.0f, -6.0f, 8.0f, 2.0f);
  waterfall->_bubbleDieLine = 5.0f;
  waterfall->_bubblePrefab = bubble;
  // Equal ends take the chance out of the interval, so tests can count bubbles by time.
  waterfall->_bubbleSpawnDelta = Quarn::RangeFloat(1.0f, 1.0f);
  waterfall->_helpHandPrefab = hand->Transform();
  waterfall->_helpHandDelay = 3.0f;
  waterfall->Init(world);
  // Until this line the fake answers WaterfallMinigame with null.
  world->waterfall = waterfall;
  return waterfall;
}

Ref<DinoController> PoolsTest::SleepingDino(const std::string& name) {
  auto dino = CreateWith<DinoController>(name, templates->Transform());
  // Wired by hand, since the inactive holder keeps the component from waking.
  dino->_bodyRoot = CreateObject("BodyRoot", dino->Transform())->Transform();
  return dino;
}

// Box and Body are set as fields, while the tap area is just a child carrying the component.
void PoolsTest::Furnish(const Ref<DinoInteractiveElementBehaviour>& element) {
  element->Box = CreateObject("Box", element->Transform());
  element->Body = CreateObject("Body", element->Transform());
  CreateObject("TapArea", element->Transform())
      ->AddComponent<Lib::Util::SimpleDraggableBehaviour>();
}

// Inactive children are searched too. A missing or destroyed object, an object without a label and
// an empty label all give "", so a test that must tell them apart checks the object first.
std::string PoolsTest::LabelOf(const Ref<Platform::GameObject>& object) {
  if (!object) return "";
  auto label = object->GetComponentInChildren<Platform::RichTextWorld>(true);
  return label ? std::string(label->Text()) : "";
}

// Follows the child order of the panel, which is the reading order of the sum. After a new
// question the caller steps one frame first, or the old row is still included.
std::vector<std::string> PoolsTest::QuestionRow(const DinoWaterfallMinigame& waterfall) {
  std::vector<std::string> row;
  const auto panel = waterfall._panel->Transform();
  for (int i = 0; i < panel->ChildCount(); ++i) {
    const auto child = panel->GetChild(i)->GameObject();
    // Destroyed children stay listed until the frame ends.
    row.push_back(LabelOf(child));
  }
  return row;
}

}  // namespace Velmoor::App::Dino::Testing
