/*
 * Builds and runs one jigsaw board from a level, its saved record and a view. Initialize chooses
 * the dimension, deals a new layout if needed, builds slots and pieces, restores placed ones and
 * starts the hint. Slot and piece events then meet in OnCargoDroppedInContainer, which places a
 * piece, saves it and checks for a full board. Retry and switching size make a new deal and
 * rebuild through the same steps. A cell's number k ties together its slot, its piece and its
 * entries in the record, so loops and arrays must keep the same order.
 */
#include "games/puzzle/board/PuzzleController.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineEventUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/RectTransformUtil.h"
#include "framework/engine/animation/SkeletonUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/Rectangle.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/math/geometry/Triangulator.h"
#include "games/common/cargo/ContainerInformer.h"
#include "games/common/cargo/IContainerController.h"
#include "games/puzzle/IPuzzleNeighbours.h"
#include "games/puzzle/PuzzleLevel.h"
#include "games/puzzle/board/PuzzleCargoController.h"
#include "games/puzzle/generation/PieceOutlineSquareCreator.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SortingLayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/Input.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"
#include "shell/app/widgets/word/DividedWordController.h"

namespace Velmoor::App::Puzzle {

namespace {

using Lib::Extensions::Extensions;
using Quarn::LogUtil;
using Quarn::Engine::EngineEventUtil;
using Quarn::Engine::EngineUtil;

constexpr const char* kPictureLayer = "SecondaryCameraObjects";
// One below the placed pieces' −950, so the silhouette stays behind them.
constexpr std::int32_t kSilhouetteSortingOrder = -951;
// Loose pieces of a nine-cell board take orders 100 to 108, well above the placed ones.
constexpr std::int32_t kLooseSortingOrderBase = 100;
// The picture lives far from the board: only its own camera looks at it.
const Platform::Vector3 kPicturePlace{-100000.0f, -100000.0f, 0.0f};

// The name is looked up on the first call and the id is kept for later ones.
int UiSortingLayer() {
  static const int id = Platform::SortingLayer::NameToID("UI");
  return id;
}

Platform::Tween FadeGroup(const Platform::Ref<Platform::CanvasGroup>& group, float alpha,
                          float duration) {
  if (!group) return {};
  Platform::CanvasGroup* raw = group.Get();
  return Platform::Tweens::ToTarget(
      group, [raw] { return raw->Alpha(); }, [raw](float a) { raw->SetAlpha(a); }, alpha, duration);
}

Platform::Ref<Platform::LineRenderer> FirstLine(const Platform::Ref<Platform::GameObject>& object) {
  return object ? object->GetComponentInChildren<Platform::LineRenderer>(true)
                : Platform::Ref<Platform::LineRenderer>();
}

}  // namespace

// The parameter has been moved into the base by the time the body runs, so the body reads
// informer_.
PuzzleController::PuzzleController(Platform::Ref<PuzzleViewInformer> view)
    : ControllerBase<PuzzleViewInformer>(std::move(view)) {
  if (informer_ && informer_->_hand) informer_->_hand->SetActive(false);
}

// Slot callbacks hold this and are dropped first, then the tweens are stopped before the members
// go.
PuzzleController::~PuzzleController() {
  _containerSubscriptions.clear();
  _showWordSequence.Kill();
  _changeNoteSequence.Kill();
  _autoExitTween.Kill();
  _soundFadeTween.Kill();
}

// Null without storage or without a level, so callers test the result before reading or writing
// progress.
std::shared_ptr<PuzzleLevelData> PuzzleController::Record() const {
  return _initArgs.Storage && _puzzleLevel ? _initArgs.Storage->Get(_puzzleLevel->ID()) : nullptr;
}

void PuzzleController::Flush() {
  if (_initArgs.Storage) _initArgs.Storage->FlushBuffers();
}

// The first language in the list is the one asked for; an empty list asks for English. The result
// is null without a level and may be null otherwise, so callers check it.
const PuzzleLevelLocalizedSettings* PuzzleController::Settings() const {
  if (!_puzzleLevel) return nullptr;
  const std::string language = _initArgs.Languages.empty() ? "English" : _initArgs.Languages[0];
  return _puzzleLevel->GetLocalizedSettings(language);
}

Platform::Vector3 PuzzleController::ViewPosition() const {
  return informer_ ? informer_->Transform()->Position() : Platform::Vector3();
}

void PuzzleController::PlayEffect(const Platform::Ref<Platform::AudioClip>& clip) const {
  if (informer_ && informer_->_audioSource && clip) informer_->_audioSource->PlayOneShot(clip);
}

// ---- initialisation -----------------------------------------------------------------------

void PuzzleController::Initialize(PuzzleControllerInitArgs args) {
  // Nothing below can work without the view, so the call ends before any state changes.
  if (!informer_) {
    LogUtil::LogError("The puzzle board has no view");
    return;
  }
  // A repeated call clears the old board while the old arguments are still in place. The click
  // listener is added on the first call alone; adding it again would make one click run OnInteract
  // twice.
  if (_initialized) {
    DestroyBoardObjects();
    ResetObjects();
  } else if (informer_->_interactionEventTrigger) {
    Platform::EventTrigger::Entry entry;
    entry.eventID = Platform::EventTriggerType::PointerClick;
    entry.callback.AddListener(
        [this](const std::shared_ptr<Platform::BaseEventData>&) { OnInteract(); });
    informer_->_interactionEventTrigger->Triggers().push_back(std::move(entry));
  }
  _initialized = true;
  // Shown before its buttons change: an inactive button cannot run its transition.
  informer_->GameObject()->SetActive(true);

  // The arguments are replaced after the old board is cleared, because the clearing above still
  // reads the previous level.
  _initArgs = std::move(args);
  _puzzleLevel = _initArgs.Level;
  const std::shared_ptr<PuzzleLevelData> record = Record();
  // Without a record the board falls back to three by three, and the side length follows from the
  // dimension.
  _puzzleDimension = record ? record->PuzzleDimension : PuzzleDimension::Puzzle3X3;
  _puzzleSideLenght = Puzzle::SideLength(_puzzleDimension);
  // Starts at the last sound's index: four sounds give 3, and an empty list or no level gives −1.
  _previousSoundIndex =
      _puzzleLevel ? static_cast<std::int32_t>(_puzzleLevel->PuzzleSoundReferences.size()) - 1 : -1;
  UpdateDimensionFaces();

  if (informer_->_backButton)
    EngineEventUtil::SetExclusiveCallback(informer_->_backButton->OnClick(), [this] {
      if (const Base::Action<> back = _initArgs.BackToMainMenu) back();
    });
  if (const auto& switchButton = informer_->_changePuzzleDimensionButton) {
    // A set with its own fine grid size has a fixed board, so its switch button is hidden and gets
    // no callback.
    const bool switchable = _initArgs.DifficultySet._squareGridSize == 0;
    if (switchable)
      EngineEventUtil::SetExclusiveCallback(switchButton->OnClick(),
                                            [this] { ChangePuzzleDimension(); });
    switchButton->GameObject()->SetActive(switchable);
  }
  if (const auto& retry = informer_->_retryButton) {
    EngineEventUtil::SetExclusiveCallback(retry->OnClick(), [this] { ResetPuzzle(); });
    retry->GameObject()->SetActive(false);
    // The button's parent is hidden along with it, and both must be shown again when the board is
    // full.
    if (const auto parent = retry->Transform()->Parent()) parent->GameObject()->SetActive(false);
  }

  // Created once and kept for later calls, which just give it the new level's name.
  if (!_wordController && informer_->_puzzleCaption)
    _wordController = ControllerFactory::Create<IDividedWordController>(informer_->_puzzleCaption);
  const PuzzleLevelLocalizedSettings* settings = Settings();
  if (!settings)
    LogUtil::LogError(Base::Format("The puzzle level {0} has no settings for {1} nor English",
                                   _puzzleLevel ? _puzzleLevel->Name() : std::string("?"),
                                   _initArgs.Languages.empty() ? "" : _initArgs.Languages[0]));
  if (_wordController) _wordController->Initialize(settings ? settings->DisplayName : "");
  if (informer_->_hand) informer_->_hand->SetActive(false);

  // A learning plan sub-state deals afresh even over saved progress. Otherwise a record that has
  // been started keeps its deal and its placed pieces, and without a record the call returns at
  // once.
  if (_initArgs.IsLearningPlanSubState || !record ||
      record->CheckpointIndex == PuzzleCheckpointIndex::None)
    InitPuzzleLevelData();

  if (const auto& notes = informer_->_notesCanvasGroup) {
    notes->SetAlpha(0.0f);
    notes->SetInteractable(false);
  }
  // The index is captured by value, so each button keeps its own. Button 0 stores −1 and button 2
  // stores 1, one less than its own number, before calling OnInteract.
  for (std::size_t k = 0; k < informer_->_noteButtons.size(); ++k) {
    if (const auto& button = informer_->_noteButtons[k])
      EngineEventUtil::SetExclusiveCallback(button->OnClick(), [this, k] {
        _previousSoundIndex = static_cast<std::int32_t>(k) - 1;
        OnInteract();
      });
  }

  // The order matters: LoadProgress looks for pieces and slots made by this call, and the hint
  // picks from the pieces that are still loose after the restore.
  CreateSquarePieceObjects();
  informer_->GameObject()->SetActive(true);
  LoadProgress();
  StartTutorial();
}

// One of the two faces is on at a time: the 9 image for three by three, the 16 image otherwise.
void PuzzleController::UpdateDimensionFaces() {
  if (!informer_) return;
  const bool small = _puzzleDimension == PuzzleDimension::Puzzle3X3;
  if (informer_->_changePuzzleDimensionImage9)
    informer_->_changePuzzleDimensionImage9->SetEnabled(small);
  if (informer_->_changePuzzleDimensionImage16)
    informer_->_changePuzzleDimensionImage16->SetEnabled(!small);
}

// Makes a new deal for the current side length: a shuffled list of tray spots, a cleared status
// list and a new border seed. The side length must be set beforehand, as it sizes both lists.
// Without a record nothing is dealt or saved.
void PuzzleController::InitPuzzleLevelData() {
  const std::shared_ptr<PuzzleLevelData> record = Record();
  if (!record) return;
  record->CheckpointIndex = PuzzleCheckpointIndex::Started;
  const std::int32_t cells = _puzzleSideLenght * _puzzleSideLenght;
  std::vector<std::pair<std::int32_t, std::uint8_t>> keyed;
  for (std::int32_t i = 0; i < cells; ++i)
    keyed.emplace_back(Platform::Random::Range(0, std::numeric_limits<std::int32_t>::max()),
                       static_cast<std::uint8_t>(i));
  // Sorting cells by random keys shuffles them without losing or repeating one. Keys 50, 7 and 20
  // for cells 0, 1 and 2 give the order 1, 2, 0; equal keys keep their cell order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  record->PieceSpawnPositions.clear();
  for (const auto& [key, value] : keyed) record->PieceSpawnPositions.push_back(value);
  // One entry per cell, so a nine-cell board has nine; LoadProgress and the drop handler check
  // against this size.
  record->PieceAssembleStatus.assign(static_cast<std::size_t>(cells), false);
  // The seed is saved with the deal and handed to the outline generator whenever the board is
  // built from this record.
  record->BorderRandomSeed = Platform::Random::Range(-2147483647, 2147483646);
  Flush();
}

// ---- building the board -------------------------------------------------------------------

void PuzzleController::CreatePuzzleObjectAndCamera() {
  // The camera is a child of the picture and goes with it, so its reference is just cleared.
  // Clearing both first also leaves them null when no picture can be loaded.
  if (_puzzleGameObject) EngineUtil::DestroyObject(_puzzleGameObject);
  _puzzleGameObject = nullptr;
  _puzzleCamera = nullptr;
  if (_puzzleLevel)
    if (const auto picture = Quarn::Engine::AssetProvider::Get(_puzzleLevel->PuzzlePrefabReference))
      _puzzleGameObject = Platform::Object::Instantiate(picture);
  if (!_puzzleGameObject) {
    LogUtil::LogError(Base::Format("The puzzle level {0} has no picture",
                                   _puzzleLevel ? _puzzleLevel->Name() : std::string("?")));
    return;
  }
  _puzzleGameObject->Transform()->SetPosition(kPicturePlace);
  Platform::Bounds bounds(kPicturePlace, Platform::Vector3(1.0f, 1.0f, 0.0f));
  try {
    bounds = Extensions::GetBounds(_puzzleGameObject, false, false, "NotUseInBounds");
  } catch (const Base::Exception&) {
    LogUtil::LogError("The puzzle picture draws nothing");
  }
  const int layer = Platform::LayerMask::NameToLayer(kPictureLayer);
  Extensions::SetLayerRecursively(_puzzleGameObject, layer);

  const auto cameraObject = Platform::GameObject::Create("PuzzleCamera");
  cameraObject->Transform()->SetParent(_puzzleGameObject->Transform(), false);
  // The camera is centred on the measured bounds and set back 10 units along z from their centre.
  cameraObject->Transform()->SetPosition(
      Platform::Vector3(bounds.Center().x, bounds.Center().y, bounds.Center().z - 10.0f));
  _puzzleCamera = cameraObject->AddComponent<Platform::Camera>();
  // Limits the camera to the layer given to the picture above, so other layers stay out of the
  // texture.
  _puzzleCamera->SetCullingMask(Platform::LayerMask::GetMask({kPictureLayer}));
  _puzzleCamera->SetOrthographic(true);
  // Half the picture's height fills the view from top to bottom; the floor of 0.01 keeps the size
  // above zero for a picture without height.
  _puzzleCamera->SetOrthographicSize(std::max(0.01f, bounds.Extents().y));
  _puzzleCamera->SetBackgroundColor(Platform::Color(0.99215686f, 0.9372549f, 0.6901961f, 0.0f));
  _puzzleCamera->SetClearFlags(Platform::CameraClearFlags::SolidColor);
  _puzzleCamera->SetNearClipPlane(-1.0f);
  // The texture is created once and reused by later builds, so a rebuilt picture draws into the
  // same one until Close releases it.
  if (!_puzzleFakeTexture)
    _puzzleFakeTexture = Platform::RenderTexture::Create(PictureTextureSize, PictureTextureSize, 0);
  _puzzleCamera->SetTargetTexture(_puzzleFakeTexture);
}

// Accepts the saved deal only as a full permutation of the cells with enough tray spots. For three
// cells, {2, 0, 1} comes back as it is, while {2, 0, 2} gives an empty list, as does a list of
// another length. An empty result makes the caller deal at random.
std::vector<std::int32_t> PuzzleController::SpawnSpots(const std::vector<std::uint8_t>& saved,
                                                       std::int32_t cells, std::size_t spots) {
  if (cells <= 0 || saved.size() != static_cast<std::size_t>(cells) ||
      spots < static_cast<std::size_t>(cells))
    return {};
  std::vector<bool> seen(static_cast<std::size_t>(cells), false);
  std::vector<std::int32_t> result;
  for (const std::uint8_t spot : saved) {
    // The range test comes first, because seen has just one entry per cell and must not be read
    // past its end.
    if (spot >= cells || seen[spot]) return {};
    seen[spot] = true;
    result.push_back(spot);
  }
  return result;
}

// Makes the loose pieces at the tray spots of the current dimension, using the first layout that
// matches. The result can be shorter than count, or empty, so callers must go by its size.
std::vector<Platform::Ref<Platform::GameObject>> PuzzleController::CreatePiecesInSlotPositions(
    std::int32_t count) {
  std::vector<Platform::Ref<Platform::GameObject>> spawned;
  const PuzzleSpawnLayoutConfig* layout = nullptr;
  for (const PuzzleSpawnLayoutConfig& config : informer_->Slots)
    if (config.Dimension == _puzzleDimension) {
      layout = &config;
      break;
    }
  const auto piece = Quarn::Engine::AssetProvider::Get(_initArgs.Config._piecePrefab);
  if (!layout || !piece) {
    LogUtil::LogError("The puzzle view has no spawn layout or the piece template is missing");
    return spawned;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    if (static_cast<std::size_t>(i) >= layout->Positions.size() || !layout->Positions[i]) {
      LogUtil::LogError(Base::Format("The tray has no spawn spot {0}", i));
      // Stops at the first missing spot: if spot 5 is unset, pieces 0 to 4 are returned, and
      // SpawnSpots then refuses the saved deal for a nine-cell board.
      break;
    }
    const auto copy = Platform::Object::Instantiate(piece, _puzzlePieces->Transform());
    copy->Transform()->SetPosition(layout->Positions[i]->Position());
    spawned.push_back(copy);
  }
  return spawned;
}

// Gives a renderer a mesh filled from the piece's outline, with vertices measured from the piece's
// centre. The picture texture must exist by now, since the material takes it here.
void PuzzleController::CreatePuzzleSquarePieceMesh(
    const Platform::Ref<Platform::MeshRenderer>& renderer,
    const std::vector<Platform::Vector3>& vertices, const Platform::Vector3& pieceMin,
    const Platform::Vector3& pieceHalfSize, const Platform::Vector2& puzzleSize, bool recalcUV) {
  if (!renderer) return;
  if (const auto material = renderer->Material()) material->SetMainTexture(_puzzleFakeTexture);
  // The flat copy keeps the order of the vertices, so the triangle indices found for it also fit
  // the mesh.
  std::vector<Platform::Vector2> flat;
  flat.reserve(vertices.size());
  for (const Platform::Vector3& v : vertices) flat.emplace_back(v.x, v.y);
  const std::vector<std::int32_t> triangles =
      Quarn::Engine::MeshGeneration::Triangulator(flat).Triangulate();
  const auto mesh = Platform::Mesh::Create();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(std::vector<int>(triangles.begin(), triangles.end()));
  if (recalcUV) {
    std::vector<Platform::Vector2> uv;
    uv.reserve(vertices.size());
    // Minimum plus half size is the piece's centre, and adding the vertex gives its point on the
    // board; dividing by the board's size gives the place in the picture. With a board 900 wide, a
    // minimum of 300 and a half size of 150, the vertex at −150 gets 300 / 900, a third of the way
    // across.
    for (const Platform::Vector3& v : vertices)
      uv.emplace_back((pieceMin.x + pieceHalfSize.x + v.x) / puzzleSize.x,
                      (pieceMin.y + pieceHalfSize.y + v.y) / puzzleSize.y);
    mesh->SetUv(uv);
  }
  mesh->RecalculateBounds();
  mesh->RecalculateNormals();
  if (const auto filter = renderer->GameObject()->GetComponent<Platform::MeshFilter>())
    filter->SetMesh(mesh);
}

// Builds the whole board from the record: the picture, an optional silhouette, the slots and the
// pieces. It adds to the slot and piece lists without emptying them, so a rebuild must first run
// DestroyBoardObjects and ResetObjects.
void PuzzleController::CreateSquarePieceObjects() {
  _puzzleBackground = Platform::GameObject::Create("Background");
  _puzzlePieces = Platform::GameObject::Create("Pieces");
  // Comes before the silhouette and the pieces, whose materials take the texture set up here.
  CreatePuzzleObjectAndCamera();
  if (!_puzzleCreator) _puzzleCreator = std::make_unique<PieceOutlineSquareCreator>();
  // A new board starts with the trigger off, so clicks on it do not reach OnInteract.
  if (informer_->_interactionEventTrigger) informer_->_interactionEventTrigger->SetEnabled(false);
  if (const auto& notes = informer_->_notesCanvasGroup; notes && notes->Alpha() > 0.0f) {
    notes->SetInteractable(false);
    FadeGroup(notes, 0.0f, 0.2f);
  }

  const Platform::Bounds area =
      informer_->_puzzleArea
          ? Quarn::Engine::RectTransformUtil::GetWorldBounds(informer_->_puzzleArea)
          : Platform::Bounds();
  const float left = area.Min().x, bottom = area.Min().y;
  const float width = area.Size().x, height = area.Size().y;
  const float lowestZ = area.Min().z;
  const BackgroundStyle style = _initArgs.DifficultySet._backgroundStyle;

  // The other styles make no silhouette, and the reference stays null.
  if (style == BackgroundStyle::Picture || style == BackgroundStyle::PictureWithLines) {
    _puzzleSillouhette = Platform::GameObject::Create("BackgroundSilouhette");
    _puzzleSillouhette->AddComponent<Platform::MeshFilter>();
    const auto renderer = _puzzleSillouhette->AddComponent<Platform::MeshRenderer>();
    if (const auto grey = Quarn::Engine::AssetProvider::Get(_initArgs.Config._backGreyMaterial)) {
      // A new material is made from the loaded one, and the picture's texture is set on the new
      // one.
      const auto material = Platform::Material::Create(grey);
      material->SetMainTexture(_puzzleFakeTexture);
      renderer->SetSharedMaterial(material);
    }
    renderer->SetSortingLayerID(UiSortingLayer());
    renderer->SetSortingOrder(kSilhouetteSortingOrder);
    _puzzleSillouhette->SetLayer(Platform::LayerMask::NameToLayer("HUD"));
    _puzzleSillouhette->AddComponent<Quarn::Components::Rectangle>()->Set(
        Platform::Rect(left, bottom, width, height), Platform::Rect(0.0f, 0.0f, 1.0f, 1.0f));
    // The silhouette sits at z + 2 and the slots at z + 1, which keeps the two apart in depth.
    _puzzleSillouhette->Transform()->SetPosition(Platform::Vector3(0.0f, 0.0f, lowestZ + 2.0f));
  }

  // The board follows the record's dimension, so that slot k, piece k and status k are one cell
  // of the saved arrays whatever the set's own sizes.
  const std::int32_t columns = _puzzleSideLenght;
  const std::int32_t rows = _puzzleSideLenght;
  std::vector<Platform::Ref<Platform::GameObject>> tray =
      CreatePiecesInSlotPositions(columns * rows);
  const std::shared_ptr<PuzzleLevelData> record = Record();
  // The record's permutation deals cell k to tray spot PieceSpawnPositions[k], so a reopened
  // level lays its loose pieces out as they were; without a usable one the deal is random.
  const std::vector<std::int32_t> spots =
      SpawnSpots(record ? record->PieceSpawnPositions : std::vector<std::uint8_t>{},
                 columns * rows, tray.size());
  // A copy for the random deal, which removes each piece it hands out; tray itself stays whole
  // because the saved deal indexes into it.
  std::vector<Platform::Ref<Platform::GameObject>> loose = tray;
  // A set without a fine grid grows its pieces on one derived from the side: 10 tiles a cell.
  const std::int32_t g = _initArgs.DifficultySet._squareGridSize > 0
                             ? _initArgs.DifficultySet._squareGridSize
                             : _puzzleSideLenght * 10;
  // Seed, grid and cell counts together describe the cut. With a side of 3 and no grid size of its
  // own, g is 30, or 10 tiles to a cell.
  _puzzleCreator->BeginGeneration(record ? record->BorderRandomSeed : 0, Quarn::Integer2(g, g),
                                  Quarn::Integer2(columns, rows));

  const auto slotTemplate =
      Quarn::Engine::AssetProvider::Get(_initArgs.Config._pieceContainerPrefab);
  if (!slotTemplate) LogUtil::LogError("The puzzle has no slot template");
  std::int32_t k = 0;
  for (std::int32_t i = 0; i < columns; ++i) {
    // k also advances on the continue paths, so it stays equal to i × rows + j: on a three by
    // three board i = 1 and j = 2 give 5, the same number the piece's controller gets below.
    for (std::int32_t j = 0; j < rows; ++j, ++k) {
      const std::vector<Platform::Vector2> outline = _puzzleCreator->GetPiecePoints(k);
      // Fewer than three points enclose no area, so the cell gets neither a slot nor a piece.
      if (outline.size() < 3) {
        LogUtil::LogError(Base::Format("The puzzle piece {0} has no outline", k));
        continue;
      }
      std::vector<Platform::Vector3> points;
      // The extremes are swapped so that the first point replaces both of them.
      Platform::Vector3 min(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                            0);
      Platform::Vector3 max(std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::lowest(), 0);
      for (const Platform::Vector2& p : outline) {
        // Grid units become world units of the puzzle area: with g = 30 and a width of 900, a grid
        // x of 10 becomes 300.
        const Platform::Vector3 v(p.x * width / static_cast<float>(g),
                                  p.y * height / static_cast<float>(g), 0.0f);
        min = Platform::Vector3::Min(min, v);
        max = Platform::Vector3::Max(max, v);
        points.push_back(v);
      }
      const Platform::Vector3 half = (max - min) * 0.5f;
      const Platform::Vector3 centre = min + half;
      std::vector<Platform::Vector3> vertices;
      // Shape and position are split here: the outline is stored around its own centre, and the
      // slot is later moved to that centre. The same points then serve the slot, the loose piece
      // and the shadow.
      for (const Platform::Vector3& p : points) vertices.push_back(p - centre);
      std::vector<Platform::Vector3> line = vertices;
      // Repeats the first point to close the line, so an outline of four corners is drawn with
      // five positions.
      line.push_back(vertices.front());
      // The slot and its piece are tagged with the same text, such as \"1;2\" for i = 1 and j = 2.
      const std::string cell = Base::Format("{0};{1}", i, j);

      if (slotTemplate) {
        const auto slot =
            Platform::Object::Instantiate(slotTemplate, _puzzleBackground->Transform());
        slot->SetName("Container " + cell);
        if (const auto outlineLine = FirstLine(slot)) {
          // These two styles show no cell borders; the others draw the piece's outline in the
          // slot.
          if (style == BackgroundStyle::Picture || style == BackgroundStyle::No) {
            outlineLine->SetEnabled(false);
          } else {
            outlineLine->SetPositionCount(static_cast<int>(line.size()));
            outlineLine->SetPositions(line);
          }
        }
        if (const auto container = slot->GetComponentInChildren<Common::ContainerInformer>(true)) {
          container->AppendTag(cell);
          if (auto controller =
                  ControllerFactory::Create<Common::IContainerController>(container)) {
            // The subscription is kept in a list, so that ResetObjects can drop it before the
            // slot's controller.
            _containerSubscriptions.push_back(controller->CargoEnter().Subscribe(
                [this](Common::IContainerController& c,
                       const Platform::Ref<Common::ICargoInformer>& cargo) {
                  OnSlotEnter(c, cargo);
                }));
            _containerSubscriptions.push_back(controller->CargoExit().Subscribe(
                [this](Common::IContainerController& c,
                       const Platform::Ref<Common::ICargoInformer>& cargo) {
                  OnSlotExit(c, cargo);
                }));
            _containers.push_back(std::move(controller));
          }
        }
        // The cell's centre is measured from the area's lower left corner, so left and bottom are
        // added to get a world position.
        slot->Transform()->SetPosition(
            Platform::Vector3(left + centre.x, bottom + centre.y, lowestZ + 1.0f));
      }

      Platform::Ref<Platform::GameObject> piece;
      if (!spots.empty()) {
        piece = tray[static_cast<std::size_t>(spots[static_cast<std::size_t>(k)])];
      } else {
        // A tray that has run out leaves the slot without a piece, and the loop goes on with the
        // next cell.
        if (loose.empty()) continue;
        const std::int32_t pick = Platform::Random::Range(0, static_cast<int>(loose.size()));
        piece = loose[static_cast<std::size_t>(pick)];
        // Taking the piece out of the list keeps it from being dealt to a second cell.
        loose.erase(loose.begin() + pick);
      }
      piece->SetName("Piece " + cell);
      const auto view = piece->GetComponentInChildren<Common::PuzzleCargoInformer>(true);
      if (!view) {
        LogUtil::LogError("The piece template has no PuzzleCargoInformer");
        continue;
      }
      if (const auto outlineLine = FirstLine(piece)) {
        outlineLine->SetPositionCount(static_cast<int>(line.size()));
        outlineLine->SetPositions(line);
      }
      if (const auto draggable = view->DraggableObject())
        draggable->Shift = Platform::Vector2(-1.0f, 0.0f);
      const Platform::Vector2 size(width, height);
      // The piece itself gets picture coordinates; the shadow shares the shape but passes false
      // and gets none.
      CreatePuzzleSquarePieceMesh(view->PuzzleMeshRenderer(), vertices, min, half, size, true);
      CreatePuzzleSquarePieceMesh(view->ShadowMeshRenderer(), vertices, min, half, size, false);
      // The hit area is the outline's bounding box, so it also covers corners that the outline
      // cuts away.
      if (const auto box = piece->GetComponentInChildren<Platform::BoxCollider2D>(true))
        box->SetSize(Platform::Vector2(max.x - min.x, max.y - min.y));
      view->AppendTag(cell);
      const auto rootTransform = piece->Transform();
      // The first child is the part that PuzzleCargoController scales, and half size matches the
      // return scale it starts with.
      if (rootTransform->ChildCount() > 0)
        rootTransform->GetChild(0)->SetLocalScale(Platform::Vector3(0.5f, 0.5f, 0.5f));
      rootTransform->SetParent(_puzzlePieces->Transform(), true);

      auto controller = std::make_shared<PuzzleCargoController>(view, j + i * _puzzleSideLenght);
      // Starting orders are all different, which OnCargoCaught relies on when it moves a piece to
      // the top.
      controller->SetSortingOrder(UiSortingLayer(),
                                  j + i * _puzzleSideLenght + kLooseSortingOrderBase);
      controller->OnCaught = [this](PuzzleCargoController& caught) { OnCargoCaught(caught); };
      _pieces.push_back(std::move(controller));
    }
  }
}

// ---- progress -----------------------------------------------------------------------------

void PuzzleController::LoadProgress() {
  // Puts the saved pieces back into their slots, or plays the greeting if there were none to put
  // back.
  const std::shared_ptr<PuzzleLevelData> record = Record();
  bool restored = false;
  if (record) {
    // The shorter of the two lists sets the limit, so a status list of another length is not read
    // past its end.
    const std::size_t count = std::min(record->PieceAssembleStatus.size(), _pieces.size());
    for (std::size_t k = 0; k < count; ++k) {
      if (!record->PieceAssembleStatus[k]) continue;
      // Piece k is the cell k's piece; its slot is the k-th.
      std::shared_ptr<PuzzleCargoController> piece;
      // Pieces are found by their stored index rather than by place in the list, which has no
      // entry for a skipped cell.
      for (const auto& candidate : _pieces)
        if (candidate->Index() == static_cast<std::int32_t>(k)) piece = candidate;
      if (!piece || k >= _containers.size() || !piece->CanEnter()) continue;
      // Passing false places the piece at once, without the drop sound, the save or the completion
      // step.
      OnCargoDroppedInContainer(*_containers[k], piece->PieceView(), false);
      restored = true;
    }
  }
  // The greeting belongs to an untouched board; one restored piece is enough to leave it out.
  if (restored) return;
  const PuzzleLevelLocalizedSettings* settings = Settings();
  if (!settings) return;
  ClipReference hello = settings->PuzzleHelloSoundReference;
  if (const auto clip = Quarn::Engine::AssetProvider::Get(hello))
    _audioInfo = Quarn::Sound::SoundPlayer::PlayInstance(clip, ViewPosition(), std::nullopt, false,
                                                         std::nullopt, 1.0f, 1.0f);
}

// ---- dragging -----------------------------------------------------------------------------

std::shared_ptr<PuzzleCargoController> PuzzleController::FindPiece(
    const Platform::Ref<Common::ICargoInformer>& cargoView) const {
  // Both sides are compared as ICargoInformer pointers, so they refer to the same part of the
  // object. A piece without a view is passed over, and a null argument matches nothing.
  for (const auto& piece : _pieces)
    if (piece->PieceView() &&
        static_cast<Common::ICargoInformer*>(piece->PieceView().Get()) == cargoView.Get())
      return piece;
  return nullptr;
}

// Brings the caught piece to the front without using up new numbers. With orders 100 to 103 and
// 101 caught, 102 and 103 move down to 101 and 102 and the caught piece takes 103. Placed pieces
// lie lower than a loose one and keep their order.
void PuzzleController::OnCargoCaught(PuzzleCargoController& piece) {
  std::int32_t top = std::numeric_limits<std::int32_t>::min();
  for (const auto& other : _pieces) top = std::max(top, other->SortingOrder());
  const std::int32_t caught = piece.SortingOrder();
  for (const auto& other : _pieces)
    if (other.get() != &piece && other->SortingOrder() >= caught)
      other->SetSortingOrder(UiSortingLayer(), other->SortingOrder() - 1);
  piece.SetSortingOrder(UiSortingLayer(), top);
  PlayEffect(informer_ ? informer_->_puzzleTakeClip : Platform::Ref<Platform::AudioClip>());
  // Each catch arms the plain return sound afresh, replacing whatever an earlier drag left;
  // entering a slot then builds on this.
  piece.OnDropped = [this](PuzzleCargoController&) {
    PlayEffect(informer_ ? informer_->_puzzleReturnClip : Platform::Ref<Platform::AudioClip>());
  };
}

// Arms the drop when a loose piece comes over a slot that accepts it. Nothing is placed yet: the
// reaction runs after the release, and OnSlotExit can still take it back.
void PuzzleController::OnSlotEnter(Common::IContainerController& container,
                                   const Platform::Ref<Common::ICargoInformer>& cargo) {
  const std::shared_ptr<PuzzleCargoController> piece = FindPiece(cargo);
  if (!piece || !container.CanPlace(cargo) || !piece->CanEnter()) return;
  // The earlier reaction is copied before being replaced, so the new one can call it first: the
  // return sound plays, then the piece is dropped into the slot.
  Base::Action<PuzzleCargoController&> previous = piece->OnDropped;
  Common::IContainerController* slot = &container;
  piece->OnDropped = [this, previous, slot, cargo](PuzzleCargoController& dropped) {
    if (previous) previous(dropped);
    OnCargoDroppedInContainer(*slot, cargo, true);
  };
}

void PuzzleController::OnSlotExit(Common::IContainerController& container,
                                  const Platform::Ref<Common::ICargoInformer>& cargo) {
  const std::shared_ptr<PuzzleCargoController> piece = FindPiece(cargo);
  if (!piece || !container.CanPlace(cargo) || !piece->CanEnter()) return;
  // Leaving the slot goes back to the plain return sound, so a release elsewhere sends the piece
  // home. Other slots are filtered out above and cannot disarm the drop.
  piece->OnDropped = [this](PuzzleCargoController&) {
    PlayEffect(informer_ ? informer_->_puzzleReturnClip : Platform::Ref<Platform::AudioClip>());
  };
}

bool PuzzleController::AllSlotsFull() const {
  // all_of is true for an empty list, so a board without slots would otherwise count as full.
  if (_containers.empty()) return false;
  return std::all_of(_containers.begin(), _containers.end(),
                     [](const auto& container) { return container->IsFull(); });
}

// The shared end of a player's drop and of a restore. With animate true it plays the sound, saves
// the status and can complete the puzzle; with false it just puts the piece in place. A piece that
// can no longer enter is ignored.
void PuzzleController::OnCargoDroppedInContainer(
    Common::IContainerController& container, const Platform::Ref<Common::ICargoInformer>& cargoView,
    bool animate) {
  if (animate)
    PlayEffect(informer_ ? informer_->_puzzleDroppedClip : Platform::Ref<Platform::AudioClip>());
  const std::shared_ptr<PuzzleCargoController> piece = FindPiece(cargoView);
  if (!piece || !piece->CanEnter()) return;
  // The slot must hold the piece before AllSlotsFull is asked below, or the last piece would not
  // be counted.
  container.Place(cargoView);
  if (const auto line = piece->PieceView()->OutlineLineRenderer()) line->SetEnabled(false);
  Platform::Ref<Platform::GameObject> slotObject;
  // The slot's object is reached through the controller list, matched by address; if that fails,
  // the piece uses its present return point.
  for (const auto& candidate : _containers)
    if (candidate.get() == &container)
      if (const auto* informer = dynamic_cast<Platform::Component*>(candidate->InformerObject()))
        slotObject = informer->GameObject();
  const Platform::Vector3 slotPosition =
      slotObject ? slotObject->Transform()->Position() : piece->WorldReturnPoint;
  // For a player's drop this just sets the target, and the glide started after the reaction
  // carries the piece there.
  piece->BeginEnter(slotPosition, !animate);
  if (const auto line = FirstLine(slotObject)) line->GameObject()->SetActive(false);
  // A restored piece is already marked in the record, so just a player's drop is written, and it
  // is saved at once.
  if (animate) {
    if (const std::shared_ptr<PuzzleLevelData> record = Record();
        record && piece->Index() < static_cast<std::int32_t>(record->PieceAssembleStatus.size())) {
      record->PieceAssembleStatus[static_cast<std::size_t>(piece->Index())] = true;
      Flush();
    }
  }
  if (!AllSlotsFull()) return;
  // Completion is for a board finished by the player; reopening a finished one skips it but still
  // shows the buttons and the word.
  if (animate) OnPuzzleCompleted();
  if (const auto& retry = informer_->_retryButton) {
    retry->GameObject()->SetActive(true);
    if (const auto parent = retry->Transform()->Parent()) parent->GameObject()->SetActive(true);
  }
  // Size switching is hidden on a full board, where retry takes its place; Initialize sets this
  // button before LoadProgress, so the hiding holds on reopening too.
  if (const auto& switchButton = informer_->_changePuzzleDimensionButton)
    switchButton->GameObject()->SetActive(false);
  BeginShowWord(animate);
}

// ---- the hint -----------------------------------------------------------------------------

void PuzzleController::StartTutorial() {
  if (!informer_) return;
  // The coroutine belongs to the view, so StopAllCoroutines on the view ends it. ResetPuzzle and
  // ChangePuzzleDimension do that before starting the next one.
  _tutorial = informer_->StartCoroutine(Onboarding::Tutorial::WaitInactivity(
      HelpHandDelay, [this] { return Platform::Input::GetMouseButtonUp(0) || AllSlotsFull(); },
      [this] { ShowHint(); }, [this] { HideHand(); }, [this] { return AllSlotsFull(); }));
}

void PuzzleController::ShowHint() {
  // One hint at a time: the reference stays set until HideHand clears it.
  if (_hand) return;
  std::vector<std::shared_ptr<PuzzleCargoController>> loose;
  for (const auto& piece : _pieces)
    if (piece->CanEnter()) loose.push_back(piece);
  // Also keeps the random pick below from indexing into an empty list.
  if (loose.empty()) return;
  const auto piece =
      loose[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(loose.size())))];
  const Platform::Ref<Common::ICargoInformer> cargo = piece->PieceView();
  // The first slot that accepts the chosen piece becomes the arrow's target. If its object or the
  // hand's template is unavailable, the search ends without a hint.
  for (const auto& container : _containers) {
    if (!container->CanPlace(cargo)) continue;
    const auto* slot = dynamic_cast<Platform::Component*>(container->InformerObject());
    const auto hint = Quarn::Engine::AssetProvider::Get(_initArgs.Config._arrowWithHandPrefab);
    if (!slot || !hint) return;
    _hand = TutorialArrowWithHand::Create(hint, piece->PieceView()->Transform(), slot->Transform(),
                                          3.0f, 2.0f);
    if (_hand) _hand->Show();
    return;
  }
}

