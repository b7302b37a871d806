/*
 * Lets a test run a tracing activity from start to completion without real input. SetUp stores the
 * template in the common pack under the same path that MakeActivity writes into the activity,
 * which is how the state finds it. Run builds the level context and enters the first activity, and
 * the stroke helpers then call the handlers of the current state's checker. They therefore work
 * only after Run or StartActivity has succeeded. Results arrive through the provider's signal and
 * readiness through the context's.
 */
#pragma once
// The trace-the-shape activities' fixture: a shape template of straight horizontal guide lines
// found through the level's asset look-up, an activity state of type TState run in a level, its
// ready and completed signals counted, and strokes along the lines or off them.

#include <memory>
#include <string>
#include <vector>

#include "edition/core/MarwenSignals.h"
#include "edition/core/level/LevelMarwenStateContext.h"
#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/level/MarwenActivityStateFactory.h"
#include "edition/kit/MarwenDrawObjectActivity.h"
#include "edition/kit/MarwenTutorialHands.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/edition/kit/KitFixture.h"

namespace Velmoor::Marwen::Core::Testing {

// TState must offer a Controller() that leads to an object with a Checker(), because the strokes
// reach the activity through both.
template <class TState>
class TraceShapeTest : public KitTest {
 protected:
  using Shape = Activities::DrawObject::MarwenDrawObjectHierarchy;
  using Checker = Activities::DrawObject::DrawByContourController;

  static constexpr const char* ShapePath = "Assets/AssetBundle/Marwen/Trace/Shape.prefab";
  static constexpr const char* EnvironmentPath = "Assets/AssetBundle/Marwen/Trace/Room.prefab";

  static Platform::Vector3 WorldPoint(float x, float y) { return Platform::Vector3(x, y, 0.0f); }

