/*
 * Runs the colouring game inside a test, with hand-made bundles, a scripted pointer and pictures
 * built in code instead of loaded from prefabs. SetUp starts the game; a test then calls
 * BuildPicture for the scene and Enter for the controller and toolbar, in that order, because
 * Enter uses the informer that BuildPicture creates. Input goes through Tap and Paint, which turn
 * world points into screen points with the game's camera and step frames so that the game sees
 * them. Spot ties the parts together: the layers, the taps and the saved lines all take their
 * positions from it.
 */
#include "tests/games/colouring/drawing/PictureFixture.h"

#include <nlohmann/json.hpp>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/widgets/ui/BumpAppearAnima.h"
#include "games/colouring/ArtgameGameContent.h"
#include "games/colouring/ArtgameGameState.h"
#include "games/colouring/ArtgameGameTypes.h"
#include "games/colouring/ArtgameNeighbours.h"
#include "games/colouring/drawing/ModalButton.h"
#include "games/colouring/gallery/ArtgameController.h"
#include "games/colouring/gallery/ArtgameInformer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/SetField.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/root/UIInformer.h"
#include "shell/content/FunvaleConfig.h"

namespace Velmoor::App::Artgame::Testing {

using Platform::Vector3;
using Platform::Testing::SetField;

namespace {

using Quarn::Engine::Localization::Localizator;

// Contours are 2 wide, so a spacing of 3 leaves a gap of 1 between neighbours. The first three
// together span x from -4 to 4, within the picture's bounds.
constexpr float kPictureLayerSpacing = 3.0f;
// Given to every layer and also used by Paint, so the wait there stays longer than the delay if
// this value changes.
constexpr float kPictureCompletionDelay = 0.25f;

// Must equal the bundle names written inside the content JSON below, since the game looks up its
// prefab and config under those names.
constexpr const char* kPictureTestBundle = "artgame-content";

// The _id of 8 has to match the ContentId in the localization config that StartGame packs. The
// config path here carries the Assets/AssetBundle prefix, which the packed path leaves out.
constexpr const char* kPictureTestContent =
    R"({"type": "Velmoor.App.Artgame.ArtgameGameContent", "fields": {
  "_id": 8, "_bundleBaseName": "artgame", "_contentBundleName": "artgame-content",
  "_saveFileName": "artgame.json",
  "_config": {"_path": "Assets/AssetBundle/Artgame/Configs/ArtgameConfig.asset",
              "_bundleName": "artgame-content"},
  "_localizationTemplateBundleName": "artgame-content-loc-{language}"}})";

// Stamps 0.25 apart.
constexpr const char* kPictureTestConfig = R"({"type": "Velmoor.App.Artgame.ArtgameConfig",
  "fields": {"_meshPointStep": 0.25}})";

// The informer finds its camera through the child's name, so the two have to agree. An
// orthographic size of 5 is half the height: the view shows y from -5 to 5, enough for bounds 8
// high.
constexpr const char* kPictureTestRoot = R"({"name": "Artgame",
  "components": [{"type": "Velmoor.App.Artgame.ArtgameInformer",
                  "fields": {"_camera": {"ref": "GameCamera", "component": "Platform.Camera"}}}],
  "children": [{"name": "GameCamera", "transform": {"position": {"x": 0, "y": 0, "z": -10}},
                "components": [{"type": "Platform.Camera",
                                "fields": {"orthographic": true, "orthographicSize": 5.0}}]}]})";

// Builds a controller with a single Idle state, because the tests only look at parameters. The
// parameters text is pasted into the JSON as it is, so it must be a complete array; malformed text
// makes the parse throw.
Ref<Platform::Animator> MakePictureAnimator(const Ref<Platform::GameObject>& object,
                                            const char* parameters) {
  auto animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
      nlohmann::json::parse(std::string(R"({"parameters": )") + parameters +
                            R"(, "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"),
      object->Name()));
  return animator;
}

// Each call creates a new material, so two materials of the same shader can be changed
// independently.
Ref<Platform::Material> PictureMaterial(const char* shader) {
  return Platform::Material::Create(Platform::Shader::Find(shader));
}

}  // namespace