void PuzzleController::HideHand() {
  if (_hand) _hand->HideAndDestroy();
  // Cleared so that the next ShowHint can make a new hand.
  _hand = nullptr;
}

// ---- retry, switch, clearing, closing -----------------------------------------------------

void PuzzleController::DestroyBoardObjects() {
  // Objects are reached through the controllers, so this must run before ResetObjects empties both
  // lists.
  for (const auto& container : _containers)
    if (const auto* slot = dynamic_cast<Platform::Component*>(container->InformerObject()))
      EngineUtil::DestroyObject(slot->GameObject());
  for (const auto& piece : _pieces)
    if (piece->PieceView()) EngineUtil::DestroyObject(piece->PieceView()->GameObject());
}

// Stops running tweens, destroys the board's parent objects and empties the lists. The picture is
// kept here; a new build replaces it, and Close destroys it.
void PuzzleController::ResetObjects() {
  _showWordSequence.Kill();
  _soundFadeTween.Kill();
  _changeNoteSequence.Kill();
  _autoExitTween.Kill();
  // Looping over the members' addresses lets each one be set to null as well as destroyed.
  for (Platform::Ref<Platform::GameObject>* object :
       {&_puzzleBackground, &_puzzlePieces, &_puzzleSillouhette}) {
    if (*object) EngineUtil::DestroyObject(*object);
    *object = nullptr;
  }
  // Subscriptions go before the slot controllers they listen to, so no callback is left registered
  // while those are cleared.
  _containerSubscriptions.clear();
  _containers.clear();
  _pieces.clear();
  if (_wordController) _wordController->HideAndReturnToSavedPosition();
  if (informer_ && informer_->_hand) informer_->_hand->SetActive(false);
  _previousSoundIndex =
      _puzzleLevel ? static_cast<std::int32_t>(_puzzleLevel->PuzzleSoundReferences.size()) - 1 : -1;
  _audioInfo.Stop(0.6f);
  // A picture that is still there goes back to its idle animation.
  if (_puzzleGameObject)
    Lib::SkeletonUtil::SetSkeletonAnimationInChildren(_puzzleGameObject, IdleAnimationName);
}

