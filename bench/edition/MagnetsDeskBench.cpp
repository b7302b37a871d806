// One frame of the place-magnets desk during a drag: 24 number cells (a 3 by 8 grid, each with
// its label, filled look and collider), three magnets with their animators, one of them held and
// moved by the pointer every frame.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "edition/math/place_magnets/MarwenPlaceMagnets.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextWorld.h"

namespace MagnetsDeskBench {

namespace fs = std::filesystem;
using namespace Velmoor::Marwen::Core::Activities::PlaceMagnets;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Times one frame of a desk on which a magnet is being dragged. The constructor lays out the cells
// and magnets, gives each a controller, and raises a press on the first magnet. The benchmark then
// raises that magnet's drag event and ticks the engine in every iteration, so the cost of the drag
// handlers is measured along with the frame. Events are raised directly on the draggable, with no
// pointer input or hit testing in between.
struct Desk {
  Desk()
      : engine({.persistentDataPath = Root() / "data",
                .extensions = ::App::PlatformExtensions().Without({"Preferences"})}) {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 8; ++j) {
        const Ref<GameObject> object = GameObject::Create("Cell");
        // Columns run from x -7 to 7 and rows from y 2 down to -2, both in steps of 2. The
        // colliders are 1.8 wide, which leaves 0.2 between neighbouring cells.
        object->Transform()->SetPosition(Vector3(-7.0f + 2.0f * static_cast<float>(j),
                                                 2.0f - 2.0f * static_cast<float>(i), 0.0f));
        const auto cell = object->AddComponent<MarwenPlaceMagnetsCellHierarchy>();
        object->AddComponent<Platform::SpriteRenderer>();
        const auto area = object->AddComponent<Platform::BoxCollider2D>();
        area->SetSize({1.8f, 1.8f});
        cell->Collider2D = area;
        const Ref<GameObject> label = GameObject::Create("Label");
        // Passing false keeps the label's local pose, so it lands on its cell; the cell has
        // already been moved, and keeping the world pose would leave the label at the origin.
        label->Transform()->SetParent(object->Transform(), false);
        cell->Label = label->AddComponent<Platform::RichTextWorld>();
        const Ref<GameObject> filled = GameObject::Create("Filled");
        filled->Transform()->SetParent(object->Transform(), false);
        filled->AddComponent<Platform::SpriteRenderer>();
        cell->Animator = filled->AddComponent<Platform::Animator>();
        // The largest sum is 2 + 7 = 9, so the numbers cover 0 to 9 without wrapping. The flag is
        // true when the sum divides by three, as in columns 0, 3 and 6 of the first row, which
        // makes 8 cells of the 24.
        cells.push_back(std::make_shared<MarwenPlaceMagnetsCellController>(cell, (i + j) % 10,
                                                                           (i + j) % 3 == 0));
      }
    }
    for (int k = 0; k < 3; ++k) {
      const Ref<GameObject> object = GameObject::Create("Magnet");
      const auto magnet = object->AddComponent<MarwenPlaceMagnetsMagnetHierarchy>();
      magnet->Animator = object->AddComponent<Platform::Animator>();
      magnet->MeshRenderer = object->AddComponent<Platform::SpriteRenderer>();
      magnet->SimpleDraggableBehaviour =
          object->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      object->AddComponent<Platform::BoxCollider2D>();
      const Ref<GameObject> anchor = GameObject::Create("Start");
      // The anchors stand in a column at x -8, left of the grid's first column, at the heights of
      // the three rows.
      anchor->Transform()->SetPosition(Vector3(-8.0f, 2.0f - 2.0f * static_cast<float>(k), 0.0f));
      anchors.push_back(anchor);
      magnets.push_back(std::make_shared<MarwenPlaceMagnetsMagnetController>(
          magnet, k, anchor->Transform(), Ref<Platform::Camera>()));
    }
    // The press is at the first magnet's own anchor and is not followed by a release, so this
    // magnet stays held for the whole benchmark.
    Send(magnets[0]->Hierarchy()->SimpleDraggableBehaviour->PointerDown, {-8.0f, 2.0f});
  }
  // Magnets are disposed before the cells, and both before the engine, which is destroyed after
  // this body.
  ~Desk() {
    for (const auto& magnet : magnets) magnet->Dispose();
    for (const auto& cell : cells) cell->Dispose();
  }
  static fs::path Root() {
    ::App::RegisterModules();
    const fs::path root = fs::temp_directory_path() / "funvale-edition-magnets-bench";
    fs::remove_all(root);
    return root;
  }
  // Each call makes fresh event data with no event system behind it. The dragging flag is set for
  // the press as well as for the moves.
  static void Send(Velmoor::Lib::Util::SimpleDraggableBehaviour::PointerEvent& event,
                   Platform::Vector2 point) {
    Platform::PointerEventData data{Ref<Platform::EventSystem>()};
    data.SetPosition(point);
    data.SetDragging(true);
    event.Raise(data);
  }

  Platform::Engine engine;
  std::vector<std::shared_ptr<MarwenPlaceMagnetsCellController>> cells;
  std::vector<std::shared_ptr<MarwenPlaceMagnetsMagnetController>> magnets;
  std::vector<Ref<GameObject>> anchors;
};

void BM_FrameOfTheDeskDuringADrag(benchmark::State& state) {
  Desk desk;
  // The event is looked up once, outside the loop, so the lookup is not timed; the reference holds
  // because the desk outlives the loop.
  auto& drag = desk.magnets[0]->Hierarchy()->SimpleDraggableBehaviour->Drag;
  int frame = 0;
  for (auto _ : state) {
    // Back and forth across the desk, a step a frame.
    const float x = -8.0f + 0.05f * static_cast<float>(frame % 320);
    // x goes from -8.0 to 7.95 over 320 frames and then starts again from -8.0. The height of 0 is
    // that of the middle row, so the pointer passes over all eight of its cells.
    Desk::Send(drag, {x, 0.0f});
    desk.engine.Tick(1.0f / 60.0f);
    ++frame;
  }
}
BENCHMARK(BM_FrameOfTheDeskDuringADrag)->Unit(benchmark::kMicrosecond);

}  // namespace MagnetsDeskBench
