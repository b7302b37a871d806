// A headless frame of the car battery lesson while its list of nine batteries scrolls: the list's
// snapper glides its content to another battery every 2.5 s (and reports it centred), the
// lesson's inactivity tutorial polls the slot and the list's centred battery, and the slot device
// and monkey animators advance. No phrase is loaded: every phrase request ends at once.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Extensions.h"
#include "bench/classroom/LessonBenchService.h"
#include "base/Format.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsCarChooseRod.h"
#include "classroom/numbers/Dice.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/controls/ScrollRect.h"
#include "shell/app/services/IClassroomService.h"
#include "shell/app/ui/root/IUIController.h"

namespace {

using namespace Velmoor::App::Classroom;
using Platform::Ref;
using Platform::Vector3;

constexpr float kBatteryBenchFrame = 1.0f / 60.0f;
constexpr int kBatteryBenchValues = 9;
// At 60 frames a second, 150 frames make 2.5 s between two glides.
constexpr int kBatteryBenchFramesPerBattery = 150;

// The parameters are declared so that code can set them by name, but no state has a transition.
// The animators therefore stay in the looping Idle state whatever is set, which keeps their cost
// even from frame to frame.
constexpr const char* kBatteryBenchController = R"({
  "parameters": [{"name": "Lightning", "type": "Bool"}, {"name": "Rod", "type": "Trigger"},
                 {"name": "Fun", "type": "Trigger"}, {"name": "Sad", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

// A null parent leaves the object at the top of the scene, as for the lesson root and the template
// holder. `rect` asks for an object with a RectTransform, which BatteryBenchRect relies on for its
// cast.
Ref<Platform::GameObject> BatteryBenchObject(const std::string& name,
                                             const Ref<Platform::Transform>& parent,
                                             bool rect = false) {
  auto object = Platform::GameObject::Create(name, rect);
  if (parent) object->Transform()->SetParent(parent, false);
  return object;
}

Ref<Platform::RectTransform> BatteryBenchRect(const std::string& name,
                                              const Ref<Platform::Transform>& parent,
                                              Platform::Vector2 size, Platform::Vector2 at = {}) {
  auto rect = BatteryBenchObject(name, parent, true)->Transform().As<Platform::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return rect;
}

// The document is parsed again for every animator, so the monkey and the slot each get a
// controller of their own, named after their object. This happens only while the world is built.
Ref<Platform::Animator> BatteryBenchAnimator(const Ref<Platform::GameObject>& object) {
  auto animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
      nlohmann::json::parse(kBatteryBenchController), object->Name()));
  return animator;
}

struct BatteryListWorld {
  BatteryListWorld() {
    // The registry is global and outlives the world, while the benchmark function can be entered
    // several times in one process. The static makes the registration run once, for the first
    // world only.
    static const bool registered = [] {
      RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
      return true;
    }();
    (void)registered;
    service = std::make_shared<Bench::LessonBenchService>();
    service->config = Platform::ScriptableObject::CreateInstance<ClassroomActivityConfig>();
    // Both services go into the permanent container before the lesson is created and shown, so
    // they are in place for any lookup it makes. The container also outlives this world, which is
    // why the destructor disposes of the layer.
    Quarn::Service::ServiceContainer::PermanentServices()->Add<IClassroomService>(service);
    ui = std::make_shared<Bench::LessonBenchUI>();
    Quarn::Service::ServiceContainer::PermanentServices()->Add<Velmoor::App::IUIController>(ui);

    auto root = BatteryBenchObject("Battery lesson", {});
    // The root is inactive while the lesson's fields are filled in one after another. Switching it
    // on earlier would let the lesson run with references that are still null.
    root->SetActive(false);
    lesson = root->AddComponent<MathCuisenaireRodsCarChooseRod>();
    lesson->_monkey1 = BatteryBenchAnimator(BatteryBenchObject("Monkey", root->Transform()));
    auto car = BatteryBenchObject("Car", root->Transform());
    car->Transform()->SetPosition({500.0f, 300.0f, 0.0f});
    lesson->_trolley = car->Transform();
    auto slot = BatteryBenchObject("Slot", car->Transform());
    lesson->_dropPoint = slot->Transform();
    lesson->_batterySlotDeviceAnimator = BatteryBenchAnimator(slot);
    auto templates = BatteryBenchObject("Templates", {});
    // Everything under this holder is inactive through its parent, though the batteries and the
    // cube are active themselves. A copy made under an active parent is thus live without being
    // switched on.
    templates->SetActive(false);
    auto cube = BatteryBenchObject("Cube", templates->Transform());
    cube->AddComponent<Platform::SpriteRenderer>();
    lesson->_trainDice = BatteryBenchObject("Cubes", car->Transform())->AddComponent<Dice>();
    lesson->_trainDice->_prefab = cube;

    auto list = BatteryBenchRect("List", root->Transform(), {400, 100}, {0, -300});
    auto scrollRect = list->GameObject()->AddComponent<Platform::ScrollRect>();
    auto viewport = BatteryBenchRect("Viewport", list, {400, 100});
    auto content = BatteryBenchRect("Content", viewport, {900, 100});
    scrollRect->SetViewport(viewport);
    scrollRect->SetContent(content);
    // The content is 900 wide in a viewport of 400, so a list held to its edges could move only
    // 250 either way. The outermost batteries are laid out 400 from the middle, and centring them
    // needs movement without that limit.
    scrollRect->SetMovementType(Platform::ScrollRect::MovementType::Unrestricted);
    scrollRect->SetVertical(false);
    snapper = list->GameObject()->AddComponent<Quarn::Engine::UI::ScrollViewElementSnapper>();
    // The handler captures `this`, so the world must stay where it was built for as long as the
    // snapper can report. It is a local of the benchmark and is never copied or moved.
    snapper->Centered().Subscribe([this](Quarn::Engine::UI::ScrollViewElementSnapper&,
                                         const Ref<Platform::RectTransform>&) { ++centred; });
    lesson->_scrollViewElementSnapper = snapper;
    lesson->_batteryScrollContents = content;
    lesson->_batteryScrollViewport = viewport;
    lesson->_rightArrow = BatteryBenchObject("RightArrow", root->Transform())->Transform();
    lesson->_batteryChoicePoint = BatteryBenchObject("ChoicePoint", root->Transform())->Transform();
    // Battery v is 100 wide and sits at 100 * (v - 5), so battery 1 is at -400, battery 5 at 0 and
    // battery 9 at 400. Together the nine fill the content's width of 900.
    for (int v = 1; v <= kBatteryBenchValues; ++v) {
      auto battery = BatteryBenchRect(Base::Format("Battery{0}", v), templates->Transform(),
                                      {100, 100}, {100.0f * static_cast<float>(v - 5), 0.0f});
      auto handle = BatteryBenchObject("Handle", battery);
      handle->AddComponent<Velmoor::Lib::Util::DraggableObject>();
      handle->AddComponent<Platform::SpriteRenderer>();
      // Battery v carries v cubes, each with a hidden outline, so the nine templates hold 1 + 2 +
      // ... + 9 = 45 cubes and as many outlines. Names count from 1, not from 0.
      for (int k = 1; k <= v; ++k) {
        auto rodCube = BatteryBenchObject(Base::Format("Cube_{0}", k), handle->Transform());
        rodCube->AddComponent<Platform::SpriteRenderer>();
        auto outline = BatteryBenchObject(Base::Format("Outline_{0}", k), rodCube->Transform());
        outline->AddComponent<Platform::SpriteRenderer>();
        outline->SetActive(false);
      }
      // Templates are added in rising order, so index v - 1 holds battery v.
      lesson->_batteryTemplates.push_back(battery->GameObject());
    }
    root->SetActive(true);

    // The properties are text, so "9" repeats kBatteryBenchValues by hand. Change the two
    // together, or the count checked before the timed loop may no longer match.
    ClassroomActivityData data;
    data.Properties.Set("number", "5");
    data.Properties.Set("minNumber", "1");
    data.Properties.Set("maxNumber", "9");
    // Show comes after the root is switched on and all references are set. The tick that follows
    // runs the first frame before the batteries are counted.
    lesson->Show(nullptr, {}, data);
    engine.Tick(kBatteryBenchFrame);
  }
  // The destructor's body runs before any member is destroyed, so the layer goes while the engine
  // and the lesson still exist. The next world can then add its services to a fresh layer. The
  // check skips the disposal if the layer is already gone.
  ~BatteryListWorld() {
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // The engine is the first member because the constructor's body needs it to create objects, and
  // because the references below must be released before it is destroyed.
  Platform::Engine engine{{.persistentDataPath = std::filesystem::temp_directory_path() /
                                                 "funvale-classroom-battery-bench",
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<Bench::LessonBenchService> service;
  std::shared_ptr<Bench::LessonBenchUI> ui;
  Ref<MathCuisenaireRodsCarChooseRod> lesson;
  Ref<Quarn::Engine::UI::ScrollViewElementSnapper> snapper;
  long centred = 0;
};

void BM_BatteryListScrollingFrame(benchmark::State& state) {
  BatteryListWorld world;
  // The loop indexes the list with values up to kBatteryBenchValues - 1, so a shorter list would
  // be read past its end. Stopping here also avoids reporting a time for a lesson that was never
  // set up.
  if (world.lesson->Batteries().size() != static_cast<std::size_t>(kBatteryBenchValues)) {
    state.SkipWithError("the list was not built");
    return;
  }
  long frame = 0;
  for (auto _ : state) {
    // The frame is tested before it is incremented, so a glide starts on the very first frame.
    // `next` uses the incremented value: frame 0 gives 1 / 150 = 0, frame 150 gives 151 / 150 = 1,
    // and frame 1350 gives 9 % 9 = 0, back at the first battery.
    if (frame++ % kBatteryBenchFramesPerBattery == 0) {
      const auto& batteries = world.lesson->Batteries();
      const auto next =
          static_cast<std::size_t>((frame / kBatteryBenchFramesPerBattery) % kBatteryBenchValues);
      world.snapper->CenterToItem(batteries[next]->Transform().As<Platform::RectTransform>());
    }
    world.engine.Tick(kBatteryBenchFrame);
  }
  // The counters show that the list really moved. `centred` totals the snapper's reports over the
  // world's whole life, setup included, while `selected` is the value after the last frame.
  state.counters["centred"] = static_cast<double>(world.centred);
  state.counters["selected"] = world.lesson->SelectedBattery();
}
BENCHMARK(BM_BatteryListScrollingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
