// The shower and its taps: flow and water state from the taps' openings, runs proportional to the
// way left, the locked shower's taps closing again, the head's clamped slide, and the end.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "english/locations/bathroom/BathroomShowerController.h"
#include "tests/english/locations/bathroom/BathroomFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;

// Keeps one shower under test and records what it reports. Taps and slides go in through the
// hierarchy's buttons, water states and flow volumes come back through the two subscriptions, and
// the tests compare these records with the particles and sounds.
class BathroomShowerTest : public BathroomFixture {
 protected:
  void SetUp() override {
    BathroomFixture::SetUp();
    Make();
  }
  // A new shower over a new hierarchy.
  void Make() {
    // The subscriptions go first, then the controller, and the records are emptied last, so
    // nothing from the old shower can reach the new one's records. Make runs in the set-up and
    // again inside a test, so it has to work with or without an earlier shower.
    subs.clear();
    shower.reset();
    states.clear();
    flows.clear();
    h = ShowerHierarchy();
    shower = std::make_unique<BathroomShowerController>(h, nullptr, hints);
    subs.push_back(
        shower->WaterStateChanged().Subscribe([this](WaterState s) { states.push_back(s); }));
    // Just the volume is recorded; the head's position in the flow state is read directly from the
    // shower where a test needs it.
    subs.push_back(shower->Flow().Subscribe(
        [this](const BathroomShowerFlowState& f) { flows.push_back(f.Volume); }));
  }
  void TearDown() override {
    // The same order as in Make: the callbacks write into this fixture's vectors, so they are
    // dropped before the controller and before the base fixture tears down.
    subs.clear();
    shower.reset();
    BathroomFixture::TearDown();
  }

  Ref<BathroomShowerHierarchy> h;
  std::unique_ptr<BathroomShowerController> shower;
  std::vector<WaterState> states;
  std::vector<float> flows;
  std::vector<Base::Subscription> subs;
};

TEST_F(BathroomShowerTest, TheTapsSetTheFlowAndTheWaterState) {
  struct Case {
    bool hot, cold;
    float flow;
    WaterState state;
    bool steam, snow;
  };
  // One open tap gives half of the flow, so both give 1. The state depends on which taps are open:
  // both mix to Normal, while a single one gives Hot with steam or Cold with snow.
  for (const Case c : {Case{true, true, 1, WaterState::Normal, false, false},
                       Case{true, false, 0.5f, WaterState::Hot, true, false},
                       Case{false, true, 0.5f, WaterState::Cold, false, true}}) {
    // A tap toggles, so each case needs a new shower with both taps closed; otherwise the taps
    // opened in the last case would be closed here.
    Make();
    shower->SetAllowEnable(true);
    if (c.hot) Tap(h->HotLamb->Button);
    if (c.cold) Tap(h->ColdLamb->Button);
    // A tap takes 0.5 s to open fully, so 0.6 s is past the end of the run.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(shower->FlowState().Volume, c.flow);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), c.state);
    EXPECT_TRUE(shower->Enabled());
    EXPECT_TRUE(h->EnabledShowerCollider->ActiveSelf());
    EXPECT_TRUE(h->DropsParticleSystem->IsPlaying());
    // The emission follows the flow: 40 with both taps open and 20 with one.
    EXPECT_FLOAT_EQ(h->DropsParticleSystem->Emission().RateOverTimeMultiplier(), 40 * c.flow);
    EXPECT_EQ(h->SteamParticleSystem->IsPlaying(), c.steam);
    EXPECT_EQ(h->SteamSound->IsPlaying(), c.steam);
    EXPECT_EQ(h->SnowflakesParticleSystem->IsPlaying(), c.snow);
    // The sound starts from a base of 0.5 and does not fall silent at a low flow: one tap gives
    // 0.5 + 0.25 = 0.75, both give 1.
    EXPECT_FLOAT_EQ(h->WaterSound->Volume(), 0.5f + c.flow / 2);
    ASSERT_FALSE(flows.empty());
    EXPECT_FLOAT_EQ(flows.back(), c.flow);
  }
}

TEST_F(BathroomShowerTest, TheHotTapTurnsHotOnlyPastHalfOpenAndReversesFromWhereItIs) {
  shower->SetAllowEnable(true);
  Tap(h->HotLamb->Button);
  Step();
  EXPECT_EQ(states.front(), WaterState::Normal);
  StepSeconds(0.2f);
  const float opening = shower->HotLamb().EnabledVolume();
  ASSERT_GT(opening, 0);
  ASSERT_LT(opening, 1);
  // The states are checked up to the first Hot, or to the end if the tap has not passed half open
  // yet.
  for (WaterState s : states) {
    if (s == WaterState::Hot) break;
    EXPECT_EQ(s, WaterState::Normal);
  }
  // Tapped again while opening, it closes in its opening × 0.5 s.
  Tap(h->HotLamb->Button);
  // Closing takes time in proportion to the way left. From an opening of 0.4 it needs 0.2 s, so
  // the tap is still open after 0.15 s and closed after 0.25 s.
  StepSeconds(opening * 0.5f - 0.05f);
  EXPECT_GT(shower->HotLamb().EnabledVolume(), 0);
  StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(shower->HotLamb().EnabledVolume(), 0);
  EXPECT_EQ(states.back(), WaterState::None);
  EXPECT_FALSE(shower->Enabled());
  EXPECT_FALSE(h->DropsParticleSystem->IsEmitting());
  EXPECT_FALSE(h->WaterSound->IsPlaying());
}

