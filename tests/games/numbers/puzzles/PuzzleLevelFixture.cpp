/*
 * Builds the scene, assets and saved records that the puzzle-level tests run on, and takes them
 * down again. SetUpTestSuite registers reflection data, and SetUp fills the fields that Args later
 * packs for a controller. The puzzle builders hang their objects under one background template,
 * which the asset provider hands out by path. A running level works on a clone of that template,
 * so a test adds its puzzles before it starts a controller. FinishAnimation, Click and PuzzleOf
 * then drive the running level and find the cloned puzzles.
 */
#include "tests/games/numbers/puzzles/PuzzleLevelFixture.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Numbers::Testing {

namespace {

constexpr const char* kPuzzleBackground = "Assets/Numbers/Levels/PuzzleBackground.prefab";
constexpr const char* kPuzzleHand = "Assets/Numbers/Hand.prefab";
constexpr const char* kPuzzleCorrect = "Assets/Numbers/Sounds/Correct.wav";
constexpr const char* kPuzzleWrong = "Assets/Numbers/Sounds/Wrong.wav";
constexpr const char* kPuzzleDrawing = "Assets/Numbers/Sounds/Drawing.wav";

Ref<Platform::AudioClip> PuzzleClip(std::string name) {
  return Platform::AudioClip::Create(std::move(name), 800, 1, 8000);
}

}  // namespace

void PuzzleLevelTest::SetUpTestSuite() {
  ::Velmoor::App::Testing::RegisterTestModules();
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  Velmoor::Testing::RegisterMapAssetProvider();
  // The registry is global while this function runs again for each suite built on the fixture, so
  // a second pass must stop here instead of adding the module twice.
  if (registry.FindModule("Velmoor.Tests.NumbersPuzzles") != nullptr) return;
  ModuleBuilder m = registry.AddModule(
      {.fullName = "Velmoor.Tests.NumbersPuzzles", .references = {"Numbers_Game_Assembly"}});
  // The fake's id is the one field described to reflection; its counters and its two events are
  // left out.
  m.Class<FakeCustomPuzzle>("Velmoor.Tests.NumbersPuzzles.FakeCustomPuzzle")
      .Base<Platform::MonoBehaviour>()
      .Interface<INumbersCustomPuzzleInformer>()
      .DefaultConstructor()
      .Field("PuzzleId", &FakeCustomPuzzle::_puzzleId);
}

// The object returned is the very one stored in the provider, so children and components added to
// it afterwards become part of the template. Storing a second object under the same path replaces
// the first. It needs the provider, so it can't be called before SetUp has created one.
Ref<Platform::GameObject> PuzzleLevelTest::MakeTemplate(const std::string& path,
                                                        const std::string& name) {
  Ref<Platform::GameObject> object = CreateObject(name);
  object->Transform()->SetPosition({1000.0f, 1000.0f, 0.0f});
  provider->Assets[path] = object;
  return object;
}

