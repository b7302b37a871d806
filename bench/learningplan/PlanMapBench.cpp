// The learning plan's map: building it (the path sampled at 501 points, the nearest point of
// each of 100 buttons) and a headless frame of a 100-level map while the cat walks across it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "games/learningplan/ILearningPlanNeighbours.h"
#include "games/learningplan/LearningPlanGameContent.h"
#include "games/learningplan/LearningPlanGameState.h"
#include "games/learningplan/LearningPlanLevelSelectViewInformer.h"
#include "games/learningplan/LearningPlanMap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/BezierCurve.h"
#include "platform/testing/SetField.h"
#include "shell/learningplan/LearningPlanLevelDescriptorBase.h"

namespace {

using namespace Velmoor::App;
using namespace Velmoor::App::LearningPlan;

constexpr int kLevels = 100;

// A level whose bundles never arrive: a tap walks the cat and starts nothing.
class FetchingLevel final : public LearningPlanLevelDescriptorBase<> {
 public:
  std::string Name() const override { return "Fetching"; }
  bool Load() override { return false; }
  void Update() override {}
  bool CanUseState(const std::shared_ptr<AppStateBase>&) const override { return false; }
  std::shared_ptr<AppStateBase> StartLevel(Base::Action<>, std::shared_ptr<AppStateBase>) override {
    return nullptr;
  }
};

// The plan's neighbours for a map made here; nothing else happens.
class MapNeighbours final : public ILearningPlanNeighbours {
 public:
  // Filled by the benchmark before the state starts; LoadSteps returns it whatever entry is asked
  // for.
  std::vector<StepRef> Steps;
  Base::Func<Platform::Ref<LearningPlanLevelSelectViewInformer>> MakeView;
  std::vector<StepRef> LoadSteps(const EntryPtr&) override { return Steps; }
  Platform::Ref<LearningPlanLevelSelectViewInformer> CreateMapView(const EntryPtr&) override {
    return MakeView();
  }
  void FadeInAndOut(Base::Action<>) override {}
  void ShowLoadingOverlay() override {}
  void CloseLoadingOverlay() override {}
  void ShowCheckConnection(Base::Action<>) override {}
  void SubscribeBundleEvents(EntryHandler, EntryHandler) override {}
  void UnsubscribeBundleEvents() override {}
  // The routine is dropped without running, and the caller gets an empty coroutine.
  Platform::Coroutine StartRoutine(Platform::Routine) override { return {}; }
  void StopRoutine(const Platform::Coroutine&) override {}
};

// Points lie 3 apart in x and alternate in y: point 0 is (0, -1, 0), point 1 is (3, 1, 0) and
// point 99 is (297, 1, 0).
std::vector<Platform::BezierControlPoint> Wave() {
  std::vector<Platform::BezierControlPoint> points;
  for (int i = 0; i < kLevels; ++i)
    points.push_back(
        {{3.0f * static_cast<float>(i), i % 2 ? 1.0f : -1.0f, 0}, {-1, 0, 0}, {1, 0, 0}});
  return points;
}

// The engine is a member declared ahead of the curve, so it is up before the constructor's body
// creates game objects, and it is destroyed after the curve reference is released.
struct MapWorld {
  MapWorld() {
    App::RegisterModules();
    auto& registry = Base::Reflection::Registry::Global();
    // The registry is global and a MapWorld is made for every run of a benchmark, so the type is
    // registered on the first run alone.
    if (registry.FindType("PlanBench.FetchingLevel") == nullptr) {
      auto m = registry.AddModule({.fullName = "PlanBench"});
      m.Class<FetchingLevel>("PlanBench.FetchingLevel")
          .Base<LearningPlanLevelDescriptorBase<>>()
          .DefaultConstructor();
    }
    curve = Platform::GameObject::Create("Path")->AddComponent<Platform::BezierCurve>();
    curve->SetPoints(Wave());
    // Each button sits 0.3 above its path point, so the nearest-point search gets a position off
    // the path: button 99 is at (297, 1.3, 0).
    for (int i = 0; i < kLevels; ++i)
      buttons.push_back(Wave()[static_cast<std::size_t>(i)].position +
                        Platform::Vector3(0, 0.3f, 0));
  }
  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-plan-bench",
       .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Platform::Ref<Platform::BezierCurve> curve;
  std::vector<Platform::Vector3> buttons;
};

void BM_BuildPlanMap(benchmark::State& state) {
  MapWorld world;
  for (auto _ : state) {
    // Marks the curve as changed so that an iteration doesn't simply reuse what the one before
    // worked out.
    world.curve->SetDirty();
    const auto samples =
        LearningPlanMap::SamplePath([&](float t) { return world.curve->GetPointAt(t); });
    float sum = 0;
    // One search over the samples per button. The offsets are added up so that the searches have a
    // used result.
    for (const Platform::Vector3& button : world.buttons)
      sum += LearningPlanMap::PathPointOffset(LearningPlanMap::NearestSample(samples, button));
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_BuildPlanMap)->Unit(benchmark::kMicrosecond);

void BM_MapFrameWithTheCatWalking(benchmark::State& state) {
  MapWorld world;
  auto neighbours = std::make_shared<MapNeighbours>();
  auto step = Platform::ScriptableObject::CreateInstance<Step>();
  Step::Island island;
  std::vector<Platform::Ref<Platform::ScriptableObject>> levels;
  for (int i = 0; i < kLevels; ++i)
    levels.push_back(Platform::ScriptableObject::CreateInstance<FetchingLevel>());
  // Has to come before the push_back below, which stores a copy of the island.
  island._levelDescriptors.SetItems(levels);
  step->_islands.push_back(island);
  neighbours->Steps = {step};
  // Holds `world` by reference, which is sound while the benchmark runs; the static pointer to
  // these neighbours is cleared before `world` goes away.
  neighbours->MakeView = [&world] {
    auto root = Platform::GameObject::Create("Map");
    // The view stays inactive until its fields are set, so it wakes with its buttons, cat and path
    // in place.
    root->SetActive(false);
    auto view = root->AddComponent<LearningPlanLevelSelectViewInformer>();
    auto container = Platform::GameObject::Create("Buttons");
    container->Transform()->SetParent(root->Transform(), false);
    // Buttons are added in path order, so button i belongs to level i.
    for (const Platform::Vector3& at : world.buttons) {
      auto button = Platform::GameObject::Create("Level");
      button->Transform()->SetParent(container->Transform(), false);
      button->Transform()->SetPosition(at);
      button->AddComponent<AdvancedButton>();
    }
    using Platform::Testing::SetField;
    // Fields are set by name through reflection, so a renamed field in the view is not caught by
    // the compiler here.
    SetField(*view, "_levelButtonsContainer", Base::Any::From(container->Transform()));
    SetField(*view, "_cat", Base::Any::From(Platform::GameObject::Create("Cat")->Transform()));
    SetField(*view, "_pathCurve", Base::Any::From(world.curve));
    root->SetActive(true);
    return view;
  };
  // Both statics are set before the state is initialised and scheduled, as it is through them that
  // it gets its steps and its view.
  LearningPlanGameState::Neighbours = neighbours;
  LearningPlanGameState::OpenAllLevels = true;
  auto machine = std::make_shared<AppStateMachine>();
  Quarn::Service::ServiceContainer::PermanentServices()->Add(machine);
  auto plan = std::make_shared<LearningPlanGameState>();
  plan->Init(Platform::ScriptableObject::CreateInstance<LearningPlanGameContent>());
  machine->ScheduleState(plan, true);
  // Taken after the state has been scheduled.
  const auto view = plan->Informer();
  std::size_t target = kLevels - 1;
  for (auto _ : state) {
    // A walk end to end takes seconds; a new one starts whenever the last has ended.
    if (!view->CatTween() || !view->CatTween().IsActive()) {
      view->OnLevelButtonClicked(target);
      // Swaps between the two ends: 99 becomes 0, and 0 becomes 99.
      target = kLevels - 1 - target;
    }
    world.engine.Tick(1.0f / 60.0f);
  }
  state.counters["offset"] = view->CurrentPathOffset();
  // The machine stops while its services and neighbours are still there. Then the permanent layer
  // goes, and last the statics are reset, so another run starts without this one's machine,
  // neighbours or open levels.
  machine->StopAndClear();
  Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
  LearningPlanGameState::Neighbours = nullptr;
  LearningPlanGameState::OpenAllLevels = false;
}
BENCHMARK(BM_MapFrameWithTheCatWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
