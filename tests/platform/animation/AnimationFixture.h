/*
 * Gives animation tests a common log and the means to build animators from JSON. StateLogBehaviour
 * and AnimationEventScript append a line for what they receive, and a test compares the collected
 * lines with the expected sequence. The types go into the global reflection registry during
 * AnimationTest's set-up, before a test parses its documents. The log is shared by the whole
 * process, so that set-up also empties it.
 */
#pragma once
// Shared fixture of the animation tests: a fresh engine with the animation types registered, a
// state behaviour and a script that log what the animator does to them, and document helpers.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/reflection/Builder.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing::AnimationSupport {

// A static inside an inline function is one object across all translation units, so the behaviours
// and the tests that include this header see the same log.
inline std::vector<std::string>& AnimationLog() {
  static std::vector<std::string> log;
  return log;
}

// Default stream formatting drops trailing zeros and keeps six significant digits: 0.25f gives
// "0.25" and 1.0f gives "1". Expected log lines have to be written in that form.
inline std::string Num(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// Logs "<label>.Enter@<normalised time>" and so on.
class StateLogBehaviour : public StateMachineBehaviour {
 public:
  std::string label;
  int awakened = 0;
  // Optional hooks through which a test can act on the animator from inside a callback. They start
  // empty, and calling an empty std::function throws, hence the checks before use.
  std::function<void(Animator&)> onEnter, onUpdate;

  void Awake() override { ++awakened; }
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int) override {
    // The line is logged before the hook runs, so anything the hook causes to be logged comes
    // after it.
    AnimationLog().push_back(label + ".Enter@" + Num(info.NormalizedTime()));
    if (onEnter) onEnter(animator);
  }
  void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int) override {
    AnimationLog().push_back(label + ".Update@" + Num(info.NormalizedTime()));
    if (onUpdate) onUpdate(animator);
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
    AnimationLog().push_back(label + ".Exit@" + Num(info.NormalizedTime()));
  }
};

// Receives animation events by name.
class AnimationEventScript : public MonoBehaviour {
 public:
  void OnStart() { AnimationLog().push_back("OnStart"); }
  void Step(int foot) { AnimationLog().push_back("Step " + std::to_string(foot)); }
  void Say(std::string text) { AnimationLog().push_back("Say " + text); }
  void Whole(AnimationEvent e) {
    AnimationLog().push_back("Whole " + e.functionName + " " + Num(e.time));
  }
  void Fail() { throw std::runtime_error("receiver failed"); }
};

inline void RegisterAnimationTestTypes() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  RegisterAnimationTypes(registry);
  // The registry outlives a single test while set-up runs before each one. Finding the first type
  // means that the module was added earlier, and adding it again is avoided.
  if (registry.FindType("Tests.Animation.StateLogBehaviour") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Tests.Animation", .references = {"Platform"}});
  m.Class<StateLogBehaviour>("Tests.Animation.StateLogBehaviour")
      .Base<StateMachineBehaviour>()
      .DefaultConstructor()
      .Field("label", &StateLogBehaviour::label);
  m.Class<AnimationEventScript>("Tests.Animation.AnimationEventScript")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Method("OnStart", &AnimationEventScript::OnStart)
      .Method("Step", &AnimationEventScript::Step)
      .Method("Say", &AnimationEventScript::Say)
      .Method("Whole", &AnimationEventScript::Whole)
      .Method("Fail", &AnimationEventScript::Fail);
}

class AnimationTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    // The engine comes up first, then the types are registered, and the log is emptied last so
    // that nothing left by an earlier test remains in it.
    EngineTest::SetUp();
    RegisterAnimationTestTypes();
    AnimationLog().clear();
  }

  // Hands over the lines so far and starts afresh, so a test can check one phase at a time. A
  // moved-from vector has no guaranteed content, which is why it is cleared explicitly.
  std::vector<std::string> TakeLog() {
    std::vector<std::string> log = std::move(AnimationLog());
    AnimationLog().clear();
    return log;
  }

  static Ref<AnimatorController> Controller(std::string_view document) {
    return AnimatorController::FromJson(nlohmann::json::parse(document), "Test");
  }

  Ref<Animator> MakeAnimator(const Ref<AnimatorController>& controller, std::string name = "Cat") {
    Ref<Animator> animator = CreateWith<Animator>(std::move(name));
    animator->SetRuntimeAnimatorController(controller);
    return animator;
  }
};

}  // namespace Platform::Testing::AnimationSupport
