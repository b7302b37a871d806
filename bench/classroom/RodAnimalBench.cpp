// The rod animal puzzle's grid built from a 64 × 64 shape picture: the lesson's creation reads
// the pixels and clones one plate (with its highlight child) under the grid for every cell of
// the silhouette, a disc of about 3200 cells. The lesson is destroyed between runs, out of time.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeAnimalActivity.h"
#include "classroom/activities/manipulatives/Stick.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using namespace Velmoor::App::Classroom;
using Platform::Ref;

constexpr int kRodAnimalPictureSize = 64;
constexpr float kRodAnimalFrame = 1.0f / 60.0f;

Ref<Platform::GameObject> RodAnimalBenchObject(const std::string& name,
                                               const Ref<Platform::Transform>& parent) {
  auto object = Platform::GameObject::Create(name);
  if (parent) object->Transform()->SetParent(parent, false);
  return object;
}

// Keeps the picture and the plate template for the whole run, while Build and TearDown replace the
// lesson around them.
struct RodAnimalWorld {
  RodAnimalWorld() {
    static const bool registered = [] {
      RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
      return true;
    }();
    (void)registered;
    picture = Platform::Object::CreateAsset<Platform::Texture2D>(kRodAnimalPictureSize,
                                                                 kRodAnimalPictureSize);
    // The middle of pixel indices 0 to 63 is 31.5, halfway between two pixels, which makes the
    // disc symmetrical.
    const float centre = (kRodAnimalPictureSize - 1) / 2.0f;
    for (int y = 0; y < kRodAnimalPictureSize; ++y) {
      for (int x = 0; x < kRodAnimalPictureSize; ++x) {
        const float dx = static_cast<float>(x) - centre;
        const float dy = static_cast<float>(y) - centre;
        // The limit is 31.5 squared, 992.25. Pixel (31, 31) gives 0.5 and is a cell. Pixel (0, 31)
        // gives 992.5 and just misses, so the outermost rows and columns stay empty and the disc
        // spans 1 to 62.
        const bool cell = dx * dx + dy * dy <= centre * centre;
        // Both colours are opaque, so a cell differs from the background by its colour and not by
        // its alpha.
        picture->SetPixel(x, y,
                          cell ? Platform::Color(0.0f, 0.5f, 0.5f, 1.0f)
                               : Platform::Color(1.0f, 1.0f, 1.0f, 1.0f));
      }
    }
    picture->Apply();
    // Created outside the lesson's root, so that destroying a lesson leaves the template for the
    // next Build.
    plate = RodAnimalBenchObject("Plate", {});
    plate->AddComponent<Platform::SpriteRenderer>();
    auto highlight = RodAnimalBenchObject("Highlight", plate->Transform());
    highlight->AddComponent<Platform::SpriteRenderer>();
    highlight->SetActive(false);
  }

  // A lesson over the picture; its creation builds the grid.
  Ref<MathCuisenaireRodsMakeAnimalActivity> Build() {
    root = RodAnimalBenchObject("Rod animal lesson", {});
    // Held inactive until all the fields below are set; switching the root on is what lets the
    // lesson start with them.
    root->SetActive(false);
    auto lesson = root->AddComponent<MathCuisenaireRodsMakeAnimalActivity>();
    auto grid = RodAnimalBenchObject("Grid", root->Transform());
    // At a step of 1 the picture covers 64 by 64 units, so a 70 by 70 box is larger than the whole
    // grid.
    grid->AddComponent<Platform::BoxCollider2D>()->SetSize({70.0f, 70.0f});
    lesson->_grid = grid;
    lesson->_gridStep = 1.0f;
    lesson->_animalPuzzle = picture;
    lesson->_platePrefab = plate;
    // The inventory gets a single rod, with its collider, stick and draggable on one object. It
    // does not grow with the picture, so its share of the time stays small and constant.
    auto rod = RodAnimalBenchObject("Rod", root->Transform());
    rod->AddComponent<Platform::BoxCollider2D>();
    auto stick = rod->AddComponent<Stick>();
    stick->_draggableObject = rod->AddComponent<Velmoor::Lib::Util::DraggableObject>();
    lesson->_inventorySticks.push_back(stick);
    root->SetActive(true);
    return lesson;
  }

  void TearDown() {
    // The tick gives the engine a frame in which to finish the destruction, so that the old plates
    // do not pile up under later runs. After it, root refers to a destroyed object until the next
    // Build replaces it.
    Platform::Object::Destroy(root);
    engine.Tick(kRodAnimalFrame);
  }

  Platform::Engine engine{{.persistentDataPath = std::filesystem::temp_directory_path() /
                                                 "funvale-classroom-rod-animal-bench",
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Ref<Platform::Texture2D> picture;
  Ref<Platform::GameObject> plate;
  Ref<Platform::GameObject> root;
};

void BM_RodAnimalGridFromA64By64Picture(benchmark::State& state) {
  RodAnimalWorld world;
  std::int32_t cells = 0;
  for (auto _ : state) {
    // Timed work is the build and the count; the check and the teardown below run with the clock
    // stopped.
    const auto lesson = world.Build();
    cells = lesson->MaxPuzzleCount();
    benchmark::DoNotOptimize(cells);
    state.PauseTiming();
    // Compares the cells counted from the picture with the plates really cloned, so a grid that
    // was built in part cannot pass as a fast one.
    if (static_cast<std::size_t>(cells) != lesson->Plates().size()) {
      // SkipWithError does not leave a range-based loop by itself, hence the break.
      state.SkipWithError("a cell without its plate");
      break;
    }
    world.TearDown();
    state.ResumeTiming();
  }
  state.counters["cells"] = cells;
}
BENCHMARK(BM_RodAnimalGridFromA64By64Picture)->Unit(benchmark::kMillisecond);

}  // namespace
