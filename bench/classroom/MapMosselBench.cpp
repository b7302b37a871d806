// A headless section map frame with the dressed mascot of the shipped customisation bundle
// running while the child drags the map back and forth: the model's animator (its move states
// and the item layers) and the map's drag handling every frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/navigation/ClassroomMapMosselView.h"
#include "classroom/navigation/ClassroomSectionMapData.h"
#include "classroom/navigation/ClassroomSectionMapView.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"

namespace {

using namespace Velmoor::App::Classroom;
using Platform::Ref;

// A fixed step, so the simulated time depends on the number of frames and not on the speed of the
// machine: 60 ticks make one second.
constexpr float kMosselFrame = 1.0f / 60.0f;
const std::filesystem::path kMosselContent = FUNVALE_CONTENT_DIR;

Ref<Platform::GameObject> MosselBenchObject(const std::string& name,
                                            const Ref<Platform::Transform>& parent) {
  auto object = Platform::GameObject::Create(name);
  if (parent) object->Transform()->SetParent(parent, false);
  return object;
}

// Builds the map view by hand, dresses the mascot from the packed bundle and leaves a drag open
// for the benchmark to continue. If the bundle does not load, the constructor still completes and
// the mascot simply stays undressed.
struct DressedMapWorld {
  DressedMapWorld() {
    // The benchmark library may call the benchmark function several times while it settles on an
    // iteration count; the static keeps the registration to one run per process.
    static const bool registered = [] {
      RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
      return true;
    }();
    (void)registered;
    Platform::Resources::AddRoot(kMosselContent / "Resources");
    // The shipped bundle, packed as the build packs it.
    const auto packed = Platform::BundleWriter::Pack(
        ClassroomMapMosselView::CustomizationBundle,
        kMosselContent / "Bundles" / ClassroomMapMosselView::CustomizationBundle);
    const auto file = std::filesystem::temp_directory_path() / "funvale-classroom-mossel-bench" /
                      packed.FileName();
    // An ofstream does not create missing folders, so the folder has to exist before the file is
    // opened.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete when LoadFromFile opens it.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(packed.bytes.data()),
               static_cast<std::streamsize>(packed.bytes.size()));
    bundle = Platform::AssetBundle::LoadFromFile(file);

    view = MosselBenchObject("MapView", {})->AddComponent<ClassroomSectionMapView>();
    const auto cameraObject = MosselBenchObject("MapCamera", view->Transform());
    const auto camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    cameraObject->AddComponent<Velmoor::Lib::Cameras::DraggableCamera>();
    // The view's references to the camera, the mascot and the blocks' parent are filled in by hand
    // here, ahead of Init and LoadMapData.
    view->MapCamera = camera;
    view->Mossel =
        MosselBenchObject("Mossel", cameraObject->Transform())->AddComponent<ClassroomMapMosselView>();
    view->BlocksParent = MosselBenchObject("Blocks", view->Transform())->Transform();
    view->Init([](const ClassroomSectionMapView::LevelViewRef&) {});
    // The section and map data are default-constructed and nothing is added to them here, so the
    // world describes no levels of its own.
    view->LoadMapData({}, std::make_shared<ClassroomSectionData>(),
                      std::make_shared<ClassroomSectionMapData>(), std::nullopt);
    if (bundle)
      view->Mossel->Dress(bundle->LoadAsset<Platform::GameObject>(
          ClassroomMapMosselView::CustomizedMosselAsset));
    // Dressed in a hat and a shirt, as the daily quests would.
    if (const auto& animator = view->Mossel->ModelAnimator()) {
      animator->SetInteger("Hat", 1);
      animator->SetInteger("Tshirt", 2);
    }
    // One event object serves the whole drag. Press and position start at the same point, and
    // OnBeginDrag opens the drag that the benchmark's OnDrag calls carry on; no end of drag is
    // sent.
    drag = std::make_shared<Platform::PointerEventData>(nullptr);
    drag->SetPressPosition({960.0f, 540.0f});
    drag->SetPosition({960.0f, 540.0f});
    drag->SetDelta({-8.0f, 0.0f});
    view->DraggableCamera()->OnBeginDrag(*drag);
    // The first frame runs here, so its one-off work stays out of the timed loop.
    engine.Tick(kMosselFrame);
  }
  // The body runs before the members are destroyed, so the services are disposed of while the
  // engine still exists. The layer is looked up first because it may not be there.
  ~DressedMapWorld() {
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // Declared first, so it is constructed before the other members and the constructor body, and
  // destroyed after the references below it.
  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-classroom-mossel-bench",
       .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Ref<Platform::AssetBundle> bundle;
  Ref<ClassroomSectionMapView> view;
  std::shared_ptr<Platform::PointerEventData> drag;
};

void BM_SectionMapFrameWithTheDressedMascotRunningWhileDragged(benchmark::State& state) {
  DressedMapWorld world;
  // Without a model the loop would time a bare map and report a figure that looks valid, so the
  // run ends with an error instead.
  if (!world.view->Mossel->ModelAnimator()) {
    state.SkipWithError("the dressed mascot did not load");
    return;
  }
  // Picks the direction in blocks of 60 frames: frames 0 to 59 divide to 0 and give -8, frames 60
  // to 119 divide to 1 and give 8, and frame 120 turns left again.
  int frame = 0;
  for (auto _ : state) {
    // Left for a second, then right for a second: the mascot turns and keeps running.
    const float delta = (frame++ / 60) % 2 == 0 ? -8.0f : 8.0f;
    world.drag->SetDelta({delta, 0.0f});
    // The position is set from the press point and does not add up: it is 952 or 968, however long
    // the run lasts.
    world.drag->SetPosition({960.0f + delta, 540.0f});
    world.view->DraggableCamera()->OnDrag(*world.drag);
    world.engine.Tick(kMosselFrame);
  }
  // A check on the figure: 1 means the mascot was in its run animation when the loop ended, 0 that
  // it had stopped or was doing something else.
  state.counters["running"] =
      world.view->Mossel->CurrentAnimation() == ClassroomMapMosselView::Animation::Run ? 1 : 0;
}
BENCHMARK(BM_SectionMapFrameWithTheDressedMascotRunningWhileDragged)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
