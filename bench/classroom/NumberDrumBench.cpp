// The shared number drum as a lesson builds it (three lit-number tiles on an endless strip, the
// wrap renumbering through NumberDrum) turned a whole tile every frame, so that every frame wraps
// a tile, renumbers it and rewrites its text. A second figure adds the tap handling: every frame
// a tile is tapped and the drum glides to it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/numbers/NumberDrum.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/text/RichTextWorld.h"

namespace {

using namespace Velmoor::App::Classroom;
using Platform::Ref;

constexpr int kDrumBenchTiles = 3;
constexpr int kDrumBenchMaxNumber = 10;
constexpr float kDrumBenchFrame = 1.0f / 60.0f;

// Called at the head of both benchmarks, ahead of the world that creates the components. The
// static makes the second and later calls do nothing.
void RegisterNumberDrumBenchTypes() {
  static const bool registered = [] {
    RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
    return true;
  }();
  (void)registered;
}

// A drum with its tiles, strip and scroll, plus counters fed by the drum's callbacks. Those
// callbacks capture this, so the world has to stay at one address while the drum is connected.
struct DrumLessonWorld {
  DrumLessonWorld() {
    root = Platform::GameObject::Create("Lesson");
    // The root stays inactive until the scroll, strip and template fields are assigned, so that
    // the drum's components do not go live half wired.
    root->SetActive(false);
    auto drumObject = Platform::GameObject::Create("Drum");
    drumObject->Transform()->SetParent(root->Transform(), false);
    scroll = drumObject->AddComponent<Scroll2D>();
    scroll->_horizontal = true;
    scroll->_centering = true;
    scroll->_maxDelta = 20.0f;
    auto stripObject = Platform::GameObject::Create("Strip");
    stripObject->Transform()->SetParent(drumObject->Transform(), false);
    strip = stripObject->AddComponent<HorizontalLoopLayoutGroup2D>();
    strip->_scroll = scroll;
    // Three tiles one unit apart from -1 stand at -1, 0 and 1. A turn of one unit to the left
    // takes the first to -2, past the 1.5 limit, and it comes back in at the other end.
    strip->_step = 1.0f;
    strip->_startX = -1.0f;
    strip->_maxDelta = 1.5f;
    scroll->_content = stripObject->Transform();
    // The template is not put under the lesson's root, and its position keeps it well away from
    // the drum's tiles.
    tileTemplate = Platform::GameObject::Create("Tile");
    tileTemplate->Transform()->SetPosition({100.0f, 100.0f, 0.0f});
    auto text = tileTemplate->AddComponent<Platform::RichTextWorld>();
    tileTemplate->AddComponent<LightableTextNumber>()->_text = text;
    root->SetActive(true);
    // Fills numbers, which the callbacks connected below look tiles up in, so it has to come
    // before Connect. The tap callback starts the glide and records the tapped tile's number at
    // once, without waiting for the glide to end.
    drum.BuildTiles(*root, strip, tileTemplate, kDrumBenchTiles, 3, kDrumBenchMaxNumber, numbers,
                    [this](LightableTextNumber& tile) {
                      NumberDrum::MoveToTile(*root, scroll, tile);
                      selected = tile.CurrentNumber();
                    });
    drum.Connect(
        scroll, strip, [this] { ++moves; },
        [this](int child) {
          // NumberAt may give no number for a child; selected then keeps its last value.
          if (const auto number = NumberDrum::NumberAt(numbers, child)) selected = *number;
        },
        [this](int child, bool left) {
          // The tile's new number depends on the end it wrapped to, so child and left are passed
          // on as the strip reports them, with the same tile count and maximum that BuildTiles was
          // given.
          NumberDrum::NumberPositionChanged(numbers, child, left, kDrumBenchTiles,
                                            kDrumBenchMaxNumber);
          ++wraps;
        });
    engine.Tick(kDrumBenchFrame);
  }

  Platform::Engine engine{{.persistentDataPath = std::filesystem::temp_directory_path() /
                                                 "funvale-classroom-number-drum-bench",
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Ref<Platform::GameObject> root;
  Ref<Platform::GameObject> tileTemplate;
  Ref<Scroll2D> scroll;
  Ref<HorizontalLoopLayoutGroup2D> strip;
  NumberDrum drum;
  NumberDrum::Tiles numbers;
  // Stays -1 until a tap or the drum's selection callback supplies a number.
  int selected = -1;
  long moves = 0;
  long wraps = 0;
};

void BM_NumberDrumWrapsEveryFrame(benchmark::State& state) {
  RegisterNumberDrumBenchTypes();
  DrumLessonWorld world;
  for (auto _ : state) {
    // The shift equals the strip's step of 1, which is what brings one tile per frame over the
    // edge. A smaller shift would leave frames without a wrap and lower the average.
    world.scroll->MoveImmediate({-1.0f, 0.0f, 0.0f});
    world.engine.Tick(kDrumBenchFrame);
  }
  // Read it against the iteration count: about one wrap per iteration shows that the renumbering
  // was really timed.
  state.counters["wraps"] = static_cast<double>(world.wraps);
  state.counters["number0"] = world.numbers[0]->CurrentNumber();
}
BENCHMARK(BM_NumberDrumWrapsEveryFrame)->Unit(benchmark::kMicrosecond);

void BM_NumberDrumTappedEveryFrame(benchmark::State& state) {
  RegisterNumberDrumBenchTypes();
  DrumLessonWorld world;
  int frame = 0;
  for (auto _ : state) {
    // Frames 0, 1, 2 and 3 tap tiles 0, 1, 2 and 0. The handler is called directly, so no pointer
    // event is part of the time, and one frame later the next tap may find the last glide still
    // under way.
    world.numbers[static_cast<std::size_t>(frame++ % kDrumBenchTiles)]->ButtonClickHandler();
    world.engine.Tick(kDrumBenchFrame);
  }
  state.counters["moves"] = static_cast<double>(world.moves);
  state.counters["selected"] = world.selected;
}
BENCHMARK(BM_NumberDrumTappedEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
