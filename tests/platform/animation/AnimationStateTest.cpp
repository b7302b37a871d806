/*
 * Steps an AnimationState at a fixed rate and compares what it reports, and the pose it leaves on
 * a Skeleton, with expected values. The fixture's handlers turn notifications into
 * "Kind:animation" strings in one shared log, so a single comparison checks both which notices
 * came and in what order. Taking the log empties it, so a comparison covers only what happened
 * since the last take. Tests set or queue entries on numbered tracks, run frames, then read the
 * log, the entries and the bones or slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/Skeleton.h"
#include "tests/platform/animation/SkeletonFixture.h"

namespace Platform::Testing {
namespace {

using namespace AnimationSupport;

using Log = std::vector<std::string>;
// A quarter second is exact in binary floating point, so summed frames land exactly on 0.5 or 1
// and a boundary is reached in a predictable frame.
constexpr float kStateFrame = 0.25f;

class AnimationStateTest : public ::testing::Test {
 protected:
  AnimationStateTest()
      : data_(TestSkeletonData()),
        skeleton_(data_),
        state_(std::make_shared<AnimationStateData>(data_)) {
    // The returned handler keeps the kind pointer, not a copy of the text, so pass strings that
    // outlive the state, such as the literals below.
    auto note = [this](const char* kind) {
      return [this, kind](TrackEntry& e) {
        log_.push_back(std::string(kind) + ":" + e.Animation()->Name());
      };
    };
    state_.Start().Subscribe(note("Start"));
    state_.Interrupt().Subscribe(note("Interrupt"));
    state_.End().Subscribe(note("End"));
    state_.Dispose().Subscribe(note("Dispose"));
    state_.Complete().Subscribe(note("Complete"));
    state_.Event().Subscribe([this](TrackEntry& e, const SkeletonEvent& event) {
      log_.push_back("Event:" + e.Animation()->Name() + ":" + event.data->name);
    });
  }

  // Frames as the components run them: update, apply, world transforms.
  void Frames(int count, float dt = kStateFrame) {
    for (int i = 0; i < count; ++i) {
      state_.Update(dt);
      state_.Apply(skeleton_);
      skeleton_.UpdateWorldTransform();
    }
  }
  Log Take() { return std::exchange(log_, {}); }
  float BodyRotation() { return skeleton_.FindBone("body")->Rotation(); }

  // Declaration order matters: data_ must be built before skeleton_ and state_, whose initialisers
  // read it.
  std::shared_ptr<SkeletonData> data_;
  Skeleton skeleton_;
  AnimationState state_;
  Log log_;
};

TEST_F(AnimationStateTest, LoopingEntryCompletesAtEveryLoopEnd) {
  auto entry = state_.SetAnimation(0, "idle", true);
  int own = 0;
  entry->Complete().Subscribe([&](TrackEntry&) { ++own; });
  EXPECT_EQ(Take(), (Log{"Start:idle"}));
  Frames(2);
  EXPECT_EQ(Take(), (Log{"Event:idle:step"}));
  EXPECT_NEAR(BodyRotation(), 135, 1e-4f);
  // Six more frames run from 0.5 to 2.0 s: the first loop ends at 1.0, the step event recurs in
  // the second, which ends at 2.0. Track time keeps growing while animation time wraps to 0.
  Frames(6);
  EXPECT_EQ(Take(), (Log{"Complete:idle", "Event:idle:step", "Complete:idle"}));
  EXPECT_EQ(own, 2);
  EXPECT_FLOAT_EQ(entry->TrackTime(), 2);
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 0);
  EXPECT_TRUE(entry->IsComplete());
  EXPECT_EQ(state_.GetCurrent(0), entry);
}

TEST_F(AnimationStateTest, EntryThatDoesNotLoopCompletesOnceAndHoldsItsLastFrame) {
  auto entry = state_.SetAnimation(0, "jump", false);
  Take();
  Frames(1);
  EXPECT_FALSE(entry->IsComplete());
  // Track time goes on to 1.25 s, but animation time stops at the clip's 0.5 s end and Complete is
  // not repeated.
  Frames(4);
  EXPECT_EQ(Take(), (Log{"Complete:jump"}));
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.5f);
  EXPECT_NEAR(skeleton_.FindBone("body")->Y(), 10, 1e-4f);
  EXPECT_EQ(state_.GetCurrent(0), entry);  // stays until something replaces it
}

TEST_F(AnimationStateTest, QueuedEntryStartsWhenThePreviousOneEnds) {
  state_.SetAnimation(0, "jump", false);
  auto queued = state_.AddAnimation(0, "idle", true, 0);
  EXPECT_FLOAT_EQ(queued->Delay(), 0.5f - 0.1f);  // the jump's length less the default mix
  EXPECT_FLOAT_EQ(queued->MixDuration(), 0.1f);
  Take();
  // The delay is compared with the track time from before a frame's step: 0.25 is short of 0.4 in
  // the second frame, 0.5 is past it in the third.
  Frames(2);
  EXPECT_EQ(Take(), (Log{"Complete:jump"}));
  Frames(1);  // the jump's track time reached the delay in the last frame
  EXPECT_EQ(Take(), (Log{"Interrupt:jump", "Start:idle", "End:jump", "Dispose:jump"}));
  EXPECT_EQ(state_.GetCurrent(0), queued);
  EXPECT_NEAR(queued->TrackTime(), 0.1f + 0.25f, 1e-5f);  // the excess is kept
}

TEST_F(AnimationStateTest, PositiveDelayCountsFromThePreviousStart) {
  state_.SetAnimation(0, "idle", true);
  auto queued = state_.AddAnimation(0, "jump", false, 0.25f);
  EXPECT_FLOAT_EQ(queued->MixDuration(), 0.3f);  // the idle -> jump pair
  Take();
  Frames(1);
  EXPECT_TRUE(Take().empty());
  Frames(1);  // the idle played its 0.25 s
  // The replaced entry ends and is disposed in the switching frame itself, although the 0.3 s mix
  // is longer than the 0.25 s frame.
  EXPECT_EQ(Take(), (Log{"Interrupt:idle", "Start:jump", "End:idle", "Dispose:idle"}));
}

TEST_F(AnimationStateTest, DelayOnAnEmptyTrackWaitsBeforePlaying) {
  auto entry = state_.AddAnimation(1, "wave", false, 0.5f);
  EXPECT_EQ(Take(), (Log{"Start:wave"}));  // current at once
  Frames(1);
  EXPECT_FLOAT_EQ(entry->TrackTime(), 0);
  EXPECT_NE(skeleton_.FindSlot("hat")->Attachment(), nullptr);  // not applied while waiting
  // Three frames make 0.75 s; the delay uses up 0.5 s of it, which leaves 0.25 s of track time.
  Frames(2);
  EXPECT_FLOAT_EQ(entry->TrackTime(), 0.25f);
  EXPECT_EQ(skeleton_.FindSlot("hat")->Attachment(), nullptr);
}

TEST_F(AnimationStateTest, SettingAnAnimationDropsTheQueueAndResetsWhatTheOldOneKeyed) {
  state_.SetAnimation(0, "wave", true);
  // The 5 s delay keeps the jump waiting through both frames, so it is dropped without having
  // started.
  auto queued = state_.AddAnimation(0, "jump", false, 5);
  Frames(2);
  EXPECT_EQ(skeleton_.FindSlot("hat")->Attachment(), nullptr);
  EXPECT_GT(skeleton_.FindBone("arm")->Rotation(), 0);
  Take();
  state_.SetAnimation(0, "idle", true);
  // An entry that never started gets Dispose alone, and the queue is emptied before the current
  // entry is interrupted.
  EXPECT_EQ(Take(),
            (Log{"Dispose:jump", "Interrupt:wave", "Start:idle", "End:wave", "Dispose:wave"}));
  // SetAnimation is given no skeleton, so the hat and the arm can return to their setup values
  // only when the next frame applies the state.
  Frames(1);
  EXPECT_NE(skeleton_.FindSlot("hat")->Attachment(), nullptr);  // back to the setup pose
  EXPECT_FLOAT_EQ(skeleton_.FindBone("arm")->Rotation(), 0);
  EXPECT_EQ(queued->Next(), nullptr);
}

TEST_F(AnimationStateTest, ReplacingAnEntryNeverAppliedEndsItAtOnce) {
  state_.SetAnimation(0, "wave", false);
  state_.SetAnimation(0, "jump", false);
  // The unapplied wave ends before Start:jump; an entry that has been applied ends after its
  // successor's Start.
  EXPECT_EQ(Take(),
            (Log{"Start:wave", "Interrupt:wave", "End:wave", "Dispose:wave", "Start:jump"}));
}

TEST_F(AnimationStateTest, HigherTracksApplyOverLowerOnes) {
  state_.SetAnimation(0, "idle", true);
  state_.SetAnimation(1, "wave", true);
  Frames(2);
  EXPECT_NEAR(BodyRotation(), 135, 1e-4f);
  EXPECT_NEAR(skeleton_.FindBone("arm")->Rotation(), 20, 1e-4f);
  EXPECT_EQ(skeleton_.FindSlot("hat")->Attachment(), nullptr);
  // Unlike replacing an entry, clearing does not put its bones back, so the arm is still at 20
  // after another frame.
  state_.ClearTrack(1);  // the pose stays
  Frames(1);
  EXPECT_NEAR(skeleton_.FindBone("arm")->Rotation(), 20, 1e-4f);
  EXPECT_EQ(state_.GetCurrent(1), nullptr);
}

TEST_F(AnimationStateTest, EmptyAnimationEndsTheTrackAfterItsMix) {
  state_.SetAnimation(0, "wave", true);
  Frames(1);
  auto empty = state_.SetEmptyAnimation(0, 0.5f);
  EXPECT_TRUE(empty->IsEmptyAnimation());
  EXPECT_FLOAT_EQ(empty->MixDuration(), 0.5f);
  Take();
  // Two frames bring the empty entry to 0.5 s, the length of its mix, yet it stays current until
  // the following frame.
  Frames(2);
  EXPECT_NE(skeleton_.FindSlot("hat")->Attachment(), nullptr);
  EXPECT_EQ(state_.GetCurrent(0), empty);
  Frames(1);
  EXPECT_EQ(state_.GetCurrent(0), nullptr);
  // An empty entry, like any entry that does not loop, completes once it has been applied.
  EXPECT_EQ(Take(), (Log{"Complete:<empty>", "End:<empty>", "Dispose:<empty>"}));
}

TEST_F(AnimationStateTest, AddedEmptyAnimationFollowsTheQueue) {
  state_.SetAnimation(0, "jump", false);
  auto empty = state_.AddEmptyAnimation(0, 0.2f, 0);
  // Both mixes come off the jump's length: 0.5 less the requested 0.2 and the default 0.1 leaves
  // 0.2.
  EXPECT_FLOAT_EQ(empty->Delay(), 0.5f - 0.2f - 0.1f);
  Frames(6);
  EXPECT_EQ(state_.GetCurrent(0), nullptr);
}

TEST_F(AnimationStateTest, ClearTracksEndsEverything) {
  state_.SetAnimation(0, "idle", true);
  state_.AddAnimation(0, "jump", false, 0);
  state_.SetAnimation(2, "wave", true);
  Take();
  state_.ClearTracks();
  // Tracks are cleared in index order, the current entry before its queue. There is no Interrupt,
  // because nothing replaces the entries.
  EXPECT_EQ(Take(), (Log{"End:idle", "Dispose:idle", "Dispose:jump", "End:wave", "Dispose:wave"}));
  EXPECT_TRUE(state_.Tracks().empty());
  EXPECT_FALSE(state_.Apply(skeleton_));
}

TEST_F(AnimationStateTest, HandlersMayChangeTheStateWhileItReports) {
  auto jump = state_.SetAnimation(0, "jump", false);
  // The handler replaces the very entry being reported, in the middle of a frame. Complete:jump
  // must still be logged ahead of the notices this causes.
  jump->Complete().Subscribe([this](TrackEntry&) { state_.SetAnimation(0, "idle", true); });
  Take();
  Frames(2);
  EXPECT_EQ(Take(),
            (Log{"Complete:jump", "Interrupt:jump", "Start:idle", "End:jump", "Dispose:jump"}));
  EXPECT_EQ(state_.GetCurrent(0)->Animation()->Name(), "idle");
}

TEST_F(AnimationStateTest, FailingHandlerDoesNotStopTheNotifications) {
  auto jump = state_.SetAnimation(0, "jump", false);
  // The exception must not escape from Frames, which would fail the test there and then.
  jump->Complete().Subscribe([](TrackEntry&) { throw std::runtime_error("handler failed"); });
  state_.AddAnimation(0, "idle", true, 0);
  Take();
  Frames(3);
  EXPECT_EQ(Take(),
            (Log{"Complete:jump", "Interrupt:jump", "Start:idle", "End:jump", "Dispose:jump"}));
  // Idle took over at 0.1 + 0.25 = 0.35 s; this frame brings it to 0.6 s and past its step event.
  Frames(1);
  EXPECT_EQ(Take(), (Log{"Event:idle:step"}));  // nothing is reported twice
}

TEST_F(AnimationStateTest, TimeScalesMultiply) {
  state_.SetTimeScale(2);
  auto entry = state_.SetAnimation(0, "idle", true);
  entry->SetTimeScale(0.5f);
  // 0.25 s times the state's 2 times the entry's 0.5 gives 0.25 s.
  Frames(1);
  EXPECT_FLOAT_EQ(entry->TrackTime(), 0.25f);
  entry->SetTrackTime(0.75f);
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.75f);
}

TEST_F(AnimationStateTest, UnknownNamesAndTracksAreArgumentErrors) {
  EXPECT_THROW(state_.SetAnimation(0, "fly", true), Base::ArgumentException);
  EXPECT_THROW(state_.AddAnimation(-1, "idle", true, 0), Base::ArgumentOutOfRangeException);
  auto other = TestSkeletonData();  // equal data, but not this state's
  // Animations are matched by identity with the state's own data, so an equal "idle" from another
  // instance is refused.
  EXPECT_THROW(state_.SetAnimation(0, other->FindAnimation("idle"), true), Base::ArgumentException);
  EXPECT_THROW(state_.AddAnimation(0, std::shared_ptr<const Animation>(), true, 0),
               Base::ArgumentNullException);
  // Reading or clearing a track that was never used is allowed, and the rejected calls above must
  // not have logged anything.
  EXPECT_EQ(state_.GetCurrent(7), nullptr);
  state_.ClearTrack(7);
  EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace Platform::Testing
