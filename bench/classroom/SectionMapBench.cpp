// A section map frame: three blocks of twelve totem markers, every one polling its level's bundle
// download, while the child drags the camera back and forth (the mascot runs along).

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Extensions.h"
#include "base/Format.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/navigation/ClassroomMapMosselView.h"
#include "classroom/navigation/ClassroomSectionMapBlockView.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/navigation/ClassroomSectionMapItemView.h"
#include "classroom/navigation/ClassroomSectionMapTotemLevelView.h"
#include "classroom/navigation/ClassroomSectionMapView.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"

namespace {

using namespace Velmoor::App::Classroom;
using Platform::Ref;

// Builds a section map in code and times single engine frames of it. MapWorld first makes the
// templates, then two matching sets of data, one for the layout and one for the progress. It loads
// both into the view, starts the polling on each marker and opens a drag. The benchmark then moves
// that one pointer event, hands it to the draggable camera and ticks the engine. Types have to be
// registered before the world is built, and the engine has to exist before the objects made in it.
constexpr int kBlocks = 3;
constexpr int kLevelsPerBlock = 12;
constexpr float kFrame = 1.0f / 60.0f;

// The static local runs the registration once per process, however many times the benchmark
// library calls the benchmark function while it settles on an iteration count.
void RegisterMapBenchTypes() {
  static const bool registered = [] {
    RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
    return true;
  }();
  (void)registered;
}

// A null parent is allowed and skips SetParent, which is how the Templates and MapView objects are
// made.
Ref<Platform::GameObject> MapBenchObject(const std::string& name, const Ref<Platform::Transform>& parent) {
  auto object = Platform::GameObject::Create(name);
  if (parent) object->Transform()->SetParent(parent, false);
  return object;
}

// The constructor does all the building before the timed loop starts, so none of the set-up counts
// in the result.
struct MapWorld {
  MapWorld() {
    const auto templates = MapBenchObject("Templates", {});
    mapConfig = Platform::ScriptableObject::CreateInstance<ClassroomSectionMapConfig>();
    const auto tile = MapBenchObject("Tile", templates->Transform())->AddComponent<ClassroomSectionMapTileView>();
    // The id has to match the "T" entries in each layout's Tiles below, as this is the one tile
    // prefab the config holds.
    tile->Id = "T";
    mapConfig->TilePrefabs.push_back(tile);

    const auto totem = MapBenchObject("Totem", templates->Transform())->AddComponent<ClassroomSectionMapTotemLevelView>();
    totem->Renderer = totem->GameObject()->AddComponent<Platform::SpriteRenderer>();
    totem->TotemAnimator = totem->GameObject()->AddComponent<Platform::Animator>();
    // The controller gets three Int, three Bool and one Float parameter. Its one state, Idle, has
    // no transitions, so setting a parameter never moves the animator to another state.
    nlohmann::json parameters = nlohmann::json::array();
    for (const char* name : {"Skin", "Status", "Stars_count"})
      parameters.push_back({{"name", name}, {"type", "Int"}});
    for (const char* name : {"StarsShowAnimated", "NoMove", "Glow"})
      parameters.push_back({{"name", name}, {"type", "Bool"}});
    parameters.push_back({{"name", "Loading"}, {"type", "Float"}});
    totem->TotemAnimator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
        {{"parameters", parameters}, {"layers", {{{"name", "Base"}, {"states", {{{"name", "Idle"}}}}}}}},
        "Totem"));
    totem->DownloadProgress = MapBenchObject("Progress", totem->Transform());
    // Seven skins, 1 to 7, and below them seven states, 0 to 6, carry nothing but their Type. The
    // numbers are cast straight to the enums, so the compiler gives no warning if those enums are
    // renumbered.
    for (int type = 1; type <= 7; ++type) {
      ClassroomSectionMapTotemLevelView::Skin skin;
      skin.Type = static_cast<ClassroomSectionMapLevelBaseView::SkinType>(type);
      totem->Skins.push_back(skin);
    }
    for (int type = 0; type <= 6; ++type) {
      ClassroomSectionMapTotemLevelView::State state;
      state.Type = static_cast<ClassroomSectionMapLevelBaseView::StateType>(type);
      totem->States.push_back(state);
    }
    const auto block = MapBenchObject("Block", templates->Transform())->AddComponent<ClassroomSectionMapBlockView>();
    block->LevelsFolder = MapBenchObject("Levels", block->Transform())->Transform();
    block->TilesFolder = MapBenchObject("Tiles", block->Transform())->Transform();
    block->RequiredLevelPrefab = totem;

    view = MapBenchObject("MapView", {})->AddComponent<ClassroomSectionMapView>();
    const auto cameraObject = MapBenchObject("MapCamera", view->Transform());
    camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    cameraObject->AddComponent<Velmoor::Lib::Cameras::DraggableCamera>();
    cameraObject->AddComponent<Velmoor::Lib::Cameras::BoundedCamera>();
    view->MapCamera = camera;
    // Hung under the camera object, so the mascot moves along with the camera.
    view->Mossel = MapBenchObject("Mossel", cameraObject->Transform())->AddComponent<ClassroomMapMosselView>();
    view->BlocksParent = MapBenchObject("Blocks", view->Transform())->Transform();
    view->BlockPrefab = block;

