// A headless frame of the two-rope abacus with its twenty apples sliding: the ropes' per-frame
// stop checks and recounts, the 2D physics of apples pushing each other, the sign flips on every
// count change and the lesson's count handler. Whenever the apples have come to rest they are
// all flung to the other side of their rope.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Extensions.h"
#include "bench/classroom/LessonBenchService.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/manipulatives/AbacusRow.h"
#include "classroom/activities/manipulatives/MathMoveApplesTwoRopes.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/services/IClassroomService.h"

namespace {

using namespace Velmoor::App::Classroom;
using Platform::Ref;
using Platform::Vector3;

// Times engine ticks over a lesson wired by hand. TwoRopesWorld registers the types, puts the
// lesson service into the permanent layer, fills in an inactive lesson and only then activates and
// resets it. Before each tick the benchmark loop asks Resting whether the bodies of both rows have
// stopped, and calls Fling if they have, so the apples keep moving however long the run lasts.
constexpr float kTwoRopesFrame = 1.0f / 60.0f;
// At 60 frames a second this is about 0.117 units a frame, so an unhindered apple would need some
// 103 frames for the 12 units of rope.
constexpr float kTwoRopesFling = 7.0f;

Ref<Platform::GameObject> TwoRopesBenchObject(const std::string& name,
                                              const Ref<Platform::Transform>& parent,
                                              const Vector3& at = {}) {
  auto object = Platform::GameObject::Create(name);
  if (parent) object->Transform()->SetParent(parent, false);
  object->Transform()->SetPosition(at);
  return object;
}

// The apple stands at x = -100, far from the ropes at 0 to 12, so its own box stays out of the
// sliding. With rotation frozen, a push moves an apple without turning it.
Ref<Platform::Collider2D> TwoRopesBenchApple(const std::string& name, float y) {
  auto apple = TwoRopesBenchObject(name, {}, {-100.0f, y, 0.0f});
  auto body = apple->AddComponent<Platform::Rigidbody2D>();
  body->SetGravityScale(0.0f);
  body->SetFreezeRotation(true);
  auto box = apple->AddComponent<Platform::BoxCollider2D>();
  box->SetSize({0.9f, 0.9f});
  auto outline = TwoRopesBenchObject("Outline", apple->Transform());
  outline->AddComponent<Platform::SpriteRenderer>();
  outline->SetActive(false);
  return box;
}

Ref<AbacusRow> TwoRopesBenchRow(const std::string& name, const Ref<Platform::Transform>& parent,
                                float y) {
  auto row = TwoRopesBenchObject(name, parent, {0.0f, y, 0.0f})->AddComponent<AbacusRow>();
  row->_itemSize = 1.0f;
  row->_leftX = 0.0f;
  row->_rightX = 12.0f;
  return row;
}

struct TwoRopesWorld {
  TwoRopesWorld() {
    // The benchmark function may be called several times in one process, each call building a new
    // world; the static keeps the registration to the first.
    static const bool registered = [] {
      RegisterClassroomGameTypes(Base::Reflection::Registry::Global());
      return true;
    }();
    (void)registered;
    Platform::Physics2D::SetGravity({0.0f, 0.0f});
    service = std::make_shared<Bench::LessonBenchService>();
    service->config = Platform::ScriptableObject::CreateInstance<ClassroomActivityConfig>();
    Quarn::Service::ServiceContainer::PermanentServices()->Add<IClassroomService>(service);

    auto root = TwoRopesBenchObject("Two ropes", {});
    // Stays inactive until the rows, apples, signs and basket positions are assigned, so the
    // lesson is not activated with empty fields.
    root->SetActive(false);
    lesson = root->AddComponent<MathMoveApplesTwoRopes>();
    lesson->_abacusRowUpper = TwoRopesBenchRow("Upper", root->Transform(), 3.0f);
    lesson->_abacusRowLower = TwoRopesBenchRow("Lower", root->Transform(), -3.0f);
    lesson->_apples = {TwoRopesBenchApple("RedApple", 100.0f),
                       TwoRopesBenchApple("YellowApple", 102.0f)};
    // Returns the sign's transform and hands back its text through the reference, so one call
    // fills both lesson fields.
    const auto sign = [&](const char* name, float y, Ref<Platform::RichTextLabel>& text) {
      auto object = TwoRopesBenchObject(name, root->Transform(), {14.0f, y, 0.0f});
      text =
          TwoRopesBenchObject("Text", object->Transform())->AddComponent<Platform::RichTextWorld>();
      return object->Transform();
    };
    lesson->_roundNumberUpper = sign("UpperSign", 3.0f, lesson->_roundNumberTextUpper);
    lesson->_roundNumberLower = sign("LowerSign", -3.0f, lesson->_roundNumberTextLower);
    for (int i = 0; i < 10; ++i) {
      lesson->_appleBasketPositions.push_back(
          TwoRopesBenchObject("Basket", root->Transform(), {20.0f + i, 8.0f, 0.0f})->Transform());
    }
    root->SetActive(true);
    static_cast<ClassroomActivityBase&>(*lesson).ResetState();
    engine.Tick(kTwoRopesFrame);
  }
  ~TwoRopesWorld() {
    using Quarn::Service::ServiceContainer;
    // Runs while the engine member is still alive. Emptying the layer lets the next world add its
    // own service.
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // One body faster than 0.01 along the rope, in either direction, is enough for false; vertical
  // speed is ignored, and rows without bodies count as resting.
  bool Resting() const {
    for (const Ref<AbacusRow>& row : {lesson->_abacusRowUpper, lesson->_abacusRowLower}) {
      for (const auto& body : row->RigidBodies()) {
        if (std::abs(body->Velocity().x) > 0.01f) return false;
      }
    }
    return true;
  }
  // Every apple towards the other side: those counted left go right and the others left.
  void Fling() {
    for (const Ref<AbacusRow>& row : {lesson->_abacusRowUpper, lesson->_abacusRowLower}) {
      // Relies on the bodies being ordered from the left. With 10 bodies and a left count of 3,
      // indices 0 to 2 get +7 and 3 to 9 get -7.
      const std::int32_t left = row->GetLeftCount();
      for (std::size_t i = 0; i < row->RigidBodies().size(); ++i) {
        const float speed = static_cast<std::int32_t>(i) < left ? kTwoRopesFling : -kTwoRopesFling;
        row->RigidBodies()[i]->SetVelocity({speed, 0.0f});
      }
    }
  }

  // Declared first, so it exists before the constructor body creates scene objects and is
  // destroyed after the lesson and service references.
  Platform::Engine engine{{.persistentDataPath = std::filesystem::temp_directory_path() /
                                                 "funvale-classroom-two-ropes-bench",
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<Bench::LessonBenchService> service;
  Ref<MathMoveApplesTwoRopes> lesson;
};

void BM_TwoRopesFrameWithTwentyApplesSliding(benchmark::State& state) {
  TwoRopesWorld world;
  // With another number of apples the figure would measure a different load, so the run is
  // reported as an error instead.
  if (world.lesson->_abacusRowUpper->Items().size() +
          world.lesson->_abacusRowLower->Items().size() !=
      20) {
    state.SkipWithError("the ropes hold no twenty apples");
    return;
  }
  int flings = 0;
  for (auto _ : state) {
    // The rest check and the occasional fling are inside the timed loop and count towards the
    // frame's figure.
    if (world.Resting()) {
      world.Fling();
      ++flings;
    }
    world.engine.Tick(kTwoRopesFrame);
  }
  state.counters["flings"] = flings;
}
BENCHMARK(BM_TwoRopesFrameWithTwentyApplesSliding)->Unit(benchmark::kMicrosecond);

}  // namespace