// Replaces the layer's contour points with one point at its centre, which makes a single tap there
// enough to paint it. The base class goes first, so that what it sets up does not overwrite these
// values. The position is read once, in world space, so the layer must already be in place.
void PaintSpotLayer::Initialize(IArtgameDrawingLayerHost* drawingInformer, int layerIndex,
                                int indexAfterCompletion) {
  ArtgameDrawingLayerComponent::Initialize(drawingInformer, layerIndex, indexAfterCompletion);
  const Vector3 centre = Transform()->Position();
  ContourPoints2DWorld() = {{Vector2(centre.x, centre.y)}};
  // Has the same shape as the points above, one flag for one point, and the total below must agree
  // with both.
  ContourPoints2DWorldPainted() = {{false}};
  SetContourPointsTotalCount(1);
}

// Can be called repeatedly: once the test module is found, PaintSpotLayer is not registered again.
// The game's types come first because PaintSpotLayer names one of them as its base.
void RegisterPictureTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  RegisterArtgameGameTypes(registry);
  if (registry.FindModule("Velmoor.Tests.ArtgamePicture") != nullptr) return;
  auto m = registry.AddModule({.fullName = "Velmoor.Tests.ArtgamePicture",
                               .references = {"Base", "Platform", "Artgame_Game_Assembly"}});
  m.Class<PaintSpotLayer>("Velmoor.Tests.ArtgamePicture.PaintSpotLayer")
      .Base<ArtgameDrawingLayerComponent>()
      .DefaultConstructor();
}

// The initializer runs during static initialization and hands the function over before any test
// starts. Nothing reads the value, hence the attribute.
[[maybe_unused]] const bool kPictureTestTypes =
    App::Testing::AddShellTestTypes(&RegisterPictureTestTypes);

// The languages, the root UI and the pointer are in place before StartGame, which already steps
// frames. StartGame comes last because its fatal assertions only return from StartGame itself;
// googletest then skips the test body but still calls TearDown.
void ArtgamePictureTest::SetUp() {
  BundlesTest::SetUp();
  Localizator::Reset();
  auto languages = std::make_shared<Localizator::LanguageList>();
  languages->push_back(
      std::make_shared<Quarn::Engine::Localization::LanguageInfo>("English", false, "English"));
  Localizator::SetLanguagesList(languages);
  Localizator::SetCurrentLanguage(Localizator::GetLanguage("English"));
  AddRootUi();
  pointer = std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Input::SetSource(pointer);
  StartGame();
}

// Takes things down in the reverse direction: the controller before the game it works on, then the
// global pointer source and the languages, so nothing leaks into the next test. It also runs after
// a failed start, so the members may still be empty.
void ArtgamePictureTest::TearDown() {
  // The callback captures the fixture and counts calls; with it gone, stopping the game cannot
  // reach it.
  if (controller) controller->Exit = nullptr;
  controller.reset();
  StopGame();
  Platform::Input::SetSource(nullptr);
  Localizator::Reset();
  BundlesTest::TearDown();
}

// Fills the informer's private fields by name, as a prefab would. The names are strings, so a
// renamed field is not caught by the compiler.
void ArtgamePictureTest::AddRootUi() {
  const auto root = CreateObject("UI", {}, true);
  const auto ui = root->AddComponent<UIInformer>();
  const auto panel = [&](const char* name) {
    return CreateObject(name, root->Transform(), true)->Transform().As<Platform::RectTransform>();
  };
  SetField(ui, "_hudPanel", panel("HUD"));
  SetField(ui, "_foregroundPanel", panel("Foreground"));
  SetField(ui, "_frontPanel", panel("Front"));
  SetField(ui, "_fadeoutImage", CreateWith<Platform::Image>("Fade", root->Transform()));
  SetField(ui, "_closeSound", CreateWith<Platform::AudioSource>("CloseSound", root->Transform()));
}

void ArtgamePictureTest::StartGame() {
  // The contents of the config and game bundles are JSON assets whose paths end in .json after the
  // asset's own name.
  Pack(
      {{"main", {{"Main/Badge.txt", "b"}}, {}, true},
       {"config",
        {{"Config/LocalizationConfig.asset.json",
          R"({"type": "Velmoor.App.LocalizationConfig", "fields": {)"
          R"("ContentLocalizationConfigs": [{"ContentId": 8, "SupportedLanguages": ["English"]}]}})"}},
        {},
        true},
       {kPictureTestBundle,
        {{"Artgame/Prefab/Artgame.prefab.json", kPictureTestRoot},
         {"Artgame/Configs/ArtgameConfig.asset.json", kPictureTestConfig}},
        {},
        true}});
  Describe({{"Artgame", kPictureTestContent}});
  // The services are added before StartServices, so that all of them exist when it runs.
  PermanentServicesCreator::Add<IUIController>(std::make_shared<UIController>());
  PermanentServicesCreator::Add<IArtgameNeighbours>(std::make_shared<ArtgameNeighbours>());
  machine = PermanentServicesCreator::Add(std::make_shared<AppStateMachine>());
  StartServices();
  // Only one content is described above, so index 0 is the colouring game. The cast gives null for
  // another type, which the assertion catches.
  const auto content = FunvaleConfig::Instance()->AppContents().at(0).As<ArtgameGameContent>();
  ASSERT_TRUE(content);

  // As the learning plan starts it: no room is shown.
  state = std::make_shared<ArtgameGameState>();
  state->SetLaunchMode(LaunchMode::LearningPlan);
  state->Init(content);
  machine->ScheduleState(state, true);
  // The state is entered over several frames, so this steps until the controller exists rather
  // than for a fixed time.
  ASSERT_TRUE(StepUntil([this] { return state->Controller() != nullptr; }));
  game = state->Controller();
  gameRoot = game->Informer();
  ASSERT_TRUE(gameRoot);
  camera = gameRoot->Camera();
  ASSERT_TRUE(camera);
  ASSERT_TRUE(game->Storage());
  ASSERT_TRUE(game->Config());
}

// Copes with a start that broke off early: the machine may be missing or have no current state.
// The state is left first and the references dropped afterwards.
void ArtgamePictureTest::StopGame() {
  if (machine && machine->CurrentState()) machine->StopAndClear();
  machine.reset();
  game.reset();
  state.reset();
}

std::vector<Platform::Color> ArtgamePictureTest::DefaultColors() {
  return {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
}

// Builds the whole picture inactive, so its components wake only at the final SetActive, when
// every field is filled. Added to an active object, the informer would wake with empty fields.
void ArtgamePictureTest::BuildPicture(const PictureSpec& spec) {
  // Both parts are optional. Clearing them keeps a second picture in the same test from holding on
  // to the first one's objects.
  frame = nullptr;
  character = nullptr;
  picture = CreateObject("Drawing", gameRoot->Transform());
  picture->SetActive(false);
  const auto root = picture->Transform();
  bounds = CreateWith<Platform::BoxCollider2D>("Bounds", root);
  // Centred on the origin, this covers x from -5 to 5 and y from -4 to 4; SaveDrawing uses the
  // lower left corner.
  bounds->SetSize({10, 8});
  if (spec.completeBounds) {
    frame = CreateWith<Platform::BoxCollider2D>("Frame", root);
    // Off centre and smaller than the bounds, covering x from -2 to 4 and y from -1 to 3, so a
    // result based on the wrong one of the two colliders is visible.
    frame->Transform()->SetLocalPosition({1, 1, 0});
    frame->SetSize({6, 4});
  }
  completedBackground = CreateObject("Completed", root);
  completedSprite = CreateWith<Platform::SpriteRenderer>("Paper", completedBackground->Transform());
  thumbnailBackground = CreateWith<Platform::SpriteRenderer>("ThumbnailBackground", root);
  sparkles = CreateWith<Platform::ParticleSystem>("Sparkles", root);
  // Stays null without a character, and is handed to the informer that way.
  Ref<Platform::SkeletonAnimator> skeleton;
  if (spec.character) {
    auto characterObject = CreateObject("Character", root);
    skeleton = characterObject->AddComponent<Platform::SkeletonAnimator>();
    character = MakePictureAnimator(characterObject, R"([{"name": "Complete", "type": "Trigger"},
                                                  {"name": "Idle", "type": "Trigger"}])");
    characterObject->SetActive(false);
  }

  // One set of materials serves all layers of the picture. Ink and eraser share a shader but not a
  // material.
  const auto maskMaterial = PictureMaterial("Stencil/Fill");
  const auto inkMaterial = PictureMaterial("Stencil/Stroke");
  const auto eraseMaterial = PictureMaterial("Stencil/Stroke");
  layers_.clear();
  for (int i = 0; i < spec.layers; ++i) {
    auto layerObject = CreateObject("Layer" + std::to_string(i), root);
    const Vector2 spot = Spot(i);
    layerObject->Transform()->SetLocalPosition({spot.x, spot.y, 0});
    auto contour = CreateWith<Platform::BoxCollider2D>("Contour", layerObject->Transform());
    // The physics layer and the mask set on the drawing layer below come from the same constant.
    // If they differed, a query with that mask would not find the contour.
    contour->GameObject()->SetLayer(kContourLayer);
    contour->SetSize({2, 2});
    auto layer = layerObject->AddComponent<PaintSpotLayer>();
    SetField(layer, "_maskMaterial", maskMaterial);
    SetField(layer, "_pointMaterial", inkMaterial);
    SetField(layer, "_eraseLineMaterial", eraseMaterial);
    SetField(layer, "_width", 0.5f);
    SetField(layer, "_contourCollisionLayerMask", std::int32_t{1 << kContourLayer});
    SetField(layer, "_delayAfterCompletion", kPictureCompletionDelay);
    SetField(layer, "_drawingCompleteLengthCoef", 0.5f);
    layers_.push_back(layer);
  }
  std::vector<Ref<ArtgameDrawingLayerComponent>> order;
  // The numbers refer to the order of creation: {2, 0} lists Layer2, then Layer0. An empty order
  // leaves the list empty, and a number outside the range throws.
  for (int index : spec.layerOrder) order.push_back(layers_.at(static_cast<std::size_t>(index)));

  informer = picture->AddComponent<ArtgameDrawingInformer>();
  SetField(informer, "_skeletonAnimator", skeleton);
  SetField(informer, "_startDelay", spec.startDelay);
  SetField(informer, "_thumbnailBackground", thumbnailBackground);
  SetField(informer, "_completedBackground", completedBackground);
  SetField(informer, "_boundsCollider", bounds);
  SetField(informer, "_completeBounds", frame);
  SetField(informer, "_layerOrder", order);
  SetField(informer, "_index", std::int32_t{2});
  picture->SetActive(true);
}

