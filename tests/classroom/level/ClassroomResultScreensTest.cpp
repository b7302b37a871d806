// The result, continue and placement-result screens built in code: won or lost by the stars
// share, the text entry, the mascot's animations and sounds, the stars filling 0.5 s apart, the
// automatic Next, the buttons' actions and sound, and the goals read out one after another.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/level/ClassroomLevelContinueViewController.h"
#include "classroom/level/ClassroomLevelResultViewController.h"
#include "classroom/level/ClassroomPreassesmentResultViewController.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/classroom/level/ScreensFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::GameObject;
using Platform::Ref;
using Quarn::Engine::Localization::LocalizedRichText;

// Holds the three animations the screen asks for: "Fun" after a win, "Sad_cycle" after a loss, and
// "Idle", which follows either. One bone and no slots are enough, because the tests read the
// animation state and not what is drawn.
constexpr const char* kMascotSkeleton = R"({
  "bones": [{"name": "root"}], "slots": [], "skins": [{"name": "default", "attachments": {}}],
  "animations": [{"name": "Fun", "duration": 1}, {"name": "Sad_cycle", "duration": 1},
                 {"name": "Idle", "duration": 1}]})";

// Builds the result view by hand, field by field, and puts a real controller over it, so each test
// drives Init and then reads the view, the recorded sounds and the two counters.
class LevelResultScreenTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    root = CreateObject("ResultView", {}, true);
    view = root->AddComponent<ClassroomLevelResultViewInformer>();
    view->_winObj = Child("Win", root);
    view->_loseObj = Child("Lose", root);
    // Three stars turn the share into a fill of share times three: 0.5 gives 1.5 stars, so 1, 0.5
    // and 0.
    for (int i = 0; i < 3; ++i) view->_stars.push_back(ChildWith<Platform::Image>("Star", root));
    const auto text = Child("Text", root);
    text->AddComponent<Platform::RichTextUI>();
    view->_text = text->AddComponent<LocalizedRichText>();
    // The order matters: the keys run from the lowest share to the highest, and the tests expect
    // 0.33, 0.34 and 0.66 to pick the first, second and third.
    view->_textsKeys = {"CR_Low", "CR_Middle", "CR_High"};
    view->_mascot = ChildWith<Platform::SkeletonGraphic>("Mascot", root);
    view->_mascot->SetSkeletonDataAsset(
        Platform::SkeletonDataAsset::FromJson(nlohmann::json::parse(kMascotSkeleton), "Mosi"));
    // Initialize comes after the asset is set, so that the animation state is built from this
    // skeleton.
    view->_mascot->Initialize(true);
    controller = ControllerFactory::Create<ClassroomLevelResultViewController>(view);
    controller->Initialize();
    // Both actions only count, which lets a test tell "not yet", "once" and "twice" apart.
    controller->NextAction = [this] { ++nexts; };
    controller->TryAgainAction = [this] { ++tryAgains; };
  }
  void TearDown() override {
    // The time scale is global and one test sets it to zero. Restoring it here and not at the end
    // of that test also covers a test that stops early on a failed ASSERT.
    Platform::Time::SetTimeScale(1.0f);
    controller.reset();
    ScreensFixture::TearDown();
  }
  // Takes a snapshot in star order, so index 0 is the star that fills first.
  std::vector<float> Fills() const {
    std::vector<float> fills;
    for (const auto& star : view->_stars) fills.push_back(star->FillAmount());
    return fills;
  }

  Ref<GameObject> root;
  Ref<ClassroomLevelResultViewInformer> view;
  std::shared_ptr<ClassroomLevelResultViewController> controller;
  int nexts = 0;
  int tryAgains = 0;
};

// The shares sit close to the borders: 0.33 still loses and 0.34 wins, while 0.66 already has the
// highest text. One controller takes all four in a row, so each Init must also undo the one
// before; the last case goes back from won to lost.
TEST_F(LevelResultScreenTest, TheShareDecidesWinTextMascotAndSound) {
  struct Case {
    float p;
    bool won;
    const char* key;
    const char* animation;
    const char* sound;
  };
  for (const Case c : {Case{0.33f, false, "CR_Low", "Sad_cycle", "level_fail"},
                       Case{0.34f, true, "CR_Middle", "Fun", "level_done"},
                       Case{0.66f, true, "CR_High", "Fun", "level_done"},
                       Case{0.0f, false, "CR_Low", "Sad_cycle", "level_fail"}}) {
    // Without this, front() below would return the first sound of an earlier case.
    service->Sounds.clear();
    controller->Init("L1", c.p);
    EXPECT_EQ(controller->LevelId(), "L1");
    EXPECT_EQ(view->_winObj->ActiveSelf(), c.won) << c.p;
    EXPECT_EQ(view->_loseObj->ActiveSelf(), !c.won) << c.p;
    EXPECT_EQ(view->_text->Key(), c.key) << c.p;
    // An ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(service->Sounds.empty());
    EXPECT_EQ(service->Sounds.front(), c.sound) << c.p;
    // Track 0 holds the whole sequence: the reaction plays once, and the looping "Idle" is queued
    // behind it as its next entry.
    const auto current = view->_mascot->AnimationState()->GetCurrent(0);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->Animation()->Name(), c.animation) << c.p;
    EXPECT_FALSE(current->Loop());
    ASSERT_TRUE(current->Next());
    EXPECT_EQ(current->Next()->Animation()->Name(), "Idle");
    EXPECT_TRUE(current->Next()->Loop());
  }
}

