// The summative lesson's looping number drum as its view template builds it (five tiles on an
// endless column, ten values, one of them on the plate) turned by 10,000 single-tile moves per
// iteration: every move wraps a tile, renumbers it skipping the plate's value and rewrites its
// text. The engine ticks once after the moves.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/kit/VerticalLoopLayoutGroup2D.h"
#include "classroom/activities/summative/MathSummativeBlock1Activity.h"
#include "classroom/numbers/DoubleNumber.h"
#include "classroom/numbers/MaskInteractiveDoubleNumber.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/ui/text/RichTextWorld.h"

namespace {

using namespace Velmoor::App::Classroom;
using Platform::Ref;

// Wires up the drum lesson in code and measures how fast its column turns. The scroll and the
// looping column refer to each other, and the lesson makes its number tiles from the slot
// template. Once one number is on the plate and things have settled, the benchmark turns the drum
// by thousands of immediate moves, one way in one iteration and back in the next.
constexpr int kSummativeBenchMoves = 10000;
constexpr float kSummativeBenchFrame = 1.0f / 60.0f;

void RegisterSummativeDrumBenchTypes() {
  static const bool registered = [] {
    RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
    return true;
  }();
  (void)registered;
}

// The lesson without a level screen: the bench shows it by hand.
class SummativeBenchLesson : public MathSummativeBlock1Activity {
 public:
  // The qualified call runs the base class's ResetState itself, even if a derived class overrides
  // it. It comes after Activate.
  void ShowDrum() {
    Activate();
    ClassroomActivityBase::ResetState();
  }
};

struct SummativeDrumWorld {
  SummativeDrumWorld() {
    root = Platform::GameObject::Create("Summative lesson");
    // Kept inactive until each field below is set; ShowDrum is called only after the root is
    // switched on.
    root->SetActive(false);
    lesson = root->AddComponent<SummativeBenchLesson>();
    auto drumObject = Platform::GameObject::Create("Drum");
    drumObject->Transform()->SetParent(root->Transform(), false);
    scroll = drumObject->AddComponent<Scroll2D>();
    scroll->_vertical = true;
    scroll->_centering = true;
    scroll->_maxDelta = 20.0f;
    auto columnObject = Platform::GameObject::Create("Column");
    columnObject->Transform()->SetParent(drumObject->Transform(), false);
    auto column = columnObject->AddComponent<VerticalLoopLayoutGroup2D>();
    // The link goes both ways: the column knows its scroll, and the scroll gets the column as its
    // content below.
    column->_scroll = scroll;
    column->_step = 1.0f;
    column->_startY = -2.0f;
    // Five tiles spaced by 1 from -2 reach up to 2, so this limit lies half a step beyond the
    // outermost ones.
    column->_maxDelta = 2.5f;
    scroll->_content = columnObject->Transform();
    auto slot = Platform::GameObject::Create("Slot");
    // The template is not under the lesson's root and stands far away from the drum and the plate.
    slot->Transform()->SetPosition({100.0f, 100.0f, 0.0f});
    auto tile = Platform::GameObject::Create("Tile");
    tile->Transform()->SetParent(slot->Transform(), false);
    tile->AddComponent<Velmoor::Lib::Util::DraggableObject>();
    tile->AddComponent<Platform::BoxCollider2D>();
    auto text = tile->AddComponent<Platform::RichTextWorld>();
    tile->AddComponent<MaskInteractiveDoubleNumber>()->_text = text;
    auto plate = Platform::GameObject::Create("Plate");
    plate->Transform()->SetParent(root->Transform(), false);
    plate->Transform()->SetPosition({3.0f, 0.0f, 0.0f});
    lesson->_dropPointNumberCollider = plate->AddComponent<Platform::BoxCollider2D>();
    auto plateNumber = Platform::GameObject::Create("PlateNumber");
    plateNumber->Transform()->SetParent(plate->Transform(), false);
    auto plateText = plateNumber->AddComponent<Platform::RichTextWorld>();
    lesson->_dropPointNumber = plateNumber->AddComponent<DoubleNumber>();
    lesson->_dropPointNumber->_text = plateText;
    // The whole slot is the prefab, with the tile and its components as a child.
    lesson->_draggableNumberPrefab = slot;
    lesson->_numbersLayoutGroup = column;
    lesson->_scroll = scroll;
    root->SetActive(true);
    lesson->ShowDrum();
    // The centre's number on the plate: the drum skips it from now on.
    lesson->DropPointFound(2, 0);
    // 90 frames of 1/60 make 1.5 seconds, which gives whatever the drop started time to run before
    // the measurement.
    for (int i = 0; i < 90; ++i) engine.Tick(kSummativeBenchFrame);
  }

  Platform::Engine engine{{.persistentDataPath = std::filesystem::temp_directory_path() /
                                                 "funvale-classroom-summative-drum-bench",
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  Ref<Platform::GameObject> root;
  Ref<SummativeBenchLesson> lesson;
  Ref<Scroll2D> scroll;
};

void BM_SummativeDrumTenThousandMoves(benchmark::State& state) {
  RegisterSummativeDrumBenchTypes();
  SummativeDrumWorld world;
  int direction = 1;
  for (auto _ : state) {
    // Each move is 1 unit, equal to the column's _step, so it shifts the drum by exactly one tile.
    for (int i = 0; i < kSummativeBenchMoves; ++i)
      world.scroll->MoveImmediate({0.0f, static_cast<float>(direction), 0.0f});
    // Turning back each time cancels the travel over two iterations, so positions don't grow with
    // the length of the run.
    direction = -direction;
    world.engine.Tick(kSummativeBenchFrame);
  }
  // Both counters are read after the loop and show which number is taken and what the first tile
  // holds at the end.
  state.counters["taken"] = world.lesson->SelectedIndex();
  state.counters["tile0"] = world.lesson->NumberIndexes()[0];
}
// The reported time covers all 10,000 moves plus one tick: 10 ms would mean about 1 microsecond a
// move.
BENCHMARK(BM_SummativeDrumTenThousandMoves)->Unit(benchmark::kMillisecond);

}  // namespace
