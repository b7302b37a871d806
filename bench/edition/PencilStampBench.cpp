// A pencil drag's stamping: the zig-zag over a 4 x 3 box with 0.4 cells, every stroke cut into
// frame-sized steps and stamped every 0.05 along them, each stamp a clone of the mask parented to
// the item (as a painting with a fine Distance leaves them), then cleared as a painted item does.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "edition/english/pencil_painting/MarwenPencilPaintingActivity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace PencilStampBench {

namespace fs = std::filesystem;
using namespace Velmoor::Marwen::Core::Activities::PencilPainting;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

struct World {
  World()
      : engine({.persistentDataPath = Root() / "data",
                .extensions = ::App::PlatformExtensions().Without({"Preferences"})}) {
    mask = GameObject::Create("Mask");
    mask->AddComponent<Platform::SpriteRenderer>();
    item = GameObject::Create("Item");
  }
  static fs::path Root() {
    ::App::RegisterModules();
    const fs::path root = fs::temp_directory_path() / "funvale-edition-pencil-bench";
    fs::remove_all(root);
    return root;
  }

  Platform::Engine engine;
  Ref<GameObject> mask, item;
};

void BM_StampingAPencilPainting(benchmark::State& state) {
  World world;
  Platform::Bounds box;
  box.SetMinMax(Vector3(-2, -1.5f, 0), Vector3(2, 1.5f, 0));
  constexpr int StepsPerStroke = 6;  // 0.1 s a stroke at 60 frames a second
  std::vector<Vector3> stamps;
  std::vector<Ref<GameObject>> placed;
  for (auto _ : state) {
    const std::vector<Vector3> path = PencilPath(box, {0.4f, 0.4f});
    stamps.clear();
    for (std::size_t i = 1; i < path.size(); ++i) {
      Vector3 last = path[i - 1];
      for (int step = 1; step <= StepsPerStroke; ++step) {
        const Vector3 position =
            path[i - 1] + (path[i] - path[i - 1]) * (static_cast<float>(step) / StepsPerStroke);
        StampsAlong(last, position, 0.05f, stamps);
        last = position;
      }
      stamps.push_back(path[i]);
    }
    for (const Vector3& point : stamps) {
      const Ref<GameObject> stamp = Platform::Object::Instantiate(world.mask);
      stamp->Transform()->SetParent(world.item->Transform(), true);
      stamp->Transform()->SetPosition(point);
      placed.push_back(stamp);
    }
    benchmark::DoNotOptimize(placed.data());
    state.PauseTiming();
    for (const Ref<GameObject>& stamp : placed) Platform::Object::Destroy(stamp);
    placed.clear();
    world.engine.Tick(0.0f);
    state.ResumeTiming();
  }
  state.counters["stamps"] = static_cast<double>(stamps.size());
}
BENCHMARK(BM_StampingAPencilPainting)->Unit(benchmark::kMillisecond);

}  // namespace PencilStampBench