// With no reaction to queue behind, "Idle" is itself the current entry and not the next one. The
// missing animation costs one error in the log, and the fail sound still plays.
TEST_F(LevelResultScreenTest, AMascotWithoutTheLostAnimationLogsItAndStillIdles) {
  view->_mascot->SetSkeletonDataAsset(Platform::SkeletonDataAsset::FromJson(
      nlohmann::json::parse(R"({"bones": [{"name": "root"}], "slots": [],
        "skins": [{"name": "default", "attachments": {}}],
        "animations": [{"name": "Idle", "duration": 1}]})"),
      "Plain"));
  // SetUp already initialized the mascot with the full skeleton, so it is initialized again for
  // the new asset to take effect.
  view->_mascot->Initialize(true);
  controller->Init("L1", 0.0f);
  EXPECT_TRUE(ExpectLog("Sad_cycle", Platform::LogType::Error));
  const auto current = view->_mascot->AnimationState()->GetCurrent(0);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->Animation()->Name(), "Idle");
  EXPECT_EQ(service->Sounds, std::vector<std::string>{"level_fail"});
}

// Follows the timeline of share 0.5, which is 1.5 of 3 stars: the first star sounds at once, the
// second after 0.5 s, and the third has nothing to fill.
TEST_F(LevelResultScreenTest, HalfTheStarsFillOneAfterAnotherWithTheirSounds) {
  controller->Init("L1", 0.5f);
  Step();
  EXPECT_EQ(service->Sounds, (std::vector<std::string>{"level_done", "level_star_1"}));
  EXPECT_EQ(view->_stars[2]->FillAmount(), 0.0f);
  // About 0.45 s after the first star, just short of the 0.5 s gap, so there are still two sounds.
  StepSeconds(0.45f);
  EXPECT_EQ(service->Sounds.size(), 2u);
  // Now about 0.55 s have passed, and the second star has had its turn.
  StepSeconds(0.1f);
  EXPECT_EQ(service->Sounds,
            (std::vector<std::string>{"level_done", "level_star_1", "level_star_2"}));
  // The fills are read only after another half second, when the second star has had time to reach
  // its half.
  StepSeconds(0.5f);
  const std::vector<float> fills = Fills();
  EXPECT_FLOAT_EQ(fills[0], 1.0f);
  EXPECT_FLOAT_EQ(fills[1], 0.5f);
  EXPECT_FLOAT_EQ(fills[2], 0.0f);
  // One more second would leave room for further stars, but an empty star makes no sound, so the
  // count stays at three.
  StepSeconds(1.0f);
  EXPECT_EQ(service->Sounds.size(), 3u);
}

// The stars start at about 0, 0.5 and 1 s, so 1.6 s leaves the last one its full half second too.
// Its sound is the last one recorded.
TEST_F(LevelResultScreenTest, AFullShareFillsEveryStar) {
  controller->Init("L1", 1.0f);
  StepSeconds(1.6f);
  for (float fill : Fills()) EXPECT_FLOAT_EQ(fill, 1.0f);
  EXPECT_EQ(service->Sounds.back(), "level_star_3");
}

