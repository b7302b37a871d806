/*
 * Builds a complete small level in memory for the flow tests: camera, view, sounds, templates,
 * config, level and a record store in a temporary folder. SetUp registers assets in the provider
 * under paths and puts references with the same paths into config and level, so the flow loads
 * them as it would real content. A test then adds objects and adjusts the record, and calls Start,
 * which creates the controller and initializes it. The remaining helpers send pointer events to
 * the triggers the controller set up, so they need a started flow, and the rope ones a visible
 * rope.
 */
#include "tests/games/alphabet/flow/FlowFixture.h"

#include <nlohmann/json.hpp>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "framework/widgets/ui/Physics2DRaycasterWithSorting.h"
#include "games/alphabet/flow/AlphabetObjectInformer.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/events/EventTrigger.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Alphabet::Testing {

namespace {

// These paths are both keys in provider->Assets and the targets of the references, so the two
// sides must match. Some tests repeat them as literals; a changed path has to be changed there
// too.
constexpr const char* kRope = "Assets/AssetBundle/Alphabet/Common/Rope.prefab";
constexpr const char* kPicture = "Assets/AssetBundle/Alphabet/A/Apple.prefab";
constexpr const char* kBackground = "Assets/AssetBundle/Alphabet/Common/Background.prefab";
constexpr const char* kCrane = "Assets/AssetBundle/Alphabet/Common/Crane.prefab";
constexpr const char* kHand = "Assets/AssetBundle/Alphabet/Common/Hand.prefab";
constexpr const char* kHello = "Assets/AssetBundle/Alphabet/A/Hello.wav";
constexpr const char* kLetter = "Assets/AssetBundle/Alphabet/A/Letter.wav";
constexpr const char* kFinal = "Assets/AssetBundle/Alphabet/A/Final.wav";
constexpr const char* kScroll = "Assets/AssetBundle/Alphabet/Common/Scroll.wav";

// An apple stand-in: one attachment on one atlas page.
constexpr const char* kAppleSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": [{"name": "default", "attachments": {
    "body": {"body": {"region": "apple", "width": 2, "height": 2}}}}],
  "animations": [{"name": "Idle", "duration": 1}, {"name": "Interacting", "duration": 1}],
  "atlas": [{"texture": "Apple.png"}]})";

}  // namespace

// Runs once for each test suite that derives from this fixture, so within one process the
// registrations can be repeated.
void FlowTest::SetUpTestSuite() {
  ::Velmoor::App::Testing::RegisterTestModules();
  Velmoor::Testing::RegisterMapAssetProvider();
}

Ref<Platform::AudioClip> FlowTest::Clip(float seconds, std::string name) {
  // The length is cut to whole samples: 1 s gives 8000. Tests depend on the length, because voice
  // lines and the story are timed by it.
  constexpr int kRate = 8000;
  return Platform::AudioClip::Create(std::move(name), static_cast<int>(seconds * kRate), 1, kRate);
}

Ref<Platform::GameObject> FlowTest::MakeTemplate(const std::string& path, const std::string& name) {
  Ref<Platform::GameObject> object = CreateObject(name);
  // A template is a live object in the scene. Parked at 1000, 1000 it lies far outside the
  // camera's 17.78 by 10 units.
  object->Transform()->SetPosition({1000.0f, 1000.0f, 0.0f});
  // The provider holds the object itself, so what a test adds to a template before loading is
  // there for its clones. Using a path again replaces the earlier entry.
  provider->Assets[path] = object;
  return object;
}

