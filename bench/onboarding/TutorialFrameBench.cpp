// A headless frame of the menu under the in-menu tutorial: 16 wagons with 500 tweens running
// behind the tutorial's generated window on its skills page (the lit mask, the mascot, the
// dialog), and a frame of its ending page while the progress and the items run.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "framework/core/services/ServiceContainer.h"
#include "onboarding/tutorial/OnBoardingTutorialViewController.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/Canvas.h"
#include "shell/app/ui/ControllerFactory.h"

namespace {

using Velmoor::Onboarding::OnBoardingTutorialViewController;
using Velmoor::Onboarding::OnBoardingTutorialViewInformer;

// Builds the wagons and the endless tweens first, then puts the tutorial window over them and
// clicks through to the page asked for. The engine is the first member, so it exists before the
// constructor body and is destroyed last.
struct TutorialWorld {
  explicit TutorialWorld(int page) {
    App::RegisterModules();
    // Set before any tween starts; 1000 leaves room for the 500 below and for those of the
    // tutorial itself.
    Platform::Tweens::SetTweensCapacity(1000, 100);
    Platform::Resources::SetRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
    // Sixteen wagons of four sprites make 64 renderers, spaced 6 units apart from x = 0 to x = 90.
    for (int i = 0; i < 16; ++i) {
      auto wagon = Platform::GameObject::Create("Wagon");
      wagon->Transform()->SetPosition({static_cast<float>(i) * 6.0f, 0, 0});
      for (int part = 0; part < 4; ++part) {
        auto piece = Platform::GameObject::Create("Part");
        piece->Transform()->SetParent(wagon->Transform(), false);
        piece->AddComponent<Platform::SpriteRenderer>();
      }
    }
    for (int i = 0; i < 500; ++i) {
      // The setter captures the pointer by value, so the float it writes to lives as long as the
      // tween does.
      auto value = std::make_shared<float>(0.0f);
      values.push_back(value);
      // Loops without end, 2 s each way, so all 500 stay active however many frames are timed.
      Platform::Tweens::To([value](float v) { *value = v; }, 0.0f, 1.0f, 2.0f)
          .SetLoops(-1, Platform::LoopType::Yoyo);
    }
    auto canvas = Platform::GameObject::Create("Canvas", true);
    canvas->AddComponent<Platform::Canvas>();
    const auto view = Platform::Resources::Load<Platform::GameObject>(
        "UI/Views/MainMenu/OnboardingTutorialView");
    const auto informer = Platform::Object::Instantiate(view, canvas->Transform())
                              ->GetComponent<OnBoardingTutorialViewInformer>();
    controller = Velmoor::App::ControllerFactory::Create<OnBoardingTutorialViewController>(informer);
    controller->Initialize();
    controller->Init({}, {}, {});
    // One click per page: 1 leads to the skills page, 4 to the ending.
    for (int i = 0; i < page; ++i) controller->NextClicked();
    for (int i = 0; i < 30; ++i) engine.Tick(1.0f / 60.0f);
  }
  // The controller closes while its services still exist; disposing the layer first would take
  // them away from under it.
  ~TutorialWorld() {
    controller->Close();
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
  }
  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-tutorial-bench",
       .extensions = App::PlatformExtensions().Without({"Preferences"})}};
  std::vector<std::shared_ptr<float>> values;
  std::shared_ptr<OnBoardingTutorialViewController> controller;
};

void BM_MenuFrameUnderTheTutorial(benchmark::State& state) {
  TutorialWorld world(1);  // the skills page
  for (auto _ : state) world.engine.Tick(1.0f / 60.0f);
  state.counters["tweens"] = Platform::Tweens::TotalActiveTweens();
}
BENCHMARK(BM_MenuFrameUnderTheTutorial)->Unit(benchmark::kMicrosecond);

// The ending's progress runs three seconds; each batch of frames stays inside it.
void BM_TutorialEndingFrame(benchmark::State& state) {
  TutorialWorld world(4);
  for (auto _ : state) world.engine.Tick(1.0f / 600.0f);
}
// The constructor's 30 ticks use at most 0.5 s of the progress, and 1000 frames of 1/600 s add
// about 1.67 s, so the run ends near 2.17 s of the 3 s. A longer step or more iterations must keep
// that sum below 3.
BENCHMARK(BM_TutorialEndingFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace
