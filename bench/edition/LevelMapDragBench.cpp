// The level map of a section with 40 levels on its shipped template (the math numbers section's
// map, packed here from content/): one headless frame while the child drags the map, the panel
// following the finger and every balloon riding the wave, with the balloons' and the heroes'
// animators running. The first three levels are completed, so the row shows every look.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/data/MarwenLevelDataController.h"
#include "edition/core/windows/MarwenSelectLevelView.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/edition/host/QuietHost.h"

namespace LevelMapDragBench {

namespace fs = std::filesystem;
using namespace Velmoor::Marwen::Core;

// Times one frame of dragging a level map built from real content. The set-up packs two bundles in
// memory, loads the map's prefab, registers the edition's context, describes the levels and their
// progress, and builds the view from all of these. The drag is opened before the loop; each
// iteration then moves the pointer and ticks the engine. Teardown runs in reverse: the view, the
// context's layer, then the bundles its prefab came from.
constexpr int kLevels = 40;
constexpr float kFrame = 1.0f / 60.0f;

void BM_LevelMapFrameOf40BalloonsDuringADrag(benchmark::State& state) {
  ::App::RegisterModules();
  const fs::path root = fs::temp_directory_path() / "funvale-edition-map-bench";
  // Wiped before the engine starts, because the progress file lives here too and an earlier run's
  // records would change which levels count as completed.
  fs::remove_all(root);
  Platform::Engine engine{{.persistentDataPath = root / "data",
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Platform::Resources::SetRoot(fs::path(FUNVALE_CONTENT_DIR) / "Resources");
  // The map's balloons draw sprites of the edition's common bundle.
  const auto pack = [](const char* name) {
    return Platform::BundleWriter::Pack(name, fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / name);
  };
  const Platform::BundleWriter::Packed commonPacked = pack("marwen-common");
  const Platform::BundleWriter::Packed packed = pack("marwen-math-numbers");
  // The common bundle is loaded ahead of the section's, so the sprites the map draws from it are
  // available when the prefab is loaded.
  const auto common = Platform::AssetBundle::LoadFromMemory(commonPacked.bytes);
  const auto bundle = Platform::AssetBundle::LoadFromMemory(packed.bytes);
  const auto map =
      bundle ? bundle->LoadAsset<Platform::GameObject>(
                   "Assets/AssetBundle/Marwen/Sections/math_numbers/SelectLevelView.prefab")
             : Platform::Ref<Platform::GameObject>();
  // Covers both a bundle that failed to load and one without the prefab. Whatever was loaded is
  // unloaded, and the function returns before the timed loop, as a skipped benchmark must not
  // enter it.
  if (!map) {
    if (bundle) bundle->Unload(true);
    if (common) common->Unload(true);
    state.SkipWithError("no level map in the packed section bundle");
    return;
  }

  auto context = std::make_shared<MarwenContextProvider>(
      MarwenContextProvider::ConfigReference(), std::make_shared<Velmoor::Marwen::Core::Testing::QuietHost>());
  // Registered before the view is built and removed by hand at the end, since the container
  // outlives this function.
  Quarn::Service::ServiceContainer::Add(MarwenLayerId, context);
  const auto cameraObject = Platform::GameObject::Create("MarwenCamera");
  cameraObject->Transform()->SetPosition({0.0f, 0.0f, -10.0f});
  const auto camera = cameraObject->AddComponent<Platform::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5.0f);
  context->SetCamera(camera);

  auto section = Platform::Object::CreateAsset<MarwenSectionDescription>();
  section->Id = "bench";
  for (int i = 0; i < kLevels; ++i) {
    auto level = Platform::Object::CreateAsset<MarwenLevelDescription>();
    // Ids count from zero and labels from one: level0 is labelled 1 and level39 is labelled 40.
    level->Id = "level" + std::to_string(i);
    level->LabelText = std::to_string(i + 1);
    level->Activities.push_back(Platform::Object::CreateAsset<MarwenActivityDescription>());
    section->Levels.push_back(level);
  }
  auto progress = std::make_shared<MarwenLevelDataController>();
  progress->Initialize((root / "marwen.json").string(), nullptr);
  for (int i = 0; i < 3; ++i) {
    // Records are found by level id, and writing through the returned record is what marks the
    // level. This has to precede the view, which receives the progress on construction. One
    // completed activity matches the single activity each level was given.
    const auto record = (*progress)[section->Levels[static_cast<std::size_t>(i)]->Id];
    record->Complited = true;
    record->ActivitiesCompleted = 1;
  }
  // The current level is index 2, labelled 3, the last of the completed ones.
  auto view =
      std::make_shared<MarwenSelectLevelViewController>(map, section, section->Levels[2], progress);
  const auto panel = view->Hierarchy()->ScrollPanel;
  Platform::PointerEventData pointer{Platform::Ref<Platform::EventSystem>()};
  pointer.SetPosition({640.0f, 360.0f});
  // The panel gets the same sequence a real gesture produces: potential drag, begin, moves, end.
  // The tick after it keeps the first frame of the drag out of the measurement.
  panel->OnInitializePotentialDrag(pointer);
  panel->OnBeginDrag(pointer);
  engine.Tick(kFrame);

  // Back and forth by 4 pixels a frame, so the panel stays over the row.
  int frame = 0;
  float x = 640.0f;
  for (auto _ : state) {
    // Thirty frames add 4 and the next thirty take it away, so x climbs from 640 to 760 and is
    // back at 640 after 60 frames, however many iterations run.
    x += (frame++ % 60) < 30 ? 4.0f : -4.0f;
    pointer.SetPosition({x, 360.0f});
    panel->OnDrag(pointer);
    engine.Tick(kFrame);
  }
  panel->OnEndDrag(pointer);
  view->Dispose();
  Quarn::Service::ServiceContainer::Dispose(MarwenLayerId);
  // The section bundle cannot be null here, because the map was loaded from it; the common bundle
  // was never checked, so it is tested.
  bundle->Unload(true);
  if (common) common->Unload(true);
}
BENCHMARK(BM_LevelMapFrameOf40BalloonsDuringADrag)->Unit(benchmark::kMicrosecond);

}  // namespace LevelMapDragBench
