/*
 * Assembles in code what a puzzle board needs, so the tests can run one without project content.
 * SetUp registers a map asset provider and a JSON storage, then makes the templates, the view and
 * the level, which find each other by asset path. Args packs these into init arguments and Build
 * starts a controller on the one shared view. Drag and Complete then play moves by calling the
 * handlers of pieces and slots directly, with no pointer input. TearDown disposes of the service
 * layer while the engine is still up.
 */
#include "tests/games/puzzle/board/BoardFixture.h"

#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/storage/serialization/JsonSerializer.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/common/cargo/ContainerInformer.h"
#include "games/common/cargo/IContainerController.h"
#include "games/common/cargo/PuzzleCargoInformer.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/testing/SetField.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"
#include "shell/app/widgets/word/DividedWordInformer.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Puzzle::Testing {

namespace {

using Platform::Ref;
using Platform::Vector3;

const char* const kPiece = "Assets/Puzzle/Piece.prefab";
const char* const kSlot = "Assets/Puzzle/Slot.prefab";
const char* const kHint = "Assets/Puzzle/Hint.prefab";
const char* const kGrey = "Assets/Puzzle/Grey.mat";
const char* const kPicture = "Assets/Puzzle/Picture.prefab";

// The length in samples is the seconds times the rate of 8000, in one channel: 0.1 s gives 800
// samples and 3 s gives 24000.
Ref<Platform::AudioClip> Clip(const std::string& name, float seconds) {
  return Platform::AudioClip::Create(name, static_cast<int>(seconds * 8000), 1, 8000);
}

// Makes a new material per call, so changing the one on the mesh leaves the shadow's and the
// picture's untouched.
Ref<Platform::Material> Material() {
  return Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
}

}  // namespace

void BoardTest::SetUpTestSuite() {
  ::Velmoor::App::Testing::RegisterTestModules();
  Velmoor::Testing::RegisterMapAssetProvider();
}

