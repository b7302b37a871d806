// A headless frame of the stairs lesson during the mascot's success climb over ten rightly filled
// steps, the top box and two example boxes: the mascot's animator with its clip events (relayed to
// the lesson, each jump plays its sound), its jump tweens, the climb routine with its waits on
// named states, and ten numbered boxes with their crystals. The climb starts over from the bottom
// whenever it ends.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Extensions.h"
#include "bench/classroom/LessonBenchService.h"
#include "base/Format.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/AnimationEventRelay.h"
#include "classroom/activities/numbers/MathMoveNumbersActivity.h"
#include "classroom/activities/numbers/MathMoveNumbersDropPoint.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/services/IClassroomService.h"

namespace {

using namespace Velmoor::App::Classroom;
using Platform::Ref;
using Platform::Vector3;

// Builds the stairs lesson by hand, puts each box on its right step and times engine frames while
// the mascot climbs. The lesson's own coroutine drives the climb: it runs inside the engine's
// ticks, and its final callback raises a flag. The benchmark loop watches that flag and deals and
// starts a new climb when it is set. Service, fields and animator all have to be in place before
// the lesson's root is activated, and that has to happen before the first climb.
constexpr float kStairsBenchFrame = 1.0f / 60.0f;
constexpr int kStairsBenchSteps = 10;

// One jump runs Idle, Jump_move, Jump_end and back to Idle, where an exit time of 1 lets each clip
// play to its end: 0.3 + 0.2 = 0.5, or about 30 frames. The event at 0.05 calls Relay with the
// name of the lesson's callback. State names matter, as the climb routine waits on them.
constexpr const char* kStairsBenchMascot = R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Win", "type": "Trigger"},
                 {"name": "Idle", "type": "Trigger"}, {"name": "Fall", "type": "Bool"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"},
            {"name": "JumpMove", "length": 0.3,
             "events": [{"time": 0.05, "function": "Relay", "string": "MosselJumpAnimationCallback"}]},
            {"name": "JumpEnd", "length": 0.2}, {"name": "WinEnd", "length": 0.5}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Jump_move", "conditions": [{"mode": "If", "parameter": "Jump"}]},
      {"to": "Win_end", "conditions": [{"mode": "If", "parameter": "Win"}]}]},
    {"name": "Jump_move", "motion": "JumpMove", "transitions": [{"to": "Jump_end", "exitTime": 1}]},
    {"name": "Jump_end", "motion": "JumpEnd", "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Win_end", "motion": "WinEnd", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

// The position is set after parenting, and callers give full scene coordinates, not offsets from
// the parent: Step2 stands at (3, 1.6) and its StandPoint is passed as (3, 2.1).
Ref<Platform::GameObject> StairsBenchObject(const std::string& name,
                                            const Ref<Platform::Transform>& parent,
                                            const Vector3& at = {}) {
  auto object = Platform::GameObject::Create(name);
  if (parent) object->Transform()->SetParent(parent, false);
  object->Transform()->SetPosition(at);
  return object;
}

struct StairsClimbWorld {
  StairsClimbWorld() {
    // Keeps the registration to one run per process, though a new world is built each time the
    // benchmark function is called.
    static const bool registered = [] {
      RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
      return true;
    }();
    (void)registered;
    // The service gets its config before it is added to the container, and it is added before the
    // lesson is created, so the lesson can't meet it half ready.
    service = std::make_shared<Bench::LessonBenchService>();
    service->config = Platform::ScriptableObject::CreateInstance<ClassroomActivityConfig>();
    Quarn::Service::ServiceContainer::PermanentServices()->Add<IClassroomService>(service);

    auto root = StairsBenchObject("Stairs lesson", {});
    // The root stays inactive while the fields are filled in, and is switched on only when the
    // lesson is fully wired.
    root->SetActive(false);
    lesson = root->AddComponent<MathMoveNumbersActivity>();
    auto crystal = StairsBenchObject("Crystal", root->Transform());
    crystal->AddComponent<Platform::SpriteRenderer>();
    // An inactive template, shared by all ten steps.
    crystal->SetActive(false);
    for (int k = 0; k < kStairsBenchSteps; ++k) {
      const auto x = 1.5f * static_cast<float>(k);
      const auto y = 0.8f * static_cast<float>(k);
      auto object = StairsBenchObject(Base::Format("Step{0}", k), root->Transform(), {x, y, 0.0f});
      object->AddComponent<Platform::SpriteRenderer>();
      auto step = object->AddComponent<MathMoveNumbersDropPoint>();
      // Values run from 1 to 10 while indexes run from 0 to 9; StartClimb relies on this offset of
      // one.
      step->_value = k + 1;
      step->_crystalTemplate = crystal;
      step->_crystalStep = 0.2f;
      step->StandPoint =
          StairsBenchObject("StandPoint", object->Transform(), {x, y + 0.5f, 0.0f})->Transform();
      step->HelpNumber = StairsBenchObject("HelpNumber", object->Transform());
      step->CrystalsLayout = StairsBenchObject("Crystals", object->Transform())->Transform();
      lesson->_dropPoints.push_back(step);
      auto box = StairsBenchObject(Base::Format("Box{0}", k), root->Transform(), {x, -4.0f, 0.0f});
      box->AddComponent<Platform::SpriteRenderer>();
      StairsBenchObject("Label", box->Transform())->AddComponent<Platform::RichTextWorld>();
      // Steps and boxes are added once per pass, so both lists hold ten entries in the same order.
      lesson->_dragBoxes.push_back(box->AddComponent<Velmoor::Lib::Util::DraggableObject>());
    }
    lesson->_box6 = StairsBenchObject("Box6", root->Transform(), {16.0f, 9.0f, 0.0f})->Transform();
    // Unlike the steps, the top box has no fields for these two children; only their names and
    // their parent tie them to it, so the names must stay as they are. The same goes for the
    // example boxes below.
    StairsBenchObject("StandPoint", lesson->_box6, {16.0f, 9.5f, 0.0f});
    StairsBenchObject("HelpNumber", lesson->_box6);
    for (int j = 0; j < 2; ++j) {
      const float x = 18.0f + 2.0f * static_cast<float>(j);
      auto example =
          StairsBenchObject(Base::Format("Example{0}", j), root->Transform(), {x, 8.0f, 0.0f});
      StairsBenchObject("StandPoint", example->Transform(), {x, 8.5f, 0.0f});
      StairsBenchObject("HelpNumber", example->Transform());
      // The list holds the text component of the Label child, not the example box itself.
      lesson->_exampleBoxes.push_back(StairsBenchObject("Label", example->Transform())
                                          ->AddComponent<Platform::RichTextWorld>());
    }
    auto mascot = StairsBenchObject("Mossel", root->Transform(), {-2.0f, 0.0f, 0.0f});
    lesson->_mossel = mascot->AddComponent<Platform::Animator>();
    lesson->_mossel->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
        nlohmann::json::parse(kStairsBenchMascot), "Mossel"));
    // Clip events arrive at the mascot's object, and the relay passes them on to the lesson.
    mascot->AddComponent<AnimationEventRelay>()->_target = lesson;
    root->SetActive(true);

    StartClimb();
    engine.Tick(kStairsBenchFrame);
  }
  ~StairsClimbWorld() {
    using Quarn::Service::ServiceContainer;
    // Removes the layer that holds the lesson service, so the next world starts with its own. This
    // runs before any member is destroyed, while the engine still exists.
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // A fresh deal, every box onto its own step (the stairs are right), and the climb.
  void StartClimb() {
    // Cleared before the new routine starts, since the routine's callback is what sets it again.
    climbed = false;
    static_cast<ClassroomActivityBase&>(*lesson).ResetState();
    auto& set = lesson->Choice();
    // A box with value v belongs on drop point v - 1: a box dealt 7 goes to index 6, the step
    // whose _value is 7. The deal is read after the reset, so it is the new one that gets placed.
    for (int i = 0; i < kStairsBenchSteps; ++i)
      set.SendToDropPoint(i, set.ChoiceVariants[static_cast<std::size_t>(i)] - 1);
    // The callback writes to this world through its pointer, so the world has to outlive the ticks
    // that run the routine.
    lesson->StartCoroutine(
        lesson->AfterCompletedCoroutineJumpSuccess(lesson->_mossel, [this] { climbed = true; }));
  }

  // Comes before the other members so that it is built first and destroyed last.
  Platform::Engine engine{{.persistentDataPath = std::filesystem::temp_directory_path() /
                                                 "funvale-classroom-stairs-bench",
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<Bench::LessonBenchService> service;
  Ref<MathMoveNumbersActivity> lesson;
  bool climbed = false;
};

void BM_StairsFrameDuringTheSuccessClimbOfTenSteps(benchmark::State& state) {
  StairsClimbWorld world;
  // The constructor has already placed the boxes, so the result must be Completed here. If it
  // isn't, the run ends with an error before the loop, instead of reporting the time of some other
  // scene.
  if (world.lesson->CheckResult() != ClassroomActivityBase::ResultType::Completed) {
    state.SkipWithError("the stairs are not filled right");
    return;
  }
  int climbs = 0;
  for (auto _ : state) {
    // The restart happens inside the timed loop, so its cost is spread over the frames of the
    // climb.
    if (world.climbed) {
      world.StartClimb();
      ++climbs;
    }
    world.engine.Tick(kStairsBenchFrame);
  }
  // Counts restarts, that is, climbs that were finished and followed by another. A short run can
  // report 0.
  state.counters["climbs"] = climbs;
}
BENCHMARK(BM_StairsFrameDuringTheSuccessClimbOfTenSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