    section = std::make_shared<ClassroomSectionData>();
    mapData = std::make_shared<ClassroomSectionMapData>();
    // Each pass builds a layout block and a progress block side by side. They share the block id
    // and the level ids, and each level points at the very Level object its layout holds, so an id
    // changed in one has to change in the other.
    for (int b = 1; b <= kBlocks; ++b) {
      auto layout = std::make_shared<ClassroomSectionMapBlockData>();
      layout->Id = Base::Format("MathBlock{0}", b);
      layout->Tiles = {"T", "T", "T"};
      auto record = std::make_shared<ClassroomBlockData>();
      record->Id = layout->Id;
      for (int l = 1; l <= kLevelsPerBlock; ++l) {
        auto place = std::make_shared<ClassroomSectionMapBlockData::Level>();
        place->Id = Base::Format("{0}Level{1}", layout->Id, l);
        // The first level names itself as its predecessor: MathBlock1Level1 points to
        // MathBlock1Level1, while MathBlock1Level2 points back to MathBlock1Level1.
        place->PreviousLevelId = l == 1 ? place->Id : Base::Format("{0}Level{1}", layout->Id, l - 1);
        // The levels stand in a row, from x = 2.5 for the first to x = 30 for the twelfth.
        place->Position = {2.5f * static_cast<float>(l), 0.0f, 0.0f};
        layout->Levels.push_back(place);
        auto level = std::make_shared<ClassroomLevelData>();
        level->Id = place->Id;
        level->MapLevel = place;
        level->Activities.push_back({place->Id, place->Id, "Bananas", {}});
        // A download that never finishes: every marker keeps polling it.
        level->DownloadBundlesChecker = [] {
          return Brisola::Funvale::AssetBundles::DependedBundlesLoadState{{}, 0.5f};
        };
        record->Levels.push_back(level);
      }
      mapData->Blocks.push_back(layout);
      section->Blocks.push_back(record);
    }
    // Blocks 1 and 2 are marked completed and block 3 is left as created. The fixed indexes need
    // kBlocks to be at least 2.
    section->Blocks[0]->Completed = true;
    section->Blocks[1]->Completed = true;
    view->Init([](const ClassroomSectionMapView::LevelViewRef&) {});
    view->LoadMapData(mapConfig, section, mapData, std::nullopt);
    // The markers come from the loaded view, so this has to follow LoadMapData. Each one is
    // unlocked before its polling starts, and the count is taken from what the view really holds,
    // not from the constants.
    for (const auto& [id, blockView] : view->Blocks())
      for (const auto& [levelId, marker] : blockView->Levels()) {
        marker->Data()->Locked = false;
        marker->StartUpdateDownloadingState();
        ++markers;
      }
    // Press point and position start out equal, so the drag begins with no offset. It is opened
    // once here and the timed loop only continues it.
    drag = std::make_shared<Platform::PointerEventData>(nullptr);
    drag->SetPressPosition({960.0f, 540.0f});
    drag->SetPosition({960.0f, 540.0f});
    view->DraggableCamera()->OnBeginDrag(*drag);
    // One frame runs here so that the work of the very first frame stays out of the measurement.
    engine.Tick(kFrame);
  }
  ~MapWorld() {
    using Quarn::Service::ServiceContainer;
    // The service layer is reached through static calls and is not a member of this world, so it
    // is disposed here by hand. The check covers a run in which no permanent layer was created.
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // Declared first, so it is built before the constructor body creates any object and destroyed
  // after the references below are released.
  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-classroom-map-bench",
       .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Ref<ClassroomSectionMapConfig> mapConfig;
  Ref<ClassroomSectionMapView> view;
  Ref<Platform::Camera> camera;
  std::shared_ptr<ClassroomSectionData> section;
  std::shared_ptr<ClassroomSectionMapData> mapData;
  std::shared_ptr<Platform::PointerEventData> drag;
  int markers = 0;
};

void BM_SectionMapFrameWith36PollingTotemsWhileDragged(benchmark::State& state) {
  RegisterMapBenchTypes();
  MapWorld world;
  int frame = 0;
  for (auto _ : state) {
    // Back and forth across the screen, 8 pixels a frame.
    const float x = 960.0f + 8.0f * static_cast<float>((frame++ % 120) < 60 ? frame % 60 : 60 - frame % 60);
    world.drag->SetDelta({8.0f, 0.0f});
    world.drag->SetPosition({x, 540.0f});
    // The same event object is reused each frame, and the drag comes before the tick so that the
    // tick works with the camera already moved.
    world.view->DraggableCamera()->OnDrag(*world.drag);
    world.engine.Tick(kFrame);
  }
  // Reads 36 when each of the 3 x 12 levels got its marker; another number means the timing is for
  // a different load.
  state.counters["markers"] = world.markers;
}
BENCHMARK(BM_SectionMapFrameWith36PollingTotemsWhileDragged)->Unit(benchmark::kMicrosecond);

}  // namespace
