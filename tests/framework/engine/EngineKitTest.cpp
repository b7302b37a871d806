/*
 * Sets up what the engine-utility tests share: reflection data for the test components, a journal
 * of start-up events and a fixture that ties them to the engine. Each SetUp starts the engine,
 * registers the types and empties the journal. Components then act in Awake, either writing to the
 * journal or overwriting their own placement, and the tests read the result.
 */
#include "tests/framework/engine/EngineKitTest.h"

#include "base/reflection/Builder.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/types/RuntimeTypes.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/controls/ControlTypes.h"
#include "platform/ui/events/EventTypes.h"

namespace Quarn::EngineTests {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void Fidget::Awake() {
  Transform()->SetLocalPosition({9, 9, 9});
  Transform()->SetLocalScale({3, 3, 3});
  // A plain object has no rect transform; the cast then yields null and just position and scale
  // change.
  if (auto rect = Transform().As<Platform::RectTransform>()) {
    rect->SetSizeDelta({1, 1});
    rect->SetPivot({0, 0});
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
  }
}

void Marker::Awake() { Journal().push_back("awake " + Name()); }

void RegisterEngineTestTypes() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  Platform::RegisterRenderTypes(registry);
  Platform::RegisterAudioTypes(registry);
  Platform::RegisterAnimationTypes(registry);
  Platform::RegisterControlTypes(registry);
  Platform::RegisterPhysicsTypes(registry);
  RegisterRuntimeTypes(registry);
  // The registry is global and SetUp calls this before every test, so the module must be added
  // once only.
  if (registry.FindModule("Quarn.Tests.Engine") != nullptr) return;
  ModuleBuilder m = registry.AddModule(
      {.fullName = "Quarn.Tests.Engine", .references = {"Base", "Platform", "Quarn"}});
  m.Class<Fidget>("Quarn.Tests.Engine.Fidget").Base<Platform::MonoBehaviour>().DefaultConstructor();
  m.Class<Marker>("Quarn.Tests.Engine.Marker")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Value", &Marker::Value);
  m.Class<Other>("Quarn.Tests.Engine.Other").Base<Platform::MonoBehaviour>().DefaultConstructor();
}

void EngineKitTest::SetUp() {
  EngineTest::SetUp();
  RegisterEngineTestTypes();
  // Starting the engine comes first; clearing last drops whatever was recorded before the test
  // body.
  Journal().clear();
}

void EngineKitTest::TearDown() {
  Journal().clear();
  EngineTest::TearDown();
}

}  // namespace Quarn::EngineTests