// Starts drawing on the picture from BuildPicture. The controller first exists without a view; the
// toolbar is then built, attached and initialised, and StartDrawing comes last because it needs
// both. The callbacks are set before that, so no completion or exit goes uncounted.
void ArtgamePictureTest::Enter(bool fromStart, std::vector<Platform::Color> colors) {
  controller = std::make_shared<ArtgameDrawingController>(game, informer, nullptr, kPicture);
  controller->Initialize();
  controller->Complete = [this](const auto&) { ++completeCalls; };
  controller->Exit = [this](const auto&) { ++exitCalls; };

  auto viewObject = CreateObject("DrawingView", {}, true);
  // Inactive until the eraser and the colours are set, for the same reason as the picture.
  viewObject->SetActive(false);
  toolbar = viewObject->AddComponent<ArtgameDrawingView>();
  auto eraser = CreateObject("Eraser", viewObject->Transform(), true)->AddComponent<ModalButton>();
  MakePictureAnimator(CreateObject("Look", eraser->Transform(), true),
                      R"([{"name": "Active", "type": "Bool"}])");
  SetField(toolbar, "_eraserButton", eraser);
  SetField(toolbar, "_colors", std::move(colors));
  // Done before the view is activated, so the list's subscription is there when the first pencil
  // is added.
  if (withPencilList) AddPencilList(viewObject);
  viewObject->SetActive(true);

  controller->View = toolbar;
  // The second call comes after View has been assigned, so this time the controller initialises
  // with its toolbar attached.
  controller->Initialize();
  toolbar->Init(controller);
  controller->StartDrawing(fromStart);
}

// Imitates the list that a template would provide: a scroll rect 200 high and one item for every
// pencil added.
void ArtgamePictureTest::AddPencilList(const Ref<Platform::GameObject>& viewObject) {
  auto scrollObject = CreateObject("Pencils", viewObject->Transform(), true);
  auto scrollRect = scrollObject->GetComponent<Platform::RectTransform>();
  scrollRect->SetSizeDelta({100, 200});
  pencilScroll = scrollObject->AddComponent<Platform::ScrollRect>();
  auto content = CreateObject("Content", scrollObject->Transform(), true)
                     ->GetComponent<Platform::RectTransform>();
  // Anchored to the top edge and stretched across the width, so a width delta of 0 means as wide
  // as the scroll rect. The height of 1200 holds twelve items of 100.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 1200});
  pencilScroll->SetContent(content);
  pencilScroll->SetHorizontal(false);
  // Without limits, any item can reach the middle. Item 0 sits 50 below the top and the middle is
  // 100 below it, so the content must move 50 past its edge, which a clamped rect would refuse.
  pencilScroll->SetMovementType(Platform::ScrollRect::MovementType::Unrestricted);
  pencilItems.clear();
  // The subscription is kept in a member because its callback captures the fixture and must not
  // end with this function.
  pencilAdded_ = toolbar->Pencils->OnElementAdded().Subscribe([this, content](const Base::Any& e) {
    const auto index = static_cast<float>(pencilItems.size());
    auto item = CreateObject("Pencil", content, true);
    auto rect = item->GetComponent<Platform::RectTransform>();
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetSizeDelta({100, 100});
    // The index is taken before the item is stored, so the first centre lies at -50 and the fourth
    // at -350.
    rect->SetAnchoredPosition({0, -50 - 100 * index});
    // Binds the item to its pencil, as a list template would. The cast has to name the type the
    // list puts into the Any.
    item->AddComponent<UIBinding::Base::DynamicContextBehaviour>()->SetTarget(
        e.Cast<ArtgameDrawingView::PencilRef>());
    item->AddComponent<Quarn::Engine::UI::BumpAppearAnima>();
    pencilItems.push_back(rect);
  });
}

// Layers lie on the line y = 0 from left to right: x is -3, 0 and 3 for layers 0, 1 and 2.
Vector2 ArtgamePictureTest::Spot(int layer) {
  return {-kPictureLayerSpacing + kPictureLayerSpacing * static_cast<float>(layer), 0.0f};
}

// Counts one wait per colour although the first pencil needs none, which leaves some slack: about
// 0.33 s for three colours and 1.17 s for twelve.
void ArtgamePictureTest::WaitForPencils() {
  // Each wait of the routine ends on a frame: up to a frame later than its 0.077 s.
  StepSeconds((ArtgameDrawingView::kPencilAddInterval + 1.0f / 60.0f) *
                  static_cast<float>(toolbar->Colors().size()) +
              0.05f);
}

Vector2 ArtgamePictureTest::Screen(const Vector2& world) const {
  const Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
  return {screen.x, screen.y};
}

// Press and release each get a frame of their own, since the pointer's state is read per frame and
// a release in the same frame would hide the press. The finger does not move, so the stroke stays
// on one point.
void ArtgamePictureTest::Tap(const Vector2& world) {
  pointer->Press(Screen(world));
  Step();
  pointer->Release();
  Step();
}

// A tap on the centre covers the layer's only contour point; the wait of 0.3 s then outlasts the
// completion delay of 0.25 s.
void ArtgamePictureTest::Paint(int layer) {
  Tap(Spot(layer));
  StepSeconds(kPictureCompletionDelay + 0.05f);
}

std::shared_ptr<ArtgameLevelData> ArtgamePictureTest::Record() const {
  return game->Storage()->Get(kPicture);
}

// Opens a second storage on the same file with the same serializer, so it shows what has been
// written, whereas Record shows what the running game holds in memory.
std::shared_ptr<ArtgameLevelData> ArtgamePictureTest::StoredRecord() const {
  const auto storage = game->Storage();
  auto stored = std::make_shared<ArtgameStorage>();
  stored->Initialize(storage->FileName, storage->Serializer);
  return stored->Get(kPicture);
}

// Puts a drawing into the record without drawing it: two identical blue lines on each layer. The
// record is changed in place, so it has to exist already.
void ArtgamePictureTest::SaveDrawing(int layers, bool completed) {
  const auto record = Record();
  record->IsCompleted = completed;
  record->DrawingPosition = Vector2ShortSerializer(Vector2(-5, -4));
  // Assign replaces whatever layers the record had, so repeated calls do not add up.
  record->Layers.assign(static_cast<std::size_t>(layers), LayerData{});
  for (int i = 0; i < layers; ++i) {
    LineData line;
    line.Color = ColorSerializer(0, 0, 1, 1);
    // Start and end are the same point, like the stroke a tap leaves.
    line.Points = {Vector2ShortSerializer(Spot(i)), Vector2ShortSerializer(Spot(i))};
    record->Layers[static_cast<std::size_t>(i)].Lines = {line, line};
  }
  // Writes the change out, so that a storage opened afresh, as in StoredRecord, finds it too.
  game->Storage()->FlushBuffers();
}

}  // namespace Velmoor::App::Artgame::Testing