void PuzzleController::ResetPuzzle() {
  // The new deal comes first, since the build reads its spots and seed. All statuses are false
  // afterwards, so there is no progress to load.
  InitPuzzleLevelData();
  DestroyBoardObjects();
  ResetObjects();
  CreateSquarePieceObjects();
  if (const auto& retry = informer_->_retryButton) {
    retry->GameObject()->SetActive(false);
    if (const auto parent = retry->Transform()->Parent()) parent->GameObject()->SetActive(false);
  }
  // A full board had hidden the switch; it comes back under the same grid size condition as in
  // Initialize.
  if (const auto& switchButton = informer_->_changePuzzleDimensionButton)
    switchButton->GameObject()->SetActive(_initArgs.DifficultySet._squareGridSize == 0);
  // The old wait must end and its hand must go before a new wait starts, as both refer to pieces
  // of the old board.
  informer_->StopAllCoroutines();
  HideHand();
  StartTutorial();
  // Raised last, when the new board already stands.
  _onReset.Raise(_puzzleLevel);
}

void PuzzleController::ChangePuzzleDimension() {
  _puzzleDimension = _puzzleDimension == PuzzleDimension::Puzzle3X3 ? PuzzleDimension::Puzzle4X4
                                                                    : PuzzleDimension::Puzzle3X3;
  // Must change before the new deal, which sizes its lists from it: going from side 3 to 4 takes
  // them from 9 entries to 16.
  _puzzleSideLenght = Puzzle::SideLength(_puzzleDimension);
  // Stored before InitPuzzleLevelData, whose flush then saves the dimension together with the
  // matching deal.
  if (const std::shared_ptr<PuzzleLevelData> record = Record())
    record->PuzzleDimension = _puzzleDimension;
  UpdateDimensionFaces();
  InitPuzzleLevelData();
  DestroyBoardObjects();
  ResetObjects();
  CreateSquarePieceObjects();
  informer_->StopAllCoroutines();
  HideHand();
  StartTutorial();
}

// Tears everything down, starting with the board, whose objects are found through lists that
// ResetObjects empties. The view goes after its coroutines have been stopped, and the picture
// takes its camera with it.
void PuzzleController::Close() {
  if (_initialized) DestroyBoardObjects();
  ResetObjects();
  HideHand();
  if (informer_) informer_->StopAllCoroutines();
  if (informer_) EngineUtil::DestroyObject(informer_->GameObject());
  if (_puzzleGameObject) EngineUtil::DestroyObject(_puzzleGameObject);
  if (_puzzleFakeTexture) {
    _puzzleFakeTexture->Release();
    EngineUtil::DestroyObject(_puzzleFakeTexture);
  }
  // CreatePuzzleObjectAndCamera reuses a texture that is still set, so the released one must not
  // stay in the field.
  _puzzleFakeTexture = nullptr;
  _puzzleGameObject = nullptr;
  _puzzleCamera = nullptr;
}

}  // namespace Velmoor::App::Puzzle