void PuzzleLevelTest::SetUp() {
  EngineTest::SetUp();
  using Quarn::Service::ServiceContainer;
  // The provider goes into the permanent layer, which TearDown disposes. The fixture keeps its own
  // pointer so that templates and clips can still be added to Assets while a test runs.
  provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<PuzzleAssetProvider>());
  records = std::make_shared<NumbersControllerInitArgs::DataController>();
  records->Initialize((TempFolder() / "numbers.json").string(), nullptr);
  pointer = std::make_shared<Platform::ScriptedPointerInput>();
  // This replaces the input source for the whole process, not just for this fixture, and stays in
  // force until TearDown clears it.
  Platform::Input::SetSource(pointer);

  Ref<Platform::GameObject> rootObject = CreateObject("NumbersScene");
  root = rootObject->AddComponent<NumbersRootInformer>();
  root->NumbersCamera = CreateWith<Platform::Camera>("NumbersCamera", rootObject->Transform());
  root->NumbersCamera->SetOrthographic(true);
  // The camera starts off centre, so a test can tell whether a level has moved it.
  root->NumbersCamera->Transform()->SetPosition({3.0f, 4.0f, -10.0f});
  root->NumbersAudioSource = CreateWith<Platform::AudioSource>("Numbers", rootObject->Transform());
  root->DrawingAudioSource = CreateWith<Platform::AudioSource>("Drawing", rootObject->Transform());
  panel = CreateObject("BackgroundPanel", rootObject->Transform())->Transform();
  // The same transform serves as the root's background panel and as the panel that Start hands to
  // the controller under test.
  root->BackgroundPanelPrefab = panel;
  root->StickersPanelPrefab = CreateObject("StickersPanel", rootObject->Transform())->Transform();

  Ref<Platform::GameObject> viewObject = CreateObject("NumbersView", {}, true);
  view = viewObject->AddComponent<NumbersViewInformer>();
  view->_backButton =
      CreateObject("Back", viewObject->Transform(), true)->AddComponent<AdvancedButton>();

  handTemplate = MakeTemplate(kPuzzleHand, "Hand");
  CreateWith<Platform::SpriteRenderer>("HandSprite", handTemplate->Transform());
  general.HandPrefab = TemplateReference(kPuzzleHand);
  content = Platform::Object::CreateAsset<NumbersGameContent>();
  // The order of these steps matters: the general configuration gets its hand reference first,
  // then goes into the content, and the state is initialised from the finished content.
  content->GeneralConfig_ = general;
  state = std::make_shared<NumbersGameState>();
  state->Init(content);

  sounds = Platform::Object::CreateAsset<NumbersContentBundleConfig>();
  // The config holds references by path, and the clips are entered in the provider under the same
  // paths just below. A path changed in one place but not the other would leave a sound that can't
  // be found.
  sounds->DrawingSound = AudioReference(kPuzzleDrawing);
  sounds->SelectNumbersCorrectButtonClicked = AudioReference(kPuzzleCorrect);
  sounds->SelectNumbersIncorrectButtonClicked = AudioReference(kPuzzleWrong);
  provider->Assets[kPuzzleDrawing] = PuzzleClip("Drawing");
  provider->Assets[kPuzzleCorrect] = PuzzleClip("Correct");
  provider->Assets[kPuzzleWrong] = PuzzleClip("Wrong");

  level = Platform::Object::CreateAsset<NumbersCustomLevel>();
  // Record() looks up the saved data with this same id, 31, so the two must stay equal.
  level->_id = kLevelId;
  level->SetName("select_number_level");
  // The reference names a path that has no asset yet. MakeBackground fills it, either called
  // directly or through the first puzzle added, so one of these must happen before a controller
  // starts.
  level->BackgroundReference = TemplateReference(kPuzzleBackground);
  level->AutoExitTimout = 2.0f;
}

void PuzzleLevelTest::TearDown() {
  // The state is dropped while the services and the engine are still up; the base's teardown comes
  // last.
  state.reset();
  using Quarn::Service::ServiceContainer;
  // The layer may already be gone when teardown starts, so it is disposed only if it still exists.
  if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  provider.reset();
  // Without this the next test would still read the scripted pointer of this one.
  Platform::Input::SetSource(nullptr);
  EngineTest::TearDown();
}

// Calling this twice replaces both the provider's entry and backgroundTemplate, and puzzles added
// to the first background would no longer be in the level. The puzzle builders therefore call it
// only while backgroundTemplate is empty.
Ref<NumbersBackgroundInformer> PuzzleLevelTest::MakeBackground() {
  Ref<Platform::GameObject> object = MakeTemplate(kPuzzleBackground, "Background");
  backgroundTemplate = object->AddComponent<NumbersBackgroundInformer>();
  backgroundTemplate->_targetCircleCollider2D =
      CreateWith<Platform::CircleCollider2D>("Target", object->Transform());
  return backgroundTemplate;
}

