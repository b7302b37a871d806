// A number drum (a scroller over an endless strip of ten tiles) scrolled on and on: every frame
// moves it a fifth of a tile, the strip wraps and renumbers a tile every five frames, and the
// scroller rebases its content each time it drifts past its limit. A second figure turns the
// drum with glides from number to number.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "bench/ShippedLayers.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/numbers/NumberBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {

using namespace Velmoor::App::Classroom;
using Platform::Ref;

constexpr int kTiles = 10;
constexpr int kMaxNumber = 20;
constexpr float kFrame = 1.0f / 60.0f;

void RegisterWidgetBenchTypes() {
  static const bool registered = [] {
    RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
    return true;
  }();
  (void)registered;
}

class DrumTile final : public INumberWithPosition {
 public:
  explicit DrumTile(Ref<Platform::Transform> transform) : transform_(std::move(transform)) {}
  std::int32_t CurrentNumber() const override { return number_; }
  void SetCurrentNumber(std::int32_t value) override { number_ = value; }
  Platform::Vector3 Position() const override { return transform_->Position(); }

 private:
  Ref<Platform::Transform> transform_;
  std::int32_t number_ = 0;
};

struct DrumWorld {
  DrumWorld() {
    auto drum = Platform::GameObject::Create("Drum");
    drum->SetActive(false);
    scroll = drum->AddComponent<Scroll2D>();
    scroll->_horizontal = true;
    scroll->_centering = true;
    scroll->_maxDelta = 20.0f;
    auto stripObject = Platform::GameObject::Create("Strip");
    stripObject->Transform()->SetParent(drum->Transform(), false);
    strip = stripObject->AddComponent<HorizontalLoopLayoutGroup2D>();
    strip->_scroll = scroll;
    strip->_step = 1.0f;
    strip->_startX = -4.5f;
    strip->_maxDelta = 5.0f;
    scroll->_content = stripObject->Transform();
    drum->SetActive(true);
    const auto tile = Platform::GameObject::Create("Tile");
    for (int i = 0; i < kTiles; ++i) {
      strip->AddChild(i, tile);
      tiles.push_back(std::make_unique<DrumTile>(strip->Children()[i]));
      tiles.back()->SetCurrentNumber(i + 1);
      numbers.push_back(tiles.back().get());
    }
    // As a number drum does: the wrapped tile shows the number at its new end.
    strip->OnPositionChanged.Subscribe([this](int index, bool forward) {
      DrumTile& tile = *tiles[static_cast<std::size_t>(index)];
      const int shift = forward ? -kTiles : kTiles;
      tile.SetCurrentNumber(
          ((tile.CurrentNumber() - 1 + shift) % kMaxNumber + kMaxNumber) % kMaxNumber + 1);
      ++wraps;
    });
    engine.Tick(kFrame);
  }

  Platform::Engine engine{{.persistentDataPath = std::filesystem::temp_directory_path() /
                                                 "funvale-classroom-widget-bench",
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  [[maybe_unused]] const bool shippedLayers = Bench::ApplyShippedLayerTables();
  Ref<Scroll2D> scroll;
  Ref<HorizontalLoopLayoutGroup2D> strip;
  std::vector<std::unique_ptr<DrumTile>> tiles;
  std::vector<INumberWithPosition*> numbers;
  long wraps = 0;
};

void BM_NumberDrumScrolledEndlesslyWithRebasing(benchmark::State& state) {
  RegisterWidgetBenchTypes();
  DrumWorld world;
  for (auto _ : state) {
    world.scroll->MoveImmediate({0.2f, 0.0f, 0.0f});
    world.engine.Tick(kFrame);
  }
  state.counters["wraps"] = static_cast<double>(world.wraps);
  state.counters["contentX"] = world.scroll->Content()->LocalPosition().x;
}
BENCHMARK(BM_NumberDrumScrolledEndlesslyWithRebasing)->Unit(benchmark::kMicrosecond);

void BM_NumberDrumGlidingFromNumberToNumber(benchmark::State& state) {
  RegisterWidgetBenchTypes();
  DrumWorld world;
  int frame = 0;
  int target = 1;
  for (auto _ : state) {
    // A new number every half second, seven on each time, around the wheel.
    if (frame++ % 30 == 0) {
      target = target % kMaxNumber + 7;
      if (target > kMaxNumber) target -= kMaxNumber;
      world.scroll->MoveToNumber(world.numbers, world.strip, kMaxNumber, target);
    }
    world.engine.Tick(kFrame);
  }
  state.counters["wraps"] = static_cast<double>(world.wraps);
}
BENCHMARK(BM_NumberDrumGlidingFromNumberToNumber)->Unit(benchmark::kMicrosecond);

}  // namespace
