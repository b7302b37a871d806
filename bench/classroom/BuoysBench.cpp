// A headless frame of the buoys lesson with two rows of ten places during the mascot's walk along
// a rightly filled path: the mascot's animator with its clip events (each hop counts a number),
// its jump tweens, the lesson's walk routine and forty numbered buoys with their animators. The
// walk starts over from the first place whenever it reaches the finish.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Extensions.h"
#include "bench/classroom/LessonBenchService.h"
#include "base/Format.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/numbers/Buoy.h"
#include "classroom/activities/numbers/MathMoveBuoysRightPlaceActivity.h"
#include "classroom/activities/numbers/PathBuoy.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/services/IClassroomService.h"

namespace {

using namespace Velmoor::App::Classroom;
using Platform::Ref;
using Platform::Vector3;

constexpr float kBuoysFrame = 1.0f / 60.0f;
constexpr int kBuoyRows = 2;
constexpr int kBuoyPlaces = 10;
// This is the number of loose buoys per row, so two rows have four in all.
constexpr int kBuoysLoose = 2;

// Active can be set by name, but no transition reads it, so a buoy floats in its one looping state
// throughout the run.
constexpr const char* kBuoyController = R"({
  "parameters": [{"name": "Active", "type": "Bool"}],
  "clips": [{"name": "Float", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Float", "motion": "Float"}]}]})";

// The Jump trigger leads from Idle to Jump_move, whose clip fires JumpHandler 0.05 s in; Jump_end
// and then Idle follow by themselves when each clip has played out. The two jump clips last 0.3 +
// 0.2 = 0.5 s, or 30 frames. JumpAndWin and JumpAndFall can be set but lead to no state here.
constexpr const char* kWalkingMascot = R"({
  "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Idle", "type": "Trigger"},
                 {"name": "JumpAndWin", "type": "Bool"}, {"name": "JumpAndFall", "type": "Bool"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"},
            {"name": "JumpMove", "length": 0.3, "events": [{"time": 0.05, "function": "JumpHandler"}]},
            {"name": "JumpEnd", "length": 0.2}],
  "layers": [{"name": "Base Layer", "states": [
    {"name": "Idle", "motion": "Idle", "transitions": [
      {"to": "Idle", "conditions": [{"mode": "If", "parameter": "Idle"}]},
      {"to": "Jump_move", "conditions": [{"mode": "If", "parameter": "Jump"}]}]},
    {"name": "Jump_move", "motion": "JumpMove", "transitions": [{"to": "Jump_end", "exitTime": 1}]},
    {"name": "Jump_end", "motion": "JumpEnd", "transitions": [{"to": "Idle", "exitTime": 1}]}]}]})";

// The mascot's clip events reach its own object; this passes them on to the lesson.
class BuoysBenchMascotEvents : public Platform::MonoBehaviour {
 public:
  // The name must match both the event's "function" in the mascot's document and the method
  // registered with the reflection registry, because the event finds it by name. An event without
  // a lesson does nothing.
  void JumpHandler() {
    if (lesson) lesson->JumpHandler();
  }
  Ref<MathMoveBuoysRightPlaceActivity> lesson;
};

Ref<Platform::GameObject> BuoysBenchObject(const std::string& name,
                                           const Ref<Platform::Transform>& parent,
                                           const Vector3& at = {}) {
  auto object = Platform::GameObject::Create(name);
  if (parent) object->Transform()->SetParent(parent, false);
  object->Transform()->SetPosition(at);
  return object;
}

// The document is parsed for each animator, so no two animators share a controller. The cost falls
// in the setup and not in the timed loop.
Ref<Platform::Animator> BuoysBenchAnimator(const Ref<Platform::GameObject>& object,
                                           const char* document, const char* name) {
  auto animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(
      Platform::AnimatorController::FromJson(nlohmann::json::parse(document), name));
  return animator;
}

