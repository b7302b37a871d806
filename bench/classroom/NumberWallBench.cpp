// A headless frame of the placement number wall: the belt carries seven halves past the wall at
// 3 units/s, wrapping them round and dealing the deck's next values, and every 1.5 s two halves
// are let go off the wall and fly back to the belt together, which waits for them. The gates and
// mascot animators advance. No phrase is loaded: every phrase request ends at once.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Extensions.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "base/reflection/Registry.h"
#include "bench/classroom/LessonBenchService.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/activities/placement/MathPreassesmentMakeNumberWallActivity.h"
#include "classroom/numbers/Plate.h"
#include "classroom/numbers/PlatePart.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/services/IClassroomService.h"
#include "shell/app/ui/root/IUIController.h"

namespace {

using namespace Velmoor::App::Classroom;
using Platform::Ref;
using Platform::Vector3;
using Side = PlatePart::Side;

constexpr float kNumberWallBenchFrame = 1.0f / 60.0f;
// 90 frames of 1/60 s make the 1.5 s between two releases.
constexpr int kNumberWallBenchFramesPerFlights = 90;

// The triggers are declared, but the one state lists no transitions, so setting a trigger leads
// nowhere and the one-second Idle clip keeps looping. The animators thus have the same work in
// every frame.
constexpr const char* kNumberWallBenchController = R"({
  "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Right", "type": "Trigger"},
                 {"name": "Wrong", "type": "Trigger"}, {"name": "Fun", "type": "Trigger"},
                 {"name": "Sad", "type": "Trigger"}],
  "clips": [{"name": "Idle", "length": 1, "wrapMode": "Loop"}],
  "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "motion": "Idle"}]}]})";

Ref<Platform::GameObject> NumberWallBenchObject(const std::string& name,
                                                const Ref<Platform::Transform>& parent) {
  auto object = Platform::GameObject::Create(name, false);
  if (parent) object->Transform()->SetParent(parent, false);
  return object;
}

// Pictures are told apart by name here; two by two pixels are enough, since the benchmark does not
// look at what is drawn.
Ref<Platform::Sprite> NumberWallBenchPicture(const std::string& name) {
  auto sprite =
      Platform::Sprite::Create(Platform::Object::CreateAsset<Platform::Texture2D>(2, 2),
                               Platform::Rect(0, 0, 2, 2), Platform::Vector2(0.5f, 0.5f));
  sprite->SetName(name);
  return sprite;
}

// The text is parsed anew for each animator, so the gates and the mascot do not share a
// controller; each controller takes the name of its object.
Ref<Platform::Animator> NumberWallBenchAnimator(const Ref<Platform::GameObject>& object) {
  auto animator = object->AddComponent<Platform::Animator>();
  animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
      nlohmann::json::parse(kNumberWallBenchController), object->Name()));
  return animator;
}

// A plate half as its template builds it; the visible "Part" carries the draggable.
Ref<PlatePart> NumberWallBenchHalf(const std::string& name, const Ref<Platform::Transform>& parent,
                                   Side side) {
  auto object = NumberWallBenchObject(name, parent);
  // Inactive while the fields are assigned, and switched on at the end, so that the half does not
  // start up with empty references.
  object->SetActive(false);
  auto half = object->AddComponent<PlatePart>();
  // Pushed in the order 0 to 9, so that the index of a picture is the digit it is named after.
  for (int d = 0; d < 10; ++d) half->_numbers.push_back(NumberWallBenchPicture(std::to_string(d)));
  half->_sprite = object->AddComponent<Platform::SpriteRenderer>();
  half->_ten = NumberWallBenchObject("Ten", half->Transform());
  half->_tenSprite =
      NumberWallBenchObject("Tens", half->_ten->Transform())->AddComponent<Platform::SpriteRenderer>();
  half->_unitSprite =
      NumberWallBenchObject("Units", half->_ten->Transform())->AddComponent<Platform::SpriteRenderer>();
  half->_root = NumberWallBenchObject("Root", half->Transform())->Transform();
  // Moves the visible part 0.8 to its own side, so a left and a right half with the same origin
  // stand next to each other, at -0.8 and 0.8.
  half->_root->SetLocalPosition({side == Side::Left ? -0.8f : 0.8f, 0.0f, 0.0f});
  half->_part = NumberWallBenchObject("Part", half->_root);
  half->_platePart = half->_part->AddComponent<Platform::SpriteRenderer>();
  // The draggable and the collider sit on the same object, two levels below the half: a drag moves
  // "Part" and leaves the half's own transform where the belt put it. LetTwoGo finds the draggable
  // by searching the half's children.
  half->_part->AddComponent<Velmoor::Lib::Util::DraggableObject>();
  half->_collider = half->_part->AddComponent<Platform::BoxCollider2D>();
  half->_sprites = {NumberWallBenchPicture("LeftHalf"), NumberWallBenchPicture("RightHalf")};
  // The starting description of the half: its side, with 0 as the value.
  half->_defaultInfo = std::make_shared<PlatePart::Info>(side, 0);
  object->SetActive(true);
  return half;
}

