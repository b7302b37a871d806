/*
 * Builds a small numbers game by hand and drives a level controller through it. SetUp creates the
 * camera, views, templates and sound clips, and files templates and clips in the asset provider
 * under the paths that the configs refer to. A test then shapes the level and its records and
 * calls Start, which hands them to a new controller along with callbacks that count completions
 * and collect back calls. Complete, ProbePuzzleEvents and Hedgehog act on that controller, so they
 * need Start first.
 */
#include "tests/games/numbers/level/LevelFixture.h"

#include <nlohmann/json.hpp>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/numbers/level/NumbersBackgroundInformer.h"
#include "games/numbers/sticker/NumbersStickerController.h"
#include "games/numbers/sticker/NumbersStickerInformer.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/ParticleSystem.h"
#include "shell/app/levels/NavigationPanel.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Numbers::Testing {

namespace {

// Each path serves twice, as the key in the provider's Assets and inside the reference that a
// config or the level holds; a path changed in one place only would no longer resolve.
constexpr const char* kBackground = "Assets/AssetBundle/Numbers/Level/Background.prefab";
constexpr const char* kSticker = "Assets/AssetBundle/Numbers/Level/Sticker.prefab";
constexpr const char* kHand = "Assets/AssetBundle/Numbers/Common/Hand.prefab";
constexpr const char* kZoomIn = "Assets/AssetBundle/Numbers/Sounds/ZoomIn.wav";
constexpr const char* kZoomOut = "Assets/AssetBundle/Numbers/Sounds/ZoomOut.wav";
constexpr const char* kPaper = "Assets/AssetBundle/Numbers/Sounds/Paper.wav";
constexpr const char* kDrawing = "Assets/AssetBundle/Numbers/Sounds/Drawing.wav";
constexpr const char* kHedgehog = "Assets/AssetBundle/Numbers/Sounds/Hedgehog.wav";

// The parameters argument is the text of a JSON array and is pasted into the controller's
// description as it stands. The single Idle state has no transitions, so a trigger that is set is
// not consumed and tests can read it with GetBool.
Ref<Platform::Animator> MakeAnimator(const Ref<Platform::GameObject>& object,
                                     const char* parameters) {
  Ref<Platform::Animator> animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
      nlohmann::json::parse(std::string(R"({"parameters": )") + parameters +
                            R"(, "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"),
      object->Name()));
  return animator;
}

}  // namespace

void NumbersLevelTest::SetUpTestSuite() {
  ::Velmoor::App::Testing::RegisterTestModules();
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  Velmoor::Testing::RegisterMapAssetProvider();
  // The registry is global and this runs once for every suite built on the fixture, so later
  // suites find the module already there and must not add it twice.
  if (registry.FindModule("Velmoor.Tests.NumbersLevel") != nullptr) return;
  ModuleBuilder m = registry.AddModule(
      {.fullName = "Velmoor.Tests.NumbersLevel", .references = {"Base", "Platform", "Quarn"}});
  // The puzzle events call Hit by name, so the name registered here has to match the one
  // ProbePuzzleEvents passes.
  m.Class<PuzzleEventProbe>("Velmoor.Tests.NumbersLevel.PuzzleEventProbe")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Method("Hit", &PuzzleEventProbe::Hit);
}

// The length is given in samples: 1.0 second at 8000 per second makes 8000 samples on one channel,
// and a fraction of a sample is cut off.
Ref<Platform::AudioClip> NumbersLevelTest::Clip(float seconds, std::string name) {
  constexpr int kRate = 8000;
  return Platform::AudioClip::Create(std::move(name), static_cast<int>(seconds * kRate), 1, kRate);
}