TEST_F(BathroomShowerTest, ALockedShowersTapOpensAndClosesAgainWithoutFlow) {
  // SetAllowEnable has not been called here, so the shower is still locked when the tap is
  // touched.
  Tap(h->ColdLamb->Button);
  // This is just after the 0.5 s of opening, when the tap has begun to close by itself but water
  // still shows.
  StepSeconds(0.55f);
  EXPECT_TRUE(h->DropsParticleSystem->IsPlaying()) << "water shows briefly";
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(shower->ColdLamb().EnabledVolume(), 0);
  EXPECT_EQ(states.back(), WaterState::None);
  EXPECT_FALSE(shower->Enabled());
  // The drops are for show: a locked shower reports no flow to its subscribers at any point of the
  // run.
  EXPECT_TRUE(flows.empty());
  // The tap counts as off: the next tap opens it again.
  Tap(h->ColdLamb->Button);
  StepSeconds(0.3f);
  EXPECT_GT(shower->ColdLamb().EnabledVolume(), 0);
}

TEST_F(BathroomShowerTest, TheHeadSlidesWithinItsRangeAndHintsAtASlideBeforeWater) {
  int withoutFlow = 0;
  auto s = shower->BeginDragWithoutFlow().Subscribe([&] { ++withoutFlow; });
  EXPECT_FLOAT_EQ(h->ShowerRoot->Position().x, 3.5f) << "starts at the right end";
  // The head's range is −1.5..3.5, so the drag to −9 stops at −1.5, and its height stays 3. The
  // two moves belong to one drag, so they raise one event.
  Gesture(*this, h->Slider, {3.5f, 3, 0}).To({2.5f, 3, 0}).To({-9, 3, 0}).Up();
  EXPECT_EQ(withoutFlow, 1);
  EXPECT_NEAR(h->ShowerRoot->Position().x, -1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(h->ShowerRoot->Position().y, 3);

  // Water on: the arrows come 3 s after the change unless the head is slid first.
  shower->SetAllowEnable(true);
  Tap(h->HotLamb->Button);
  StepSeconds(0.6f);
  EXPECT_FALSE(h->HintArrows->ActiveSelf());
  // The last change comes at 0.5 s, when the tap is fully open, so the arrows are due at 3.5 s.
  // This check falls at 3.2 s and the next at 3.6 s.
  StepSeconds(2.6f);
  EXPECT_FALSE(h->HintArrows->ActiveSelf()) << "3 s after the last change, at the full opening";
  StepSeconds(0.4f);
  EXPECT_TRUE(h->HintArrows->ActiveSelf());
  // The press starts at −1.5, where the first slide left the head. Water is running now, so the
  // event for a slide without flow isn't raised again.
  Gesture(*this, h->Slider, {-1.5f, 3, 0}).To({0, 3, 0}).Up();
  EXPECT_FALSE(h->HintArrows->ActiveSelf());
  EXPECT_EQ(withoutFlow, 1);
  EXPECT_NEAR(shower->FlowState().RootPosition.x, -1.5f, 1e-4f) << "until the next frame";
  Step();
  EXPECT_NEAR(shower->FlowState().RootPosition.x, 0, 1e-4f);
}

TEST_F(BathroomShowerTest, AfterStopAndCheckNoFlowAndTheTapsDoNothing) {
  shower->SetAllowEnable(true);
  Tap(h->HotLamb->Button);
  StepSeconds(0.6f);
  shower->StopAndCheck();
  EXPECT_TRUE(h->AssignedCheckMark->ActiveSelf());
  // Earlier volumes are dropped so that the check below sees just what is sent after the stop,
  // while the hot tap is closing.
  flows.clear();
  StepSeconds(0.6f);
  EXPECT_TRUE(flows.empty());
  EXPECT_FLOAT_EQ(shower->HotLamb().EnabledVolume(), 0) << "closed in 0.5 s";
  Tap(h->ColdLamb->Button);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(shower->ColdLamb().EnabledVolume(), 0);
  Gesture(*this, h->Slider, {3.5f, 3, 0}).To({3, 3, 0}).Up();
  EXPECT_NEAR(h->ShowerRoot->Position().x, 3, 1e-4f) << "the head still slides";
}

TEST_F(BathroomShowerTest, HighlightedTapsPulseUntilTappedAndKeepTheirScale) {
  const auto root = h->HotLamb->Platform::Component::Transform();
  // The scale is set before the new controller is built, so that 2 is the resting size the pulse
  // starts from and must return to.
  root->SetLocalScale({2, 2, 2});
  // The old controller is destroyed first. Assigning the new one directly would build it while the
  // old one still held the same hierarchy.
  shower.reset();
  shower = std::make_unique<BathroomShowerController>(h, nullptr, hints);
  shower->HighlightLambs();
  StepSeconds(0.1f);
  EXPECT_GT(root->LocalScale().x, 2);
  Tap(h->HotLamb->Button);
  // The comparison is exact: the tap must stop the pulse and put back the resting scale, not leave
  // the value of the current frame.
  EXPECT_EQ(root->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(BathroomShowerTest, AShowerWithoutItsHeadOrTapsLogsAndStaysDry) {
  auto broken = CreateWith<BathroomShowerHierarchy>("Broken");
  // The constructor has to get through a hierarchy whose parts are unset: it logs what is lacking,
  // and the later calls then do nothing and don't crash.
  BathroomShowerController dry(broken, nullptr, hints);
  EXPECT_TRUE(ExpectLog("the location's shower has no head"));
  EXPECT_TRUE(ExpectLog("the shower has no tap here"));
  dry.SetAllowEnable(true);
  dry.HighlightLambs();
  StepSeconds(0.2f);
  dry.StopAndCheck();
  EXPECT_FALSE(dry.Enabled());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