// Assembles the lesson from code in place of a prefab: services first, then the lesson with its
// templates, belt and wall, then activation and Show.
struct NumberWallWorld {
  NumberWallWorld() {
    static const bool registered = [] {
      RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
      return true;
    }();
    (void)registered;
    service = std::make_shared<Bench::LessonBenchService>();
    // Assigned before the service is registered, so that a lesson never meets it without a
    // configuration.
    service->config = Platform::ScriptableObject::CreateInstance<ClassroomActivityConfig>();
    Quarn::Service::ServiceContainer::PermanentServices()->Add<IClassroomService>(service);
    ui = std::make_shared<Bench::LessonBenchUI>();
    Quarn::Service::ServiceContainer::PermanentServices()->Add<Velmoor::App::IUIController>(ui);

    auto root = NumberWallBenchObject("Number wall lesson", {});
    // Keeps the lesson inactive while its references are filled in below; it is switched on just
    // before Show.
    root->SetActive(false);
    lesson = root->AddComponent<MathPreassesmentMakeNumberWallActivity>();
    lesson->_gates = NumberWallBenchAnimator(NumberWallBenchObject("Gates", root->Transform()));
    lesson->_mossel = NumberWallBenchAnimator(NumberWallBenchObject("Mossel", root->Transform()));
    lesson->_sumText =
        NumberWallBenchObject("Sum", root->Transform())->AddComponent<Platform::RichTextWorld>();
    // The templates hang under an inactive parent of their own. A half switches itself on when it
    // is built, but under this parent it stays inactive in the scene, and it is not part of the
    // lesson's tree.
    auto templates = NumberWallBenchObject("Templates", {});
    templates->SetActive(false);
    lesson->_conveyorPlatePartPrefab =
        NumberWallBenchHalf("Half", templates->Transform(), Side::Left)->GameObject();
    lesson->_conveyorItemPrefab = NumberWallBenchObject("Segment", templates->Transform());
    auto belt = NumberWallBenchObject("Belt", root->Transform());
    belt->Transform()->SetPosition({0.0f, -4.0f, 0.0f});
    auto scroll = belt->AddComponent<Scroll2D>();
    scroll->_horizontal = true;
    auto rows = NumberWallBenchObject("Rows", belt->Transform());
    scroll->_content = rows->Transform();
    // Both rows sit on one object and follow the same scroll with the same numbers, so belt
    // segments and halves move together. Seven halves two units apart from -6 reach from -6 to 6,
    // inside the limit of 7. At 3 units/s a step of 2 takes about 40 frames, so most frames only
    // move the belt and now and then one wraps a half.
    for (auto* row : {&lesson->_conveyorPlatePartsLayout, &lesson->_conveyorItemsLayout}) {
      *row = rows->AddComponent<HorizontalLoopLayoutGroup2D>();
      (*row)->_scroll = scroll;
      (*row)->_step = 2.0f;
      (*row)->_startX = -6.0f;
      (*row)->_maxDelta = 7.0f;
    }
    lesson->_conveyorScroll = scroll;
    for (int k = 0; k < 5; ++k) {
      auto plate =
          NumberWallBenchObject(Base::Format("Plate{0}", k), root->Transform())->AddComponent<Plate>();
      // Gives x = -8, -4, 0, 4 and 8 for the five plates, all at a height of 6, which is ten units
      // above the belt.
      plate->Transform()->SetPosition({4.0f * static_cast<float>(k) - 8.0f, 6.0f, 0.0f});
      plate->_plate =
          NumberWallBenchObject("Whole", plate->Transform())->AddComponent<Platform::SpriteRenderer>();
      plate->_left = NumberWallBenchHalf("Left", plate->Transform(), Side::Left);
      plate->_right = NumberWallBenchHalf("Right", plate->Transform(), Side::Right);
      plate->_plus =
          NumberWallBenchObject("Plus", plate->Transform())->AddComponent<Platform::RichTextWorld>();
      lesson->_wallPlates.push_back(plate);
    }
    // One more half outside both the belt and the wall; the lesson holds it in a field of its own.
    lesson->_fakePlatePart = NumberWallBenchHalf("Fake", root->Transform(), Side::Left);
    // Comes after the last field is set and before Show, so Show works on a live and fully wired
    // lesson.
    root->SetActive(true);
    lesson->Show(nullptr, {}, ClassroomActivityData{});
    // Takes the first frame out of the measured time.
    engine.Tick(kNumberWallBenchFrame);
  }
  // Disposes of the layer in the destructor body, while the engine and the lesson members still
  // exist; afterwards the shared pointers here release the last references held by the world.
  ~NumberWallWorld() {
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // Two halves let go far from the wall: both fly back to the belt.
  void LetTwoGo(long round) {
    const auto& halves = lesson->ConveyorHalves();
    for (long k = 0; k < 2; ++k) {
      // Walks round the seven halves in pairs: round 0 takes 0 and 1, round 3 takes 6 and 0 (7 %
      // 7), round 4 takes 1 and 2. Two neighbours are never the same half. The 7 relies on the
      // size check at the start of the benchmark.
      const auto& half = halves[static_cast<std::size_t>((round * 2 + k) % 7)];
      auto drag = half->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true);
      drag->CallBeginDrag(Base::DateTime::Now());
      // The plates end at x = 8 and y = 6, so a half dropped at (30, 30) is far from all of them.
      // Begin, move and end happen with no tick between them, so the drag itself takes no frames.
      drag->Transform()->SetPosition({30.0f, 30.0f, 0.0f});
      drag->CallEndDrag(Base::DateTime::Now());
    }
    // Counts releases and not halves: one flight here means two halves on their way.
    ++flights;
  }

