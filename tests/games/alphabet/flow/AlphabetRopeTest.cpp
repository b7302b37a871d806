/*
 * Checks the rope of objects once the letter phase is over: where objects hang, how the rope
 * scrolls and wraps, when the help hand shows, and how a tapped object goes through its mini-game
 * and story. Objects hang on a sine curve, and drags and flings move one shared offset that places
 * them all. A tap locks the scene input, brings the object to the middle and opens its mini-game;
 * solving it leads through the turn and the story back to the rope. Tests prepare level, config
 * and record before Start, then send pointer events and step time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "framework/widgets/ui/AdvancedButton.h"
#include "games/alphabet/flow/AlphabetObjectInformer.h"
#include "games/alphabet/minigames/AlphabetGuessLetterInformer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/ui/events/EventTrigger.h"
#include "tests/games/alphabet/flow/FlowFixture.h"

namespace Velmoor::App::Alphabet::Testing {
namespace {

// The camera's orthographic size of 5 is half the height, so the view is 10 units high and 10 *
// 1920 / 1080 = 17.78 wide. It must match the resolution and camera set in FlowTest::SetUp.
constexpr float kViewWidth = 10.0f * 1920.0f / 1080.0f;
constexpr float kTolerance = 1e-3f;

class RopeTest : public FlowTest {
 protected:
  // The level's objects at these rope positions, its start mini-game done: the rope shows at once.
  void ShowRope(const std::vector<float>& xs, float gap = 3.0f) {
    level->DistanceBetweenLastObjects = gap;
    // Ids start at 1 while list positions start at 0: xs[0] becomes object 1.
    for (std::size_t i = 0; i < xs.size(); ++i) AddObject(static_cast<std::int32_t>(i + 1), xs[i]);
    Record()->LetterMinigameCompleted = true;
    Start();
    ASSERT_EQ(controller->ObjectsList().size(), xs.size());
  }
  // Guess-the-letter for every object, and a one-second story line.
  void WithGuessLetter() {
    // Call it before Start or ShowRope, which pass the config on. The story clip is merely
    // registered under its path; an object uses it when its CaptionSoundReference names that path.
    const char* path = "Assets/AssetBundle/Alphabet/Common/GuessLetter.prefab";
    MakeTemplate(path, "GuessLetter")->AddComponent<AlphabetGuessLetterInformer>();
    config->GuessLetterMinigamePrefab = ViewReference(path);
    provider->Assets["Assets/AssetBundle/Alphabet/A/Story.wav"] = Clip(1.0f, "Story");
  }
  Ref<AlphabetGuessLetterInformer> MiniGame() const {
    return controller->MiniGameView().As<AlphabetGuessLetterInformer>();
  }
  // Sends down and up with the same event data straight to the object's trigger, without a
  // raycast. With dragged set, the release looks like the end of a drag.
  void Tap(const AlphabetObjectView& objectView, int pointerId, bool dragged = false) {
    const auto trigger = TriggerOf(objectView);
    auto data = Pointer(pointerId, {960, 540}, {}, dragged);
    trigger->OnPointerDown(*data);
    trigger->OnPointerUp(*data);
  }
};

TEST_F(RopeTest, CloseObjectsSpreadToAPeriodOfViewWidthPlusTheGapFarOnesKeepTheirSpan) {
  struct Case {
    const char* name;
    std::vector<float> xs;
    float stretch;
    float period;
    float minX;
  };
  // The objects span 2 units and the gap adds 3, so one round is 5 units long. Filling 17.78 + 3 =
  // 20.78 takes a stretch of 20.78 / 5 = 4.16.
  const float close = (kViewWidth + 3.0f) / 5.0f;
  // The wide case spans 40 + 3 = 43 units and starts half a gap before its leftmost object: -20 -
  // 1.5 = -21.5. Its positions are unsorted, so taking the first and last entry for the span would
  // give 20 instead of 40.
  const Case cases[] = {
      {"closer than a screen",
       {-1.0f, 0.0f, 1.0f},
       close,
       kViewWidth + 3.0f,
       -kViewWidth / 2.0f - 1.5f},
      {"wider than a screen", {-20.0f, 20.0f, 0.0f}, 1.0f, 43.0f, -21.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // AddObject appends to the level and Start reuses the controller, so each case rebuilds the
    // fixture. The framework's own SetUp comes before the first case and its TearDown after the
    // last, which keeps the calls paired.
    TearDown();
    SetUp();
    ShowRope(c.xs);
    EXPECT_NEAR(controller->Period(), c.period, kTolerance);
    EXPECT_NEAR(controller->MinX(), c.minX, kTolerance);
    EXPECT_NEAR(controller->MaxX(), c.minX + c.period, kTolerance);
    const auto& views = controller->ObjectsList();
    for (std::size_t i = 0; i < views.size(); ++i) {
      EXPECT_NEAR(views[i]->StartPosition.x, c.xs[i] * c.stretch, kTolerance);
      const Vector3 rope = views[i]->RopeRoot->Transform()->Position();
      EXPECT_NEAR(rope.x, c.xs[i] * c.stretch, kTolerance) << "in list order";
      EXPECT_NEAR(rope.y, std::sin(0.5f * rope.x), kTolerance) << "on the rope curve";
    }
    // Scrolled by more than a screen, every object stays inside the wrap window.
    DragBy(RootTrigger(), 12.0f);
    for (std::size_t i = 0; i < views.size(); ++i) {
      const float x = RopeXs()[i];
      EXPECT_GE(x, controller->MinX() - kTolerance);
      EXPECT_LE(x, controller->MaxX() + kTolerance);
      // In the wide case the object at 20 scrolls to 32, beyond the right edge at 21.5, and
      // reappears at 32 - 43 = -11, which is -1 turn. The one at -20 moves to -8 and stays at 0
      // turns.
      const float turns = (x - (views[i]->StartPosition.x + 12.0f)) / c.period;
      EXPECT_NEAR(turns, std::round(turns), kTolerance) << "whole periods away";
    }
  }
}

TEST_F(RopeTest, EachObjectGetsItsMiniGameOnceAndKeepsIt) {
  // One weight leaves one possible choice for an object without a saved mini-game; object 2 has a
  // saved one of another type.
  general._objectMinigameWeights = {{AlphabetLevelObjectMinigame::GuessSyllable, 1.0f}};
  Record()->ObjectMinigames =
      std::vector<SelectedMinigame>{{2, AlphabetLevelObjectMinigame::GuessFirstLetter}};
  ShowRope({-1.0f, 1.0f});
  EXPECT_EQ(controller->ObjectsList()[0]->MinigameType, AlphabetLevelObjectMinigame::GuessSyllable);
  EXPECT_EQ(controller->ObjectsList()[1]->MinigameType,
            AlphabetLevelObjectMinigame::GuessFirstLetter);
  ASSERT_TRUE(Record()->ObjectMinigames);
  ASSERT_EQ(Record()->ObjectMinigames->size(), 2u);
  // The new choice for object 1 is added behind the saved entry, so the list is in order of
  // choosing, not of ids.
  EXPECT_EQ(Record()->ObjectMinigames->back().ObjectId, 1);
}

TEST_F(RopeTest, ScrollSoundPlaysOnlyPastTwoUnitsFromWhereItLastPlayed) {
  // With no click sound set, a playing source means the scroll sound.
  view->ClickSound = nullptr;
  config->ScrollObjectsSound = AudioReference("Assets/AssetBundle/Alphabet/Common/Scroll.wav");
  ShowRope({-1.0f, 1.0f});
  struct Case {
    float dx;
    bool plays;
  };
  // The cases run on one rope and add up. The offset goes 1.5, 1.9, 2.1, and the sound plays 2.1
  // from the start. Then 0.2 is 1.9 away from there, which is silent, and -0.1 is 2.2 away, which
  // plays.
  const Case cases[] = {{1.5f, false}, {0.4f, false}, {0.2f, true}, {-1.9f, false}, {-0.3f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    // No time passes between the cases, so a sound started by the one before would still count as
    // playing.
    viewAudio->Stop();
    DragBy(RootTrigger(), c.dx);
    EXPECT_EQ(viewAudio->IsPlaying(), c.plays);
  }
}

TEST_F(RopeTest, FlingRunsTwoSecondsOverTwiceTheLastSecondsDrag) {
  ShowRope({-1.0f, 1.0f});
  const auto root = RootTrigger();
  DragBy(root, 1.0f);  // older than a second at release: not counted
  StepSeconds(1.2f);
  // Three drags of 0.5 make 1.5 units within the last second, so the fling covers 2 * 1.5 = 3
  // units.
  for (int i = 0; i < 3; ++i) {
    DragBy(root, 0.5f);
    Step(6);
  }
  // The offset is already 1 + 1.5 = 2.5 here, as the old drag still moved the rope; it is left out
  // of the fling alone.
  const float released = controller->ObjectOffset();
  root->OnEndDrag(*Pointer(0, {960, 540}, {}, true));
  ASSERT_TRUE(controller->PostObjectDragMovementSequence());
  // At half time the ease-out gives 1 - 0.5 * 0.5 = 0.75, or 2.25 units. The rope still moves 1.5
  // units a second then, so the wider tolerance of 0.05 allows for about a thirtieth of a second
  // of step rounding.
  StepSeconds(1.0f);
  // Quadratic ease-out, half way: three quarters of the way.
  EXPECT_NEAR(controller->ObjectOffset(), released + 0.75f * 3.0f, 0.05f);
  // Passes the end of the two seconds; the offset must stop at its target and the sequence must be
  // gone.
  StepSeconds(1.1f);
  EXPECT_NEAR(controller->ObjectOffset(), released + 3.0f, kTolerance);
  EXPECT_FALSE(controller->PostObjectDragMovementSequence());
}

TEST_F(RopeTest, HelpHandAfterThreeSecondsOnTheUnsolvedObjectNearestTheMiddle) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> solved;
    std::size_t expected;
  };
  // Stretched to -8.9, 1.5 and 7.4 on the screen.
  const Case cases[] = {
      {"none solved", {}, 1},
      {"the middle one solved", {2}, 2},
      {"all solved", {1, 2, 3}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // Set before ShowRope, because the views take their solved state when the rope is built.
    Record()->PlayedSampleIds = c.solved;
    ShowRope({-6.0f, 1.0f, 5.0f});
    // 2.9 s is just short of the wait and the next 0.2 s crosses it.
    StepSeconds(2.9f);
    EXPECT_FALSE(controller->HandObject());
    StepSeconds(0.2f);
    ASSERT_TRUE(controller->HandObject());
    const auto& target = controller->ObjectsList()[c.expected]->Object;
    // The hand hangs under the picture, so it moves along with the object.
    EXPECT_EQ(controller->HandObject()->Transform()->Parent(), target->Transform());
    EXPECT_NEAR(controller->HandObject()->Transform()->LocalScale().x, 0.01f, kTolerance);
  }
}

TEST_F(RopeTest, AnyDragHidesTheHandAndStartsItsWaitAgain) {
  ShowRope({-1.0f, 1.0f});
  StepSeconds(3.1f);
  ASSERT_TRUE(controller->HandObject());
  // A tenth of a unit is enough to hide the hand.
  DragBy(RootTrigger(), 0.1f);
  EXPECT_FALSE(controller->HandObject());
  RootTrigger()->OnEndDrag(*Pointer(0, {960, 540}, {}, true));
  // The wait is counted afresh: more than 3 s have passed since the rope appeared, yet the hand
  // stays away until another 3 s are over.
  StepSeconds(2.9f);
  EXPECT_FALSE(controller->HandObject());
  StepSeconds(0.2f);
  EXPECT_TRUE(controller->HandObject());
}

TEST_F(RopeTest, SecondFingerMovesNoObjectButDragsOnEmptySpaceComeFromAnyFinger) {
  ShowRope({-1.0f, 1.0f});
  const auto& first = *controller->ObjectsList().front();
  // Drops the log of the start, so the counts below cover the taps alone.
  ClearLog();
  Tap(first, 1);
  DragBy(TriggerOf(first), 1.0f, 1);
  // Exactly zero, without a tolerance: the drag of finger 1 on an object must not touch the
  // offset.
  EXPECT_EQ(controller->ObjectOffset(), 0.0f);
  EXPECT_FALSE(first.IgnoreClicks);
  EXPECT_EQ(CountLog("SetRaycastEnabled=False"), 0);

  // The same finger on the rope's root does scroll. The result is 1 and not 2, which again shows
  // that the drag on the object added nothing.
  DragBy(RootTrigger(), 1.0f, 1);
  EXPECT_NEAR(controller->ObjectOffset(), 1.0f, kTolerance);

  Tap(first, 0, true);
  EXPECT_EQ(CountLog("SetRaycastEnabled=False"), 0) << "a tap that turned into a drag";
  Tap(first, 0);
  // The tap that counts locks the scene input and makes the object ignore further clicks until its
  // mini-game is open.
  EXPECT_EQ(CountLog("SetRaycastEnabled=False"), 1);
  EXPECT_TRUE(first.IgnoreClicks);
}

TEST_F(RopeTest, TappedObjectComesToTheMiddleWhileTheOthersRiseOutOfView) {
  ShowRope({-4.0f, 4.0f});
  const auto& views = controller->ObjectsList();
  Tap(*views[1], 0);
  // The bring-in takes about a second, so 1.05 s is just past its end.
  StepSeconds(1.05f);
  EXPECT_NEAR(views[1]->RopeRoot->Transform()->Position().x, 0.0f, kTolerance);
  const Vector3 other = views[0]->RopeRoot->Transform()->Position();
  // The lift of 10 is added to the rope curve at the object's own x. It equals the full height of
  // the view, which takes the object out of sight.
  EXPECT_NEAR(other.y, std::sin(0.5f * other.x) + 10.0f, kTolerance);
  EXPECT_NEAR(controller->SavedObjectOffset(), 10.0f, kTolerance);
}

TEST_F(RopeTest, SolvedObjectTurnsIntoColourTellsItsStoryAndTheRopeComesBack) {
  WithGuessLetter();
  // The leaf turns through its animator; its animation events end the turn.
  const auto rope = provider->Assets.at("Assets/AssetBundle/Alphabet/Common/Rope.prefab")
                        .As<Platform::GameObject>();
  const auto leaf = rope->AddComponent<Platform::Animator>();
  // The controller has the triggers but a single state and no transitions, so nothing ends the
  // turn by itself. The test calls the informer's Command methods where animation events would.
  leaf->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(
      nlohmann::json::parse(R"({"parameters": [{"name": "Rotate", "type": "Trigger"},
          {"name": "ShowRope", "type": "Trigger"}, {"name": "HideRope", "type": "Trigger"}],
          "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})"),
      "Leaf"));
  // Set on the template before Start, so that the ropes created from it have a leaf animator.
  rope->GetComponent<AlphabetObjectInformer>()->_leafAnimator = leaf;
  level->DistanceBetweenLastObjects = 3.0f;
  AddObject(1, -4.0f);
  AddObject(2, 4.0f).CaptionSoundReference =
      AudioReference("Assets/AssetBundle/Alphabet/A/Story.wav");
  Record()->LetterMinigameCompleted = true;
  Start();
  std::vector<std::int32_t> solved;
  std::vector<std::int32_t> ended;
  // Subscribed after Start, which creates the controller, and before the tap that sets the
  // mini-game going.
  subscriptions.push_back(controller->ObjectMiniGameSolved().Subscribe(
      [&solved](std::int32_t id) { solved.push_back(id); }));
  subscriptions.push_back(controller->ObjectMiniGameStoryEnded().Subscribe(
      [&ended](std::int32_t id) { ended.push_back(id); }));
  // A copy of the list, so played keeps its view whatever the controller does with its own list.
  const auto views = controller->ObjectsList();
  const auto& played = *views[1];
  played.Informer()->FromAnimationShowObject();
  Tap(played, 0);
  StepSeconds(1.05f);
  const auto game = MiniGame();
  ASSERT_TRUE(game);
  // The lock from the tap is lifted once the mini-game is open.
  EXPECT_FALSE(played.IgnoreClicks);

  // From here to the end the input must go off once, at the right answer, and on once, when the
  // rope is back.
  ClearLog();
  game->RightVariantSelected().Raise();
  EXPECT_EQ(CountLog("SetRaycastEnabled=False"), 1);
  game->Completed().Raise();
  EXPECT_EQ(solved, std::vector<std::int32_t>{2});
  EXPECT_TRUE(played.Completed);
  EXPECT_TRUE(played.Informer()->QuestionMarkRoot()->ActiveSelf()) << "until the turn";
  // The turn hides the question mark and the silhouette, then the story starts.
  played.Informer()->CommandEndStartRotate();
  EXPECT_FALSE(played.Informer()->QuestionMarkRoot()->ActiveSelf());
  const auto drawn = played.Object->GetComponentInChildren<Platform::MeshRenderer>(true);
  // The silhouette material has been replaced by the atlas page's own.
  EXPECT_EQ(drawn->SharedMaterials()[0], skeleton->AtlasMaterials().front());
  // The story waits for the end of the turn, not for time: after half a second the picture still
  // has its normal size.
  StepSeconds(0.5f);
  EXPECT_NEAR(played.Object->Transform()->LocalScale().x, 1.0f, kTolerance) << "still turning";
  played.Informer()->CommandEndRotate();
  // The picture grows to double size in about a second. The story's end comes about 1.5 s after
  // the turn, so it is not due yet at 1.05 s but is at 1.55 s.
  StepSeconds(1.05f);
  EXPECT_NEAR(played.Object->Transform()->LocalScale().x, 2.0f, kTolerance);
  EXPECT_TRUE(ended.empty());
  StepSeconds(0.5f);  // the line's length - 0.5 s
  EXPECT_EQ(ended, std::vector<std::int32_t>{2});
  // Shrinking back and lowering the other objects take about a second more.
  StepSeconds(1.05f);
  EXPECT_NEAR(played.Object->Transform()->LocalScale().x, 1.0f, kTolerance);
  const Vector3 other = views[0]->RopeRoot->Transform()->Position();
  EXPECT_NEAR(other.y, std::sin(0.5f * other.x), kTolerance) << "the others came down";
  EXPECT_EQ(CountLog("SetRaycastEnabled=True"), 1);
  EXPECT_TRUE(view->ResetButton->GameObject()->ActiveSelf());
  Step();
  EXPECT_FALSE(game) << "the mini-game left with the story";
}

TEST_F(RopeTest, ForcedObjectPlaysAtOnceUnsolvedAndBackFromItsMiniGameEndsTheStep) {
  WithGuessLetter();
  AddObject(1, -4.0f);
  // The forced object is named by its AnalyticName, which AddObject otherwise fills with the
  // caption, here "Apple2".
  AddObject(2, 4.0f).AnalyticName = "Pear";
  Record()->PlayedSampleIds = std::vector<std::int32_t>{2};
  controller.reset();
  Start(true, "Pear");
  ASSERT_EQ(controller->ObjectsList().size(), 1u);
  const auto& played = *controller->ObjectsList()[0];
  // The list holds one view, but DataIndex still points to its place in the level's objects, where
  // Pear is second.
  EXPECT_EQ(played.DataIndex, 1);
  EXPECT_FALSE(played.Completed) << "forced objects play unsolved";
  EXPECT_FALSE(controller->LetterShow()) << "no letter phase";
  // No tap is sent: two steps are enough for the mini-game to open.
  Step(2);
  ASSERT_TRUE(MiniGame());
  view->BackButton->OnClick().Invoke();
  EXPECT_EQ(backToMenu, 1);
}

TEST_F(RopeTest, SingleObjectHangsAtTheCameraAndSkipsTheBringIn) {
  // Placed before Start, so the rope is built around this camera position.
  camera->Transform()->SetPosition({2.0f, 0.0f, -10.0f});
  ShowRope({-3.0f});
  const Vector3 rope = controller->ObjectsList()[0]->RopeRoot->Transform()->Position();
  // The object's own -3 is not used; x comes from the camera, and the curve gives sin(0.5 * 2) =
  // sin(1).
  EXPECT_NEAR(rope.x, 2.0f, kTolerance);
  EXPECT_NEAR(rope.y, std::sin(1.0f), kTolerance);
  Tap(*controller->ObjectsList()[0], 0);
  // Two steps instead of the second a bring-in takes, as the object already hangs in the middle.
  Step(2);
  EXPECT_NEAR(controller->ObjectsList()[0]->RopeRoot->Transform()->Position().x, 2.0f, kTolerance);
  EXPECT_FALSE(controller->ObjectsList()[0]->IgnoreClicks) << "the mini-game starts at once";
}

TEST_F(RopeTest, UnsolvedObjectDrawsAsASilhouetteOfItsAtlasSolvedOneInColour) {
  // Object 2 counts as solved, so one rope shows both looks side by side.
  Record()->PlayedSampleIds = std::vector<std::int32_t>{2};
  ShowRope({-1.0f, 1.0f});
  const auto& page = skeleton->AtlasMaterials().front();
  const auto drawn = [](const AlphabetObjectView& objectView) {
    return objectView.Object->GetComponentInChildren<Platform::MeshRenderer>()->SharedMaterials();
  };
  const auto& unsolved = *controller->ObjectsList()[0];
  const auto& solved = *controller->ObjectsList()[1];
  // The rope's animation shows the pictures.
  unsolved.Informer()->FromAnimationShowObject();
  solved.Informer()->FromAnimationShowObject();
  ASSERT_EQ(drawn(unsolved).size(), 1u);
  EXPECT_EQ(drawn(unsolved)[0]->Shader(), Platform::Shader::Find("Sprites/Silhouette"));
  EXPECT_EQ(drawn(unsolved)[0]->MainTexture(), page->MainTexture());
  // The copy carries this object's texture. Writing it into the shared material from the config
  // would change other silhouettes as well.
  EXPECT_NE(drawn(unsolved)[0], config->ObjectSilhouetteMaterial) << "a copy";
  EXPECT_EQ(drawn(solved)[0], page);
  EXPECT_TRUE(unsolved.Informer()->QuestionMarkRoot()->ActiveSelf());
  EXPECT_FALSE(solved.Informer()->QuestionMarkRoot()->ActiveSelf());
}

TEST_F(RopeTest, UnsolvedObjectWithoutSkeletonIsLoggedAndShownAsItIs) {
  const auto plain = MakeTemplate("Assets/AssetBundle/Alphabet/A/Box.prefab", "Box");
  // A first child without a skeleton, in the place where the usual picture has its skeleton and
  // TriggerOf looks for the trigger.
  CreateObject("Face", plain->Transform());
  AddObject(1, 0.0f).ObjectPrefabReference =
      ViewReference("Assets/AssetBundle/Alphabet/A/Box.prefab");
  Record()->LetterMinigameCompleted = true;
  Start();
  EXPECT_EQ(CountLog("skeletonRenderer == null", Platform::LogType::Error), 1);
  // The missing skeleton is an error in the log but does not cost the object its place on the
  // rope.
  ASSERT_EQ(controller->ObjectsList().size(), 1u);
  EXPECT_TRUE(controller->ObjectsList()[0]->Object);
}

}  // namespace
}  // namespace Velmoor::App::Alphabet::Testing
