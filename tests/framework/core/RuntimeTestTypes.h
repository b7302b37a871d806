#pragma once
// Types the runtime-kit tests register: tasks that record what happens to them, a concrete
// effect, a pooled component, singletons, debug-flag holders and precachables; and the shared
// fixture (headless engine with the runtime types registered).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/debug/DebugFlagAttribute.h"
#include "framework/core/tasks/IPrecachable.h"
#include "framework/core/runtime/MonoSingleton.h"
#include "framework/core/pools/Pooled.h"
#include "framework/core/pools/PooledComponent.h"
#include "framework/core/runtime/Singleton.h"
#include "framework/core/tasks/Task.h"
#include "framework/widgets/effects/PrecachableScriptableObject.h"
#include "framework/widgets/effects/VisualEffect.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/testing/EngineTest.h"

namespace Quarn::RuntimeTests {

// What happened, in order, across the recording objects of one test.
std::vector<std::string>& Journal();

// Updates `Param` times in a row, then stops itself (0: runs until stopped).
class CountingTask : public Reo::Task {
 public:
  CountingTask() = default;
  int Param = 0;
  int Updates = 0;
  int Removals = 0;
  bool FailOnUpdate = false;
  std::string Label;

  void Update() override;
  void OnHostRemoved() override;
  void CopyTo(Reo::ITask& target) override;

 protected:
  void _reset() override { Updates = 0; }
};

class TestEffect : public VisualEffect {
 public:
  TestEffect() = default;
  int StepsToPrecache = 0;
  void Emit(const Platform::Vector3& position, const std::optional<Platform::Quaternion>& rotation,
            const Base::Any& context, const EffectTaskCallback& callback) override {
    EmitInstance<TestEffect>(true, false, position, rotation, context, callback);
  }

 protected:
  Platform::Routine _precache() override;
};

class TestPooledComponent : public Pooling::PooledComponent {
 public:
  TestPooledComponent() = default;
  int Taken = 0;
  void OnTaken() override {
    PooledComponent::OnTaken();
    ++Taken;
  }
};

class TestSingleton : public MonoSingleton<TestSingleton> {
 public:
  TestSingleton() = default;
  int Awoken = 0;

 protected:
  void OnAwake() override { ++Awoken; }
};

class PlainSingleton : public Singleton::Singleton<PlainSingleton> {
 public:
  PlainSingleton() = default;
  int Value = 7;
};

// Debug flags of a module that references the framework's module.
struct AudioDebugFlags {
  static inline bool Verbose = true;
  static inline DebugFlags::OverrideBoolOption Mode = DebugFlags::OverrideBoolOption::Default;
  static inline std::string Label = "default";
  static inline float Speed = 1.5f;
  static inline int Count = 3;  // not a flag type: never loaded
  static inline int ResetCalls = 0;
  static void Reset() { ++ResetCalls; }
  static void WithArgument(int) {}
  static void Restore() {
    Verbose = true;
    Mode = DebugFlags::OverrideBoolOption::Default;
    Label = "default";
    Speed = 1.5f;
    Count = 3;
  }
};
struct AbstractFlags {
  virtual ~AbstractFlags() = default;
  virtual void Pure() = 0;
  static inline bool Hidden = false;
};
struct UnreferencedFlags {
  static inline bool Lost = false;
};

// A precachable whose routine takes `steps` frames, once.
class CountingPrecachable : public IPrecachable {
 public:
  CountingPrecachable(std::string name, int steps) : name_(std::move(name)), steps_(steps) {}
  Platform::Routine Precache() override;

 private:
  static Platform::Routine Steps(std::string name, int steps);
  std::string name_;
  int steps_;
  bool done_ = false;
};

class CountingPrecachableAsset : public PrecachableScriptableObject {
 public:
  CountingPrecachableAsset() = default;

 protected:
  Platform::Routine _precache() override;
};

// Starts routines in tests.
class Runner : public Platform::MonoBehaviour {
 public:
  Runner() = default;
};

void RegisterRuntimeTestTypes();

class RuntimeTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  Platform::Ref<Runner> MakeRunner();
};

}  // namespace Quarn::RuntimeTests
