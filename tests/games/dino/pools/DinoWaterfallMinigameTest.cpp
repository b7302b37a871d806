// The waterfall mini-game: its sums, its bubbles, the narration of a right answer, a run of three
// sums and its close.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/core/tasks/ITask.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/sound/AudioTask.h"
#include "games/dino/pools/DinoWaterfallMinigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/dino/pools/PoolsFixture.h"

namespace Velmoor::App::Dino::Testing {
namespace {

// Each test gets its own waterfall, initialised against the fake world and given one frame before
// the test body starts. The world's voiceInfo is empty unless a test fills it, so voice-overs hold
// nothing up and a run is timed by the game's own waits.
class WaterfallTest : public PoolsTest {
 protected:
  void SetUp() override {
    PoolsTest::SetUp();
    waterfall = MakeWaterfall();
    Step();
  }

  // A run with the fake world's sum range, its introduction over at once.
  void ShowRun(bool firstStart = false) {
    // world->sum is read at this call, so a test that wants another range sets it beforehand. The
    // callback is counted, which shows a run that reports its end twice.
    waterfall->Show(dinoBody, firstStart, world->sum, [this] { ++callbacks; });
  }

  // Returns the first listed bubble with this value, or null while none carries it, so callers can
  // poll it frame by frame.
  Ref<Platform::GameObject> BubbleCarrying(std::int32_t value) const {
    for (const auto& [bubble, carried] : waterfall->Bubbles())
      if (carried == value) return bubble;
    return nullptr;
  }

  // Taps the right bubble and waits for the flight, the narration and the 2 s after it.
  void SolveCurrentSum() {
    // The spawn timer runs on from the last sum: the answer comes within one spawn interval.
    for (int frame = 0; frame < 90 && !BubbleCarrying(waterfall->CorrectAnswer()); ++frame) Step();
    // Looked up again because the loop ends either on a found bubble or after 90 frames without
    // one.
    auto answer = BubbleCarrying(waterfall->CorrectAnswer());
    // A fatal assertion leaves this helper but not the test that called it, whose later checks
    // still run.
    ASSERT_TRUE(answer);
    waterfall->OnBubbleTapped(answer);
    // The flight takes 1 s, the narration steps 2.22 s together and the pause 2 s; the last 0.1 s
    // is slack, 5.32 s in all.
    StepSeconds(1.0f + 0.72f + 0.23f + 0.72f + 0.23f + 0.32f + 2.0f + 0.1f);
  }

