// Calcium, fluorine and sodium on the headless engine: the rotating handle's short way round,
// the fluorine push by the handle's turn and its catch, the fluorine-water hand and its hiding,
// the nine taps of the sodium crystals, the sodium glass's valve, dissolving and flush, the
// calcium tank's caps, hints and discharge.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/elements/CalciumWaterChemistryMiniGame.h"
#include "games/chemistry/elements/FluorineChemistryMiniGame.h"
#include "games/chemistry/elements/FluorineWaterChemistryMiniGame.h"
#include "games/chemistry/elements/NatriumChemistryMiniGame.h"
#include "games/chemistry/elements/NatriumWaterChemistryMiniGame.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/lab/RotatorHandlerUI.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/testing/EngineTest.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/widgets/small/BlendableVolumeChanger.h"
#include "tests/games/chemistry/experiments/ExperimentTestSupport.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Chemistry::ElementsTesting {
namespace {

using Platform::Ref;
using Platform::Vector3;

using Testing::Experiments::AnimatorWith;
using Testing::Experiments::Place;

Quarn::Sound::Sound::SoundData Tone(const char* name, float seconds) {
  return {Platform::AudioClip::Create(name, static_cast<int>(seconds * 8000.0f), 1, 8000), 1.0f,
          0.0f, false};
}

class ElementsTest : public Platform::Testing::EngineTest {
 protected:
  // googletest runs this once for each fixture derived from this class, so the registration is
  // called several times in one process.
  static void SetUpTestSuite() { ::Velmoor::App::Testing::RegisterTestModules(); }

  static std::shared_ptr<Platform::PointerEventData> Finger() {
    auto data = std::make_shared<Platform::PointerEventData>(nullptr);
    data->SetPointerId(-1);
    return data;
  }
};

// ---- the rotating handle --------------------------------------------------------------------

class RotatorTest : public ElementsTest {
 protected:
  void SetUp() override {
    ElementsTest::SetUp();
    const auto root = Platform::GameObject::Create("Handle");
    // The object stays inactive until its references are filled in, so the component does not
    // start up with empty fields. The other fixtures here build their objects the same way.
    root->SetActive(false);
    knob = Place("Knob", root)->AddComponent<Velmoor::Lib::Util::DraggableObject>();
    crank = Place("Crank", root)->Transform();
    rotator = root->AddComponent<RotatorHandlerUI>();
    rotator->_rotationCenter = root->Transform();
    rotator->_dragger = knob;
    rotator->_rotator = crank;
    rotator->_smoothTime = 0.05f;
    // Placed before activation, so the rotator starts from 170 degrees with a total of 0, close to
    // the half-turn line the first test crosses.
    PutKnob(170.0f);
    root->SetActive(true);
  }

  // Angles run anticlockwise from the x axis about the handle's centre at the origin. 170 degrees
  // at radius 2 is about (-1.97, 0.35).
  void PutKnob(float degrees, float radius = 2.0f) {
    const float rad = degrees * 3.14159265f / 180.0f;
    knob->Transform()->SetPosition(Vector3(radius * std::cos(rad), radius * std::sin(rad), 0));
  }

  Ref<Velmoor::Lib::Util::DraggableObject> knob;
  Ref<Platform::Transform> crank;
  Ref<RotatorHandlerUI> rotator;
};

TEST_F(RotatorTest, AKnobCarriedAcrossHalfATurnTurnsOnForward) {
  EXPECT_NEAR(rotator->CurrentAngle(), 170.0f, 1e-3f);
  PutKnob(-170.0f);
  // A full second is twenty times the smoothing time of 0.05, so the angle has settled before it
  // is compared.
  StepSeconds(1.0f);
  EXPECT_NEAR(rotator->TotalRotation, 20.0f, 0.05f) << "not -340";
  // The angle is not wrapped at 180: it is the start plus the total, 170 + 20 = 190, though the
  // knob itself was put at -170.
  EXPECT_NEAR(rotator->CurrentAngle(), 190.0f, 0.05f);
  EXPECT_NEAR(crank->EulerAngles().z, 190.0f, 0.1f);
  // Then clockwise round and round: 100 degrees to 90, and seven quarter turns on to -180.
  for (const float at : {90.0f, 0.0f, -90.0f, 180.0f, 90.0f, 0.0f, -90.0f, -180.0f}) {
    // Every step is shorter than half a turn, so the short way is unambiguous. From -90 to 180 the
    // plain difference is +270, but it must count as -90.
    PutKnob(at);
    StepSeconds(0.5f);
  }
  // 20 - 100 - 630 = -710: the total keeps adding up over nearly two turns instead of wrapping to
  // a single one.
  EXPECT_NEAR(rotator->TotalRotation, 20.0f - 100.0f - 7 * 90.0f, 0.1f);
}

TEST_F(RotatorTest, TheKnobHeldIsInputAndLetGoItReturnsToItsCircle) {
  knob->SendBeginDrag();
  EXPECT_TRUE(rotator->IsHavingInput());
  PutKnob(100.0f, 3.5f);  // dragged off the circle
  StepSeconds(1.0f);
  // There is no step between the release and the checks, so the knob must be put back within the
  // end-drag call itself.
  knob->SendEndDrag();
  EXPECT_FALSE(rotator->IsHavingInput());
  const Vector3 at = knob->Transform()->Position();
  // 2 is the radius at which SetUp placed the knob. The release corrects the distance and keeps
  // the direction, so 3.5 at 100 degrees becomes 2 at 100 degrees.
  EXPECT_NEAR(std::hypot(at.x, at.y), 2.0f, 1e-3f);
  EXPECT_NEAR(std::atan2(at.y, at.x) * 180.0f / 3.14159265f, 100.0f, 0.1f);
}

// ---- the fluorine tube ----------------------------------------------------------------------

class FluorineTest : public ElementsTest {
 protected:
  void SetUp() override {
    ElementsTest::SetUp();
    const auto host = Platform::GameObject::Create("FluorineExperiment");
    host->SetActive(false);
    informer = host->AddComponent<ChemistryMiniGameInformer>();
    const auto handle = Place("Handle", host);
    // The knob rests at angle 0 and the tests do not move it, so the rotator adds no turn of its
    // own to the total that Turn writes.
    knob = Place("Knob", handle, Vector3(1, 0, 0))
               ->AddComponent<Velmoor::Lib::Util::DraggableObject>();
    rotator = handle->AddComponent<RotatorHandlerUI>();
    rotator->_rotationCenter = handle->Transform();
    rotator->_dragger = knob;
    tap = Place("Tap", host);
    // Starts inactive; whether this object is active is how the tests see that the character can
    // be tapped.
    tap->SetActive(false);
    fluorine = host->AddComponent<FluorineChemistryMiniGame>();
    fluorine->_animator = AnimatorWith(host, {{"ShowTip", "Bool"}, {"TubePush", "Float"}});
    fluorine->_rotator = rotator;
    fluorine->_characterCollider = tap;
    fluorine->_pushCharSound = Tone("Push", 0.2f);
    host->SetActive(true);
    // One frame lets the components start, after which the game has switched the rotator off.
    Step();
  }

