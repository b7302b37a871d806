// Figures for one drag frame of the shared game components with 100 items: the disk panel
// turning its ring (the drag's angle, then every item placed and wrapped) and the carousel
// wrapping and scaling its cards for the content's position.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/Physics2DRaycaster.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/widgets/carousel/UICarousel.h"
#include "shell/app/widgets/disk/DiskPanelController.h"

namespace {

using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Both benchmarks report throughput as iterations times this count, and their names spell out the
// same number, so a change here has to be carried into the names as well.
constexpr int kItems = 100;

// Registers the modules before the engine is built and leaves out the Preferences extension. The
// caller holds the engine in its first local, so it is destroyed after the object references
// declared later.
std::unique_ptr<Platform::Engine> NewEngine() {
  App::RegisterModules();
  Platform::EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  return std::make_unique<Platform::Engine>(options);
}

void BM_DiskDragFrameWith100Items(benchmark::State& state) {
  auto engine = NewEngine();
  const Ref<GameObject> disk = GameObject::Create("Disk");
  // The disk stays inactive while it is put together, so the trigger, the container and all the
  // items are in place by the time it is activated below.
  disk->SetActive(false);
  const auto informer = disk->AddComponent<Velmoor::App::DiskPanelInformer>();
  const auto trigger = disk->AddComponent<Platform::EventTrigger>();
  informer->SetEventTrigger(trigger);
  const Ref<GameObject> items = GameObject::Create("Items");
  items->Transform()->SetParent(disk->Transform());
  informer->SetContainer(items);
  for (int i = 0; i < kItems; ++i) {
    const Ref<GameObject> item = GameObject::Create("Item" + std::to_string(i));
    item->Transform()->SetParent(items->Transform());
    // Spreads the items 3.4 degrees apart from -170: item 0 sits at -170, item 50 at 0 and item 99
    // at 166.6, which leaves a gap at the bottom of the ring.
    const float angle = -170.0f + 340.0f * static_cast<float>(i) / kItems;
    const float radians = angle * 3.14159265f / 180.0f;
    // Sine gives x and cosine gives y, so angles count clockwise from the top: 0 degrees is (0, 3)
    // and 90 degrees is (3, 0), on a ring of radius 3.
    item->Transform()->SetPosition({3 * std::sin(radians), 3 * std::cos(radians), 0});
    GameObject::Create("Picture")->Transform()->SetParent(item->Transform());
  }
  disk->SetActive(true);
  const auto controller =
      Velmoor::App::ControllerFactory::Create<Velmoor::App::DiskPanelController>(informer);
  controller->Initialize({}, {}, {}, 0.0f);
  const Ref<Platform::Camera> camera =
      GameObject::Create("Camera")->AddComponent<Platform::Camera>();
  camera->SetOrthographic(true);
  const auto raycaster = camera->GameObject()->AddComponent<Platform::Physics2DRaycaster>();
  auto data = std::make_shared<Platform::PointerEventData>(Ref<Platform::EventSystem>());
  Platform::RaycastResult press;
  // The press is tied to the raycaster on the benchmark's own camera, the same camera that
  // converts the two drag points below.
  press.module = raycaster;
  data->SetPointerPressRaycast(press);
  // The drag is chosen in world units and converted to screen points, because the event carries
  // screen positions. A move of 0.05 to the left at the top of a ring of radius 3 is a turn of
  // about one degree.
  const Vector3 from = camera->WorldToScreenPoint({0, 3, 0});
  const Vector3 to = camera->WorldToScreenPoint({-0.05f, 3, 0});
  data->SetPosition({to.x, to.y});
  data->SetDelta({to.x - from.x, to.y - from.y});
  // The same event is used again each time, so each iteration asks for the same small step.
  // Reading the angle keeps the result in use.
  for (auto _ : state) {
    controller->OnDrag(data);
    benchmark::DoNotOptimize(controller->CurrentAngle());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_DiskDragFrameWith100Items);

void BM_CarouselDragFrameWith100Items(benchmark::State& state) {
  auto engine = NewEngine();
  const Ref<GameObject> root = GameObject::Create("Carousel", true);
  root->SetActive(false);
  const auto carousel = root->AddComponent<Velmoor::App::UICarousel>();
  const Ref<GameObject> content = GameObject::Create("Content", true);
  content->Transform()->SetParent(root->Transform());
  carousel->SetContent(content->Transform().As<Platform::RectTransform>());
  // Unlike the disk, the carousel is activated before its cards exist, and each card is then
  // handed over through AddItem.
  root->SetActive(true);
  for (int i = 0; i < kItems; ++i) {
    const Ref<GameObject> card = GameObject::Create("Card", true);
    card->Transform()->SetParent(content->Transform());
    carousel->AddItem(card->AddComponent<Velmoor::App::UICarouselItemBase>());
  }
  carousel->UpdateButtons();
  Platform::PointerEventData data{Ref<Platform::EventSystem>()};
  data.SetPointerId(0);
  // The drag is opened once outside the timed loop, so an iteration holds only a move of the
  // content and the carousel's answer to it.
  carousel->OnBeginDrag(data);
  const auto rect = content->Transform().As<Platform::RectTransform>();
  float x = 0.0f;
  for (auto _ : state) {
    // The position is not reset between iterations: it is -37 after the first and -3700 after the
    // hundredth, so the content keeps travelling the same way for as long as the benchmark runs.
    x -= 37.0f;  // the scroll view moves the content, the carousel follows
    rect->SetAnchoredPosition({x, 0});
    carousel->OnDrag(data);
    benchmark::DoNotOptimize(carousel->Elements().front()->RectTransform()->LocalScale());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_CarouselDragFrameWith100Items);

}  // namespace
