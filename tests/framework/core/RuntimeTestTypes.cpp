/*
 * Supplies the shared ground of the runtime tests: helper types that write what happens to them
 * into one journal, their reflection data, and the fixture that resets it all. The fixture starts
 * the engine, registers the types and empties the journal before a test, then empties it again
 * before the engine goes down. Tests drive the helpers through the code under test and compare the
 * journal with an expected list.
 */
#include "tests/framework/core/RuntimeTestTypes.h"

#include "base/reflection/Builder.h"
#include "framework/core/types/RuntimeTypes.h"
#include "framework/core/tasks/TaskHost.h"
#include "platform/engine/GameObject.h"

namespace Quarn::RuntimeTests {

// A function-local static is built on first use, so the order in which source files are
// initialized does not matter.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Counts and journals before it may throw, so a failing update still leaves its line. With Param 3
// the task stops itself in its third update; with 0 or less it does not stop by itself.
void CountingTask::Update() {
  ++Updates;
  Journal().push_back("update " + Label);
  if (FailOnUpdate) throw Base::InvalidOperationException("broken " + Label);
  if (Param > 0 && Updates >= Param) Stop(false);
}

void CountingTask::OnHostRemoved() {
  ++Removals;
  Journal().push_back("removed " + Label);
  Task::OnHostRemoved();
}

void CountingTask::CopyTo(Reo::ITask& target) {
  Task::CopyTo(target);
  // The reference cast throws when the target is another type. The counters and FailOnUpdate are
  // not copied, so the target keeps its own.
  auto& counting = dynamic_cast<CountingTask&>(target);
  counting.Param = Param;
  counting.Label = Label;
}

Platform::Routine TestEffect::_precache() {
  for (int i = 0; i < StepsToPrecache; ++i) co_await Platform::NextFrame{};
}

// The name is taken by value so that it lives in the coroutine's frame; a reference could dangle
// across the waits.
Platform::Routine CountingPrecachable::Steps(std::string name, int steps) {
  for (int i = 0; i < steps; ++i) {
    Journal().push_back(name + " " + std::to_string(i));
    co_await Platform::NextFrame{};
  }
}

// An ordinary function, not a coroutine: the object counts as prepared from the call on, even if
// the returned routine is never polled. Later calls give an empty routine.
Platform::Routine CountingPrecachable::Precache() {
  if (done_) return {};
  done_ = true;
  return Steps(name_, steps_);
}

Platform::Routine CountingPrecachableAsset::_precache() {
  Journal().push_back("asset");
  co_await Platform::NextFrame{};
}

void RegisterRuntimeTestTypes() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  RegisterRuntimeTypes(registry);
  // SetUp calls this for every test but the registry is global, so the modules may be added only
  // once.
  if (registry.FindModule("Quarn.Tests.Runtime") != nullptr) return;

  ModuleBuilder m = registry.AddModule(
      {.fullName = "Quarn.Tests.Runtime", .references = {"Base", "Platform", "Quarn"}});
  m.Class<CountingTask>("Quarn.Tests.Runtime.CountingTask")
      .Base<Reo::Task>()
      .DefaultConstructor()
      .Field("Param", &CountingTask::Param)
      .Field("Label", &CountingTask::Label);
  m.Class<TestEffect>("Quarn.Tests.Runtime.TestEffect")
      .Base<VisualEffect>()
      .DefaultConstructor()
      .Field("StepsToPrecache", &TestEffect::StepsToPrecache);
  m.Class<TestPooledComponent>("Quarn.Tests.Runtime.TestPooledComponent")
      .Base<Pooling::PooledComponent>()
      .DefaultConstructor();
  m.Class<TestSingleton>("Quarn.Tests.Runtime.TestSingleton")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  m.Class<PlainSingleton>("Quarn.Tests.Runtime.PlainSingleton");
  m.Class<Runner>("Quarn.Tests.Runtime.Runner")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  m.Class<CountingPrecachableAsset>("Quarn.Tests.Runtime.CountingPrecachableAsset")
      .Base<PrecachableScriptableObject>()
      .DefaultConstructor();

  using DebugFlags::DebugFlagAttribute;
  using DebugFlags::DebugFlagButtonAttribute;
  // Attr applies to the member named before it. ResetCalls has none, so it is a plain field among
  // the flags.
  m.Class<AudioDebugFlags>("Quarn.Tests.Runtime.AudioDebugFlags")
      .DefaultConstructor()
      .StaticField("Verbose", &AudioDebugFlags::Verbose)
      .Attr<DebugFlagAttribute>(std::string("Log every sound"), 1, std::string("Audio"))
      .StaticField("Mode", &AudioDebugFlags::Mode)
      .Private()
      .Attr<DebugFlagAttribute>()
      .StaticField("Label", &AudioDebugFlags::Label)
      .Attr<DebugFlagAttribute>()
      .StaticField("Speed", &AudioDebugFlags::Speed)
      .Attr<DebugFlagAttribute>()
      .StaticField("Count", &AudioDebugFlags::Count)
      .Attr<DebugFlagAttribute>()
      .StaticField("ResetCalls", &AudioDebugFlags::ResetCalls)
      .StaticMethod("Reset", &AudioDebugFlags::Reset)
      .Attr<DebugFlagButtonAttribute>()
      .StaticMethod("WithArgument", &AudioDebugFlags::WithArgument)
      .Attr<DebugFlagButtonAttribute>();
  m.Class<AbstractFlags>("Quarn.Tests.Runtime.AbstractFlags")
      .Abstract()
      .StaticField("Hidden", &AbstractFlags::Hidden)
      .Attr<DebugFlagAttribute>();

  // Holds a flagged field although the module does not list Quarn among its references.
  ModuleBuilder other =
      registry.AddModule({.fullName = "Quarn.Tests.Unreferenced", .references = {"Base"}});
  other.Class<UnreferencedFlags>("Quarn.Tests.Unreferenced.UnreferencedFlags")
      .DefaultConstructor()
      .StaticField("Lost", &UnreferencedFlags::Lost)
      .Attr<DebugFlagAttribute>();
}

void RuntimeTest::SetUp() {
  EngineTest::SetUp();
  RegisterRuntimeTestTypes();
  // Cleared last, so lines journaled while the engine starts or types are registered do not reach
  // the test.
  Journal().clear();
}

void RuntimeTest::TearDown() {
  Journal().clear();
  EngineTest::TearDown();
}

Platform::Ref<Runner> RuntimeTest::MakeRunner() { return CreateWith<Runner>("Runner"); }

}  // namespace Quarn::RuntimeTests
