// One frame of the pick-balloon activity's sky: six bunches of four balloons, each Pibbo with his
// animator, following the flight curve (a looping tween per bunch placing it on the curve).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "bench/ShippedLayers.h"
#include "edition/kit/MarwenHeroController.h"
#include "edition/math/pick_balloon/MarwenPickBalloon.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/SpriteRenderer.h"

namespace BalloonBunchesBench {

namespace fs = std::filesystem;
using namespace Velmoor::Marwen::Core;
using namespace Velmoor::Marwen::Core::Activities::PickBalloon;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Times single engine frames at a fixed step of 1/60 s over a sky that is built once, before the
// timed loop. The constructor lays a three-point curve, assembles six bunches with their hierarchy
// fields filled in by hand, and hands each bunch to a controller that is set moving along the
// shared curve. From then on the benchmark only ticks the engine, so all the measured work comes
// from what the constructor left running.
struct Sky {
  Sky()
      : engine({.persistentDataPath = Root() / "data",
                .extensions = ::App::PlatformExtensions().Without({"Preferences"})}) {
    curve = GameObject::Create("Flight")->AddComponent<Platform::BezierCurve>();
    curve->SetPoints({{Vector3(-11, 0.8f, 0), {}, {}},
                      {Vector3(0, 1.6f, 0), {}, {}},
                      {Vector3(11, 0.8f, 0), {}, {}}});
    for (int n = 0; n < 6; ++n) {
      const Ref<GameObject> bunch = GameObject::Create("Bunch");
      const auto item = bunch->AddComponent<MarwenPibboOnBalloonHierarchy>();
      for (int j = 0; j < 4; ++j) {
        const Ref<GameObject> balloon = GameObject::Create("Balloon");
        balloon->Transform()->SetParent(bunch->Transform());
        balloon->AddComponent<Platform::SpriteRenderer>();
        const auto part = balloon->AddComponent<MarwenBalloonHierarchy>();
        part->BalloonAnimator = balloon->AddComponent<Platform::Animator>();
        item->Balloons.push_back(part);
      }
      const Ref<GameObject> pibbo = GameObject::Create("Pibbo");
      pibbo->Transform()->SetParent(bunch->Transform());
      pibbo->AddComponent<Platform::SpriteRenderer>();
      item->Pibbo = pibbo->AddComponent<MarwenHeroHierarchy>();
      item->Pibbo->HeroTransform = pibbo->Transform();
      item->Pibbo->HeroAnimator = pibbo->AddComponent<Platform::Animator>();
      item->Button = bunch->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      auto controller = std::make_shared<MarwenPibboOnBalloonsController>(item, n == 0);
      // The start value runs 0, 1/6, 2/6 up to 5/6, so no two bunches share one; bunch 3 gets 0.5.
      // Without the cast, integer division would give 0 for all six.
      controller->MoveByTrajectory(curve, static_cast<float>(n) / 6.0f);
      bunches.push_back(std::move(controller));
    }
  }
  // The destructor's body runs before any member is destroyed, so the controllers are disposed
  // while the engine and the curve still exist.
  ~Sky() {
    for (const auto& bunch : bunches) bunch->Dispose();
  }
  // Static because it is called from the engine's initialiser, before any member exists. That also
  // gets the modules registered before the engine is constructed, and each run begins without the
  // previous run's data.
  static fs::path Root() {
    ::App::RegisterModules();
    const fs::path root = fs::temp_directory_path() / "funvale-edition-balloons-bench";
    fs::remove_all(root);
    return root;
  }

  Platform::Engine engine;
  // Declared after the engine so that the tables are applied once it exists; the member is there
  // for the call, and its value is not read.
  [[maybe_unused]] const bool shippedLayers = Bench::ApplyShippedLayerTables();
  Ref<Platform::BezierCurve> curve;
  std::vector<std::shared_ptr<MarwenPibboOnBalloonsController>> bunches;
};

void BM_FrameOfSixBunches(benchmark::State& state) {
  Sky sky;
  for (auto _ : state) sky.engine.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOfSixBunches)->Unit(benchmark::kMicrosecond);

}  // namespace BalloonBunchesBench