void BoardTest::SetUp() {
  EngineTest::SetUp();
  using Quarn::Service::ServiceContainer;
  provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<Velmoor::Testing::MapAssetProvider>());
  // The records go to a file in the test's own temporary folder. A test can open a second storage
  // on the same file to see what was really written.
  storage = std::make_shared<PuzzleControllerInitArgs::StorageController>();
  storage->Initialize((TempFolder() / "puzzles.json").string(),
                      std::make_shared<Quarn::Serialization::JsonSerializer>());

  // The piece: the draggable root, its body with mesh, shadow and outline, its hit area.
  const auto piece = CreateObject("PieceTemplate");
  // The template stays inactive until its cargo fields are set further down, so its components do
  // not wake half wired.
  piece->SetActive(false);
  // Without gravity a loose piece stays on its tray spot while the tests step through time.
  piece->AddComponent<Platform::Rigidbody2D>()->SetGravityScale(0.0f);
  piece->AddComponent<Lib::Util::DraggableObject>();
  // The body is made before the hit area and so is the root's first child. The tests read the
  // piece's scale through GetChild(0) and depend on this order.
  const auto body = CreateObject("Body", piece->Transform());
  // Gives the body a child with a renderer and a mesh filter that has no mesh yet.
  const auto meshRenderer = [&](const char* name) {
    const auto object = CreateObject(name, body->Transform());
    object->AddComponent<Platform::MeshFilter>();
    const auto renderer = object->AddComponent<Platform::MeshRenderer>();
    renderer->SetSharedMaterial(Material());
    return renderer;
  };
  const auto shadow = meshRenderer("Shadow");
  const auto mesh = meshRenderer("Mesh");
  const auto outline =
      CreateObject("Outline", body->Transform())->AddComponent<Platform::LineRenderer>();
  const auto hit =
      CreateObject("HitArea", piece->Transform())->AddComponent<Platform::BoxCollider2D>();
  hit->SetIsTrigger(true);
  const auto cargo = piece->AddComponent<Common::PuzzleCargoInformer>();
  // The fields are set by name, so these strings must follow any renaming in the informer.
  Platform::Testing::SetField(cargo, "PuzzleMeshRenderer", mesh);
  Platform::Testing::SetField(cargo, "OutlineLineRenderer", outline);
  Platform::Testing::SetField(cargo, "ShadowMeshRenderer", shadow);
  // The speed is high so that a refused piece is back on its spot within the 0.7 s that Drag waits
  // by default; the tests compare that position exactly.
  cargo->SetReturnSpeed(3000.0f);
  piece->SetActive(true);
  // Active templates are parked far from the board and from each other, at -5000, -6000 and -7000
  // on both axes, so their colliders do not meet those of the pieces and slots in play.
  piece->Transform()->SetPosition(Vector3(-5000, -5000, 0));
  provider->Assets[kPiece] = piece;

  const auto slot = CreateObject("SlotTemplate");
  slot->AddComponent<Platform::BoxCollider2D>()->SetIsTrigger(true);
  slot->AddComponent<Common::ContainerInformer>();
  CreateObject("Outline", slot->Transform())->AddComponent<Platform::LineRenderer>();
  slot->Transform()->SetPosition(Vector3(-6000, -6000, 0));
  provider->Assets[kSlot] = slot;

  const auto hint = CreateObject("HintTemplate");
  hint->AddComponent<TutorialArrowWithHand>();
  hint->SetActive(false);
  provider->Assets[kHint] = hint;
  provider->Assets[kGrey] = Material();

  // The picture: a 4 × 4 quad.
  const auto picture = CreateObject("PictureTemplate");
  const auto quad = Platform::Mesh::Create();
  const std::vector<Vector3> corners{{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
  quad->SetVertices(corners);
  // Two triangles share the diagonal from corner 0 at (-2, -2) to corner 2 at (2, 2) and together
  // cover the square.
  quad->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
  picture->AddComponent<Platform::MeshFilter>()->SetMesh(quad);
  picture->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(Material());
  picture->Transform()->SetPosition(Vector3(-7000, -7000, 0));
  provider->Assets[kPicture] = picture;

  // The view.
  const auto root = CreateObject("PuzzleView", {}, true);
  view = root->AddComponent<PuzzleViewInformer>();
  // The last argument asks for a RectTransform, which the cast needs: the size can be set only on
  // that type.
  const auto board =
      CreateObject("Board", root->Transform(), true)->Transform().As<Platform::RectTransform>();
  board->SetSizeDelta({300, 300});
  // With a centred pivot the area spans 0 to 300 on both axes, clear of the tray spots, which
  // begin at x = 500.
  board->SetPosition(Vector3(150, 150, 0));
  view->_puzzleArea = board;
  view->_audioSource = root->AddComponent<Platform::AudioSource>();
  view->_puzzleTakeClip = Clip("Take", 0.1f);
  view->_puzzleReturnClip = Clip("Return", 0.1f);
  view->_puzzleDroppedClip = Clip("Dropped", 0.1f);
  view->_puzzleCompletedClip = Clip("Completed", 0.5f);
  // One layout per dimension, with the spots in rows of four: i = 5 lies in column 1 of row 1, at
  // (580, 60). Both layouts use the same formula, so the first nine spots of the larger one
  // coincide with those of the smaller.
  for (const auto& [dimension, count] :
       {std::pair{PuzzleDimension::Puzzle3X3, 9}, std::pair{PuzzleDimension::Puzzle4X4, 16}}) {
    PuzzleSpawnLayoutConfig layout{dimension, {}};
    for (int i = 0; i < count; ++i) {
      const auto spot = CreateObject("Spot", root->Transform());
      spot->Transform()->SetPosition(Vector3(500.0f + 80.0f * (i % 4), 60.0f * (i / 4), 0));
      layout.Positions.push_back(spot->Transform());
    }
    view->Slots.push_back(layout);
  }
  const auto button = [&](const char* name) {
    const auto object = CreateObject(name, root->Transform(), true);
    object->AddComponent<Platform::Image>();
    return object->AddComponent<::AdvancedButton>();
  };
  view->_backButton = button("Back");
  view->_changePuzzleDimensionButton = button("Switch");
  view->_changePuzzleDimensionImage9 = CreateWith<Platform::Image>("Face9", root->Transform());
  view->_changePuzzleDimensionImage16 = CreateWith<Platform::Image>("Face16", root->Transform());
  const auto retryPanel = CreateObject("RetryPanel", root->Transform(), true);
  {
    const auto object = CreateObject("Retry", retryPanel->Transform(), true);
    object->AddComponent<Platform::Image>();
    view->_retryButton = object->AddComponent<::AdvancedButton>();
  }
  const auto caption = CreateObject("Caption", root->Transform(), true);
  const auto word = caption->AddComponent<DividedWordInformer>();
  const auto container = CreateObject("Container", caption->Transform(), true);
  // The syllable template carries two texts, one on itself and one on its child; the word is
  // handed the outer one.
  const auto syllable = CreateObject("Syllable", caption->Transform(), true);
  const auto text = syllable->AddComponent<Platform::RichTextUI>();
  CreateObject("Visible", syllable->Transform(), true)->AddComponent<Platform::RichTextUI>();
  syllable->Transform()->SetPosition(Vector3(150, 400, 0));
  Platform::Testing::SetField(word, "_container", container);
  Platform::Testing::SetField(word, "_syllableTemplate", text);
  Platform::Testing::SetField(word, "_durations", DividedWordDurations{0.3f, 0.1f});
  view->_puzzleCaption = word;
  const auto trigger = CreateObject("Trigger", root->Transform());
  view->_interactionEventTrigger = trigger->AddComponent<Platform::EventTrigger>();
  view->_hand = CreateObject("TapHand", root->Transform());
  const auto notes = CreateObject("Notes", root->Transform(), true);
  view->_notesCanvasGroup = notes->AddComponent<Platform::CanvasGroup>();
  // Button and lit image are added in the same round, so index k means the same note in both
  // lists.
  for (int k = 0; k < 3; ++k) {
    const auto note = CreateObject("Note", notes->Transform(), true);
    note->AddComponent<Platform::Image>();
    view->_noteButtons.push_back(note->AddComponent<::AdvancedButton>());
    view->_enabledNotes.push_back(CreateWith<Platform::Image>("Lit", note->Transform()));
  }

  // The level: three songs of 3 s, a hello and a caption clip.
  level = Platform::ScriptableObject::CreateInstance<PuzzleLevel>();
  songs = {Clip("Song0", 3.0f), Clip("Song1", 3.0f), Clip("Song2", 3.0f)};
  // The clips are kept in members so that a test can compare the clip being played with the very
  // object the provider serves.
  hello = Clip("Hello", 1.0f);
  captionClip = Clip("Caption", 1.5f);
  provider->Assets["Assets/Puzzle/Hello.wav"] = hello;
  provider->Assets["Assets/Puzzle/Caption.wav"] = captionClip;
  level->PuzzlePrefabReference = TemplateReference(kPicture);
  // Song k is stored under its path and referenced in the same order, so the level's reference k
  // leads to songs[k].
  for (int k = 0; k < 3; ++k) {
    const std::string path = "Assets/Puzzle/Song" + std::to_string(k) + ".wav";
    provider->Assets[path] = songs[static_cast<std::size_t>(k)];
    level->PuzzleSoundReferences.emplace_back(path);
  }
  // This is the level's one language entry, and its name must match the language that Args passes.
  // The two clip paths are the ones registered above.
  level->LocalizedSettings.push_back({"English",
                                      "ap|ple",
                                      ClipReference("Assets/Puzzle/Hello.wav"),
                                      ClipReference("Assets/Puzzle/Caption.wav"),
                                      {0.2f, 0.7f, 1.3f}});
  // Record looks the progress up under id 1, so this value and the one in the header must change
  // together.
  Platform::Testing::SetField(level, "_id", std::int32_t{1});
}

void BoardTest::TearDown() {
  using Quarn::Service::ServiceContainer;
  // The layer may already be gone, for instance when a test disposed of it, and is then skipped.
  if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  provider.reset();
  storage.reset();
  EngineTest::TearDown();
}

// Packs the fixture's level, storage and template paths for one start of a controller. SetUp must
// have run, as the paths resolve through its provider.
PuzzleControllerInitArgs BoardTest::Args(DifficultySetSetting set, bool plan) {
  PuzzleControllerInitArgs args;
  args.IsLearningPlanSubState = plan;
  args.Level = level;
  args.Config._piecePrefab = TemplateReference(kPiece);
  args.Config._pieceContainerPrefab = TemplateReference(kSlot);
  args.Config._arrowWithHandPrefab = TemplateReference(kHint);
  args.Config._backGreyMaterial = Quarn::Engine::AssetReference<Platform::Material>(kGrey);
  args.Storage = storage;
  // Counts the returns to the menu in `backs`. The lambda captures the fixture, so a controller
  // holding it must not call it after the test has ended.
  args.BackToMainMenu = [this] { ++backs; };
  args.Languages = {"English"};
  args.DifficultySet = set;
  return args;
}

// Runs one frame after Initialize, so the tests look at a board that has been through an update.
// Each call makes a new controller on the same view; a test that reopens a level calls Initialize
// on its existing board and then steps by itself.
std::shared_ptr<PuzzleController> BoardTest::Build(PuzzleControllerInitArgs args) {
  auto board = std::make_shared<PuzzleController>(view);
  board->Initialize(std::move(args));
  Step();
  return board;
}

// Searches by the piece's own index, so it does not depend on the order of the list. An index that
// no piece has gives null.
std::shared_ptr<PuzzleCargoController> BoardTest::Piece(PuzzleController& board,
                                                        std::int32_t index) {
  for (const auto& piece : board.Pieces())
    if (piece->Index() == index) return piece;
  return nullptr;
}

// Slots are taken by their place in the list, so the index must lie between 0 and the number of
// slots less one. The informer comes as an interface and is cast to a component to reach its game
// object; if the cast fails the result is an empty reference.
Ref<Platform::GameObject> BoardTest::Slot(PuzzleController& board, std::int32_t index) {
  const auto* informer = dynamic_cast<Platform::Component*>(
      board.Containers()[static_cast<std::size_t>(index)]->InformerObject());
  return informer ? informer->GameObject() : Ref<Platform::GameObject>();
}

// Plays a whole move without shifting the piece: the slot learns that the piece is over it through
// the trigger call alone. That call has to come between catch and release, so that the release
// finds a slot to drop on. A negative slot means the piece's own: Drag(board, 2, 5) tries slot 5,
// while Drag(board, 2) uses slot 2.
void BoardTest::Drag(PuzzleController& board, std::int32_t index, std::int32_t slot, float settle) {
  const auto piece = Piece(board, index);
  // A failed ASSERT leaves just this helper; the calling test carries on.
  ASSERT_TRUE(piece);
  const auto draggable = piece->PieceView()->DraggableObject();
  piece->OnBeginDrag(*draggable);
  const auto target = Slot(board, slot < 0 ? index : slot);
  // The template's root has a body but no collider, so the search ends at the trigger box of the
  // hit area.
  const auto collider =
      piece->PieceView()->GameObject()->GetComponentInChildren<Platform::Collider2D>();
  target->GetComponent<Common::ContainerInformer>()->OnTriggerEnter2D(collider);
  piece->OnEndDrag(*draggable);
  StepSeconds(settle);
}

// Waits out each drop before the next catch, so nine pieces take about 6.3 s of stepped time and
// sixteen about 11.2 s.
void BoardTest::Complete(PuzzleController& board) {
  for (std::int32_t k = 0; k < static_cast<std::int32_t>(board.Pieces().size()); ++k)
    Drag(board, k);
}

}  // namespace Velmoor::App::Puzzle::Testing
