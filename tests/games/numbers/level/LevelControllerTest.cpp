// The tracing level: how it opens, the sticker zoom, back, completion reactions, the puzzle
// events, the finale and closing.

#include <gtest/gtest.h>

#include "games/numbers/level/NumbersBackgroundInformer.h"
#include "games/numbers/sticker/NumbersStickerController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerInput.h"
#include "shell/app/levels/NavigationPanel.h"
#include "tests/games/numbers/level/LevelFixture.h"

namespace Velmoor::App::Numbers::Testing {
namespace {

// Mouse presses queued by the test.
class QueuedInput final : public Platform::PointerInput {
 public:
  // The press and its release are queued together and share a pointer id, so one click arrives
  // whole in the next poll.
  void Click() {
    for (const auto kind :
         {Platform::InputEvent::Kind::PointerDown, Platform::InputEvent::Kind::PointerUp}) {
      Platform::InputEvent event;
      event.kind = kind;
      event.pointerId = -1;
      events_.push_back(event);
    }
  }
  // Adds to what the caller already holds and then empties the queue, so a click is delivered once
  // and not again on the following frame.
  void Poll(std::vector<Platform::InputEvent>& events) override {
    events.insert(events.end(), events_.begin(), events_.end());
    events_.clear();
  }
  bool MousePresent() const override { return true; }
  bool TouchSupported() const override { return false; }