// The result is the template's puzzle. A test may show and click it directly, but once a level
// runs, its own copy has to be fetched with PuzzleOf. The buttons follow the order of the answers:
// {false, true, true} gives a wrong Button0 at x = 0 and right ones at x = 1 and x = 2, all at y =
// -2 within the panel.
Ref<NumbersSelectNumberInformer> PuzzleLevelTest::AddSelectNumberPuzzle(
    std::int32_t id, const std::vector<bool>& answers) {
  if (!backgroundTemplate) MakeBackground();
  Ref<Platform::GameObject> object =
      CreateObject("Puzzle" + std::to_string(id), backgroundTemplate->Transform());
  auto puzzle = object->AddComponent<NumbersSelectNumberInformer>();
  puzzle->_puzzleId = id;
  puzzle->_puzzlePanel = CreateObject("Panel", object->Transform());
  const Ref<Platform::Transform> panelTransform = puzzle->_puzzlePanel->Transform();
  puzzle->_questionMark = CreateWith<Platform::SpriteRenderer>("QuestionMark", panelTransform);
  puzzle->_crossMark = CreateWith<Platform::SpriteRenderer>("CrossMark", panelTransform);
  puzzle->_correctAnswer = CreateWith<Platform::SpriteRenderer>("CorrectAnswer", panelTransform);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    Ref<Platform::GameObject> buttonObject =
        CreateObject("Button" + std::to_string(i), panelTransform);
    buttonObject->Transform()->SetLocalPosition({static_cast<float>(i), -2.0f, 0.0f});
    auto button = buttonObject->AddComponent<NumbersSelectNumberButton>();
    button->IsCorrectAnswer = answers[i];
    button->_collider2D = buttonObject->AddComponent<Platform::BoxCollider2D>();
    button->_highlightSprite =
        CreateWith<Platform::SpriteRenderer>("Highlight", buttonObject->Transform());
    button->_blinkSpriteRenderer =
        CreateWith<Platform::SpriteRenderer>("Blink", buttonObject->Transform());
    // The blink sprite starts fully transparent, so any alpha above zero shows that its blink has
    // begun to brighten.
    button->_blinkSpriteRenderer->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  }
  return puzzle;
}

Ref<FakeCustomPuzzle> PuzzleLevelTest::AddCustomPuzzle(std::int32_t id) {
  if (!backgroundTemplate) MakeBackground();
  auto puzzle =
      CreateWith<FakeCustomPuzzle>("Puzzle" + std::to_string(id), backgroundTemplate->Transform());
  puzzle->_puzzleId = id;
  return puzzle;
}

// The state goes in as a raw pointer and the callbacks capture the fixture and backCount, so all
// of these must outlive the controller. With a null backCount the back action does nothing. The
// circle passed to it is ignored; a test that needs it builds its own arguments.
NumbersControllerInitArgs PuzzleLevelTest::Args(int* backCount) {
  return NumbersControllerInitArgs(
      state.get(), root, level, general,
      [backCount](Ref<Platform::CircleCollider2D>) {
        if (backCount) ++*backCount;
      },
      content, [this] { ++levelCompleted; }, records, sounds, difficulty, {"English"});
}

// The event is raised on the running level's background, not on the template. The cast is to a
// reference, so a controller that isn't a puzzle level throws std::bad_cast here.
void PuzzleLevelTest::FinishAnimation(const LevelControllerBase& controller) {
  const auto& puzzleLevel = dynamic_cast<const PuzzleLevelControllerBase&>(controller);
  puzzleLevel.Background()->OnAnimationFinished().Raise();
}

// Down, up and click are sent in one go with the same pointer id and no engine step between them,
// so timed effects of the click start only when the test steps on.
void PuzzleLevelTest::Click(const Ref<NumbersSelectNumberButton>& button, int pointerId) {
  Platform::PointerEventData data({});
  data.SetPointerId(pointerId);
  button->OnPointerDown(data);
  button->OnPointerUp(data);
  button->OnPointerClick(data);
}

// The search goes by puzzle id, not by position in the list. It returns null when the level has no
// such puzzle.
Ref<NumbersSelectNumberInformer> PuzzleLevelTest::PuzzleOf(
    const SelectNumberLevelController& controller, std::int32_t id) {
  for (const Ref<NumbersSelectNumberInformer>& puzzle : controller.Puzzles())
    if (puzzle->PuzzleId() == id) return puzzle;
  return nullptr;
}

}  // namespace Velmoor::App::Numbers::Testing