  void SetUp() override {
    KitTest::SetUp();
    // Two lines, so a complete drawing takes TraceLine(0) and TraceLine(1).
    shape = MakeShape(2);
    commonPack->Put(ShapePath, shape);
    commonPack->Put(EnvironmentPath, CreateObject("Room"));
    // Results are heard from the provider, which exists before a level context does, so one
    // subscription serves the whole test.
    completions = provider->Signals().ActivityCompleted.Subscribe(
        [this](const SectionRef&, const LevelRef&, const ActivityRef&,
               const MarwenActivityCompleteResult& result) { results.push_back(result); });
  }
  void TearDown() override {
    // Both handlers write to this fixture, so they go before the context closes and might signal
    // once more.
    completions.Dispose();
    ready.Dispose();
    if (context && !context->IsDisposed()) context->Dispose();
    // The context and the state are let go before the base fixture tears down what they were built
    // on.
    context = nullptr;
    state = nullptr;
    KitTest::TearDown();
  }
  // A template of `lines` horizontal lines 2 long, 2 apart, checkpoints every 1.
  Platform::Ref<Platform::GameObject> MakeShape(int lines) {
    using namespace Activities::DrawObject;
    const Platform::Ref<Platform::GameObject> root = CreateObject("Shape");
    const auto hierarchy = root->AddComponent<Shape>();
    for (int i = 0; i < lines; ++i) {
      Shape::LineDescription line;
      const auto curve = CreateWith<Platform::BezierCurve>("Line", root->Transform());
      const float y = 2.0f * static_cast<float>(i);
      // The curve is slightly longer than 2, so a checkpoint at distance 2 falls inside it and is
      // not lost to rounding at its very end. With a spacing of 1, the points lie at x = 0, 1 and
      // 2.
      curve->SetPoints({{WorldPoint(0, y), {}, {}}, {WorldPoint(2.05f, y), {}, {}}});
      line.BezierCurve = curve;
      line.Distance = 1.0f;
      hierarchy->Lines.push_back(line);
    }
    hierarchy->DrawZone =
        CreateWith<Velmoor::Lib::Util::SimpleDraggableBehaviour>("DrawZone", root->Transform());
    hierarchy->InactiveObject = CreateObject("Dotted", root->Transform());
    hierarchy->ActiveGameObject = CreateObject("Finished", root->Transform());
    // The finished picture starts hidden while the dotted one stays active, so a test can see the
    // exchange on completion.
    hierarchy->ActiveGameObject->SetActive(false);
    const auto common = CreateWith<MarwenDrawObjectCommonHierarchy>("Common", root->Transform());
    common->Pen = CreateObject("Pen", root->Transform());
    common->Pen->AddComponent<Platform::SpriteRenderer>();
    common->ContourDot = CreateObject("Dot", root->Transform());
    common->StartContourDot = CreateObject("StartDot", root->Transform());
    common->TutorialHand = CreateObject("Hand", root->Transform());
    common->CompletedPs = CreateWith<Platform::ParticleSystem>("Completed", root->Transform());
    common->FailPs = CreateWith<Platform::ParticleSystem>("Fail", root->Transform());
    // One clip serves all three sounds, so a test cannot tell by the clip which of them was
    // played.
    common->DoneSound = clip;
    common->FailSound = clip;
    common->DrawingSound = clip;
    hierarchy->Common = common;
    return root;
  }
  // The path can be changed, so that a test may name another template or one that was not stored.
  template <class TActivity>
  Platform::Ref<TActivity> MakeActivity(const std::string& path = ShapePath) {
    const auto activity = Platform::Object::CreateAsset<TActivity>();
    activity->Id = "trace_1";
    activity->MaxMistakes = 5;
    activity->EnvironmentPrefab =
        Quarn::Engine::AssetReference<Platform::GameObject>(EnvironmentPath);
    activity->ObjectPrefab = Quarn::Engine::AssetReference<Platform::GameObject>(path);
    return activity;
  }
  // Starts the activities' first in a level of them all.
  void Run(std::vector<Platform::Ref<MarwenActivityDescription>> activities) {
    // The list must not be empty, because its first activity is started below.
    context = std::make_shared<LevelMarwenStateContext>(provider, MakeLevel(activities));
    // Subscribed before the activity starts, so a ready signal raised on entry is counted as well.
    ready = context->Signals().ActivityReadyToComplete.Subscribe([this] { ++readies; });
    StartActivity(activities.front());
  }
  // Enters a further activity in the level that Run has opened. The new state replaces the stored
  // one, so the stroke helpers then act on its checker.
  void StartActivity(const Platform::Ref<MarwenActivityDescription>& activity) {
    // Null when the factory returns a state other than TState. The assertion stops here, before
    // the state machine is given nothing.
    state = std::dynamic_pointer_cast<TState>(
        context->MarwenActivityStateFactory().CreateState(activity));
    ASSERT_TRUE(state);
    context->StateMachine().ChangeState(state);
  }
  auto& Controller() { return *state->Controller(); }
  Checker& CurrentChecker() { return *Controller().Checker(); }
  // A stroke along line `line` (0-based) from its start to its end.
  void TraceLine(int line) {
    const float y = 2.0f * static_cast<float>(line);
    Checker& checker = CurrentChecker();
    // The stroke touches x = 0, 1 and 2, the places of the checkpoints, and ends at 2.0, still
    // within the curve's 2.05.
    checker.OnHandlePointerDown(WorldPoint(0, y));
    checker.OnHandleDrag(WorldPoint(0.1f, y));
    checker.OnHandleDrag(WorldPoint(1.0f, y));
    checker.OnHandleEndDrag(WorldPoint(2.0f, y));
  }
  void BreakStroke() {
    Checker& checker = CurrentChecker();
    // At y = -5 the stroke begins and ends five units below the lowest line, so it follows none of
    // them.
    checker.OnHandlePointerDown(WorldPoint(0, -5));
    checker.OnHandleEndDrag(WorldPoint(0.5f, -5));
  }

  Platform::Ref<Platform::GameObject> shape;
  std::shared_ptr<LevelMarwenStateContext> context;
  std::shared_ptr<TState> state;
  std::vector<MarwenActivityCompleteResult> results;
  Base::Subscription completions, ready;
  int readies = 0;
};

}  // namespace Velmoor::Marwen::Core::Testing