TEST_F(LevelResultScreenTest, NextHappensByItselfOnceAfterTheShowDurationOfUnscaledTime) {
  view->_showDuration = 2.0f;
  // At scale zero scaled time stands still, so a countdown that used it would not end and the
  // second check would fail.
  Platform::Time::SetTimeScale(0.0f);
  controller->Init("L1", 1.0f);
  StepSeconds(1.9f);
  EXPECT_EQ(nexts, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(nexts, 1);
  StepSeconds(3.0f);
  EXPECT_EQ(nexts, 1);
}

// A press ends the countdown but not the screen: the Next button pressed by hand afterwards still
// invokes its action.
TEST_F(LevelResultScreenTest, APressedButtonCancelsTheAutomaticNext) {
  controller->Init("L1", 1.0f);
  view->OnTryAgainButtonPressedHandler();
  EXPECT_EQ(tryAgains, 1);
  EXPECT_EQ(service->Sounds.back(), "button_ui");
  // This wait proves the cancel only while it is longer than the view's default _showDuration,
  // which the test leaves as it is.
  StepSeconds(3.5f);
  EXPECT_EQ(nexts, 0);
  view->OnNextButtonPressedHandler();
  EXPECT_EQ(nexts, 1);
}

// Close must stop the countdown as well as destroy the view's object; the Ref to the root then
// tests false.
TEST_F(LevelResultScreenTest, AClosedScreenGoesOnToNothing) {
  controller->Init("L1", 1.0f);
  controller->Close();
  StepSeconds(3.5f);
  EXPECT_EQ(nexts, 0);
  EXPECT_FALSE(root);
}

// Uses the plain ScreensFixture, as the continue view has no fields to wire. Three presses give
// three click sounds, whether or not an action is set.
TEST_F(ScreensFixture, TheContinueButtonsInvokeTheirActionsThenTheClickSound) {
  const auto root = CreateObject("ContinueView", {}, true);
  const auto view = root->AddComponent<ClassroomLevelContinueViewInformer>();
  const auto controller = ControllerFactory::Create<ClassroomLevelContinueViewController>(view);
  controller->Initialize();
  std::vector<std::string> calls;
  view->OnRestartButtonPressedHandler();  // no action yet: only the sound
  // Recording the number of sounds from inside the action shows the order. It reads 1, the click
  // of the earlier press; if the click came before the action, it would read 2.
  controller->RestartAction = [&calls, this] {
    calls.push_back("restart, sounds " + std::to_string(service->Sounds.size()));
  };
  controller->ContinueAction = [&calls] { calls.push_back("continue"); };
  view->OnRestartButtonPressedHandler();
  view->OnContinueButtonPressedHandler();
  EXPECT_EQ(calls, (std::vector<std::string>{"restart, sounds 1", "continue"}));
  EXPECT_EQ(service->Sounds, (std::vector<std::string>{"button_ui", "button_ui", "button_ui"}));
}

// ---- placement result -----------------------------------------------------------------------

class PlacementResultScreenTest : public ScreensFixture {
 protected:
  using Goal = ClassroomSectionConfig::Goal;

  void SetUp() override {
    ScreensFixture::SetUp();
    // The phrase queue is static state of ClassroomActivityBase and outlives a test, so it is
    // emptied here and again in TearDown; otherwise a phrase left by one test could play on into
    // the next.
    ClassroomActivityBase::ResetPhraseQueue();
    root = CreateObject("PlacementView", {}, true);
    view = root->AddComponent<ClassroomPreassesmentResultViewInformer>();
    const auto list = Child("Goals", root);
    // The template lies inside the list, because the items made from it are expected to share its
    // parent.
    view->_itemTemplate = Child("Goal", list);
    // The order of the children matters: the frame is child 0 and the icon child 1, and the icon
    // is looked up by that index.
    Child("Frame", view->_itemTemplate);
    ChildWith<Platform::Image>("Icon", view->_itemTemplate);
    const auto title = Child("Title", view->_itemTemplate);
    title->AddComponent<Platform::RichTextUI>();
    title->AddComponent<LocalizedRichText>();
    controller = ControllerFactory::Create<ClassroomPreassesmentResultViewController>(view);
    controller->Initialize();
    // The tests compare only the sprite's identity, so its size and pivot do not matter.
    icon = Platform::Sprite::Create(Platform::Object::CreateAsset<Platform::Texture2D>(2, 2),
                                    Platform::Rect(0, 0, 2, 2), Platform::Vector2(0.5f, 0.5f));
  }
  void TearDown() override {
    ClassroomActivityBase::ResetPhraseQueue();
    controller.reset();
    ScreensFixture::TearDown();
  }

  Ref<GameObject> root;
  Ref<ClassroomPreassesmentResultViewInformer> view;
  std::shared_ptr<ClassroomPreassesmentResultViewController> controller;
  Ref<Platform::Sprite> icon;
};

// Three pointers go in and two items come out: the null one is skipped without leaving a gap, so
// "count" is at index 1. A goal without an icon still gets its item.
TEST_F(PlacementResultScreenTest, EachGoalGetsAnItemWithItsIconAndTitle) {
  const Goal add{"add", icon, "CR_Goal_Add", "goal_add"};
  const Goal count{"count", {}, "CR_Goal_Count", "goal_count"};
  controller->Init(std::vector<const Goal*>{&add, nullptr, &count});
  ASSERT_EQ(view->Items().size(), 2u);
  EXPECT_EQ(controller->Goals().size(), 2u);
  // The template serves only as the pattern: it is hidden and not among Items().
  EXPECT_FALSE(view->_itemTemplate->ActiveSelf());
  const auto& first = view->Items()[0];
  EXPECT_EQ(first->Transform()->Parent(), view->_itemTemplate->Transform()->Parent());
  // Child 1 is the icon, since SetUp adds the frame first.
  EXPECT_EQ(
      first->Transform()->GetChild(1)->GameObject()->GetComponent<Platform::Image>()->Sprite(),
      icon);
  EXPECT_EQ(first->GetComponentInChildren<LocalizedRichText>(true)->Key(), "CR_Goal_Add");
  EXPECT_EQ(view->Items()[1]->GetComponentInChildren<LocalizedRichText>(true)->Key(),
            "CR_Goal_Count");
}

TEST_F(PlacementResultScreenTest, TheGoalsAreReadAfterTheGreetingOrAtOnceWithoutIt) {
  // No phrase is on the device: each ends at once and the next one is asked for.
  controller->Init(std::vector<Goal>{{"add", icon, "CR_Goal_Add", "goal_add"},
                                     {"silent", icon, "CR_Goal_Silent", ""},
                                     {"count", icon, "CR_Goal_Count", "goal_count"}});
  // The false flag leaves the greeting out, and the goal with an empty phrase is passed over
  // without breaking the chain to "goal_count".
  controller->StartAudio("greeting", false);
  EXPECT_EQ(service->LoadedPhrases, (std::vector<std::string>{"goal_add", "goal_count"}));
  // Cleared so that the second list shows only the second reading, which starts again from the
  // first goal.
  service->LoadedPhrases.clear();
  controller->StartAudio("greeting", true);
  EXPECT_EQ(service->LoadedPhrases,
            (std::vector<std::string>{"greeting", "goal_add", "goal_count"}));
}

// Even with no goals to read, StartAudio silences what was playing before.
TEST_F(PlacementResultScreenTest, WithoutGoalsNothingIsReadAndThePlayingPhraseStops) {
  // 5000 samples on one channel at 1000 per second make a phrase of 5 s.
  service->Phrases["hello"] = Platform::AudioClip::Create("hello", 5000, 1, 1000);
  int helloEnded = 0;
  ClassroomActivityBase::PlayLocalizedSound("hello", [&helloEnded] { ++helloEnded; });
  Step();
  // Were nothing playing here, the checks below would pass without a phrase having been stopped.
  ASSERT_TRUE(ClassroomActivityBase::CurrentAudioInfoIsPlaying());
  // Drops the request for "hello", so anything in the list later comes from StartAudio.
  service->LoadedPhrases.clear();

  controller->Init(std::vector<Goal>{});
  controller->StartAudio("greeting", false);
  EXPECT_TRUE(service->LoadedPhrases.empty());
  // Six seconds outlast the 5 s phrase. Silence alone could then mean that it played out, so the
  // zero in helloEnded is what shows it was cut off, without its end callback.
  StepSeconds(6.0f);
  EXPECT_FALSE(ClassroomActivityBase::CurrentAudioInfoIsPlaying());
  EXPECT_EQ(helloEnded, 0);
}

TEST_F(PlacementResultScreenTest, TheCloseButtonStopsTheReadingClosesAndClicks) {
  // Unlike in the reading test above, this phrase exists and lasts 5 s, so the chain is still
  // waiting on the first goal when the button is pressed.
  service->Phrases["goal_add"] = Platform::AudioClip::Create("goal_add", 5000, 1, 1000);
  controller->Init(std::vector<Goal>{{"add", icon, "CR_Goal_Add", "goal_add"},
                                     {"count", icon, "CR_Goal_Count", "goal_count"}});
  // An empty greeting is passed over even though the flag asks for it: the first phrase requested
  // is the goal's.
  controller->StartAudio("", true);
  EXPECT_EQ(service->LoadedPhrases, (std::vector<std::string>{"goal_add"}));
  int closed = 0;
  auto subscription = controller->Closed().Subscribe([&closed](IWindowController&) { ++closed; });
  // One click has to do three things: stop the phrase, close the window with a single Closed
  // event, and play the button sound.
  view->OnCloseButtonClicked();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(controller->IsClosed());
  EXPECT_EQ(service->Sounds, std::vector<std::string>{"button_ui"});
  // The stopped phrase's end does not read the next goal.
  StepSeconds(6.0f);
  EXPECT_EQ(service->LoadedPhrases, (std::vector<std::string>{"goal_add"}));
  EXPECT_FALSE(root);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
