/*
 * Drives sequences through TweenFixture by stepping time by hand, then compares tweened values and
 * the recorded events. Callbacks made with Note append a name to the event list, and TakeEvents
 * hands over what has gathered since the last call, so one expectation covers one stretch of time.
 * The tests cover how the timeline is built, how it plays through loops, backwards and in large
 * frames, and who controls a nested tween. Most tweens are Linear, which makes a value equal to
 * the share of its duration that has passed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/tween/TweenTestSupport.h"

namespace Platform::Testing {
namespace {

using Events = std::vector<std::string>;

class SequenceTest : public TweenFixture {
 protected:
  // A linear tween of `v` from 0 to 1 noting its start and completion.
  Tween Part(Value& v, const std::string& name, float duration) {
    return v.To(1.0f, duration)
        .SetEase(Ease::Linear)
        .OnStart(Note(name + " start"))
        .OnComplete(Note(name + " complete"));
  }
};

// The calls are deliberately not in time order. PrependCallback comes after a and b are placed but
// does not shift them, since a callback has no length. At equal times the expected order has a and
// b start before the prepended callback.
TEST_F(SequenceTest, TimelinePlacesTweensAndFiresCallbacksInTimeOrder) {
  Value a, b, d, e;
  Sequence s = Tweens::Sequence()
                   .Append(Part(a, "a", 1.0f))  // 0 - 1
                   .Join(Part(b, "b", 0.5f))    // 0 - 0.5
                   .AppendInterval(0.5f)        // 1 - 1.5
                   .AppendCallback(Note("at 1.5"))
                   .InsertCallback(0.25f, Note("at 0.25"))
                   .PrependCallback(Note("at 0"))
                   .Append(Part(d, "d", 0.5f))          // 1.5 - 2
                   .Insert(1.75f, Part(e, "e", 0.25f))  // 1.75 - 2
                   .AppendCallback(Note("at 2"))
                   .OnComplete(Note("sequence complete"));
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  // Row i holds the events after time 0.25 * i up to and including 0.25 * (i + 1), and row 0 also
  // includes time 0. Row 5 reaches 1.5, so d starts there although no time has yet passed inside
  // it.
  const std::vector<Events> frames = {
      {"a start", "b start", "at 0", "at 0.25"},
      {"b complete"},
      {},
      {"a complete"},
      {},
      {"at 1.5", "d start"},
      {"e start"},
      {"d complete", "e complete", "at 2", "sequence complete"},
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Step(0.25f);
    EXPECT_EQ(TakeEvents(), frames[i]) << "frame " << i;
  }
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_EQ(b.value, 1.0f);
  EXPECT_EQ(d.value, 1.0f);
  EXPECT_EQ(e.value, 1.0f);
  // A finished sequence must not fire again when time goes on.
  Step(1.0f);
  EXPECT_TRUE(events.empty());
}

// One frame of 10 s covers the whole 2 s timeline. The events still come interleaved in timeline
// order, with a finished before "middle" and b started after it.
TEST_F(SequenceTest, ABigFrameFiresEverythingOnce) {
  Value a, b;
  Tweens::Sequence()
      .AppendCallback(Note("first"))
      .Append(Part(a, "a", 1.0f))
      .AppendCallback(Note("middle"))
      .Append(Part(b, "b", 1.0f))
      .AppendCallback(Note("last"))
      .OnComplete(Note("sequence complete"));
  Step(10.0f);
  EXPECT_EQ(TakeEvents(), (Events{"first", "a start", "a complete", "middle", "b start",
                                  "b complete", "last", "sequence complete"}));
}

// The sequence ease bends the time first, then the tween applies its own ease to the result. At
// 0.5, InQuad gives 0.25; a Linear tween shows 0.25, and a default OutQuad one shows 1 - 0.75 *
// 0.75 = 0.4375.
TEST_F(SequenceTest, NestedTweensKeepTheirEaseUnderTheSequenceEase) {
  Value linear, eased, both;
  Tweens::Sequence().Append(linear.To(1.0f, 1.0f).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
  Tweens::Sequence().Append(eased.To(1.0f, 1.0f));  // sequences themselves start Linear
  Tweens::Sequence().Append(both.To(1.0f, 1.0f)).SetEase(Ease::InQuad);
  Step(0.5f);
  EXPECT_FLOAT_EQ(linear.value, 0.25f);
  EXPECT_FLOAT_EQ(eased.value, 0.75f);             // OutQuad of 0.5
  EXPECT_FLOAT_EQ(both.value, 1 - 0.75f * 0.75f);  // OutQuad of 0.25
}

TEST_F(SequenceTest, RestartLoopsRewindTheirTweensAndRepeatTheirCallbacks) {
  Value a;
  int steps = 0;
  Sequence s = Tweens::Sequence()
                   .Append(a.To(1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("a complete")))
                   .AppendCallback(Note("end"))
                   .SetLoops(2)
                   .OnStepComplete([&] { ++steps; });
  Step(0.5f);
  EXPECT_FLOAT_EQ(a.value, 0.5f);
  // Time goes from 0.5 to 1.25. The frame finishes the first loop with its events and then plays
  // 0.25 into the second.
  Step(0.75f);
  EXPECT_FLOAT_EQ(a.value, 0.25f);
  EXPECT_EQ(TakeEvents(), (Events{"a complete", "end"}));
  EXPECT_EQ(steps, 1);
  Step(1.0f);
  EXPECT_EQ(a.value, 1.0f);
  EXPECT_EQ(TakeEvents(), (Events{"a complete", "end"}));
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwardsFiringCallbacksOnTheWay) {
  Value a;
  Tweens::Sequence()
      .Append(a.To(1.0f, 1.0f).SetEase(Ease::Linear))
      .InsertCallback(0.5f, Note("middle"))
      .SetLoops(2, LoopType::Yoyo);
  // Each pair is a frame time and the value expected after it. The running times are 0.75, 1.25,
  // 1.75 and 2.0. The second frame turns round at 1 and comes back only to 0.75, so it misses
  // "middle"; the third passes it on the way down to 0.25.
  const std::vector<std::pair<float, float>> frames = {
      {0.75f, 0.75f}, {0.5f, 0.75f}, {0.5f, 0.25f}, {0.25f, 0.0f}};
  const std::vector<Events> expected = {{"middle"}, {}, {"middle"}, {}};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    Step(frames[i].first);
    EXPECT_NEAR(a.value, frames[i].second, 1e-5) << "frame " << i;
    EXPECT_EQ(TakeEvents(), expected[i]) << "frame " << i;
  }
}

TEST_F(SequenceTest, IncrementalLoopsAddToTheirTweens) {
  Value a;
  Tweens::Sequence()
      .Append(a.To(1.0f, 1.0f).SetEase(Ease::Linear))
      .SetLoops(3, LoopType::Incremental);
  // One finished loop adds 1 and half of the next adds 0.5. The tween does not jump back to 0 as
  // it would with Restart.
  Step(1.5f);
  EXPECT_FLOAT_EQ(a.value, 1.5f);
  Step(1.5f);
  EXPECT_FLOAT_EQ(a.value, 3.0f);
}

// Prepending shifts what is already there: b pushes a to 0.5 - 1.5, then the interval moves b to
// 0.5 - 1 and a to 1 - 2. The appended interval covers 2 - 3. Join uses the start of that last
// appended item, so c begins at 2 plus its delay.
TEST_F(SequenceTest, PrependAndJoinPlaceByTheTimelineSoFar) {
  Value a, b, c;
  Sequence s = Tweens::Sequence()
                   .Append(a.To(1.0f, 1.0f).SetEase(Ease::Linear))  // 1 - 2 in the end
                   .Prepend(b.To(1.0f, 0.5f).SetEase(Ease::Linear))
                   .PrependInterval(0.5f)
                   .AppendInterval(1.0f)
                   .Join(c.To(1.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f));  // 2.25 - 2.75
  EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
  Step(0.75f);
  EXPECT_FLOAT_EQ(b.value, 0.5f);
  EXPECT_EQ(a.value, 0.0f);  // not reached: its start value is not even read
  Step(1.0f);
  EXPECT_FLOAT_EQ(a.value, 0.75f);
  Step(0.75f);
  EXPECT_FLOAT_EQ(c.value, 0.5f);
}

// Two sequences of the same shape, told apart by id. The completed sequence reports its own
// OnComplete either way; the second argument decides whether callbacks placed on the timeline fire
// too.
TEST_F(SequenceTest, CompleteSkipsInternalCallbacksUnlessAsked) {
  Value a, b;
  Tweens::Sequence()
      .Append(a.To(1.0f, 1.0f))
      .AppendCallback(Note("inside"))
      .SetId(1)
      .OnComplete(Note("complete"));
  Tweens::Sequence()
      .Append(b.To(1.0f, 1.0f))
      .AppendCallback(Note("inside"))
      .SetId(2)
      .OnComplete(Note("complete"));
  Tweens::Complete(1);
  EXPECT_EQ(TakeEvents(), Events{"complete"});
  EXPECT_EQ(a.value, 1.0f);
  Tweens::Complete(2, true);
  EXPECT_EQ(TakeEvents(), (Events{"inside", "complete"}));
}

TEST_F(SequenceTest, NestedTweensAreControlledByTheirSequence) {
  Value a;
  Tween nested = a.To(1.0f, 1.0f).SetEase(Ease::Linear).OnKill(Note("nested killed"));
  Sequence s = Tweens::Sequence().Append(nested).OnKill(Note("sequence killed"));
  // Both calls are refused with a warning, and the tween keeps running inside its sequence.
  nested.Kill();
  nested.Pause();
  EXPECT_EQ(CountLog("nested in a sequence", LogType::Warning), 2);
  EXPECT_TRUE(nested.IsActive());
  EXPECT_EQ(Tweens::TotalActiveTweens(), 1);  // nested tweens do not count on their own
  Step(0.5f);
  EXPECT_FLOAT_EQ(a.value, 0.5f);
  // Killing the sequence takes the nested tween with it, and the sequence reports first.
  s.Kill();
  EXPECT_EQ(TakeEvents(), (Events{"sequence killed", "nested killed"}));
  EXPECT_FALSE(nested.IsActive());
}

TEST_F(SequenceTest, TakesOnlyTweensThatHaveNotMovedAndOnlyUntilItMoves) {
  Value a, b;
  Tween started = a.To(1.0f, 1.0f);
  Step();
  // Refused because the tween has already moved. The duration of 1 checked below therefore comes
  // from `endless` alone.
  Sequence s = Tweens::Sequence().Append(started);
  Tween endless = b.To(1.0f, 1.0f).SetLoops(-1);
  s.Append(endless);  // played once inside
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Step();
  // The sequence has moved by now, so both calls are refused and its length stays the same. They
  // account for the two "has started" warnings.
  s.AppendInterval(5.0f).Append(Tween{});
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  EXPECT_EQ(CountLog("only before it first moves", LogType::Warning), 1);
  EXPECT_EQ(CountLog("endless loops are not allowed", LogType::Warning), 1);
  EXPECT_EQ(CountLog("has started", LogType::Warning), 2);
}

// Unlike the backward half of a yoyo loop, PlayBackwards passes the callback at 0.5 without firing
// it. Auto kill is off because the sequence must survive its completion to be played again.
TEST_F(SequenceTest, PlayingBackwardsRewindsWithoutCallbacks) {
  Value a;
  Sequence s = Tweens::Sequence()
                   .Append(a.To(1.0f, 1.0f).SetEase(Ease::Linear))
                   .InsertCallback(0.5f, Note("middle"))
                   .SetAutoKill(false);
  Step(1.0f);
  EXPECT_EQ(TakeEvents(), Events{"middle"});
  EXPECT_TRUE(s.IsComplete());
  s.PlayBackwards();
  Step(0.75f);
  EXPECT_FLOAT_EQ(a.value, 0.25f);
  Step(0.5f);
  EXPECT_EQ(a.value, 0.0f);
  EXPECT_TRUE(events.empty());
  s.Restart();
  Step(0.75f);
  EXPECT_EQ(TakeEvents(), Events{"middle"});
}

TEST_F(SequenceTest, ACallbackMayRestartOrKillItsSequence) {
  Value a;
  int passes = 0;
  // Declared before it is assigned, so that the callback can capture it by reference and reach the
  // finished handle when it runs.
  Sequence s;
  s = Tweens::Sequence()
          .Append(a.To(1.0f, 1.0f).SetEase(Ease::Linear))
          .AppendCallback([&] {
            if (++passes < 3) s.Restart();
          })
          .OnComplete(Note("complete"));
  // The first two passes restart from the last callback, before completion is reported. Only the
  // third gets as far as OnComplete, which is why "complete" appears once.
  Step(1.0f);
  EXPECT_EQ(a.value, 0.0f);  // restarted from the callback
  Step(1.0f);
  Step(1.0f);
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(TakeEvents(), Events{"complete"});

  Sequence k;
  // Both callbacks sit at time 0. The kill in the first must keep the second from firing in the
  // same update.
  k = Tweens::Sequence().AppendCallback([&] { k.Kill(); }).AppendCallback(Note("after"));
  Step();
  EXPECT_FALSE(k.IsActive());
  EXPECT_TRUE(events.empty());
}

// A single step finishes both sequences. With two loops of no length, both passes of the callback
// come first and the two step notifications follow.
TEST_F(SequenceTest, EmptyAndZeroLengthSequencesCompleteAtOnce) {
  Tweens::Sequence().OnComplete(Note("empty"));
  Tweens::Sequence().AppendCallback(Note("zero")).SetLoops(2).OnStepComplete(Note("step"));
  Step();
  EXPECT_EQ(TakeEvents(), (Events{"empty", "zero", "zero", "step", "step"}));
}

}  // namespace
}  // namespace Platform::Testing