void FlowTest::SetUp() {
  EngineTest::SetUp();
  // Fixes the aspect ratio, and with it the view width that the rope's period is computed from.
  Platform::Screen::SetResolution(1920, 1080, false);
  using Quarn::Service::ServiceContainer;
  provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<FlowAssetProvider>());
  records = std::make_shared<FlowTestController::StorageController>();
  records->Initialize((TempFolder() / "alphabet.json").string(), nullptr);

  camera = CreateWith<Platform::Camera>("AlphabetCamera");
  camera->SetOrthographic(true);
  // Half the view's height: 10 units over 1080 pixels make 108 pixels a unit.
  camera->SetOrthographicSize(5.0f);
  camera->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  camera->GameObject()->AddComponent<Components::UI::Physics2DRaycasterWithSorting>();

  Ref<Platform::GameObject> viewObject = CreateObject("AlphabetView", {}, true);
  view = viewObject->AddComponent<AlphabetViewInformer>();
  view->BackButton =
      CreateObject("Back", viewObject->Transform(), true)->AddComponent<AdvancedButton>();
  view->ResetButton =
      CreateObject("Reset", viewObject->Transform(), true)->AddComponent<AdvancedButton>();
  viewAudio = viewObject->AddComponent<Platform::AudioSource>();
  view->AudioSource = viewAudio;

  // One second each, which the tests count on, for instance for the end of the letter line.
  hello = Clip(1.0f, "Hello");
  letterClip = Clip(1.0f, "Letter");
  finalClip = Clip(1.0f, "Final");
  scrollClip = Clip(1.0f, "Scroll");
  provider->Assets[kHello] = hello;
  provider->Assets[kLetter] = letterClip;
  provider->Assets[kFinal] = finalClip;
  provider->Assets[kScroll] = scrollClip;

  // The rope segment: its component, the container the picture hangs in and the question mark.
  Ref<Platform::GameObject> rope = MakeTemplate(kRope, "Rope");
  Ref<Platform::GameObject> container = CreateObject("Container", rope->Transform());
  Ref<Platform::GameObject> mark = CreateObject("QuestionMark", rope->Transform());
  Ref<AlphabetObjectInformer> informer = rope->AddComponent<AlphabetObjectInformer>();
  informer->_objectContainer = container;
  informer->_questionMarkRoot = mark;

  // The picture: a skeleton with an atlas on its first child, which takes the taps.
  Ref<Platform::Texture2D> page = Platform::Object::CreateAsset<Platform::Texture2D>(4, 4);
  // The texture lookup returns the same page for whatever name is asked, so no image file is
  // needed.
  skeleton = Platform::SkeletonDataAsset::FromJson(nlohmann::json::parse(kAppleSkeleton), "Apple",
                                                   {}, [page](std::string_view) { return page; });
  Ref<Platform::GameObject> picture = MakeTemplate(kPicture, "Apple");
  // Must stay the first child, since TriggerOf takes the trigger from child 0.
  Ref<Platform::GameObject> body = CreateObject("Body", picture->Transform());
  body->AddComponent<Platform::BoxCollider2D>()->SetSize({2.0f, 2.0f});
  Ref<Platform::SkeletonAnimation> apple = body->AddComponent<Platform::SkeletonAnimation>();
  // The skeleton data goes in before Initialize, which builds the skeleton from it.
  apple->SetSkeletonDataAsset(skeleton);
  apple->Initialize(true);

  MakeTemplate(kBackground, "Background");
  // A bare object without the crane's component; the test that needs one adds it to this template.
  MakeTemplate(kCrane, "Crane");
  MakeTemplate(kHand, "Hand");

  config = Platform::Object::CreateAsset<AlphabetCommonBundleConfig>();
  config->ObjectRopePrefab = ViewReference(kRope);
  config->BackgroundPrefab = ViewReference(kBackground);
  config->CraneMinigamePrefab = ViewReference(kCrane);
  config->HelpHand() = ViewReference(kHand);
  config->ScrollObjectsSound = AudioReference(kScroll);
  config->ObjectSilhouetteMaterial =
      Platform::Material::Create(Platform::Shader::Find("Sprites/Silhouette"));
  config->LocalizedConfigs.push_back({"English", "ABC", {}});

  // No objects and no tracing reference yet. Tests add what they need before Start.
  level = Platform::Object::CreateAsset<AlphabetLevel>();
  level->_id = kLevelId;
  level->_displayName = "A";
  level->SetName("ALevel");
  level->LevelHelloMessageReference = AudioReference(kHello);
  level->LevelLetterMessageReference = AudioReference(kLetter);
  level->LevelFinalMessageReference = AudioReference(kFinal);
}

