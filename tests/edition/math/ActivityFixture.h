/*
 * Runs a single activity inside a real level context and records what it signals, so that a test
 * can drive it with taps and read the outcome. Completions are heard on the provider from SetUp
 * on, while ready signals come from the level context and can be heard only once Run has made it.
 * Run has to come before a test uses the context or state, and TearDown releases both before the
 * kit's fixture goes.
 */
#pragma once
// The tap activities' fixture on the kit's: an activity run in a level of its own through the
// activity-state factory, its ready and completed signals counted, animators with the named
// parameters, and a tap on a draggable behaviour.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "edition/core/MarwenSignals.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/level/MarwenActivityStateFactory.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/edition/kit/KitFixture.h"

namespace Velmoor::Marwen::Core::Testing {

template <class TState>
class TapActivityTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    readies = 0;
    results.clear();
    completions = provider->Signals().ActivityCompleted.Subscribe(
        [this](const SectionRef&, const LevelRef&, const ActivityRef&,
               const MarwenActivityCompleteResult& result) { results.push_back(result); });
  }
  void TearDown() override {
    // Both handlers write to this fixture, so they go before the context is disposed; ending the
    // activity then cannot add to the counts.
    completions.Dispose();
    ready.Dispose();
    // A test may already have disposed the context itself, or never have called Run.
    if (context && !context->IsDisposed()) context->Dispose();
    context = nullptr;
    state = nullptr;
    KitTest::TearDown();
  }
  void Run(const Platform::Ref<MarwenActivityDescription>& activity) {
    context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel({activity}));
    // Subscribed before the state is entered, so an activity that is ready as soon as it starts is
    // counted too.
    ready = context->Signals().ActivityReadyToComplete.Subscribe([this] { ++readies; });
    state = std::dynamic_pointer_cast<TState>(
        context->MarwenActivityStateFactory().CreateState(activity));
    // The cast gives null when the factory's state is not a TState. The assertion then leaves Run
    // before the activity is started.
    ASSERT_TRUE(state);
    context->StateMachine().ChangeState(state);
  }
  // The error that starting the activity fails with; empty when it starts.
  std::string StartError(const Platform::Ref<MarwenActivityDescription>& activity) {
    try {
      // When starting throws, the context and state made so far stay in the fixture, and TearDown
      // releases them as usual.
      Run(activity);
    } catch (const std::exception& error) {
      return error.what();
    }
    return {};
  }
  // An animator whose controller has these parameters ("Name:Int", "Name:Bool", "Name:Trigger").
  Platform::Ref<Platform::Animator> AnimatorWith(const Platform::Ref<Platform::GameObject>& object,
                                                 const std::vector<std::string>& parameters) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& parameter : parameters) {
      // "Count:Int" gives the name "Count" and the type "Int". Without a colon, find returns npos
      // and npos + 1 wraps to 0, so the whole text would become both name and type.
      const auto colon = parameter.find(':');
      list.push_back({{"name", parameter.substr(0, colon)}, {"type", parameter.substr(colon + 1)}});
    }
    // The inner braces build arrays of one object each: one layer holding one state, which gives
    // the controller something to rest in.
    const nlohmann::json document = {
        {"name", "Test"},
        {"parameters", list},
        {"layers", {{{"name", "Base Layer"}, {"states", {{{"name", "Idle"}}}}}}}};
    const auto animator = object->AddComponent<Platform::Animator>();
    animator->SetRuntimeAnimatorController(
        Platform::AnimatorController::FromJson(document, "Test"));
    return animator;
  }
  static void PointerUp(const Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& button) {
    Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
    button->PointerUp.Raise(data);
  }
  static void Click(const Platform::Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour>& button,
                    Platform::Vector2 point = {}) {
    Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
    // The position is set before the event is raised because handlers read it from the data during
    // the call.
    data.SetPosition(point);
    button->PointerClick.Raise(data);
  }

  std::shared_ptr<LevelMarwenStateContext> context;
  std::shared_ptr<TState> state;
  std::vector<MarwenActivityCompleteResult> results;
  Base::Subscription completions, ready;
  int readies = 0;
};

}  // namespace Velmoor::Marwen::Core::Testing