  // The handle turned to `degrees` in all, held or let go.
  void Turn(float degrees, bool held) {
    // Begin and end are sent only on a change, so repeated calls with the same `held` continue one
    // drag instead of starting new ones.
    if (held && !rotator->IsHavingInput()) knob->SendBeginDrag();
    if (!held && rotator->IsHavingInput()) knob->SendEndDrag();
    // The total is written directly, past the knob and its smoothing, so the push can be checked
    // against exact angles. The step after it lets the game read the total.
    rotator->TotalRotation = degrees;
    Step();
  }
  float Push() const { return fluorine->_animator->GetFloat("TubePush"); }

  Ref<ChemistryMiniGameInformer> informer;
  Ref<Velmoor::Lib::Util::DraggableObject> knob;
  Ref<RotatorHandlerUI> rotator;
  Ref<Platform::GameObject> tap;
  Ref<FluorineChemistryMiniGame> fluorine;
};

TEST_F(FluorineTest, TheHandleWaitsForTheCharacterInTheTube) {
  EXPECT_FALSE(rotator->Enabled());
  // Four full turns would complete the push once the handle is live; before that they must have no
  // effect at all.
  Turn(-1440.0f, true);
  EXPECT_FLOAT_EQ(Push(), 0.0f);
  EXPECT_FALSE(tap->ActiveSelf());
  // The total returns to 0 before the handle goes live, so the early turn is not counted
  // afterwards.
  Turn(0.0f, false);
  fluorine->OnStartRotatingHandler();
  EXPECT_TRUE(rotator->Enabled());
  EXPECT_TRUE(fluorine->_animator->GetBool("ShowTip"));
}

// Pushing means turning clockwise, so the totals are negative. The push is 0.2 + 0.8 * turned /
// 1440: at 1260 degrees 0.2 + 0.8 * 0.875 = 0.9, and at 1440, four whole turns, it is 1.
TEST_F(FluorineTest, ThreeAndAHalfTurnsPushToPointNineHalfATurnMoreFreesTheCharacter) {
  fluorine->OnStartRotatingHandler();
  Turn(-10.0f, true);
  EXPECT_NEAR(Push(), 0.2f + 0.8f * 10.0f / 1440.0f, 1e-5f) << "the first turn jumps to 0.2";
  EXPECT_FALSE(fluorine->_animator->GetBool("ShowTip")) << "the tip goes at the first movement";
  Turn(-1260.0f, true);
  // Letting go short of the end keeps both the push and the live handle, so the player can take
  // hold again and finish.
  Turn(-1260.0f, false);
  EXPECT_NEAR(Push(), 0.9f, 1e-5f);
  EXPECT_FALSE(tap->ActiveSelf());
  EXPECT_TRUE(rotator->Enabled());
  Turn(-1440.0f, true);
  EXPECT_TRUE(fluorine->IsPushComplete());
  EXPECT_TRUE(tap->ActiveSelf());
  EXPECT_FALSE(rotator->Enabled());
  // The knob is still held here: completing the push must stop the sound by itself, without
  // waiting for a release.
  EXPECT_FALSE(fluorine->IsPushSoundPlaying());
}

TEST_F(FluorineTest, TurningTheWrongWayDrivesThePushBelowZeroAndNeverCompletes) {
  fluorine->OnStartRotatingHandler();
  Turn(720.0f, true);
  // The jump to 0.2 belongs to the right direction alone. The wrong way gives plain -720 / 1440 =
  // -0.5, where the other formula would give -0.2.
  EXPECT_NEAR(Push(), -0.5f, 1e-5f);
  // More than 1440 degrees in size, so a completion test that ignored the sign would pass here and
  // fail the check.
  Turn(2000.0f, true);
  EXPECT_FALSE(fluorine->IsPushComplete());
  EXPECT_FALSE(tap->ActiveSelf());
}

TEST_F(FluorineTest, ThePushSoundPlaysOnlyWhileHeldAndNeverTwice) {
  // Counts the sources in the whole scene that play this clip. IsPushSoundPlaying alone could not
  // show a second source playing over the first.
  const auto playing = [this] {
    int count = 0;
    for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>())
      if (source->IsPlaying() && source->Clip() == fluorine->_pushCharSound.Clip) ++count;
    return count;
  };
  fluorine->OnStartRotatingHandler();
  Turn(-100.0f, true);
  EXPECT_TRUE(fluorine->IsPushSoundPlaying());
  // Further turns within the same drag, each a new frame of movement, must keep the running sound
  // and not start another.
  Turn(-200.0f, true);
  Turn(-300.0f, true);
  EXPECT_EQ(playing(), 1);
  // The angle stays the same, so it is the release that silences the sound.
  Turn(-300.0f, false);
  EXPECT_FALSE(fluorine->IsPushSoundPlaying());
  EXPECT_EQ(playing(), 0);
}

