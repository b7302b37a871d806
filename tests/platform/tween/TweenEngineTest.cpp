/*
 * Runs tweens inside a real engine, where frames, time scale and object lifetimes come from the
 * engine instead of being passed in by hand. The first tests pin down when tweens move relative to
 * Update, LateUpdate and the fixed steps, and what happens to them when their target or the engine
 * goes away. The rest exercise the shortcuts for transforms and rect transforms, comparing
 * positions, angles, scales and sizes after known frame times. Step takes a number of frames and
 * the length of each. Named callbacks collect in the fixture's event list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"
#include "platform/tween/TweenExtension.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Platform::Testing {
namespace {

using Events = std::vector<std::string>;

// Lets a test run its own lambdas in the engine's update phases without a component class for each
// case. A hook left empty is skipped.
class Hooks : public MonoBehaviour {
 public:
  std::function<void()> onUpdate, onLateUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

class TweenEngineTest : public EngineTest {
 protected:
  // No animators: Phase::Tweens holds the tween hook alone.
  TweenEngineTest() : EngineTest(PlatformExtensions().Without({"Animation"})) {}

  // The action keeps a plain pointer to the fixture, so it must not run after the fixture is gone.
  Base::Action<> Note(std::string name) {
    return [this, name = std::move(name)] { events.push_back(name); };
  }
  // Sets the local position. For these objects, made without a parent, it is the world position as
  // well.
  Ref<Transform> Made(const std::string& name, Vector3 position = {}) {
    Ref<Transform> t = CreateObject(name)->Transform();
    t->SetLocalPosition(position);
    return t;
  }
  std::vector<std::string> events;
};

// `first` limits the hooks to one tween each. It is cleared in LateUpdate, the later of the two,
// so both get their turn in the first frame.
TEST_F(TweenEngineTest, TweensMoveBetweenUpdateAndLateUpdate) {
  float early = 0, late = 0;
  float seenInLateUpdate = -1;
  bool first = true;
  Ref<Hooks> hooks = CreateWith<Hooks>("Hooks");
  hooks->onUpdate = [&] {
    if (!first) return;
    Tweens::To([&] { return early; }, [&](float v) { early = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
  };
  hooks->onLateUpdate = [&] {
    if (!first) return;
    first = false;
    seenInLateUpdate = early;
    Tweens::To([&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  };
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(seenInLateUpdate, 0.25f);  // made in Update, moved in the same frame
  EXPECT_EQ(late, 0.0f);                     // made after the tween phase: next frame
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(late, 0.25f);
  // Holds only because the fixture leaves out the "Animation" extension.
  EXPECT_EQ(World().PhaseHookNames(Phase::Tweens), std::vector<std::string>{"Tweens"});
}

TEST_F(TweenEngineTest, TimeScaleZeroFreezesScaledTweensOnly) {
  Ref<Transform> t = Made("Mover");
  Tweens::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear);
  float independent = 0;
  Tweens::To([&] { return independent; }, [&](float v) { independent = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  // Without a third argument the timer runs on real time; passing false ties it to the game's time
  // scale.
  Tweens::DelayedCall(0.5f, Note("real-time timer"));
  Tweens::DelayedCall(0.5f, Note("game-time timer"), false);
  Time::SetTimeScale(0.0f);
  // Half a second of real time passes while game time stands still. This is enough for the
  // real-time timer and for half of the independent tween.
  Step(5, 0.1f);
  EXPECT_EQ(t->Position().x, 0.0f);
  EXPECT_FLOAT_EQ(independent, 0.5f);
  EXPECT_EQ(events, Events{"real-time timer"});
  Time::SetTimeScale(1.0f);
  // Now 0.5 s of game time passes. The mover gets half way to 10 and the game-time timer fires,
  // having counted nothing while frozen.
  Step(5, 0.1f);
  EXPECT_NEAR(t->Position().x, 5.0f, 1e-4);
  EXPECT_EQ(events, (Events{"real-time timer", "game-time timer"}));
}

// Covers a shortcut's target, a component target, a tween nested in a sequence and a timer bound
// with SetTarget. They must all end when the object dies, without completion or kill callbacks.
TEST_F(TweenEngineTest, ADestroyedTargetStopsItsTweensWithoutCallbacks) {
  Ref<GameObject> object = CreateObject("Doomed");
  Ref<Transform> t = object->Transform();
  Tween move = Tweens::Move(t, {5, 0, 0}, 1.0f).OnComplete(Note("complete")).OnKill(Note("kill"));
  Ref<Hooks> component = object->AddComponent<Hooks>();
  float value = 0;
  Tween targeted = Tweens::ToTarget(
                       component, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
                       .OnUpdate(Note("update"));
  float other = 0;
  Sequence sequence =
      Tweens::Sequence()
          .Append(Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.1f))
          .Append(Tweens::Scale(t, 2.0f, 1.0f))
          .OnComplete(Note("sequence complete"))
          .OnKill(Note("sequence kill"));
  Tween later = Tweens::DelayedCall(0.5f, Note("timer")).SetTarget(t);
  Step(1, 0.2f);
  events.clear();
  Object::Destroy(object);
  Step(1, 0.2f);  // the destruction takes effect at the end of this frame
  // Clears the updates noted while the object was still alive, so that only events after its
  // destruction count. The timer has run 0.4 of its 0.5 s and has not fired yet.
  events.clear();
  later.Kill(true);  // the target is gone: no completion either
  Step(10, 0.2f);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(targeted.IsActive());
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_FALSE(later.IsActive());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(TweenEngineTest, GlobalOperationsFindTweensByTarget) {
  Ref<Transform> a = Made("A");
  Ref<Transform> b = Made("B");
  Tweens::Move(a, {1, 0, 0}, 1.0f).OnComplete(Note("a move"));
  Tweens::Scale(a, 2.0f, 1.0f).OnComplete(Note("a scale"));
  Tween tb = Tweens::Move(b, {1, 0, 0}, 1.0f);
  EXPECT_TRUE(Tweens::IsTweening(a));
  // The result is the number of tweens killed. With true they complete first, in the order they
  // were made, so A jumps to its end while B's tween carries on.
  EXPECT_EQ(Tweens::Kill(a, true), 2);
  EXPECT_EQ(events, (Events{"a move", "a scale"}));
  EXPECT_EQ(a->Position().x, 1.0f);
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_TRUE(tb.IsActive());
}

// The frame is not a multiple of the fixed step, so the two values differ: 0.04 for the fixed
// tween and the whole 0.05 for the late one.
TEST_F(TweenEngineTest, FixedAndLateTweensRunInTheirPhases) {
  float fixed = 0, late = 0;
  Tweens::To([&] { return fixed; }, [&](float v) { fixed = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(UpdateType::Fixed);
  Tweens::To([&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(UpdateType::Late);
  Step(1, 0.05f);  // two fixed steps of 0.02 s
  EXPECT_NEAR(fixed, 0.04f, 1e-5);
  EXPECT_NEAR(late, 0.05f, 1e-5);
}

// Uses plain TEST because it needs two engines in succession and the fixture brings its own.
TEST(TweenEngineBinding, ANewEngineDropsTheOldEnginesTweens) {
  EngineOptions options;
  options.extensions = {TweenExtension()};
  Tween old;
  bool called = false;
  {
    Engine first(options);
    old = Tweens::DelayedCall(1.0f, [&] { called = true; });
    first.Tick(0.1f);
  }
  Engine second(options);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
  EXPECT_FALSE(old.IsActive());
  // The four ticks add up to 1.2 s, enough for the old timer to fire had it been carried over.
  second.Tick(0.3f);
  second.Tick(0.3f);
  second.Tick(0.3f);
  second.Tick(0.3f);
  EXPECT_FALSE(called);
}

// ---- shortcuts ----

TEST_F(TweenEngineTest, MovesAndScales) {
  Ref<Transform> parent = Made("Parent", {10, 0, 0});
  Ref<Transform> child = CreateObject("Child", parent)->Transform();
  Tweens::Move(child, {20, 4, 0}, 1.0f).SetEase(Ease::Linear);
  Ref<Transform> local = Made("Local", {1, 1, 1});
  Tweens::LocalMoveY(local, 3.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::ScaleX(local, 3.0f, 1.0f).SetEase(Ease::Linear);
  Ref<Transform> snapped = Made("Snapped");
  Tweens::LocalMove(snapped, {3, 0, 0}, 1.0f, true).SetEase(Ease::Linear);
  Step(1, 0.25f);
  EXPECT_FLOAT_EQ(child->Position().x, 12.5f);
  EXPECT_FLOAT_EQ(child->Position().y, 1.0f);
  EXPECT_EQ(local->LocalPosition(), (Vector3{1, 1.5f, 1}));
  EXPECT_FLOAT_EQ(local->LocalScale().x, 1.5f);
  EXPECT_EQ(local->LocalScale().y, 1.0f);
  EXPECT_EQ(snapped->LocalPosition().x, 1.0f);  // 0.75 rounded
  Step(3, 0.25f);
  EXPECT_EQ(child->Position(), (Vector3{20, 4, 0}));
  EXPECT_EQ(local->LocalPosition().y, 3.0f);
}

// After 0.375 s the short way to 270 has turned by -33.75 degrees. A target of 720 is two whole
// turns, so the default mode does not move at all, while FastBeyond360 has covered 0.375 * 720 =
// 270.
TEST_F(TweenEngineTest, RotationsTakeTheShortWayOrTheFullTurn) {
  Ref<Transform> fast = Made("Fast");
  Ref<Transform> full = Made("Full");
  Ref<Transform> shortWay = Made("Short");
  Tweens::Rotate(shortWay, {0, 0, 270}, 1.0f).SetEase(Ease::Linear);
  Tweens::LocalRotate(fast, {0, 0, 720}, 1.0f).SetEase(Ease::Linear);
  Tweens::LocalRotate(full, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Step(3, 0.125f);  // frames longer than 1/3 s are clamped by the engine
  EXPECT_NEAR(shortWay->EulerAngles().z, 360.0f - 33.75f, 1e-3);  // -90 the short way
  EXPECT_NEAR(std::fmod(fast->LocalEulerAngles().z + 360.0f, 360.0f), 0.0f, 1e-3);
  EXPECT_NEAR(full->LocalEulerAngles().z, 270.0f, 1e-3);
  Step(5, 0.125f);
  EXPECT_NEAR(shortWay->EulerAngles().z, 270.0f, 1e-3);
}

// The 40 frames last about 0.67 s, just over the 0.6 s of the punch. The scale must rise towards
// 1.2, swing below 1 and then return to exactly 1.
TEST_F(TweenEngineTest, PunchesSwingAroundTheStartAndSettleOnIt) {
  Ref<Transform> t = Made("Bell");
  Tweens::PunchScale(t, {0.2f, 0.2f, 0.2f}, 0.6f);
  float highest = 1, lowest = 1;
  for (int i = 0; i < 40; ++i) {
    Step(1, 1.0f / 60.0f);
    highest = std::max(highest, t->LocalScale().x);
    lowest = std::min(lowest, t->LocalScale().x);
    EXPECT_EQ(t->LocalScale().x, t->LocalScale().z);
  }
  EXPECT_GT(highest, 1.1f);
  EXPECT_LE(highest, 1.2f + 1e-5f);
  EXPECT_LT(lowest, 0.95f);
  EXPECT_EQ(t->LocalScale(), Vector3::One());
  EXPECT_EQ(t->LocalScale().x, 1.0f);
}

TEST_F(TweenEngineTest, ShakesStayWithinTheirStrengthAndEndWhereTheyStarted) {
  Ref<Transform> tile = Made("Tile", {2, 3, 4});
  // A vector gives the strength for each axis, so the tile may move by up to 1 in x and not at all
  // in y or z.
  Tweens::ShakePosition(tile, 0.5f, Vector3{1, 0, 0});
  Ref<Transform> camera = Made("Camera", {0, 0, -10});
  Tweens::ShakePosition(camera, 1.0f, 0.5f);
  bool moved = false;
  // 70 frames are about 1.17 s, long enough for both shakes to end.
  for (int i = 0; i < 70; ++i) {
    Step(1, 1.0f / 60.0f);
    const Vector3 p = tile->LocalPosition();
    EXPECT_EQ(p.y, 3.0f);
    EXPECT_EQ(p.z, 4.0f);
    EXPECT_LE(std::fabs(p.x - 2.0f), 1.0f + 1e-5f);
    moved = moved || std::fabs(p.x - 2.0f) > 0.1f;
    const Vector3 c = camera->LocalPosition();
    EXPECT_EQ(c.z, -10.0f);  // a float strength shakes in the plane of the screen
    EXPECT_LE(std::hypot(c.x, c.y), 0.5f + 1e-5f);
  }
  // Without this, a shake that did nothing would pass the limits above.
  EXPECT_TRUE(moved);
  EXPECT_EQ(tile->LocalPosition(), (Vector3{2, 3, 4}));
  EXPECT_EQ(tile->LocalPosition().x, 2.0f);
  EXPECT_EQ(camera->LocalPosition().x, 0.0f);
}

// Two jumps in 1 s take 0.5 s each, so the first peaks at 0.25 s. The height there is the jump's 2
// plus the climb to the end height, 1 - 0.75 * 0.75 = 0.4375, or 2.4375 in all; x simply runs
// linearly.
TEST_F(TweenEngineTest, JumpsHopAndLandOnTheEnd) {
  Ref<Transform> t = Made("Frog");
  Tweens::LocalJump(t, {4, 1, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
  Step(1, 0.25f);  // top of the first hop
  EXPECT_FLOAT_EQ(t->LocalPosition().x, 1.0f);
  EXPECT_NEAR(t->LocalPosition().y, 2.0f + (1 - 0.75f * 0.75f), 1e-5);
  Step(1, 0.25f);  // down again, half way up to the end height (out-quad)
  EXPECT_NEAR(t->LocalPosition().y, 0.75f, 1e-5);
  Step(2, 0.25f);
  EXPECT_EQ(t->LocalPosition().x, 4.0f);
  EXPECT_EQ(t->LocalPosition().y, 1.0f);
}

TEST_F(TweenEngineTest, RectTransformsTweenAnchoredPositionAndSize) {
  Ref<RectTransform> rect = CreateObject("Panel", {}, true)->Transform().As<RectTransform>();
  ASSERT_TRUE(rect);
  rect->SetAnchoredPosition({10, 20});
  Tweens::AnchorPos(rect, {30, 40}, 1.0f).SetEase(Ease::Linear);
  Tweens::SizeDelta(rect, {200, 50}, 1.0f).SetEase(Ease::Linear);
  Step(2, 0.25f);
  EXPECT_EQ(rect->AnchoredPosition(), (Vector2{20, 30}));
  // Half way from a starting size of 100 x 100 to 200 x 50.
  EXPECT_EQ(rect->SizeDelta(), (Vector2{150, 75}));
  Step(2, 0.25f);
  // Started after the first tweens have finished at (30, 40). Only y may change.
  Tweens::AnchorPosY(rect, 0.0f, 0.25f).SetEase(Ease::Linear);
  Step(1, 0.25f);
  EXPECT_EQ(rect->AnchoredPosition().x, 30.0f);
  EXPECT_EQ(rect->AnchoredPosition().y, 0.0f);
}

}  // namespace
}  // namespace Platform::Testing
