// The inner states on a running game: the curtains under a pause, the presentation, the
// concert's time limit, the tip's blinking spotlight, an already solved melody and the continue
// button. One location of one level: two musicians, one melody of both, a stage with its
// spotlight and curtains, and the screen's melody panel.

#include <filesystem>

#include "framework/core/services/ServiceContainer.h"
#include "games/band/flow/RockbandController.h"
#include "games/band/stage/ConcertPreparationRockbandState.h"
#include "games/band/stage/ConcertRockbandState.h"
#include "games/band/stage/CurtainsOpeningRockbandState.h"
#include "games/band/stage/RockbandSceneInformer.h"
#include "games/band/stage/RockbandView.h"
#include "games/band/stage/TipCorrectMusicianRockbandState.h"
#include "tests/games/band/BandFixture.h"
#include "tests/games/band/stage/StageParts.h"
#include "tests/shell/app/TestModules.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Rockband::Testing {

namespace {

using Platform::Ref;

// Plays a whole small game frame by frame and watches which inner state runs. Start builds
// everything in a fixed order: the asset provider, the level and its stage, the states, the game,
// the screen, and last the start of the game itself. After that a test moves on by letting time
// pass, by tapping a musician or by pressing the continue button. These settings are what differs
// between the tests: the concert's time limit, where 0 means none, the number of blinks and the
// save.
struct Settings {
  float looseDelay = 0.0f;
  int blinkCount = 1;
  std::string save;
};

class InnerStatesTest : public BandTest {
 protected:
  static void SetUpTestSuite() {
    ::Velmoor::App::Testing::RegisterTestModules();
    Velmoor::Testing::RegisterMapAssetProvider();
  }
  void TearDown() override {
    using Quarn::Service::ServiceContainer;
    // A test that stopped before Start has made no permanent layer, so the layer is looked up
    // before it is disposed. This way the provider added by one test does not stay for the next.
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    provider.reset();
    BandTest::TearDown();
  }

  void Start(const Settings& settings) {
    using Quarn::Service::ServiceContainer;
    provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                     std::make_shared<Velmoor::Testing::MapAssetProvider>());
    templates = MakeTemplates();
    LevelSpec oneMelody;
    // The melody is musician 0 and then musician 1, so a first tap on 1 is a mistake and taps on 0
    // and 1 solve it.
    oneMelody.melodies = {{0, 1}};
    oneMelody.playCount = 2;
    config = MakeConfig({LocationSpec{"Garage", {oneMelody}}});
    level = config->_sceneSettings[0]._rockbandLevels[0];
    // Places the musicians at x = -2 and x = 2, far enough apart to tell from its position whom
    // the spotlight points at.
    for (int i = 0; i < 2; ++i)
      AddMusician(*level, {-2.0f + 4.0f * static_cast<float>(i), 0.0f, 0.0f}, *provider, templates);
    AddStage(config->_sceneSettings[0], *provider, templates);
    AddConcertStates(*config, settings.looseDelay);
    const auto tip = Platform::ScriptableObject::CreateInstance<TipCorrectMusicianRockbandState>();
    tip->_tipDelay = 0.5f;
    tip->_projectorBlinkCount = settings.blinkCount;
    tip->_projectorBlinkDuration = 0.3f;
    tip->_projectorBlinkPauseDuration = 0.2f;
    tip->_nextLevelDelay = 0.5f;
    config->_tipMusicianState = tip;

    std::filesystem::create_directories(SaveFile().parent_path());
    game = MakeGame(config, MakeStorage(settings.save));
    controller = game->Controller();
    // The shared fixture's root template is switched off; the game's own is not (its routines
    // run on it).
    game->Informer()->GameObject()->SetActive(true);
    // The screen is made before the game starts, so it is already there when the first state runs.
    view = MakeScreen(game, templates);
    controller->StartGame(1, 0);
  }

  // Gives null when a state of another class is running, so it serves both as a check and as
  // access to the state.
  template <class T>
  std::shared_ptr<T> Current() const {
    return std::dynamic_pointer_cast<T>(game->InGameSM()->CurrentState());
  }

  // Steps until the state of that class runs; false after `seconds`.
  template <class T>
  bool RunUntil(float seconds) {
    // Looks before it steps, so a state that already runs is found without a frame passing, and
    // looks once more after the last step.
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
      if (Current<T>()) return true;
      Step();
    }
    return static_cast<bool>(Current<T>());
  }

  // Plays the musician through the controller's command, as `slot` counts them in the level, and
  // gives the running state one frame to answer.
  void Tap(std::size_t slot) {
    controller->CommandPlayMusician(controller->MusicianControllers()[slot]);
    Step();
  }

  // A wrong tap; the spotlight's switches until the continue button, which presents the same
  // melody again.
  void CheckTip(int blinks) {
    Start({0.0f, blinks, {}});
    ASSERT_TRUE(RunUntil<ConcertRockbandState>(5.0f));
    Tap(1);  // the melody starts with musician 0
    ASSERT_TRUE(Current<TipCorrectMusicianRockbandState>());
    const auto projector = controller->CurrentScene()->Projector();
    std::vector<bool> shown;
    bool last = projector->ActiveSelf();
    // The limit of 240 frames is 4 s. Three blinks need about 0.5 + 3 × (0.3 + 0.2) + 0.5 = 2.5 s
    // by the timings set in Start, so a tip that never ends fails the test and does not hang it.
    for (int frame = 0; frame < 240 && !view->CompleteMode(); ++frame) {
      Step();
      // Records changes only, not the state in every frame, so the result does not depend on how
      // many frames a blink lasts.
      if (projector->ActiveSelf() != last) shown.push_back(last = projector->ActiveSelf());
    }
    // Each blink is one switch on and one off: three blinks make six entries. The first one being
    // on also means that the spotlight was off when the watch began.
    std::vector<bool> expected;
    for (int i = 0; i < blinks; ++i) {
      expected.push_back(true);
      expected.push_back(false);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(view->CompleteMode());
    EXPECT_FLOAT_EQ(projector->Transform()->Position().x, -2.0f);  // musician 0's spot

    // Kept before the button is pressed, to show that the melody the player failed comes again and
    // not another one.
    const auto melody = controller->CurrentSequence();
    view->OnContinueButtonClicked();
    EXPECT_TRUE(RunUntil<ConcertPreparationRockbandState>(1.0f));
    EXPECT_EQ(controller->CurrentSequence(), melody);
  }

  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
  Ref<Platform::Transform> templates;
  Ref<RockBandConfig> config;
  Ref<RockBandLevel> level;
  std::shared_ptr<RockbandGameState> game;
  std::shared_ptr<RockbandController> controller;
  Ref<RockbandView> view;
};

}  // namespace