TEST_F(FluorineTest, TheCatchTellsTheHostThreeSecondsLater) {
  int caught = 0;
  const auto subscription = informer->OnElementCatched.Subscribe(
      [&caught](const Ref<ChemistryMiniGameInformer>&) { ++caught; });
  fluorine->OnCatched();
  // 2.9 and then 3.1 seconds bracket the delay of three, which leaves room for the length of a
  // frame on either side.
  StepSeconds(2.9f);
  EXPECT_EQ(caught, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(caught, 1);
}

// ---- the fluorine water ---------------------------------------------------------------------

class FluorineWaterTest : public ElementsTest {
 protected:
  void SetUp() override {
    ElementsTest::SetUp();
    const auto root = Platform::GameObject::Create("FluorineWater");
    root->SetActive(false);
    water = root->AddComponent<FluorineWaterChemistryMiniGame>();
    water->_animator = AnimatorWith(root, {{"Tap", "Trigger"}});
    collider = Place("Character", root)->AddComponent<Platform::BoxCollider2D>();
    water->_characterCollider = collider;
    hand = Place("Hand", root);
    hand->SetActive(false);
    water->_hand = hand;
    water->_blowSound = Tone("Blow", 1.0f);
    root->SetActive(true);
    Step();
    // Shown but not yet in focus: each test calls Play itself, so the hand's four seconds count
    // from a known moment.
    water->Show();
  }

  Ref<FluorineWaterChemistryMiniGame> water;
  Ref<Platform::BoxCollider2D> collider;
  Ref<Platform::GameObject> hand;
};

TEST_F(FluorineWaterTest, TheHandComesFourSecondsAfterTheFocus) {
  EXPECT_TRUE(water->IsStanding());
  water->Play();
  // The two waits end at 3.9 and 4.1 seconds, just before and just after the hand is due.
  StepSeconds(3.9f);
  EXPECT_FALSE(hand->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(hand->ActiveSelf());
}

TEST_F(FluorineWaterTest, ATapOrASlideAwayWithinFourSecondsCancelsTheHand) {
  water->Play();
  StepSeconds(2.0f);
  // The tap comes at two seconds, and the wait below reaches five, well past the moment when the
  // hand would have come.
  water->OnCharacterClick();
  EXPECT_FALSE(water->IsStanding());
  EXPECT_FALSE(collider->Enabled());
  // A trigger is read back with GetBool, which is true once it has been set and until it is reset.
  // The other tests here read triggers the same way.
  EXPECT_TRUE(water->_animator->GetBool("Tap"));
  StepSeconds(3.0f);
  EXPECT_FALSE(hand->ActiveSelf());
  // The collider goes off with the tap, so one jump cannot be tapped twice, and returns when the
  // character stands again.
  water->OnStandingStart();
  EXPECT_TRUE(collider->Enabled());

  water->Play();
  StepSeconds(1.0f);
  // Losing focus at one second must drop the pending hand as well; the wait then ends at five
  // seconds.
  water->StartLostFocus();
  StepSeconds(4.0f);
  EXPECT_FALSE(hand->ActiveSelf());
  EXPECT_FALSE(water->IsHandPending());
}

TEST_F(FluorineWaterTest, PauseStopsTheBlowAndHideDestroysTheCopy) {
  water->Play();
  // The blow lasts one second and no time is stepped before the pause, so the sound cannot have
  // ended by itself.
  water->OnBlowStart();
  EXPECT_TRUE(water->IsBlowing());
  water->Pause();
  EXPECT_FALSE(water->IsBlowing());
  // Taken before Hide, since the component can no longer be asked once it is gone. A Ref tests
  // false when its object has been destroyed, which is what the last check reads.
  const Ref<Platform::GameObject> object = water->GameObject();
  water->Hide();
  // The destruction is looked for after a frame, not directly after Hide.
  Step();
  EXPECT_FALSE(object) << "hidden, the copy is destroyed like the other custom instruments";
}

// ---- the sodium crystals --------------------------------------------------------------------

class SodiumTest : public ElementsTest {
 protected:
  void SetUp() override {
    ElementsTest::SetUp();
    const auto host = Platform::GameObject::Create("SodiumExperiment");
    host->SetActive(false);
    informer = host->AddComponent<ChemistryMiniGameInformer>();
    sodium = host->AddComponent<NatriumChemistryMiniGame>();
    sodium->_animator = AnimatorWith(host, {{"Tap_crystall_1", "Trigger"},
                                            {"Tap_crystall_2", "Trigger"},
                                            {"Tap_crystall_3", "Trigger"},
                                            {"next", "Trigger"}});
    // The crystals stand three units apart, at x = 0, 3 and 6, so the hand's position tells which
    // one it points at.
    for (int i = 0; i < 3; ++i)
      sodium->_crystals.push_back(Place("Crystal", host, Vector3(3.0f * i, 0, 0)));
    tap = Place("Tap", host);
    tap->SetActive(false);
    sodium->_characterCollider = tap;
    sodium->_hand = Place("Hand", host);
    // Five seconds is far longer than the taps take, so a silent run sound means that the game
    // stopped it and not that it ran out.
    sodium->_runSound = Tone("Run", 5.0f);
    for (int i = 0; i < 3; ++i) sodium->_crystalHitSounds.push_back(Tone("Hit", 0.1f));
    host->SetActive(true);
    Step();
    for (const auto& crystal : sodium->_crystals) crystal->SetActive(true);  // the asset shows them
  }

  Ref<ChemistryMiniGameInformer> informer;
  Ref<NatriumChemistryMiniGame> sodium;
  Ref<Platform::GameObject> tap;
};

// Three taps break a crystal. In the first two the third tap adds a run and sets the taps back to
// 0; in the last there is nowhere to run, so the runs stay at 2, the taps stay at 3 and the
// character can be caught.
TEST_F(SodiumTest, NineTapsBreakTheThreeCrystalsAndFreeTheCharacter) {
  EXPECT_FALSE(sodium->_hand->ActiveSelf());
  // One row is one tap: the crystal hit, then what must hold directly after it.
  struct Tap {
    int crystal, runs, taps;
    bool crystalShown, runSound, tappable;
  };
  // The character starts in the last crystal of the array and runs towards the first.
  const std::vector<Tap> taps = {
      {2, 0, 1, true, false, false}, {2, 0, 2, true, false, false}, {2, 1, 0, false, true, false},
      {1, 1, 1, true, true, false},  {1, 1, 2, true, true, false},  {1, 2, 0, false, true, false},
      {0, 2, 1, true, true, false},  {0, 2, 2, true, true, false},  {0, 2, 3, false, true, true}};
  for (std::size_t i = 0; i < taps.size(); ++i) {
    const Tap& t = taps[i];
    // Taps 4 and 7 are the first on a new crystal. The character's arrival there is reported by
    // hand, as no animation plays to do it.
    if (i == 3 || i == 6) sodium->OnStartIdleInCrystal(sodium->_crystals[t.crystal]);
    // The array counts from 0 and the triggers from 1, so crystal 2 fires Tap_crystall_3.
    const std::string trigger = "Tap_crystall_" + std::to_string(t.crystal + 1);
    // Cleared first, because three taps share one trigger and a value left from the last tap would
    // hide that this one set nothing.
    sodium->_animator->ResetTrigger(trigger);
    sodium->OnCrystalClick(sodium->_crystals[t.crystal]);
    SCOPED_TRACE("tap " + std::to_string(i + 1));
    EXPECT_TRUE(sodium->_animator->GetBool(trigger));
    EXPECT_EQ(sodium->RunCount(), t.runs);
    EXPECT_EQ(sodium->TapCount(), t.taps);
    EXPECT_EQ(sodium->_crystals[t.crystal]->ActiveSelf(), t.crystalShown);
    EXPECT_EQ(tap->ActiveSelf(), t.tappable);
    if (i == 2 || i == 5) {
      EXPECT_TRUE(sodium->IsRunSoundPlaying());
      // The third tap on either of the first two crystals starts the run to the next one, with its
      // trigger and its sound.
      EXPECT_TRUE(sodium->_animator->GetBool("next"));
    }
    if (i == 3 || i == 8) {
      EXPECT_FALSE(sodium->IsRunSoundPlaying()) << "settled: the run stopped";
    }
  }
}

TEST_F(SodiumTest, TheHandPointsAtTheCrystalToTapAfterSixQuietSeconds) {
  // Slightly over six seconds without a tap. The hand must then stand at the last crystal of the
  // array, where the character begins.
  StepSeconds(6.2f);
  ASSERT_TRUE(sodium->_hand->ActiveSelf());
  EXPECT_EQ(sodium->_hand->Transform()->Position(), sodium->_crystals[2]->Transform()->Position());
  sodium->OnCrystalClick(sodium->_crystals[2]);
  // One frame is far shorter than the hit sound of 0.1 seconds, so the sound is still playing when
  // the hand is checked.
  Step();
  EXPECT_FALSE(sodium->_hand->ActiveSelf()) << "a hit sound plays: the child is active";
}

TEST_F(SodiumTest, TheCatchFinishesTheExperimentThreeSecondsLater) {
  int caught = 0;
  const auto subscription = informer->OnElementCatched.Subscribe(
      [&caught](const Ref<ChemistryMiniGameInformer>&) { ++caught; });
  sodium->OnCaught();
  // The catch is recorded at once; only the message to the host is delayed.
  EXPECT_TRUE(sodium->IsCaught());
  StepSeconds(2.9f);
  EXPECT_EQ(caught, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(caught, 1);
}

// ---- the sodium glass -----------------------------------------------------------------------

class SodiumWaterTest : public ElementsTest {
 protected:
  void SetUp() override {
    ElementsTest::SetUp();
    const auto root = Platform::GameObject::Create("SodiumWater");
    root->SetActive(false);
    glass = root->AddComponent<NatriumWaterChemistryMiniGame>();
    glass->_animator = AnimatorWith(root, {{"NaWaterLevel", "Float"},
                                           {"WaterFlowStrength", "Float"},
                                           {"WaterCapLevel", "Float"},
                                           {"NaSwim", "Bool"},
                                           {"WaterDischargeButtonEnabled", "Bool"},
                                           {"NaJump", "Trigger"},
                                           {"NaBackToStart", "Trigger"},
                                           {"WaterDischargeButtonPressed", "Trigger"},
                                           {"ShowCraneHint", "Trigger"},
                                           {"ShowButtonHint", "Trigger"}});
    // With a rate of 2 the inflow reaches 0.5 after a quarter of a second, and the flush takes one
    // second. The waits in the tests are worked out from these values.
    glass->_waterIncrease = 2.0f;
    glass->_waterNatriumLevelIncrease = 2.0f;
    glass->_flushingTime = 1.0f;
    character = Place("Character", root)->AddComponent<Platform::BoxCollider2D>();
    button = Place("Flush", root)->AddComponent<Platform::BoxCollider2D>();
    glass->_characterCollider = character;
    glass->_buttonCollider = button;
    glass->_valveBone = Place("Valve", root)->Transform();
    root->SetActive(true);
    Step();
    glass->Show();
    glass->Play();
  }

  // Holds the valve until the water reaches `level`, then lets go and waits for the inflow to
  // stop.
  void FillTo(float level) {
    // The steps of a millisecond keep the level close to the one asked for, and the check of the
    // valve ends the loop if a full glass closes it first.
    glass->OnValveDragStart();
    while (glass->WaterLevel() < level && glass->IsOpeningValve()) Step(1, 0.001f);
    // The inflow dies away gradually, so water still runs in after the release and the final level
    // lies somewhat above `level`. Tests that need the exact value read it afterwards.
    glass->OnValveDragEnd();
    while (glass->WaterFlowRate() > 0.0f) Step(1, 0.001f);
  }

  Ref<NatriumWaterChemistryMiniGame> glass;
  Ref<Platform::BoxCollider2D> character, button;
};

using NatriumState = NatriumWaterChemistryMiniGame::NatriumState;

TEST_F(SodiumWaterTest, AtTheMediumLevelTheCharacterDissolvesJustBelowItOnlySplashes) {
  EXPECT_FALSE(button->Enabled());
  EXPECT_TRUE(character->Enabled());
  glass->OnCharacterClick();
  // IsStanding and State are separate: the character has left its place, while the state stays
  // Standing until it lands in enough water.
  EXPECT_FALSE(glass->IsStanding());
  EXPECT_FALSE(character->Enabled());
  EXPECT_TRUE(glass->_animator->GetBool("NaJump"));
  // The landing is reported by hand, since it belongs to the jump's animation.
  glass->OnCharacterTouchedWater();
  EXPECT_EQ(glass->State(), NatriumState::Standing) << "an empty glass";
  FillTo(0.5f);
  const float level = glass->WaterLevel();
  // FillTo does not hit a level exactly, so the threshold is moved to the water instead. nextafter
  // gives the smallest float above the level, which makes the water short by the least possible
  // amount.
  glass->_waterMediumLevel = std::nextafter(level, 1.0f);
  glass->OnCharacterTouchedWater();
  EXPECT_EQ(glass->State(), NatriumState::Standing) << "just below: a splash";
  EXPECT_FALSE(glass->_animator->GetBool("NaSwim"));
  glass->_waterMediumLevel = level;
  glass->OnCharacterTouchedWater();
  EXPECT_EQ(glass->State(), NatriumState::Dissolving) << "exactly the medium level";
  EXPECT_TRUE(glass->_animator->GetBool("NaSwim"));
}

TEST_F(SodiumWaterTest, LetGoTheInflowFallsAtTheRateItRoseAndAFullGlassStopsTheValve) {
  glass->OnValveDragStart();
  StepSeconds(0.25f, 0.01f);
  const float rate = glass->WaterFlowRate();
  // 0.25 seconds at a rate of 2 is 0.5; the tolerance allows for steps of 0.01 seconds, each of
  // which changes the inflow by 0.02.
  EXPECT_NEAR(rate, 0.5f, 0.011f);
  const float level = glass->WaterLevel();
  glass->OnValveDragEnd();
  // The same quarter of a second that raised the inflow to 0.5 must bring it back to 0.
  StepSeconds(0.25f, 0.01f);
  EXPECT_NEAR(glass->WaterFlowRate(), 0.0f, 0.011f);
  EXPECT_GT(glass->WaterLevel(), level + 0.05f) << "the water still rose after the release";

  glass->OnValveDragStart();
  // Three seconds are more than enough to fill the glass; the level must stop at exactly 1 and not
  // run over.
  StepSeconds(3.0f, 0.01f);
  EXPECT_FLOAT_EQ(glass->WaterLevel(), 1.0f);
  EXPECT_FALSE(glass->IsOpeningValve()) << "full: the valve counts as let go";
  // The test sends no end of drag here, so the inflow has to run down although the finger is still
  // on the valve.
  StepSeconds(1.0f, 0.01f);
  EXPECT_FLOAT_EQ(glass->WaterFlowRate(), 0.0f) << "holding on adds nothing";
  EXPECT_FLOAT_EQ(glass->_animator->GetFloat("WaterCapLevel"), 1.0f);
}

TEST_F(SodiumWaterTest, DissolvedTheFlushEmptiesTheGlassAndTheCharacterReturns) {
  FillTo(0.8f);
  glass->OnCharacterClick();
  glass->OnCharacterTouchedWater();
  ASSERT_EQ(glass->State(), NatriumState::Dissolving);
  // The waits end at 1.9 and 2.1 seconds, on either side of the two seconds the dissolving takes.
  StepSeconds(1.9f);
  EXPECT_EQ(glass->State(), NatriumState::Dissolving);
  StepSeconds(0.2f);
  EXPECT_EQ(glass->State(), NatriumState::Dissolved);
  EXPECT_TRUE(button->Enabled());
  EXPECT_TRUE(glass->_animator->GetBool("WaterDischargeButtonEnabled"));
  EXPECT_FALSE(glass->_animator->GetBool("NaSwim"));
  glass->OnFlushClick();
  // The button goes off with the click itself, so a second click cannot start another flush while
  // this one runs.
  EXPECT_FALSE(button->Enabled());
  EXPECT_EQ(glass->State(), NatriumState::Flushing);
  // Just over the flushing time of one second set in SetUp.
  StepSeconds(1.1f);
  EXPECT_EQ(glass->State(), NatriumState::Standing);
  EXPECT_FLOAT_EQ(glass->WaterLevel(), 0.0f);
  EXPECT_TRUE(glass->IsStanding());
  EXPECT_TRUE(character->Enabled());
  // The dissolved share is back at 0, so the next jump starts a whole new dissolving.
  EXPECT_FLOAT_EQ(glass->Dissolved(), 0.0f);
  EXPECT_FALSE(glass->_animator->GetBool("WaterDischargeButtonEnabled"));
  const Ref<Platform::GameObject> object = glass->GameObject();
  glass->Hide();
  Step();
  EXPECT_FALSE(object);
}

// The asset may offer the flush button while the character still stands beside the glass: the
// flush then ends in the standing state, so the valve fills the glass again, and the character
// is not sent back to where it stands already.
TEST_F(SodiumWaterTest, AFlushThatEndsWithTheCharacterStandingLeavesTheGlassReadyToFill) {
  FillTo(0.8f);
  ASSERT_TRUE(glass->IsStanding());
  // Called directly, without a jump or a dissolving before it, to reach the flush with the
  // character still in its place.
  glass->EnableFlushButton(false);
  glass->OnFlushClick();
  ASSERT_EQ(glass->State(), NatriumState::Flushing);
  StepSeconds(1.1f);
  EXPECT_EQ(glass->State(), NatriumState::Standing);
  EXPECT_TRUE(glass->IsStanding());
  EXPECT_TRUE(character->Enabled());
  EXPECT_FALSE(glass->_animator->GetBool("NaBackToStart")) << "it stands at its start already";
  // A flush that ended in any state but Standing would leave the valve dead, and this second
  // filling would show it.
  FillTo(0.3f);
  EXPECT_GT(glass->WaterLevel(), 0.25f) << "the valve fills the glass again";
}

// ---- the calcium tank -----------------------------------------------------------------------

class CalciumTest : public ElementsTest {
 protected:
  void SetUp() override {
    ElementsTest::SetUp();
    const auto root = Platform::GameObject::Create("CalciumWater");
    root->SetActive(false);
    const auto tankObject = Place("Tank", root);
    // There are two animators: the tank's takes the water, the calcification and the discharge
    // button, and the root's takes the character's moves and the hints. Each check has to read the
    // right one.
    tankAnimator = AnimatorWith(tankObject, {{"WaterFlowStrength", "Float"},
                                             {"WaterCapLevel", "Float"},
                                             {"CalcifiedLevel", "Float"},
                                             {"WaterDischargeButtonEnabled", "Bool"}});
    tank = root->AddComponent<CalciumWaterChemistryMiniGame>();
    tank->ElementRoot = tankObject;
    tank->_animator = AnimatorWith(root, {{"CaBackToStart", "Trigger"},
                                          {"CaJump", "Trigger"},
                                          {"ShowCraneHint", "Trigger"},
                                          {"ShowButtonHint", "Trigger"}});
    crane = Place("Crane", root)->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    discharge =
        Place("Discharge", root)->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
    tank->_craneButton = crane;
    tank->_waterDischargeButton = discharge;
    tank->_valveBone = Place("Valve", root)->Transform();
    tank->_hand = Place("Hand", root);
    root->SetActive(true);
    Step(2);
    tank->Show();
    tank->Play();
  }

  // The crane answers to the release of the finger and the discharge button to a click, so the two
  // helpers send different events.
  void TapCrane() { crane->OnPointerUp(*Finger()); }
  void TapDischarge() { discharge->OnPointerClick(*Finger()); }
  // Crane bursts until the water reaches `level`.
  void FillTo(float level) {
    // Each burst is waited out before the next: 2.6 seconds cover the fade of two. The level may
    // end above the one asked for, and a level over 1 would loop for ever, because a full tank
    // ignores the crane.
    while (tank->WaterLevel() < level) {
      TapCrane();
      StepSeconds(2.6f);
    }
  }

  Ref<Platform::Animator> tankAnimator;
  Ref<CalciumWaterChemistryMiniGame> tank;
  Ref<Velmoor::Lib::Util::SimpleDraggableBehaviour> crane, discharge;
};

TEST_F(CalciumTest, ABurstFadesOverTwoSecondsWhileTheValveTurnsAndBack) {
  TapCrane();
  EXPECT_FLOAT_EQ(tank->WaterFlow(), 1.0f);
  StepSeconds(0.5f);
  // Euler angles are read from 0 to 360, so 330 is the valve turned by -30 degrees.
  EXPECT_NEAR(tank->_valveBone->LocalEulerAngles().z, 330.0f, 0.5f);
  EXPECT_GT(tank->WaterLevel(), 0.0f);
  EXPECT_FLOAT_EQ(tankAnimator->GetFloat("WaterCapLevel"), tank->WaterLevel());
  StepSeconds(2.1f);
  EXPECT_FLOAT_EQ(tank->WaterFlow(), 0.0f);
  // The valve is back at rest. 0 and 360 are the same direction, and the remainder brings 360 to
  // 0.
  EXPECT_NEAR(std::fmod(tank->_valveBone->LocalEulerAngles().z + 360.0f, 360.0f), 0.0f, 0.5f);
  // One burst with the usual ease lets in less than the 0.1 of an even fade, so FillTo needs more
  // than ten of them for a full tank.
  EXPECT_LT(tank->WaterLevel(), 0.1f);
}

TEST_F(CalciumTest, TheWaterLevelCapsTheCalcification) {
  // With an even fade each burst lets in 0.1 of water: three give 0.3.
  const Platform::Ease ease = Platform::Tweens::DefaultEase();
  // The default ease is shared by all tweens, so the old one is saved above and put back once the
  // bursts are over.
  Platform::Tweens::SetDefaultEase(Platform::Ease::Linear);
  for (int burst = 0; burst < 3; ++burst) {
    TapCrane();
    // Fine steps keep the summed inflow within the 0.001 that the check on the level allows.
    StepSeconds(2.6f, 0.001f);
  }
  // Put back before the ASSERT: a failing one leaves the function at once and would pass the
  // linear ease on to later tests.
  Platform::Tweens::SetDefaultEase(ease);
  ASSERT_NEAR(tank->WaterLevel(), 0.3f, 1e-3f);
  tank->ReportCalciumInWater();
  // A full calcification takes about 6.7 seconds, so three would give roughly 0.45 if nothing held
  // it back. Stopping at 0.3125 therefore shows the water's limit and not a lack of time.
  StepSeconds(3.0f);
  EXPECT_NEAR(tank->Calcified(), 0.3125f, 1e-3f) << "water 0.3 stops it at 0.3125";
  EXPECT_FALSE(tankAnimator->GetBool("WaterDischargeButtonEnabled"));
  FillTo(0.4f);
  // The rest, from 0.3125 to 1, needs about 0.69 * 6.7 = 4.6 seconds. The calcium is not reported
  // again: more water is enough to let it go on.
  StepSeconds(6.0f);
  EXPECT_FLOAT_EQ(tank->Calcified(), 1.0f) << "from water 0.4 on it reaches 1";
  EXPECT_TRUE(tankAnimator->GetBool("WaterDischargeButtonEnabled"));
}

TEST_F(CalciumTest, ACalcificationFromNothingToFullTakesAtLeastSixPointSevenSeconds) {
  // With water at 0.4 or more the level sets no limit below 1, so time alone decides.
  FillTo(0.4f);
  tank->ReportCalciumInWater();
  // 6.6 and then 6.8 seconds bracket the 6.7 that a whole calcification takes.
  StepSeconds(6.6f);
  EXPECT_LT(tank->Calcified(), 1.0f);
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(tank->Calcified(), 1.0f);
}

TEST_F(CalciumTest, TheDischargeWaitsForAFullCalcificationWithTheCalciumInTheWater) {
  // A little above 0.4, so the comparisons with 0.4 below tell a tank left full from one that has
  // begun to drain.
  FillTo(0.45f);
  TapDischarge();
  EXPECT_GT(tank->WaterLevel(), 0.4f) << "out of the water: nothing";
  tank->ReportCalciumInWater();
  // Three of about 6.7 seconds leave the calcification near 0.45, far below the 0.99 the button
  // needs.
  StepSeconds(3.0f);
  TapDischarge();
  EXPECT_GT(tank->WaterLevel(), 0.4f) << "below 0.99: nothing";
  // Eight seconds in all, so the calcification is complete and the same button now works.
  StepSeconds(5.0f);
  TapDischarge();
  // The calcium counts as out of the water from the tap on, while the tank is still draining.
  EXPECT_FALSE(tank->CalciumInWater());
  StepSeconds(1.1f);
  EXPECT_FLOAT_EQ(tank->WaterLevel(), 0.0f);
  EXPECT_FLOAT_EQ(tank->Calcified(), 0.0f);
  EXPECT_TRUE(tank->_animator->GetBool("CaBackToStart"));
}

// The release sound is the one that fades with the draining water; the inflow's stays silent.
TEST_F(CalciumTest, TheDischargeFadesTheReleaseSoundWithTheWaterLevel) {
  // The audio source is added before the volume changer that works with it. The clip is ten
  // seconds long and loops, so if it falls silent the tank has stopped it.
  const auto sound = [&](const char* name) {
    const auto object = Place(name, tank->GameObject());
    const auto source = object->AddComponent<Platform::AudioSource>();
    source->SetClip(Platform::AudioClip::Create(name, 8000 * 10, 1, 8000));
    source->SetLoop(true);
    return object->AddComponent<BlendableVolumeChanger>();
  };
  tank->_releaseWaterSound = sound("Release");
  tank->_waterFlowSound = sound("Flow");
  FillTo(0.45f);
  tank->ReportCalciumInWater();
  StepSeconds(8.0f);
  // The discharge ignores a tap below this value, and every check after it would then fail for the
  // wrong reason.
  ASSERT_GE(tank->Calcified(), 0.99f);
  TapDischarge();
  EXPECT_TRUE(tank->_releaseWaterSound->AudioSource()->IsPlaying());
  StepSeconds(0.5f);
  // The list is indexed on the next line, so an empty one must end the test first.
  ASSERT_FALSE(tank->_releaseWaterSound->Volumes().empty());
  // The level is still falling, so the volume is compared with the level at this moment and not
  // with a fixed number.
  EXPECT_NEAR(tank->_releaseWaterSound->Volumes()[0], tank->WaterLevel(), 0.02f);
  EXPECT_GT(tank->_releaseWaterSound->Volumes()[0], 0.05f) << "half way the water still runs";
  EXPECT_FLOAT_EQ(tank->_waterFlowSound->Volumes()[0], 0.0f) << "no inflow, no inflow sound";
  // 1.1 seconds after the tap the tank is empty, and the sound must be stopped, not just turned
  // down to 0.
  StepSeconds(0.6f);
  EXPECT_FALSE(tank->_releaseWaterSound->AudioSource()->IsPlaying());
}

TEST_F(CalciumTest, TheCraneHintRepeatsEveryFifteenSecondsAndAFullTankIgnoresTheCrane) {
  StepSeconds(15.1f);
  EXPECT_TRUE(tank->_animator->GetBool("ShowCraneHint"));
  // The trigger stays set until it is cleared, so without this the second hint could not be told
  // from the first.
  tank->_animator->ResetTrigger("ShowCraneHint");
  // This wait ends at 29.9 seconds and the next at 30.2, on either side of the second hint at 30.
  StepSeconds(14.8f);
  EXPECT_FALSE(tank->_animator->GetBool("ShowCraneHint"));
  StepSeconds(0.3f);
  EXPECT_TRUE(tank->_animator->GetBool("ShowCraneHint"));
  tank->_animator->ResetTrigger("ShowCraneHint");

  // More than ten bursts of 2.6 seconds take over 26 seconds, longer than the hint's interval. The
  // trigger is not cleared afterwards, so the last check also covers the time of filling.
  FillTo(1.0f);
  const float level = tank->WaterLevel();
  // Lets the last burst end completely, so that any flow seen after the tap could come only from
  // that tap.
  StepSeconds(1.0f);
  TapCrane();
  EXPECT_FLOAT_EQ(tank->WaterFlow(), 0.0f) << "full: the crane does nothing";
  EXPECT_FLOAT_EQ(tank->WaterLevel(), level);
  // Longer than the interval of fifteen seconds, so a hint still being repeated would have shown.
  StepSeconds(20.0f);
  EXPECT_FALSE(tank->_animator->GetBool("ShowCraneHint")) << "no hint over a full tank";
}

TEST_F(CalciumTest, HiddenTheTankIsDestroyed) {
  // Held from outside the tank, so that it can still be tested after Hide and one frame have taken
  // the object away.
  const Ref<Platform::GameObject> object = tank->GameObject();
  tank->Hide();
  Step();
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::ElementsTesting