void FlowTest::TearDown() {
  // Subscriptions go first, so closing the controller cannot reach the counters or a test's
  // lambdas. Some tests call TearDown and SetUp themselves between cases, so nothing of the level
  // may stay behind.
  subscriptions.clear();
  // Empty when a test never called Start.
  if (controller) controller->Close();
  controller.reset();
  using Quarn::Service::ServiceContainer;
  // Disposes the layer if it exists; the fixture's own hold on the provider is released after
  // that, and the engine goes last, in reverse of SetUp.
  if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  provider.reset();
  EngineTest::TearDown();
}

// Ids are not checked for duplicates. The objects share one picture and differ in id, caption and
// position. The returned reference points into a vector that may move on the next call, so use it
// before adding another object.
AlphabetLevelObject& FlowTest::AddObject(std::int32_t id, float x) {
  AlphabetLevelObject object;
  object.ID = id;
  object.Caption = "Apple" + std::to_string(id);
  object.AnalyticName = object.Caption;
  object.ObjectStartPosition = {x, 0.0f, 0.0f};
  object.ObjectPrefabReference = ViewReference(kPicture);
  level->Objects.push_back(object);
  return level->Objects.back();
}

std::shared_ptr<FlowTestController> FlowTest::Start(bool forceDrawing,
                                                    std::optional<std::string> forceObject) {
  // A second call initializes the same controller again and does not subscribe twice, so one event
  // still counts once.
  if (!controller) {
    controller = std::make_shared<FlowTestController>(view);
    controller->Records = records;
    // Subscribed before Initialize, because the start mini-game can begin within it and has to be
    // counted.
    subscriptions.push_back(
        controller->LetterMiniGameCompleted().Subscribe([this] { ++letterCompleted; }));
    subscriptions.push_back(
        controller->LetterMiniGameStarted().Subscribe([this] { ++letterStarted; }));
    subscriptions.push_back(controller->BackToMainMenu().Subscribe([this] { ++backToMenu; }));
  }
  // Takes config, level and general as they are at this moment, which is why tests change them
  // beforehand.
  AlphabetControllerInitArgs args(nullptr, nullptr, config, nullptr, level, general, forceDrawing,
                                  std::move(forceObject));
  controller->Initialize(args);
  return controller;
}

std::shared_ptr<Platform::PointerEventData> FlowTest::Pointer(int id, Platform::Vector2 position,
                                                              Platform::Vector2 delta,
                                                              bool dragging) {
  auto data = std::make_shared<Platform::PointerEventData>(nullptr);
  data->SetPointerId(id);
  data->SetPosition(position);
  data->SetDelta(delta);
  data->SetDragging(dragging);
  return data;
}

Ref<Platform::EventTrigger> FlowTest::TriggerOf(const AlphabetObjectView& objectView) {
  return objectView.Object->Transform()
      ->GetChild(0)
      ->GameObject()
      ->GetComponent<Platform::EventTrigger>();
}

// Needs a visible rope: during the letter phase ObjectRoot() is empty.
Ref<Platform::EventTrigger> FlowTest::RootTrigger() const {
  return controller->ObjectRoot()->GetComponent<Platform::EventTrigger>();
}

// Converts world units to pixels, so tests can state drags in the units of the rope: at 108 pixels
// a unit, 0.5 is 54 pixels. It sends the drag event alone; a test that needs the release calls
// OnEndDrag itself.
void FlowTest::DragBy(const Ref<Platform::EventTrigger>& trigger, float dx, int pointerId) {
  const Platform::Vector2 centre{960.0f, 540.0f};
  const Platform::Vector2 delta{dx * PixelsPerUnit(), 0.0f};
  // Each call starts from the screen centre again, so it is the delta that adds up over several
  // drags, not the position.
  auto data = Pointer(pointerId, centre + delta, delta, true);
  trigger->OnDrag(*data);
}

// Reads the current positions in list order, which matches the order of AddObject and not left to
// right.
std::vector<float> FlowTest::RopeXs() const {
  std::vector<float> xs;
  for (const auto& objectView : controller->ObjectsList())
    xs.push_back(objectView->RopeRoot->Transform()->Position().x);
  return xs;
}

}  // namespace Velmoor::App::Alphabet::Testing