 private:
  std::vector<Platform::InputEvent> events_;
};

struct OpeningCase {
  const char* name;
  std::int32_t levelId;
  bool continued;
  bool scrollsIn;
};

class NumbersLevelOpening : public NumbersLevelTest,
                            public ::testing::WithParamInterface<OpeningCase> {};

// Three cases separate the two conditions: id 0 with clean records scrolls, id 3 with clean
// records does not, and id 0 with marked points does not either.
TEST_P(NumbersLevelOpening, OnlyAFreshLevelZeroScrollsDownFromOneScreenAbove) {
  const OpeningCase& c = GetParam();
  level->_id = c.levelId;
  AddStickers(2);
  if (c.continued) StickerRecord(1).MarkedControlPoints = {0, 1, 2};
  // The camera starts off centre, so the (0, 0) expected below shows that the opening resets x and
  // y; the depth of -10 has to survive it.
  camera->Transform()->SetPosition({4.0f, -2.0f, -10.0f});
  Start();

  if (c.scrollsIn) {
    // One screen is twice the orthographic size of 5, hence a start 10 units up.
    EXPECT_EQ(CameraPosition(), Vector3(0.0f, 10.0f, -10.0f));
    StepSeconds(1.0f);
    EXPECT_GT(CameraPosition().y, 0.0f);
    EXPECT_LT(CameraPosition().y, 10.0f);
  } else {
    EXPECT_EQ(CameraPosition(), Vector3(0.0f, 0.0f, -10.0f));
  }
  // The scrolling case has now run 1.0 + 2.6 = 3.6 seconds and must have come to rest; the others
  // must still be where they opened.
  StepSeconds(2.6f);
  EXPECT_EQ(CameraPosition(), Vector3(0.0f, 0.0f, -10.0f));
  EXPECT_EQ(controller->StickerControllers().size(), 2u);
  // A continued level shows its hand at once; a fresh one waits for the papers to show.
  EXPECT_EQ(static_cast<bool>(controller->HandObject()), c.continued);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumbersLevelOpening,
                         ::testing::Values(OpeningCase{"FreshZero", 0, false, true},
                                           OpeningCase{"FreshOther", 3, false, false},
                                           OpeningCase{"ContinuedZero", 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one sticker in and out again. The first press of back is spent on the zoom, and only the
// second, made from the overview, reaches the callback.
TEST_F(NumbersLevelTest, TappedStickerIsZoomedOntoAndBackWhileZoomedOnlyZoomsOut) {
  AddStickers(2);
  Start();
  Step();
  controller->OnStickerClicked(Sticker(1));
  EXPECT_TRUE(ExpectLog("Sticker clicked!"));
  EXPECT_FALSE(view->_navigationPanel->GameObject()->ActiveSelf());
  EXPECT_EQ(controller->SavedCameraPosition(), Vector3(0.0f, 0.0f, -10.0f));
  EXPECT_FLOAT_EQ(controller->SavedOrthographicSize(), 5.0f);
  StepSeconds(1.1f);

  const Platform::Bounds bounds = Sticker(1).GetBounds();
  EXPECT_EQ(CameraPosition(), Vector3(bounds.Center().x, bounds.Center().y, -10.0f));
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), bounds.Extents().y);
  // The fixture's control point scale of 1.5 is multiplied by the zoomed view's share of
  // NormalOrthoSize: a sticker whose half height is half of NormalOrthoSize would end at 0.5 * 1.5
  // = 0.75.
  EXPECT_FLOAT_EQ(Sticker(1).CurrentScale(),
                  bounds.Extents().y / LevelController::NormalOrthoSize * 1.5f);
  EXPECT_TRUE(Sticker(1).IsMaximized());

  PressBack();
  EXPECT_FALSE(controller->ActiveSticker());
  StepSeconds(1.1f);
  EXPECT_TRUE(backCalls.empty());
  EXPECT_EQ(CountLog("Zoom out completed"), 1);
  EXPECT_EQ(CameraPosition(), Vector3(0.0f, 0.0f, -10.0f));
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.0f);
  EXPECT_FLOAT_EQ(Sticker(1).CurrentScale(), 1.0f);
  EXPECT_FALSE(Sticker(1).IsMaximized());
  EXPECT_TRUE(view->_navigationPanel->GameObject()->ActiveSelf());

  // In the overview back leaves, with no circle.
  PressBack();
  ASSERT_EQ(backCalls.size(), 1u);
  EXPECT_FALSE(backCalls[0]);
}

TEST_F(NumbersLevelTest, AnimatedCompletionReactsButARestoredOneOnlyContinues) {
  AddStickers(3);
  StickerRecord(0).Completed = true;
  Start();
  // One sticker is already complete, and the parameter is the completed count plus one, so 1 gives
  // 2.
  EXPECT_EQ(panelAnimator->GetInteger("Continue"), 2);
  ProbePuzzleEvents();
  // Cleared so that the 2 expected further down must have been written again by the restored
  // sticker's report.
  panelAnimator->SetInteger("Continue", 0);

  // The restored sticker reports without animation.
  Complete(0, false);
  StepSeconds(0.1f);
  EXPECT_TRUE(ExpectLog("Completed sticker 0"));
  EXPECT_FALSE(controller->ZoomSequence().IsActive());
  EXPECT_FALSE(Hedgehog()->GetBool("ObjectCompleted"));
  EXPECT_FALSE(root->NumbersAudioSource->IsPlaying());
  EXPECT_EQ(panelAnimator->GetInteger("Continue"), 2);
  EXPECT_EQ(panelAnimator->GetInteger("Completed"), 0);
  EXPECT_EQ(probe->Hits, std::vector<int>({11}));

  // The child finishes the next one while zoomed onto it.
  probe->Hits.clear();
  controller->OnStickerClicked(Sticker(1));
  StepSeconds(1.1f);
  // The record of sticker 0 already counts, so this is the second completion: Completed becomes 2
  // and the second puzzle's event fires. Sticker 2 is still open, which keeps levelCompleted at 0.
  Complete(1, true);
  EXPECT_TRUE(controller->ZoomSequence().IsActive());
  EXPECT_FALSE(controller->ActiveSticker());
  EXPECT_TRUE(Hedgehog()->GetBool("ObjectCompleted"));
  EXPECT_TRUE(root->NumbersAudioSource->IsPlaying());
  EXPECT_EQ(panelAnimator->GetInteger("Completed"), 2);
  StepSeconds(0.1f);
  EXPECT_EQ(probe->Hits, std::vector<int>({2}));
  EXPECT_TRUE(Record()->Item(1).Completed);
  EXPECT_EQ(levelCompleted, 0);
}

// Completed passes the count through as the parameter, while Continue adds one. The events exist
// for three puzzles only, so completed 4 and continue 3 both set a 4 but hit nothing.
TEST_F(NumbersLevelTest, PuzzleCountsOutsideTheEventsSetParametersOnly) {
  AddStickers(1);
  Start();
  ProbePuzzleEvents();
  struct Case {
    bool completed;
    std::int32_t count;
    int parameter;
    std::vector<int> hits;
  };
  const Case cases[] = {
      {true, 1, 1, {1}},   {true, 2, 2, {2}},   {true, 3, 3, {3}},   {true, 4, 4, {}},
      {false, 0, 1, {10}}, {false, 1, 2, {11}}, {false, 2, 3, {12}}, {false, 3, 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.completed ? "completed " : "continue ") + std::to_string(c.count));
    probe->Hits.clear();
    if (c.completed)
      controller->OnPuzzleCompleted(c.count);
    else
      controller->OnPuzzleContinue(c.count);
    Step();
    EXPECT_EQ(panelAnimator->GetInteger(c.completed ? "Completed" : "Continue"), c.parameter);
    EXPECT_EQ(probe->Hits, c.hits);
  }
}

TEST_F(NumbersLevelTest, ClosingDuringTheZoomOutFinishesItAtTheOverview) {
  AddStickers(2);
  Start();
  // Moved after Start, so the place to return to is (1, 2) and not the origin; the tap saves it.
  camera->Transform()->SetPosition({1.0f, 2.0f, -10.0f});
  controller->OnStickerClicked(Sticker(0));
  StepSeconds(1.1f);
  Complete(0, true);
  // Stops part of the way through the zoom-out, which the assertion confirms; otherwise Close
  // would have nothing left to finish.
  StepSeconds(0.3f);
  ASSERT_TRUE(controller->ZoomSequence().IsActive());

  controller->Close();
  EXPECT_EQ(CountLog("Zoom out completed"), 1);
  EXPECT_EQ(CameraPosition(), Vector3(1.0f, 2.0f, -10.0f));
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.0f);
  EXPECT_FALSE(Sticker(0).IsMaximized());
  StepSeconds(1.0f);
  EXPECT_EQ(CameraPosition(), Vector3(1.0f, 2.0f, -10.0f));
  EXPECT_FALSE(controller->BackgroundPanel());
  EXPECT_FALSE(controller->StickersPanel());
}