  Ref<DinoWaterfallMinigame> waterfall;
  int callbacks = 0;
};

struct SumCase {
  std::int32_t lower, upper;  // the sum from lower to upper − 1
  int drawnSum;
  float drawnShare;
  std::int32_t left, right, answer;
};

// The answer is the total of the final terms, not the drawn sum: in the fourth case a draw of 0
// becomes 1 + 1, so the answer 2 lies above the last value of the range, 1.
TEST_F(WaterfallTest, SumsHaveTwoTermsOfAtLeastOne) {
  const SumCase cases[] = {
      {2, 6, 5, 0.5f, 2, 3, 5},  // the share of the sum goes left, the rest right
      {2, 6, 2, 0.9f, 1, 1, 2},  // 1.8 truncates to 1
      {2, 11, 10, 0.9f, 9, 1, 10},
      {0, 2, 0, 0.3f, 1, 1, 2},  // a difficulty from 0 still asks 1 + 1
      {1, 2, 1, 0.0f, 1, 1, 2},  // the right term raised from 0 to 1
  };
  for (const SumCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "sum " << c.drawnSum << " share " << c.drawnShare);
    // The draws are scripted in the order the question takes them: first the sum, then the share
    // that goes to the left term.
    Platform::Random::Script({c.drawnSum, c.drawnShare});
    waterfall->CreateQuestion(c.lower, c.upper);
    EXPECT_EQ(waterfall->LeftValue(), c.left);
    EXPECT_EQ(waterfall->RightValue(), c.right);
    EXPECT_EQ(waterfall->CorrectAnswer(), c.answer);
    Step();  // the previous row goes at the end of the frame
    EXPECT_EQ(
        QuestionRow(*waterfall),
        (std::vector<std::string>{std::to_string(c.left), "+", std::to_string(c.right), "=", "?"}));
    EXPECT_EQ(LabelOf(waterfall->Question()), "?");
  }
}

// The default voiceInfo carries no task to wait for, so spawning is already on when Show returns.
// A first start also hides the close button.
TEST_F(WaterfallTest, ShowStartsTheRunWhenTheIntroductionHasNoTask) {
  ShowRun(/*firstStart=*/true);
  EXPECT_EQ(world->Voices(), std::vector<std::string>{"voice Intro"});
  EXPECT_TRUE(waterfall->IsSpawningBubbles());
  EXPECT_TRUE(waterfall->_minigameRoot->ActiveSelf());
  EXPECT_TRUE(waterfall->Camera()->GameObject()->ActiveSelf());
  EXPECT_FALSE(waterfall->_closeButton->GameObject()->ActiveSelf());
  ASSERT_TRUE(waterfall->Dino());
  EXPECT_EQ(waterfall->Dino()->Layer(), Platform::LayerMask::NameToLayer("UI"));
  EXPECT_EQ(waterfall->Dino()->Transform()->Position(), waterfall->_dinoPosition->Position());
  // The copy dances for half a second, then the sums take the stage.
  StepSeconds(0.6f);
  EXPECT_FALSE(waterfall->Dino()->ActiveSelf());
}

TEST_F(WaterfallTest, TheFirstBubbleCarriesTheAnswerAndTimedOnesDifferFromAllOnScreen) {
  // With one possible sum, the bubble carrying 7 is known to be the answer.
  world->sum = {7, 7};
  ShowRun();
  Step();
  ASSERT_EQ(waterfall->Bubbles().size(), 1u);
  EXPECT_EQ(waterfall->Bubbles()[0].second, 7);
  // With a fixed interval of 1 s, bubbles join the first one after about 1 s and 2 s, which makes
  // three.
  StepSeconds(2.1f);
  ASSERT_EQ(waterfall->Bubbles().size(), 3u);
  std::set<std::int32_t> values;
  for (const auto& [bubble, value] : waterfall->Bubbles()) {
    values.insert(value);
    if (value != 7) {
      EXPECT_TRUE(value >= 1 && value <= 9) << value;
    }
  }
  // A set drops duplicates, so three values from three bubbles prove that no two are alike.
  EXPECT_EQ(values.size(), 3u);
  EXPECT_EQ(values.count(7), 1u);
}

TEST_F(WaterfallTest, TheAnswerBubbleThatRisesAwayComesBackWithTheHelpHand) {
  // An interval of 100 s keeps timed bubbles out of this test, so a second bubble can only be the
  // answer's replacement.
  waterfall->_bubbleSpawnDelta = Quarn::RangeFloat(100.0f, 100.0f);
  waterfall->_helpHandDelay = 0.5f;
  ShowRun();
  StepSeconds(0.6f);
  ASSERT_EQ(waterfall->Bubbles().size(), 1u);
  // Copied out of the list, since the entry is gone by the time the old bubble is compared with
  // the new one.
  const auto first = waterfall->Bubbles()[0].first;
  ASSERT_TRUE(waterfall->HelpHand());
  EXPECT_EQ(waterfall->HelpHand()->Transform()->Parent(), first->Transform());
  // From y −6..−4 at 3 a second past y 5: a little over 3 s.
  StepSeconds(3.5f);
  ASSERT_EQ(waterfall->Bubbles().size(), 1u);
  const auto replacement = waterfall->Bubbles()[0].first;
  EXPECT_NE(replacement, first);
  // A Ref to a destroyed object tests false, so this shows that the old bubble was destroyed and
  // not merely taken off the list.
  EXPECT_FALSE(first);
  EXPECT_EQ(waterfall->Bubbles()[0].second, waterfall->CorrectAnswer());
  ASSERT_TRUE(waterfall->HelpHand());
  EXPECT_EQ(waterfall->HelpHand()->Transform()->Parent(), replacement->Transform());
}

TEST_F(WaterfallTest, AWrongTapCostsOnlyTheBubble) {
  world->sum = {7, 7};
  ShowRun(/*firstStart=*/true);
  StepSeconds(2.1f);
  Ref<Platform::GameObject> wrong;
  for (const auto& [bubble, value] : waterfall->Bubbles())
    if (value != 7) wrong = bubble;
  ASSERT_TRUE(wrong);
  // Taken before the tap, to show later that a popped bubble stops rising.
  const float height = wrong->Transform()->LocalPosition().y;
  waterfall->OnBubbleTapped(wrong);
  Step();
  // The bubble leaves the list at once and loses its label, but the object lives on for up to
  // about 2 s and is destroyed later.
  EXPECT_TRUE(wrong);
  EXPECT_EQ(LabelOf(wrong), "");
  EXPECT_TRUE(std::none_of(waterfall->Bubbles().begin(), waterfall->Bubbles().end(),
                           [&](const auto& pair) { return pair.first == wrong; }));
  EXPECT_TRUE(waterfall->_closeButton->GameObject()->ActiveSelf());
  // The one voice is the introduction's.
  EXPECT_TRUE(world->Voices().size() == 1u);  // no sound, no counter
  StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(wrong->Transform()->LocalPosition().y, height);
  EXPECT_EQ(waterfall->Bubbles().size(), 3u);  // another took its place
  StepSeconds(1.1f);
  EXPECT_FALSE(wrong);
  EXPECT_EQ(waterfall->SolvesCount(), 0);
}

TEST_F(WaterfallTest, ARightTapReadsTheSumAloudThenAsksTheNext) {
  // Scripted before the run starts, because Show leads to the first question: 5 × 0.5 = 2.5
  // truncates to 2 and leaves 3.
  Platform::Random::Script({5, 0.5f});  // 2 + 3
  ShowRun();
  Step();
  auto answer = BubbleCarrying(5);
  ASSERT_TRUE(answer);
  waterfall->OnBubbleTapped(answer);
  // The right tap halts spawning and empties the list at once; the tapped bubble itself flies on
  // outside it.
  EXPECT_FALSE(waterfall->IsSpawningBubbles());
  EXPECT_TRUE(waterfall->Bubbles().empty());
  StepSeconds(1.05f);
  // The bubble's label took the place of "?".
  EXPECT_FALSE(answer);
  EXPECT_EQ(LabelOf(waterfall->Question()), "5");
  StepSeconds(0.72f + 0.23f + 0.72f + 0.23f + 0.32f + 0.05f);
  // The number passed to a voice is the value less one: 2, 3 and 5 are read as 1, 2 and 4.
  EXPECT_EQ(world->Voices(),
            (std::vector<std::string>{"voice Intro", "voice Number 1", "voice Plus",
                                      "voice Number 2", "voice Equals", "voice Number 4"}));
  EXPECT_EQ(waterfall->SolvesCount(), 1);
  EXPECT_FALSE(waterfall->IsSpawningBubbles());
  StepSeconds(2.0f);
  EXPECT_TRUE(waterfall->IsSpawningBubbles());
  EXPECT_EQ(LabelOf(waterfall->Question()), "?");
}

TEST_F(WaterfallTest, ARunAsksExactlyThreeSumsThenReturnsToTheWorld) {
  ShowRun();
  for (int sum = 1; sum <= 3; ++sum) {
    SCOPED_TRACE(sum);
    SolveCurrentSum();
    // The third sum ends the run, so neither the count nor the spawning is expected to go on after
    // it.
    if (sum < 3) {
      EXPECT_EQ(waterfall->SolvesCount(), sum);
      EXPECT_TRUE(waterfall->IsSpawningBubbles());
    }
  }
  EXPECT_FALSE(waterfall->IsSpawningBubbles());
  EXPECT_TRUE(waterfall->_clearEffect->ActiveSelf());
  ASSERT_TRUE(waterfall->Dino());
  EXPECT_TRUE(waterfall->Dino()->ActiveSelf());
  // The clear effect and the returning dinosaur come first; the world is called back only during
  // the 6 s that follow.
  EXPECT_EQ(world->Count("back to the world"), 0);
  StepSeconds(6.0f);
  EXPECT_EQ(world->Count("back to the world"), 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(waterfall->SolvesCount(), 0);
  EXPECT_FALSE(waterfall->_minigameRoot->ActiveSelf());
  EXPECT_FALSE(waterfall->Camera()->GameObject()->ActiveSelf());
  // Destroyed objects stay until the frame ends, so the dinosaur and the question row are checked
  // one frame after the close.
  Step();
  EXPECT_FALSE(waterfall->Dino());
  EXPECT_EQ(waterfall->_panel->Transform()->ChildCount(), 0);
}

TEST_F(WaterfallTest, ClosingDuringTheIntroductionStopsItAndCallsBackOnce) {
  auto task = std::make_shared<Quarn::Sound::AudioTask>();
  // An active task keeps the introduction playing, so no bubble may spawn until it ends.
  task->SetState(Reo::TaskState::Active);
  world->voiceInfo.SetTask(task);
  ShowRun();
  EXPECT_FALSE(waterfall->IsSpawningBubbles());
  // Closing is wired back to Close, so if Close raises it, the call re-enters; the run's callback
  // must still come once.
  waterfall->Closing.Subscribe([this] { waterfall->Close(); });
  waterfall->Close();
  EXPECT_TRUE(ExpectLog("Clear task!"));
  EXPECT_EQ(callbacks, 1);
  // The voice-over's end no longer reaches the closed run.
  task->End().Raise(*task, Base::Any{}, false);
  Step(3);
  EXPECT_FALSE(waterfall->IsSpawningBubbles());
  EXPECT_TRUE(waterfall->Bubbles().empty());
  waterfall->Close();
  EXPECT_EQ(callbacks, 1);
}

TEST_F(WaterfallTest, TheCloseButtonRaisesClosing) {
  int closing = 0;
  auto subscription = waterfall->Closing.Subscribe([&] { ++closing; });
  ShowRun();
  Platform::PointerEventData data(nullptr);
  // The handler is called directly, without an event system. The button merely announces the wish
  // to close; acting on it is left to the subscriber.
  waterfall->_closeButton->OnPointerUp(data);
  EXPECT_EQ(closing, 1);
  // The handler holds a reference to a local variable, so it is detached before the test returns.
  subscription.Dispose();
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