  // First among the members, so it exists before any object is created in the constructor and
  // outlives the references below.
  Platform::Engine engine{{.persistentDataPath = std::filesystem::temp_directory_path() /
                                                 "funvale-classroom-number-wall-bench",
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<Bench::LessonBenchService> service;
  std::shared_ptr<Bench::LessonBenchUI> ui;
  Ref<MathPreassesmentMakeNumberWallActivity> lesson;
  long flights = 0;
};

void BM_NumberWallBeltFrame(benchmark::State& state) {
  NumberWallWorld world;
  // LetTwoGo indexes the belt by a fixed count of seven, so any other size ends the run before the
  // loop.
  if (world.lesson->ConveyorHalves().size() != 7u) {
    state.SkipWithError("the belt was not built");
    return;
  }
  long frame = 0;
  for (auto _ : state) {
    // True on frames 0, 90, 180 and so on, so even a short run contains a release. The release is
    // inside the timed loop, and its cost is spread over the frames of the average.
    if (frame % kNumberWallBenchFramesPerFlights == 0) {
      world.LetTwoGo(frame / kNumberWallBenchFramesPerFlights);
    }
    ++frame;
    world.engine.Tick(kNumberWallBenchFrame);
  }
  // One for every started block of 90 frames: 200 iterations release on frames 0, 90 and 180 and
  // report 3.
  state.counters["flights"] = static_cast<double>(world.flights);
  // The number of values in the deck when the run ends, a sign that the lesson had a deck to deal
  // from.
  state.counters["deck"] = static_cast<double>(world.lesson->Deck().size());
}
BENCHMARK(BM_NumberWallBeltFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