void NumbersLevelTest::SetUp() {
  EngineTest::SetUp();
  using Quarn::Service::ServiceContainer;
  provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<LevelAssetProvider>());
  records = std::make_shared<Records>();
  records->Initialize((TempFolder() / "numbers.json").string(), nullptr);

  camera = CreateWith<Platform::Camera>("NumbersCamera");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});

  // The numbers scene's root view.
  Ref<Platform::GameObject> rootObject = CreateObject("NumbersRoot");
  root = rootObject->AddComponent<NumbersRootInformer>();
  root->NumbersCamera = camera;
  root->StickersPanelPrefab = CreateObject("StickersPanel", rootObject->Transform())->Transform();
  root->BackgroundPanelPrefab =
      CreateObject("BackgroundPanel", rootObject->Transform())->Transform();
  // Kept as a member because tests read Completed and Continue straight from it after the
  // controller has set them.
  panelAnimator = MakeAnimator(CreateObject("Progress", root->BackgroundPanelPrefab),
                               R"([{"name": "Completed", "type": "Int"},
                                   {"name": "Continue", "type": "Int"}])");
  root->NumbersAudioSource = CreateWith<Platform::AudioSource>("Voice", rootObject->Transform());
  root->DrawingAudioSource = CreateWith<Platform::AudioSource>("Drawing", rootObject->Transform());

  // The game's view.
  Ref<Platform::GameObject> viewObject = CreateObject("NumbersView", {}, true);
  view = viewObject->AddComponent<NumbersViewInformer>();
  view->_backButton =
      CreateObject("Back", viewObject->Transform(), true)->AddComponent<AdvancedButton>();
  view->_navigationPanel =
      CreateObject("Strip", viewObject->Transform(), true)->AddComponent<NavigationPanel>();

  // Templates, parked far away.
  Ref<Platform::GameObject> background = CreateObject("Background");
  background->Transform()->SetPosition({1000.0f, 1000.0f, 0.0f});
  Ref<NumbersBackgroundInformer> backgroundInformer =
      background->AddComponent<NumbersBackgroundInformer>();
  backgroundInformer->_targetCircleCollider2D =
      CreateWith<Platform::CircleCollider2D>("Target", background->Transform());
  MakeAnimator(CreateObject("Hedgehog", background->Transform()),
               R"([{"name": "ObjectCompleted", "type": "Trigger"},
                   {"name": "Interacting", "type": "Trigger"}])");
  // With playOnAwake off, sparkles that are playing must have been started by the controller.
  CreateWith<Platform::ParticleSystem>("Sparkles", background->Transform())->Main().playOnAwake =
      false;
  provider->Assets[kBackground] = background;

  Ref<Platform::GameObject> sticker = CreateObject("Sticker");
  sticker->Transform()->SetPosition({1000.0f, 1000.0f, 0.0f});
  Ref<NumbersStickerInformer> stickerInformer = sticker->AddComponent<NumbersStickerInformer>();
  stickerInformer->_background = CreateObject("Paper", sticker->Transform());
  stickerInformer->_visualGameObject = CreateObject("Visual", sticker->Transform());
  stickerInformer->_controlPointScale = 1.5f;
  provider->Assets[kSticker] = sticker;

  Ref<Platform::GameObject> hand = CreateObject("Hand");
  hand->SetActive(false);
  provider->Assets[kHand] = hand;
  general.HandPrefab = TemplateReference(kHand);

  sounds = Platform::Object::CreateAsset<NumbersContentBundleConfig>();
  for (const char* path : {kZoomIn, kZoomOut, kPaper, kDrawing, kHedgehog})
    provider->Assets[path] = Clip(1.0f, path);
  sounds->ZoomInSound = AudioReference(kZoomIn);
  sounds->ZoomOutSound = AudioReference(kZoomOut);
  sounds->PapersShowingSounds = AudioReference(kPaper);
  sounds->DrawingSound = AudioReference(kDrawing);
  sounds->HedghogSounds = {AudioReference(kHedgehog)};

  level = Platform::Object::CreateAsset<NumbersLevel>();
  // A level with id 3 opens without the scroll that a fresh level 0 has, so tests can use the
  // camera at once.
  level->_id = 3;
  level->SetName("3_level");
  level->BackgroundReference = TemplateReference(kBackground);
  level->AutoExitTimout = 3.0f;

  probe = CreateWith<PuzzleEventProbe>("Probe");
}

// The controller is closed while the provider, the services and the engine still exist. A test may
// have closed it already, so Close has to bear a second call.
void NumbersLevelTest::TearDown() {
  if (controller) controller->Close();
  controller.reset();
  using Quarn::Service::ServiceContainer;
  if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  provider.reset();
  EngineTest::TearDown();
}

// Ids restart at 0 on each call, so a single call per test keeps id, index and record in step:
// Sticker(1) goes with StickerRecord(1). Call it before Start, which takes the level as it then
// is.
void NumbersLevelTest::AddStickers(int count) {
  for (int i = 0; i < count; ++i) {
    NumbersLevelObject object;
    object.ID = i;
    object.Caption = "Sticker" + std::to_string(i);
    object.StickerGameObjectReference = TemplateReference(kSticker);
    level->Objects.push_back(object);
  }
}

void NumbersLevelTest::Start() {
  controller = std::make_shared<LevelController>(view);
  NumbersControllerInitArgs args(
      nullptr, root, level, general,
      [this](Ref<Platform::CircleCollider2D> circle) { backCalls.push_back(circle); }, nullptr,
      [this] { ++levelCompleted; }, records, sounds, DifficultySetSetting{}, {"English"});
  controller->Initialize(args);
}

// The same index picks the sticker and its level object, which relies on the controller keeping
// the stickers in the order of Objects. An index out of range throws from at.
void NumbersLevelTest::Complete(std::size_t index, bool withAnimation) {
  NumbersStickerController& sticker = Sticker(index);
  controller->OnStickerCompleted(sticker, withAnimation, level->Objects.at(index));
}

void NumbersLevelTest::PressBack() { view->_backButton->OnClick().Invoke(); }

// Works on the controller's background, so it needs Start first; a failed ASSERT_TRUE leaves only
// this helper, not the test. Calls are added, not replaced, so running it twice would record each
// hit twice.
void NumbersLevelTest::ProbePuzzleEvents() {
  const Ref<NumbersBackgroundInformer> background = controller->Background();
  ASSERT_TRUE(background);
  const std::pair<PuzzleNumberInformer::DelayedEngineEvent*, int> events[] = {
      {&background->_onFirstPuzzleCompleted, 1},  {&background->_onSecondPuzzleCompleted, 2},
      {&background->_onThirdPuzzleCompleted, 3},  {&background->_onFirstPuzzleContinue, 10},
      {&background->_onSecondPuzzleContinue, 11}, {&background->_onThirdPuzzleContinue, 12}};
  for (const auto& [event, which] : events)
    event->EngineEvent.AddPersistentCall(probe, "Hit", Platform::PersistentListenerMode::Int,
                                         Base::Any::From(which));
}

// Finds the animator by type, which is unambiguous while the background template has only one.
Ref<Platform::Animator> NumbersLevelTest::Hedgehog() const {
  return controller->Background()->GetComponentInChildren<Platform::Animator>(true);
}

}  // namespace Velmoor::App::Numbers::Testing