TEST_F(InnerStatesTest, PausedTheCurtainsStillOpenButTheMelodyWaits) {
  Start({});
  ASSERT_TRUE(Current<CurtainsOpeningRockbandState>());
  const auto closed = controller->CurrentScene()->Curtains();
  ASSERT_TRUE(closed);
  // The same command pauses here and resumes further down.
  controller->CommandPauseGame();
  StepSeconds(1.2f);
  // The reference taken at the start turns false once its object is destroyed, which shows that
  // the closed curtains were replaced and not just animated.
  EXPECT_FALSE(closed);  // made anew, opening
  EXPECT_TRUE(controller->CurrentScene()->Curtains());
  // 4.2 s of pause have now passed in all, and the state must still not have moved on to the
  // melody.
  StepSeconds(3.0f);
  EXPECT_TRUE(Current<CurtainsOpeningRockbandState>());
  controller->CommandPauseGame();
  EXPECT_TRUE(RunUntil<ConcertPreparationRockbandState>(0.7f));
  EXPECT_TRUE(RunUntil<ConcertRockbandState>(3.0f));
}

TEST_F(InnerStatesTest, WithoutATimeLimitTheConcertWaitsForever) {
  Start({0.0f, 1, {}});
  ASSERT_TRUE(RunUntil<ConcertRockbandState>(5.0f));
  // Six seconds pass once before any tap and once after a correct one, since a limit would count
  // only from that tap.
  StepSeconds(6.0f);
  Tap(0);
  StepSeconds(6.0f);
  const auto concert = Current<ConcertRockbandState>();
  ASSERT_TRUE(concert);
  EXPECT_EQ(concert->State(), ConcertState::Playing);
  // The correct tap moved the melody on to its second step, where it stays.
  EXPECT_EQ(concert->CurrentStepIndex(), 1);
}

TEST_F(InnerStatesTest, TheTimeLimitCountsOnlyAfterACorrectTap) {
  Start({1.0f, 1, {}});
  ASSERT_TRUE(RunUntil<ConcertRockbandState>(5.0f));
  // Three times the limit passes without a tap, and nothing happens because the count has not
  // begun.
  StepSeconds(3.0f);
  ASSERT_TRUE(Current<ConcertRockbandState>());
  Tap(0);
  // 0.8 s after the tap is within the limit of 1 s. The 0.4 s allowed next reach 1.2 s, so the tip
  // has to come at about the limit.
  StepSeconds(0.8f);
  EXPECT_TRUE(Current<ConcertRockbandState>());
  EXPECT_TRUE(RunUntil<TipCorrectMusicianRockbandState>(0.4f));
}

TEST_F(InnerStatesTest, TheTipBlinksTheSpotlightOnceThenOffersContinue) { CheckTip(1); }

TEST_F(InnerStatesTest, TheTipBlinksTheSpotlightThreeTimesThenOffersContinue) { CheckTip(3); }

TEST_F(InnerStatesTest, AMelodySolvedBeforeGivesNoExperienceAndTheContinueButtonEndsAtOnce) {
  // The save already lists melody 0, the only one of the level, as solved.
  Start({0.0f, 1, R"({"Level": 1, "Experience": 0, "IsRememberMusicianTipped": true,
                     "LevelDatas": [{"LevelName": "Garage1", "GuessedMelodies": [0]}]})"});
  ASSERT_TRUE(RunUntil<ConcertRockbandState>(5.0f));
  Tap(0);
  Tap(1);
  const auto concert = Current<ConcertRockbandState>();
  ASSERT_TRUE(concert);
  EXPECT_EQ(concert->State(), ConcertState::Success);
  // The melody counts as a success, yet the experience stays at 0 because it had been solved
  // before.
  EXPECT_EQ(controller->PlayerExperience(), 0);
  // 0.9 s and then 1.1 s lie on the two sides of the one second after which the button appears.
  StepSeconds(0.9f);
  EXPECT_FALSE(view->CompleteMode());
  StepSeconds(0.2f);  // the continue button after its second
  ASSERT_TRUE(view->CompleteMode());
  view->OnContinueButtonClicked();
  EXPECT_EQ(concert->State(), ConcertState::Celebration);
  // No celebration wait: the next melody is presented within a few frames.
  EXPECT_TRUE(RunUntil<ConcertPreparationRockbandState>(0.1f));
}

}  // namespace Velmoor::App::Rockband::Testing
