/*
 * Runs a level's flow from Start to the end of its letter phase and checks which way it goes: the
 * crane, the tracing or straight to the rope of objects. The saved record steers this: a finished
 * letter mini-game leads to the rope, an unfinished one is played first. Tests change the record,
 * level and weights before Start, because Start hands them to the controller. After that they
 * raise the mini-game's events or click buttons, step time, and read the current sound, the record
 * and the fixture's counters.
 */
#include <gtest/gtest.h>

#include "framework/widgets/ui/AdvancedButton.h"
#include "games/alphabet/drawing/AlphabetDrawingController.h"
#include "games/alphabet/drawing/AlphabetDrawingInformer.h"
#include "games/alphabet/minigames/AlphabetCraneInformer.h"
#include "platform/engine/Transform.h"
#include "tests/games/alphabet/flow/FlowFixture.h"

namespace Velmoor::App::Alphabet::Testing {
namespace {

// Uses the level as FlowTest builds it, without a tracing reference, so the start mini-game in
// these tests is the crane.
class LetterPhaseTest : public FlowTest {};

TEST_F(LetterPhaseTest, StartTurnsSceneInputOnWithTheExactLogLine) {
  AddObject(1, 0.0f);
  Start();
  // Both forms are counted, so switching the input off and on again during the start would fail
  // too.
  EXPECT_EQ(CountLog("SetRaycastEnabled=True"), 1);
  EXPECT_EQ(CountLog("SetRaycastEnabled=False"), 0);
}

TEST_F(LetterPhaseTest, LevelWhoseStartMiniGameIsDoneShowsTheRopeAtOnce) {
  AddObject(1, -2.0f);
  AddObject(2, 2.0f);
  // Set before Start, which reads the record to choose between the mini-game and the rope.
  Record()->LetterMinigameCompleted = true;
  Start();
  ASSERT_TRUE(controller->ObjectRoot());
  EXPECT_EQ(controller->ObjectsList().size(), 2u);
  EXPECT_FALSE(controller->Crane());
  EXPECT_FALSE(controller->DrawingObject());
  EXPECT_EQ(letterStarted, 0) << "no start mini-game";
  EXPECT_EQ(controller->CurrentSound().Clip(), finalClip) << "the final line, at once";
  // The choice of a start mini-game is skipped, not made and then ignored: the record still holds
  // no selection.
  EXPECT_EQ(Record()->SelectedStartMinigame, AlphabetLevelStartMinigame::Unknown);
}

TEST_F(LetterPhaseTest, FirstStartPlaysTheStartMiniGameAndNoRope) {
  AddObject(1, 0.0f);
  Start();
  EXPECT_FALSE(controller->ObjectRoot());
  // The level has one object, yet no view exists for it until the rope is shown.
  EXPECT_TRUE(controller->ObjectsList().empty());
  EXPECT_TRUE(controller->Crane());
  EXPECT_EQ(letterStarted, 1);
  EXPECT_EQ(controller->CurrentSound().Clip(), hello) << "the hello line, 2 s later";
}

TEST_F(LetterPhaseTest, WithoutTracingTemplateTheCraneRunsWhateverTheWeights) {
  struct Case {
    const char* name;
    std::vector<AlphabetStartGame> weights;
    bool forceDrawing;
  };
  // The first and last case ask for tracing by weight or by force, and the middle one gives no
  // weights to choose from. None can have it, as the level refers to no tracing template.
  const Case cases[] = {
      {"only tracing weighted", {{AlphabetLevelStartMinigame::DrawLetter, 1.0f}}, false},
      {"no weights", {}, false},
      {"tracing forced", {{AlphabetLevelStartMinigame::DrawLetter, 1.0f}}, true},
  };
  AddObject(1, 0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    general._startMinigameWeights = c.weights;
    // The previous case may have saved its choice here; left in place, it would decide this case
    // instead of the weights.
    Record()->SelectedStartMinigame = AlphabetLevelStartMinigame::Unknown;
    // Start keeps the controller it made in the first case, so the counter runs on through the
    // loop and is compared with its value before the call.
    const int before = letterStarted;
    Start(c.forceDrawing);
    EXPECT_TRUE(controller->Crane());
    EXPECT_FALSE(controller->DrawingObject());
    EXPECT_EQ(letterStarted, before + 1);
    // The saved choice is checked just for a normal start; the forced case makes no statement
    // about the record.
    if (!c.forceDrawing) {
      EXPECT_EQ(Record()->SelectedStartMinigame, AlphabetLevelStartMinigame::Crane);
    }
  }
}

TEST_F(LetterPhaseTest, CraneGetsTheFlowsArguments) {
  // Computed from the level alone, so no Start is needed. The level's display name is "A" and its
  // object name "ALevel", so the first check also tells which of the two is used.
  const CraneInitArgs args = AlphabetViewController::MakeCraneInitArgs(*level);
  EXPECT_EQ(args.Letter, "A");
  EXPECT_EQ(args.LetterPartsAmount, 3);
  EXPECT_FLOAT_EQ(args.StartPosition, 0.35f);
  EXPECT_FLOAT_EQ(args.EndPosition, 0.85f);
  EXPECT_FLOAT_EQ(args.CorrectPosition, 0.59f);
  EXPECT_FLOAT_EQ(args.CorrectPositionDelta, 0.1f);
  EXPECT_FLOAT_EQ(args.CraneVelocity.x, 0.3f);
  EXPECT_FLOAT_EQ(args.CraneVelocity.y, 1.5f);
  EXPECT_FLOAT_EQ(args.ReturnToLoadingSpeed, 0.9f);
}

TEST_F(LetterPhaseTest, CraneDoneSavesTheLetterAndEndsTheLetterPhaseAfterTheFinalLine) {
  AddObject(1, 0.0f);
  // SetUp registers a bare crane template. The component goes onto the template before Start, so
  // the crane the flow creates has it.
  provider->Assets.at("Assets/AssetBundle/Alphabet/Common/Crane.prefab")
      .As<Platform::GameObject>()
      ->AddComponent<AlphabetCraneInformer>();
  Start();
  const auto crane = controller->Crane()->GetComponent<AlphabetCraneInformer>();
  ASSERT_TRUE(crane);
  // Raised by hand in place of dropping the letter's parts one after another.
  crane->AllPartDropCompleted.Raise();
  // Saved at once, before time moves on, so leaving during the letter line does not lose the
  // result.
  EXPECT_TRUE(Record()->LetterMinigameCompleted);
  Step();
  EXPECT_EQ(controller->CurrentSound().Clip(), letterClip);
  EXPECT_EQ(letterCompleted, 0);
  // The letter clip lasts 1 s, which puts the end at about 2 s: 1.9 s is still too early, and the
  // next 0.2 s crosses it.
  StepSeconds(1.9f);  // letter length + 1 s
  EXPECT_EQ(letterCompleted, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(controller->CurrentSound().Clip(), finalClip);
  EXPECT_EQ(letterCompleted, 1);
}

TEST_F(LetterPhaseTest, BackDuringTheCraneLeavesForTheMenu) {
  AddObject(1, 0.0f);
  Start();
  // Taken before the click, so the crane can still be asked about once the flow has let go of it.
  const Ref<Platform::GameObject> crane = controller->Crane();
  view->BackButton->OnClick().Invoke();
  EXPECT_EQ(backToMenu, 1);
  EXPECT_EQ(CountLog("Back"), 1);
  // The object goes away with the step, after which the reference reads as empty.
  Step();
  EXPECT_FALSE(crane);
}

}  // namespace
}  // namespace Velmoor::App::Alphabet::Testing

namespace Velmoor::App::Alphabet::Testing {
namespace {

// Adds a tracing template to the level and gives tracing the sole weight, so the choice has one
// possible outcome. The base SetUp runs first because it creates the provider and the level
// changed here.
class TracingPhaseTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    const char* path = "Assets/AssetBundle/Alphabet/A/Tracing.prefab";
    const auto tracing = MakeTemplate(path, "Tracing");
    CreateObject("Layers", tracing->Transform())->AddComponent<AlphabetDrawingInformer>();
    level->_drawingReference = ViewReference(path);
    general._startMinigameWeights = {{AlphabetLevelStartMinigame::DrawLetter, 1.0f}};
    AddObject(1, 0.0f);
  }
};

TEST_F(TracingPhaseTest, TracingDoneSavesTheLetterThenItsAnimationsEndTheLetterPhase) {
  // Moved off centre in x and y, so that the later zero position can be told from the one SetUp
  // gave.
  camera->Transform()->SetPosition({3.0f, 1.0f, -10.0f});
  Start();
  EXPECT_EQ(Record()->SelectedStartMinigame, AlphabetLevelStartMinigame::DrawLetter);
  ASSERT_TRUE(controller->DrawingController());
  const Ref<Platform::GameObject> tracing = controller->DrawingObject();
  ASSERT_TRUE(tracing);
  EXPECT_FALSE(controller->Crane());
  EXPECT_EQ(camera->Transform()->Position(), Vector3::Zero()) << "the tracing's camera";

  AlphabetDrawingController& drawing = *controller->DrawingController();
  drawing.Complete().Raise(drawing);
  // Completion saves the letter, while the letter phase ends with the second event, raised further
  // down. The two are separate so that the animations can play in between.
  EXPECT_TRUE(Record()->LetterMinigameCompleted);
  Step();
  EXPECT_EQ(controller->CurrentSound().Clip(), letterClip);
  EXPECT_EQ(letterCompleted, 0);
  drawing.OnCompleteAnimationsEnded().Raise(drawing);
  EXPECT_EQ(letterCompleted, 1);
  EXPECT_FALSE(controller->DrawingController());
  Step();
  EXPECT_FALSE(tracing);
}

TEST_F(TracingPhaseTest, BackAfterTheTracingWasDoneLeavesWithoutEndingTheLetterPhase) {
  Start();
  ASSERT_TRUE(controller->DrawingController());
  AlphabetDrawingController& drawing = *controller->DrawingController();
  drawing.Complete().Raise(drawing);
  // Taken before Back, so the event of the tracing can be raised after the flow has left it.
  const auto kept = controller->DrawingController();
  view->BackButton->OnClick().Invoke();
  EXPECT_EQ(backToMenu, 1);
  // Late end of the animations: after Back it must not count as a completed letter phase.
  kept->OnCompleteAnimationsEnded().Raise(*kept);
  EXPECT_EQ(letterCompleted, 0);
  // Goes past the 2 s after which the final line follows the letter line in the crane's flow.
  StepSeconds(2.5f);
  EXPECT_NE(controller->CurrentSound().Clip(), finalClip) << "the voice lines were stopped";
}

TEST_F(TracingPhaseTest, ResetReplaysTheSavedStartMiniGameAfterTheHelloLine) {
  // Finished and saved as tracing, so Start shows the rope and Reset has a choice to replay.
  Record()->LetterMinigameCompleted = true;
  Record()->SelectedStartMinigame = AlphabetLevelStartMinigame::DrawLetter;
  int resets = 0;
  Start();
  // Subscribed after Start because the controller does not exist before it.
  subscriptions.push_back(controller->ObjectMiniGameReset().Subscribe([&resets] { ++resets; }));
  ASSERT_TRUE(controller->ObjectRoot());
  view->ResetButton->OnClick().Invoke();
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(controller->DrawingController());
  EXPECT_TRUE(controller->ObjectsList().empty());
  // Reset is hidden while the start mini-game runs again.
  EXPECT_FALSE(view->ResetButton->GameObject()->ActiveSelf());
  EXPECT_EQ(controller->CurrentSound().Clip(), hello);
}

}  // namespace
}  // namespace Velmoor::App::Alphabet::Testing