class NumbersLevelFinale : public NumbersLevelTest {
 protected:
  // With a single sticker its completion is also the level's, so the finale begins inside the last
  // call.
  void FinishTheOnlySticker() {
    AddStickers(1);
    Start();
    controller->OnStickerClicked(Sticker(0));
    StepSeconds(1.1f);
    Complete(0, true);
  }
};

TEST_F(NumbersLevelFinale, LeavesByItselfThroughTheTargetCircle) {
  FinishTheOnlySticker();
  EXPECT_TRUE(ExpectLog("Reset stickers data"));
  EXPECT_TRUE(Record()->StickerDataList.empty());
  EXPECT_EQ(levelCompleted, 1);
  // The last sticker still reports its own count, not the emptied records'.
  EXPECT_EQ(panelAnimator->GetInteger("Completed"), 1);
  const Ref<Platform::ParticleSystem> sparkles =
      controller->Background()->GetComponentInChildren<Platform::ParticleSystem>();
  EXPECT_FALSE(Hedgehog()->GetBool("Interacting"));
  // The hedgehog's Interacting and the sparkles wait for the zoom-out to end, unlike the record
  // reset and the level callback, which have happened by the time Complete returns.
  StepSeconds(1.1f);
  EXPECT_TRUE(Hedgehog()->GetBool("Interacting"));
  EXPECT_TRUE(sparkles->IsPlaying());
  EXPECT_TRUE(backCalls.empty());
  // The fixture sets the exit timeout to 3 seconds, so 1.1 + 3.0 = 4.1 seconds after the
  // completion the exit must have been called, and only once.
  StepSeconds(3.0f);
  ASSERT_EQ(backCalls.size(), 1u);
  EXPECT_EQ(backCalls[0], controller->Background()->TargetCircleCollider2D());
  // Two empty references would also compare equal above, so the circle has to be shown to exist.
  EXPECT_TRUE(backCalls[0]);
  // A restored completion does not count twice towards the finale.
  Complete(0, false);
  EXPECT_EQ(levelCompleted, 1);
}

TEST_F(NumbersLevelFinale, StaysWhenClosedBeforeTheExit) {
  FinishTheOnlySticker();
  StepSeconds(1.1f);
  controller->Close();
  StepSeconds(5.0f);
  EXPECT_TRUE(backCalls.empty());
}

TEST_F(NumbersLevelTest, HandGoesToTheFirstUnfinishedStickerAndLeavesOnATap) {
  AddStickers(3);
  StickerRecord(0).Completed = true;
  Start();
  ASSERT_TRUE(controller->HandObject());
  EXPECT_EQ(controller->HandObject()->Transform()->Parent(), controller->StickersPanel());
  EXPECT_EQ(controller->HandObject()->Transform()->Position(), Sticker(1).GetInformerPosition());

  controller->OnStickerClicked(Sticker(1));
  EXPECT_FALSE(controller->HandObject());
}

TEST_F(NumbersLevelTest, OnlyTheFirstTapOfAFreshLevelHidesTheHand) {
  const auto input = std::make_shared<QueuedInput>();
  Platform::Input::SetSource(input);
  AddStickers(2);
  Start();
  // Asked for directly, because a fresh level does not show the hand until its papers have
  // appeared.
  controller->TryShowHelpHand();
  ASSERT_TRUE(controller->HandObject());
  input->Click();
  Step(3);
  EXPECT_FALSE(controller->HandObject());

  controller->TryShowHelpHand();
  input->Click();
  Step(3);
  EXPECT_TRUE(controller->HandObject());
  // The input source is global and would otherwise carry over to later tests.
  Platform::Input::SetSource(nullptr);
}

TEST_F(NumbersLevelTest, CompletedStickerIsSavedAndOutlinesGoToItsRecord) {
  AddStickers(2);
  Start();
  controller->OnOutlineChanged(Sticker(1), {0, 1, 2});
  EXPECT_EQ(Record()->Item(1).MarkedControlPoints, std::vector<std::int32_t>({0, 1, 2}));
  controller->CompleteSticker(Sticker(0));
  // Writes the buffered change to the file, which the second store below then reads; comparing
  // with the live records would not prove that anything reached the disk.
  records->FlushBuffers();

  auto reread = std::make_shared<Records>();
  reread->Initialize((TempFolder() / "numbers.json").string(), nullptr);
  EXPECT_TRUE(reread->Get(level->ID())->Item(0).Completed);
}

TEST_F(NumbersLevelTest, TheLevelMakesItsControllerThroughTheFactory) {
  const std::shared_ptr<LevelControllerBase> made = level->Create(view);
  EXPECT_NE(std::dynamic_pointer_cast<LevelController>(made), nullptr);
}

}  // namespace
}  // namespace Velmoor::App::Numbers::Testing
