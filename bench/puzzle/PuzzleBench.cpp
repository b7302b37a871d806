// The jigsaw puzzle: generating and outlining a 4 × 4 board on a 64-tile grid; a board frame with
// its 16 pieces showing the live picture (the picture's camera fills its 1024 × 1024 texture).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "bench/ShippedLayers.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "games/common/cargo/ContainerInformer.h"
#include "games/common/cargo/PuzzleCargoInformer.h"
#include "games/puzzle/PuzzleLevel.h"
#include "games/puzzle/board/PuzzleController.h"
#include "games/puzzle/generation/PieceOutlineSquareCreator.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/testing/SetField.h"
#include "tests/support/MapAssetProvider.h"

namespace {

using namespace Velmoor::App::Puzzle;
using Platform::Ref;
using Platform::Vector3;

// Measures the puzzle in two ways: the outline generator on its own, and ticks of a whole board.
// BoardWorld builds by hand what the controller needs, which is templates in an asset provider, a
// view with its area and piece positions, and a saved record. It hands these to a PuzzleController
// and ticks once, so the benchmark loop only has to tick the engine. The world's members are
// ordered so that the engine comes first and goes last.
constexpr float kFrame = 1.0f / 60.0f;

// Makes a new material on each call, so parts of a piece don't share one. It finds its shader by
// name and is called only once an engine exists.
Ref<Platform::Material> Material() {
  return Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
}

// Holds both the engines' persistent data and the board's record file.
std::filesystem::path Folder() {
  return std::filesystem::temp_directory_path() / "funvale-puzzle-bench";
}

void BM_GenerateAndOutline4x4On64Tiles(benchmark::State& state) {
  Platform::Engine engine{{.persistentDataPath = Folder(),
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  [[maybe_unused]] const bool shippedLayers = Bench::ApplyShippedLayerTables();
  PieceOutlineSquareCreator creator;
  std::int32_t seed = 1;
  for (auto _ : state) {
    // A new seed each time, so the figure averages over many borders instead of one. 64 tiles over
    // 4 pieces gives 16 tiles to a piece's side.
    creator.BeginGeneration(seed++, {64, 64}, {4, 4});
    std::size_t points = 0;
    // Reading the outlines of all 16 pieces is part of the measured work, and the sum of their
    // points keeps the results in use.
    for (std::int32_t k = 0; k < 16; ++k) points += creator.GetPiecePoints(k).size();
    benchmark::DoNotOptimize(points);
  }
}
BENCHMARK(BM_GenerateAndOutline4x4On64Tiles)->Unit(benchmark::kMicrosecond);

// A 4 × 4 board of a 600 × 600 area with its picture (a 4 × 4 quad) and tray.
struct BoardWorld {
  // The order matters: services first, then the templates under the names that the references
  // below use, then the view and the record, and the controller last, as it takes all of them.
  BoardWorld() {
    ::App::RegisterModules();
    Velmoor::Testing::RegisterMapAssetProvider();
    using Quarn::Service::ServiceContainer;
    provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                     std::make_shared<Velmoor::Testing::MapAssetProvider>());
    records = std::make_shared<PuzzleControllerInitArgs::StorageController>();
    records->Initialize((Folder() / "puzzles.json").string(), nullptr);

    const auto camera = Platform::GameObject::Create("Camera")->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    // Half the view's height. With the camera at y 360 the view runs from 0 to 720, so one world
    // unit matches one pixel of a 720-high screen.
    camera->SetOrthographicSize(360.0f);
    camera->Transform()->SetPosition({640, 360, -100});

    const auto piece = Platform::GameObject::Create("Piece");
    // Without gravity the pieces stay where they are put instead of falling.
    piece->AddComponent<Platform::Rigidbody2D>()->SetGravityScale(0.0f);
    piece->AddComponent<Velmoor::Lib::Util::DraggableObject>();
    const auto body = Platform::GameObject::Create("Body");
    body->Transform()->SetParent(piece->Transform(), false);
    // Adds a mesh child to the piece's body and returns its renderer, which is wired into the
    // informer below.
    const auto part = [&](const char* name) {
      const auto object = Platform::GameObject::Create(name);
      object->Transform()->SetParent(body->Transform(), false);
      object->AddComponent<Platform::MeshFilter>();
      const auto renderer = object->AddComponent<Platform::MeshRenderer>();
      renderer->SetSharedMaterial(Material());
      return renderer;
    };
    const auto shadow = part("Shadow");
    const auto mesh = part("Mesh");
    const auto outlineObject = Platform::GameObject::Create("Outline");
    outlineObject->Transform()->SetParent(body->Transform(), false);
    const auto outline = outlineObject->AddComponent<Platform::LineRenderer>();
    const auto hit = Platform::GameObject::Create("HitArea");
    hit->Transform()->SetParent(piece->Transform(), false);
    hit->AddComponent<Platform::BoxCollider2D>()->SetIsTrigger(true);
    const auto cargo = piece->AddComponent<Velmoor::App::Common::PuzzleCargoInformer>();
    // These fields are set by name, so the strings must match the informer's field names exactly.
    Platform::Testing::SetField(cargo, "PuzzleMeshRenderer", mesh);
    Platform::Testing::SetField(cargo, "OutlineLineRenderer", outline);
    Platform::Testing::SetField(cargo, "ShadowMeshRenderer", shadow);
    // The templates are live objects in the scene, so each is parked far outside the camera's view
    // and away from the others.
    piece->Transform()->SetPosition({-5000, -5000, 0});
    provider->Assets["Piece"] = piece;

    const auto slot = Platform::GameObject::Create("Slot");
    // A trigger reports overlaps without pushing the pieces away.
    slot->AddComponent<Platform::BoxCollider2D>()->SetIsTrigger(true);
    slot->AddComponent<Velmoor::App::Common::ContainerInformer>();
    slot->Transform()->SetPosition({-6000, -6000, 0});
    provider->Assets["Slot"] = slot;

    const auto picture = Platform::GameObject::Create("Picture");
    const auto quad = Platform::Mesh::Create();
    const std::vector<Vector3> corners{{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
    quad->SetVertices(corners);
    // Two triangles that share the diagonal from corner 0 to corner 2 and together cover the 4 by
    // 4 square.
    quad->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3});
    picture->AddComponent<Platform::MeshFilter>()->SetMesh(quad);
    picture->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(Material());
    picture->Transform()->SetPosition({-7000, -7000, 0});
    provider->Assets["Picture"] = picture;

    const auto root = Platform::GameObject::Create("PuzzleView", true);
    view = root->AddComponent<PuzzleViewInformer>();
    const auto area = Platform::GameObject::Create("Board", true);
    area->Transform()->SetParent(root->Transform(), false);
    const auto rect = area->Transform().As<Platform::RectTransform>();
    rect->SetSizeDelta({600, 600});
    // Centred at (360, 360) and 600 wide, the area covers 60 to 660 both ways, which leaves the
    // right of the view for the tray.
    rect->SetPosition({360, 360, 0});
    view->_puzzleArea = rect;
    PuzzleSpawnLayoutConfig layout{PuzzleDimension::Puzzle4X4, {}};
    for (int i = 0; i < 16; ++i) {
      const auto spot = Platform::GameObject::Create("Spot");
      spot->Transform()->SetParent(root->Transform(), false);
      // Four columns by four rows to the right of the board. Spot 6 is in column 2 of row 1, at
      // (1040, 260).
      spot->Transform()->SetPosition({800.0f + 120.0f * (i % 4), 120.0f + 140.0f * (i / 4), 0});
      layout.Positions.push_back(spot->Transform());
    }
    // The layout is copied into the view, so its 16 positions have to be filled in before this.
    view->Slots.push_back(layout);

    level = Platform::ScriptableObject::CreateInstance<PuzzleLevel>();
    level->SetName("Apple");
    level->PuzzlePrefabReference = TemplateReference("Picture");
    level->LocalizedSettings.push_back({"English", "ap|ple", {}, {}, {}});
    // Written after the records are initialised and before the controller reads them, so these
    // values hold whatever the file contained. The fixed seed gives the same borders in each run.
    records->Get(0)->PuzzleDimension = PuzzleDimension::Puzzle4X4;
    records->Get(0)->CheckpointIndex = PuzzleCheckpointIndex::Started;
    records->Get(0)->BorderRandomSeed = 7;
    PuzzleControllerInitArgs args;
    args.Level = level;
    args.Config._piecePrefab = TemplateReference("Piece");
    args.Config._pieceContainerPrefab = TemplateReference("Slot");
    args.Storage = records;
    args.Languages = {"English"};
    // The 4 by 4 split has to agree with the dimension in the record and in the spawn layout.
    args.DifficultySet = {"Bench", 64, 4, 4, BackgroundStyle::PictureWithLines};
    board = std::make_shared<PuzzleController>(view);
    // The arguments are moved away here; the level and records stay reachable through the world's
    // own references.
    board->Initialize(std::move(args));
    // One tick ahead of the benchmark keeps the board's first-frame work out of the figure.
    engine.Tick(kFrame);
  }
  // The board is closed and released while the services and the engine still exist. The permanent
  // layer is disposed only if it is there, and so doesn't carry over into a later world.
  ~BoardWorld() {
    board->Close();
    board.reset();
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  Platform::Engine engine{{.persistentDataPath = Folder(),
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  // A member only for its initialiser's sake: it applies the layer tables after the engine is
  // built and before the constructor's body creates objects.
  [[maybe_unused]] const bool shippedLayers = Bench::ApplyShippedLayerTables();
  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
  std::shared_ptr<PuzzleControllerInitArgs::StorageController> records;
  Ref<PuzzleViewInformer> view;
  Ref<PuzzleLevel> level;
  std::shared_ptr<PuzzleController> board;
};

void BM_BoardFrameWith16PiecesOverTheLivePicture(benchmark::State& state) {
  BoardWorld world;
  for (auto _ : state) world.engine.Tick(kFrame);
  // Reports how many pieces the board really holds; 16 confirms that the setup worked.
  state.counters["pieces"] = static_cast<double>(world.board->Pieces().size());
}
BENCHMARK(BM_BoardFrameWith16PiecesOverTheLivePicture)->Unit(benchmark::kMicrosecond);

}  // namespace