// Fills the parts that path buoys and loose buoys have in common; a PathBuoy is passed as its Buoy
// base. The object carries the animator itself, while body, text and outline are children, and the
// outline starts hidden.
void BuoysBenchParts(const Ref<Platform::GameObject>& object, Buoy& buoy) {
  buoy._buoy =
      BuoysBenchObject("Body", object->Transform())->AddComponent<Platform::MeshRenderer>();
  buoy._text =
      BuoysBenchObject("Text", object->Transform())->AddComponent<Platform::RichTextWorld>();
  auto outline = BuoysBenchObject("Outline", object->Transform());
  buoy._outline = outline->AddComponent<Platform::SpriteRenderer>();
  outline->SetActive(false);
  buoy._animator = BuoysBenchAnimator(object, kBuoyController, "Buoy");
}

struct BuoysWalkWorld {
  BuoysWalkWorld() {
    // Registration is global and must happen only once per process, though a world is built on
    // each call of the benchmark. The classroom types go in first, as the bench module names their
    // assembly among its references.
    static const bool registered = [] {
      auto& registry = Base::Reflection::Registry::Global();
      RegisterClassroomGameTypes(registry);
      Base::Reflection::ModuleBuilder m = registry.AddModule(
          {.fullName = "Bench.ClassroomBuoys", .references = {"Classroom_Game_Assembly"}});
      m.Class<BuoysBenchMascotEvents>("Bench.ClassroomBuoys.BuoysBenchMascotEvents")
          .Base<Platform::MonoBehaviour>()
          .DefaultConstructor()
          .Method("JumpHandler", &BuoysBenchMascotEvents::JumpHandler);
      return true;
    }();
    (void)registered;
    service = std::make_shared<Bench::LessonBenchService>();
    service->config = Platform::ScriptableObject::CreateInstance<ClassroomActivityConfig>();
    // The service has to be in the permanent container before the lesson is created. The
    // destructor disposes of that layer so that the next world starts with a new one.
    Quarn::Service::ServiceContainer::PermanentServices()->Add<IClassroomService>(service);

    auto root = BuoysBenchObject("Buoys lesson", {});
    // The lesson stays inactive until its rows, buoys, mascot and finish point are all assigned.
    // It would otherwise start with empty lists.
    root->SetActive(false);
    lesson = root->AddComponent<MathMoveBuoysRightPlaceActivity>();
    for (int r = 0; r < kBuoyRows; ++r) {
      // The water lies 2 below its row: row 0 has its places at height 0 and water at -2, row 1
      // has them at -4 and -6.
      auto water = BuoysBenchObject("Water", root->Transform(), {0.0f, -4.0f * r - 2.0f, 0.0f});
      lesson->_buoysRows.push_back(
          {.MosselFallSortingOrder = 11, .FallHeightPoint = water->Transform()});
      for (int c = 0; c < kBuoyPlaces; ++c) {
        auto object = BuoysBenchObject(Base::Format("Place{0}_{1}", r, c), root->Transform(),
                                       {2.5f * c, -4.0f * r, 0.0f});
        auto place = object->AddComponent<PathBuoy>();
        BuoysBenchParts(object, *place);
        place->_dropPoint = BuoysBenchObject("DropPoint", object->Transform())
                                ->AddComponent<Platform::SpriteRenderer>();
        place->_standPoint = BuoysBenchObject("Stand", object->Transform())->Transform();
        // Places are added row after row, so place c of row r has index r * 10 + c; the fourth
        // place of the second row is number 13. The order of this list matters, as the lesson is
        // given no other numbering.
        lesson->_pathBuoys.push_back(place);
      }
      for (int c = 0; c < kBuoysLoose; ++c) {
        // Loose buoys start above the path, at height 10 for row 0 and 14 for row 1, apart from
        // every place. With the path buoys this makes 2 * (10 + 2) = 24 buoys, each with its own
        // animator.
        auto object = BuoysBenchObject(Base::Format("Loose{0}_{1}", r, c), root->Transform(),
                                       {2.5f * c, 10.0f + 4.0f * r, 0.0f});
        auto buoy = object->AddComponent<Buoy>();
        BuoysBenchParts(object, *buoy);
        object->AddComponent<Velmoor::Lib::Util::DraggableObject>();
        object->AddComponent<Platform::BoxCollider2D>()->SetSize({1.0f, 1.0f});
        lesson->_draggableBuoys.push_back(buoy);
      }
    }
    auto mascot = BuoysBenchObject("Mossel", root->Transform(), {-3.0f, 0.0f, 0.0f});
    lesson->_mossel = BuoysBenchAnimator(mascot, kWalkingMascot, "Mossel");
    // The behaviour sits on the object that carries the animator, since that is where clip events
    // arrive. Its lesson is set before the root is switched on, so it is there for the first
    // event.
    mascot->AddComponent<BuoysBenchMascotEvents>()->lesson = lesson;
    lesson->_finishPoint =
        BuoysBenchObject("Finish", root->Transform(), {27.0f, 0.0f, 0.0f})->Transform();
    root->SetActive(true);

    // The walk is started only after the root is active, because it runs as a coroutine on the
    // lesson.
    StartWalk();
    engine.Tick(kBuoysFrame);
  }
  // The layer is disposed of while the engine and the lesson are still alive, as members are
  // destroyed only after this body. The check covers a layer that no longer exists.
  ~BuoysWalkWorld() {
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // A fresh deal, every loose buoy onto its own place (the path is right), and the walk.
  void StartWalk() {
    // The flag is cleared before the coroutine starts. Clearing it afterwards could wipe out the
    // report of a walk that ended at once, and the loop would then wait for it forever.
    walked = false;
    // The reset comes before the drops, so that they count towards the new deal and not the one
    // just finished.
    static_cast<ClassroomActivityBase&>(*lesson).ResetState();
    // The two indices are the loose buoy and the drop point. With 2 * 2 = 4 loose buoys the calls
    // are (0, 0) to (3, 3), as if a player had dragged each one home.
    for (int i = 0; i < kBuoyRows * kBuoysLoose; ++i) {
      lesson->DragAndDrop()->CallDropPointCalled(i, i);
    }
    // The answer is not used here; the benchmark checks the outcome through JumpCount before it
    // starts timing.
    lesson->IsCompleted();
    // The callback captures this world, so the world must not move while a walk is under way. The
    // coroutine only advances with the engine's ticks.
    lesson->StartCoroutine(lesson->AfterCompletedCoroutine({}, [this] { walked = true; }));
  }

  Platform::Engine engine{{.persistentDataPath = std::filesystem::temp_directory_path() /
                                                 "funvale-classroom-buoys-bench",
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<Bench::LessonBenchService> service;
  Ref<MathMoveBuoysRightPlaceActivity> lesson;
  bool walked = false;
};

void BM_BuoysFrameDuringTheWalkOfTwoRowsOfTen(benchmark::State& state) {
  BuoysWalkWorld world;
  // A rightly filled path allows one jump per place, 2 * 10 = 20. With fewer, the mascot would not
  // walk the whole path, and the time would describe another scene.
  if (world.lesson->JumpCount() != kBuoyRows * kBuoyPlaces) {
    state.SkipWithError("the path is not filled right");
    return;
  }
  int walks = 0;
  for (auto _ : state) {
    // The restart is inside the timed loop, so an iteration that begins a new walk also pays for
    // the reset and the drops. That cost is spread over all frames of the run.
    if (world.walked) {
      world.StartWalk();
      ++walks;
    }
    world.engine.Tick(kBuoysFrame);
  }
  // This counts restarts only. The walk begun in the constructor is left out, so a run too short
  // to finish one reports 0.
  state.counters["walks"] = walks;
  // Read after the last frame, so it shows how far the count had come when the run stopped.
  state.counters["counted"] = world.lesson->CurrentJumpCount();
}
BENCHMARK(BM_BuoysFrameDuringTheWalkOfTwoRowsOfTen)->Unit(benchmark::kMicrosecond);

}  // namespace
