// The burner: how fast the heat rises with the flame, when the clean-up comes and how fast the
// heat then falls, what a paused burner still does, the element's reset states, and the heat's
// scene hooks; gold and phosphorus on its plate.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/elements/AurumChemistryBurner.h"
#include "games/chemistry/elements/PhosphorusChemistryBurner.h"
#include "games/chemistry/lab/ChemistryBurner.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "tests/games/chemistry/instruments/InstrumentFixture.h"

namespace Velmoor::App::Chemistry::Testing {
namespace {

// Puts an element on a burner, slides the flame and checks the heat, the element's animator
// parameters and the components attached to it as time is stepped. MakeBurner comes first in each
// test, directly or through MakeGold and MakePhosphorus, which pass their own parameters and add
// their component to the placed element. Slide sets the flame, HeatTo runs frames up to a given
// heat, and Wait and Step let time pass. This JSON array is the default parameter list, and it
// must end in its closing bracket, because one test cuts that off to append more.
constexpr const char* kHeatParameters = R"([
  {"name": "HeatIntensity", "type": "Float"}, {"name": "DelayedBurnIntensity", "type": "Float"},
  {"name": "BurnIntensity", "type": "Float"}, {"name": "MaxBurnIntensity", "type": "Float"},
  {"name": "CleanUp", "type": "Trigger"}])";

// There is no SetUp here because the tests need different parameters and layers. The members
// burner and element are unset until MakeBurner has run.
class ChemistryBurnerTest : public InstrumentTest {
 protected:
  // A burner with an element of the heat parameters on its plate for copper.
  void MakeBurner(const std::string& parameters = kHeatParameters, const std::string& layers = {}) {
    // Opens the state only the first time, so that one test can make several burners in turn.
    if (!state) Open();
    burner = Make<ChemistryBurner>("Burner");
    // The template belongs to copper's level settings and is set before copper is placed, so that
    // the burner gets this element.
    Level(Copper)->LevelSettings.ElementInBurnerReference =
        TemplateReference("CopperInBurner", parameters, layers);
    ASSERT_TRUE(Place(burner, Copper, true));
    Step();
    element = PlacedAnimator(*burner);
    ASSERT_TRUE(element);
  }
  // Full flame until the heat reaches `heat` (about).
  void HeatTo(float heat) {
    // The slider is left at full flame, so the heat goes on rising after the return unless the
    // test slides it down. The result can lie above the target by one frame's rise, which is why
    // tests read the heat back. The heat stops at 1, so a higher target would never be reached.
    Slide(burner, 1.0f);
    while (burner->HeatIntensity() < heat) Step();
  }

  Platform::Ref<ChemistryBurner> burner;
  Platform::Ref<Platform::Animator> element;
};

TEST_F(ChemistryBurnerTest, TheHeatRisesFromColdToFullByTheFlame) {
  // At full flame the rate is about 0.175 per second: 0.98 after 5.6 s, and past 1 before 5.85 s.
  // At 1/15 per second the heat is about 0.987 after 14.8 s and full at 15 s.
  struct Case {
    float flame;
    float notYet;  // seconds after which the heat is still below 1
    float full;    // seconds after which it is 1
  };
  // Full flame: 1/15 + 0.81 × (1/5 − 1/15) per second, about 5.7 s; below 0.1: 15 s.
  for (const Case& c : {Case{1.0f, 5.6f, 5.85f}, Case{0.05f, 14.8f, 15.2f}}) {
    SCOPED_TRACE(c.flame);
    MakeBurner();
    Slide(burner, c.flame);
    Wait(c.notYet);
    EXPECT_LT(burner->HeatIntensity(), 1.0f);
    // The lower bound rules out a rise that is much too slow, which the check below 1 alone would
    // let through.
    EXPECT_GT(burner->HeatIntensity(), 0.95f);
    Wait(c.full - c.notYet);
    EXPECT_FLOAT_EQ(burner->HeatIntensity(), 1.0f);
    EXPECT_FLOAT_EQ(element->GetFloat("HeatIntensity"), 1.0f);
    EXPECT_FLOAT_EQ(element->GetFloat("BurnIntensity"), c.flame);
    EXPECT_FLOAT_EQ(element->GetFloat("MaxBurnIntensity"), c.flame);
    // This value is 1 even for the flame of 0.05, so it tells that the burner is lit and not how
    // strongly.
    EXPECT_FLOAT_EQ(element->GetFloat("DelayedBurnIntensity"), 1.0f) << "full after 0.5 s";
    // The next case needs a cold burner, so this one is destroyed and a new one made.
    Platform::Object::Destroy(burner->GameObject());
    Step();
  }
}

TEST_F(ChemistryBurnerTest, OffForOneAndAHalfSecondsTheElementCleansUpAndTheHeatFallsInAFifth) {
  MakeBurner();
  HeatTo(0.6f);
  const float hot = burner->HeatIntensity();
  Slide(burner, 0.0f);
  // The waits add up to 1.4, 1.55 and 1.75 s. The first ends before the clean-up at 1.5 s, the
  // second falls inside the 0.2 s drop, and the third lies past its end at 1.7 s.
  Wait(1.4f);
  EXPECT_FLOAT_EQ(burner->HeatIntensity(), hot);
  EXPECT_FALSE(element->GetBool("CleanUp"));
  Wait(0.15f);
  EXPECT_TRUE(element->GetBool("CleanUp"));
  EXPECT_LT(burner->HeatIntensity(), hot);
  Wait(0.2f);
  EXPECT_FLOAT_EQ(burner->HeatIntensity(), 0.0f);
  EXPECT_FLOAT_EQ(element->GetFloat("HeatIntensity"), 0.0f);
}

TEST_F(ChemistryBurnerTest, TheFlameBackWithinTheWaitKeepsTheHeat) {
  MakeBurner();
  HeatTo(0.6f);
  const float hot = burner->HeatIntensity();
  Slide(burner, 0.0f);
  Wait(1.2f);
  // A single frame of flame is enough to start the wait again. The two pauses make 2.4 s together,
  // so a wait that ran on through the flame would have ended in a clean-up.
  Slide(burner, 0.5f);
  Step();
  Slide(burner, 0.0f);
  Wait(1.2f);
  // At least as hot and not equal, since the frame with the flame on may add a little heat.
  EXPECT_GE(burner->HeatIntensity(), hot);
  EXPECT_FALSE(element->GetBool("CleanUp"));
}

TEST_F(ChemistryBurnerTest, APausedBurnerDoesNotHeatButStillCleansUp) {
  MakeBurner();
  HeatTo(0.5f);
  const float hot = burner->HeatIntensity();
  // HeatTo left the slider at full flame, so only the lost focus and the pause can hold the heat
  // still.
  burner->StartLostFocus();
  burner->Pause();
  Wait(1.0f);
  EXPECT_FLOAT_EQ(burner->HeatIntensity(), hot) << "a flame out of focus heats nothing";
  Slide(burner, 0.0f);
  // 1.5 s of waiting and 0.2 s of falling make 1.7 s, so 1.8 s covers the whole clean-up.
  Wait(1.8f);
  EXPECT_FLOAT_EQ(burner->HeatIntensity(), 0.0f);
}

TEST_F(ChemistryBurnerTest, TheElementsResetStatesResetHeatFlameAndSlider) {
  // Each reset state is entered by its trigger and carries its tag.
  std::string parameters = std::string(kHeatParameters);
  // Drops the closing bracket so that the loop can append parameters; it is put back after the
  // loop.
  parameters.pop_back();
  std::string states = R"([{"name": "Idle"})";
  std::string any = "[";
  // Each tag yields three pieces that must agree in name. "ResetPin" adds a trigger "GoResetPin",
  // a state "ResetPin" whose reactor carries that tag, and a transition from any state into it on
  // that trigger.
  for (const char* tag :
       {"ResetHeatIntensity", "ResetHeatIntensityInstant", "ResetBurnIntensity", "ResetPin"}) {
    parameters += std::string(R"(, {"name": "Go)") + tag + R"(", "type": "Trigger"})";
    states += std::string(R"(, {"name": ")") + tag +
              R"(", "behaviours": [{"type": "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour",
                  "fields": {"normalizedTime": 0.0, "_tag": ")" +
              tag + R"("}}]})";
    // The list of transitions starts empty, so the first entry takes no comma. The other two lists
    // already hold an entry and can always begin with one.
    any += std::string(any.size() > 1 ? ", " : "") + R"({"to": ")" + tag +
           R"(", "conditions": [{"mode": "If", "parameter": "Go)" + tag + R"("}]})";
  }
  parameters += "]";
  const std::string layers = R"([{"name": "Base", "defaultState": "Idle", "states": )" + states +
                             "]" + R"(, "anyStateTransitions": )" + any + "]}]";
  MakeBurner(parameters, layers);
  Step();  // the reactors are bound at the end of the first frame

  HeatTo(0.4f);
  // With the flame off the heat would hold for 1.5 s, so a fall within two frames can come only
  // from the reset state.
  Slide(burner, 0.0f);
  element->SetTrigger("GoResetHeatIntensityInstant");
  Step(2);
  EXPECT_FLOAT_EQ(burner->HeatIntensity(), 0.0f);

  HeatTo(0.4f);
  Slide(burner, 0.0f);
  element->SetTrigger("GoResetHeatIntensity");
  // Longer than the 0.2 s fall but far short of the 1.5 s before a clean-up, so the zero is again
  // the reset's doing.
  Wait(0.3f);
  EXPECT_FLOAT_EQ(burner->HeatIntensity(), 0.0f) << "a smooth fall over 0.2 s";

  Slide(burner, 0.8f);
  element->SetTrigger("GoResetBurnIntensity");
  // By now the multiplier is at 0 and takes the burn intensity with it, while the maximum still
  // shows the slider's 0.8: the reset leaves the slider alone.
  Wait(2.6f);
  EXPECT_FLOAT_EQ(burner->ResetBurnMultiplier(), 0.0f);
  EXPECT_FLOAT_EQ(element->GetFloat("BurnIntensity"), 0.0f);
  EXPECT_FLOAT_EQ(element->GetFloat("MaxBurnIntensity"), 0.8f);
  Wait(2.6f);
  EXPECT_FLOAT_EQ(burner->ResetBurnMultiplier(), 1.0f) << "2 s out, back in 0.5 s";

  element->SetTrigger("GoResetPin");
  Step(2);
  EXPECT_FLOAT_EQ(burner->Value(), 0.0f);
}

TEST_F(ChemistryBurnerTest, HideClearsTheHeatAndTheSuppression) {
  MakeBurner();
  HeatTo(0.5f);
  // Calls the handler directly, without an animator state, and leaves the suppression one second
  // to get under way before the burner is hidden.
  burner->HandleResetBurnIntensity({});
  Wait(1.0f);
  burner->Hide();
  EXPECT_FLOAT_EQ(burner->HeatIntensity(), 0.0f);
  EXPECT_FLOAT_EQ(burner->ResetBurnMultiplier(), 1.0f);
  EXPECT_FLOAT_EQ(burner->Value(), 0.0f);
  // Hide puts the multiplier back at once. The wait is for a suppression that survived and would
  // change it again.
  Wait(3.0f);
  EXPECT_FLOAT_EQ(burner->ResetBurnMultiplier(), 1.0f) << "the suppression was killed";
}

TEST_F(ChemistryBurnerTest, TheHeatHookRaisesItsRangesEventsOnEntryAndExit) {
  MakeBurner();
  const auto hookObject = Platform::GameObject::Create("Hook");
  // The hook is given no burner. It is placed under the element on the plate, and the test checks
  // that it has found the burner by itself.
  hookObject->Transform()->SetParent(Placed(*burner)->Transform(), false);
  const auto hook = hookObject->AddComponent<ElementHeatChemistryBurnerHook>();
  std::vector<std::string> events;
  TriggerValue warm;
  warm._valueMin = 0.2f;
  warm._valueMax = 0.4f;
  warm._inEvent.AddListener([&events] { events.push_back("in"); });
  warm._outEvent.AddListener([&events] { events.push_back("out"); });
  // The range is moved into the hook, so its limits and listeners have to be set before this.
  hook->_triggers.push_back(std::move(warm));
  Step();
  EXPECT_EQ(hook->Burner(), burner);
  HeatTo(0.3f);
  // One more frame lets the hook see the heat reached. 0.3 lies inside the range from 0.2 to 0.4
  // and 0.5 beyond it, so each event comes once and in this order.
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"in"}));
  HeatTo(0.5f);
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"in", "out"}));
}

// ---- gold on the burner -----------------------------------------------------------------------

class GoldOnTheBurnerTest : public ChemistryBurnerTest {
 protected:
  void MakeGold() {
    // Replaces the default list, so this animator has no heat or burn parameters, only the one
    // that the gold writes.
    MakeBurner(R"([{"name": "MoltenIntensity", "type": "Float"}])");
    gold = Placed(*burner)->AddComponent<AurumChemistryBurner>();
    gold->_animator = element;
    Step();
  }
  Platform::Ref<AurumChemistryBurner> gold;
};

TEST_F(GoldOnTheBurnerTest, TheGoldStaysMoltenWhenTheBurnerCools) {
  MakeGold();
  HeatTo(0.7f);
  Step();
  const float molten = gold->MoltenIntensity();
  EXPECT_GE(molten, 0.7f);
  Slide(burner, 0.0f);
  // Long enough for the 1.5 s wait and the 0.2 s fall, so the burner is cold while the gold is
  // compared.
  Wait(2.0f);
  EXPECT_FLOAT_EQ(burner->HeatIntensity(), 0.0f);
  EXPECT_FLOAT_EQ(gold->MoltenIntensity(), molten);
  EXPECT_FLOAT_EQ(element->GetFloat("MoltenIntensity"), molten);
  // Cooling does not lower the molten value; an explicit reset does.
  gold->OnReset();
  EXPECT_FLOAT_EQ(gold->MoltenIntensity(), 0.0f);
}

TEST_F(GoldOnTheBurnerTest, SlidingOutOfFocusTheGoldDoesNotChange) {
  MakeGold();
  HeatTo(0.3f);
  Step();
  burner->StartLostFocus();
  // Read after the focus is lost, so that anything the loss itself changes is not counted. The
  // flame then burns at full for a second without effect.
  const float before = gold->MoltenIntensity();
  Slide(burner, 1.0f);
  Wait(1.0f);
  EXPECT_FLOAT_EQ(gold->MoltenIntensity(), before);
  burner->Play();
  // The slider is still at full, so two frames back in focus are enough to melt the gold further.
  Step(2);
  EXPECT_GT(gold->MoltenIntensity(), before);
}

// ---- phosphorus on the burner -----------------------------------------------------------------

class PhosphorusOnTheBurnerTest : public ChemistryBurnerTest {
 protected:
  void MakePhosphorus() {
    MakeBurner(R"([{"name": "FireIntensity", "type": "Float"},
                   {"name": "RedIntensity", "type": "Float"},
                   {"name": "Glass", "type": "Trigger"}, {"name": "Tap", "type": "Trigger"}])");
    const auto placed = Placed(*burner);
    glassButton = Platform::GameObject::Create("GlassButton");
    glassButton->Transform()->SetParent(placed->Transform(), false);
    phosphorus = placed->AddComponent<PhosphorusChemistryBurner>();
    // The component's references are filled in by hand before the first frame in which it runs.
    phosphorus->_animator = element;
    phosphorus->_glassButton = glassButton;
    // 8000 samples at 8000 per second on one channel make a clip of one second.
    phosphorus->_burningSound = Platform::AudioClip::Create("Burning", 8000, 1, 8000);
    phosphorus->_phosphorusPhraseClip = Platform::AudioClip::Create("Phrase", 8000, 1, 8000);
    Step();
  }
  Platform::Ref<PhosphorusChemistryBurner> phosphorus;
  Platform::Ref<Platform::GameObject> glassButton;
};

TEST_F(PhosphorusOnTheBurnerTest, UnderTheGlassTheFlameGoesOutBeforeTheRedComes) {
  MakePhosphorus();
  HeatTo(0.8f);
  Slide(burner, 0.0f);  // the heat holds for 1.5 s
  // Shorter than the 1.5 s hold, so the burner is still hot and the fall of the burning below is
  // the glass's effect.
  Wait(0.8f);
  EXPECT_GT(phosphorus->BurningRate(), 0.7f);
  EXPECT_TRUE(phosphorus->IsBurningSoundPlaying());
  phosphorus->OnInGlass();
  EXPECT_FALSE(glassButton->ActiveSelf());
  // The burning falls first; the red stays 0 until the burning is at 0.05 or below.
  while (phosphorus->BurningRate() > PhosphorusChemistryBurner::SwitchRate) {
    // Checked before each step for as long as the burning is above the switch rate, so a red that
    // starts too early fails in the frame where it does.
    EXPECT_FLOAT_EQ(phosphorus->RedRate(), 0.0f);
    Step();
  }
  EXPECT_FALSE(phosphorus->IsBurningSoundPlaying());
  Wait(0.4f);
  EXPECT_GT(phosphorus->RedRate(), 0.5f);
  EXPECT_FLOAT_EQ(element->GetFloat("RedIntensity"), phosphorus->RedRate());
}

TEST_F(PhosphorusOnTheBurnerTest, ATapLiftsTheGlassOrSpeaksOnlyWhileNothingBurns) {
  MakePhosphorus();
  HeatTo(0.8f);
  Wait(0.5f);
  // In the open and burning, a tap does nothing. Under the glass the same tap lifts the glass,
  // burning or not.
  phosphorus->OnCharClick();
  EXPECT_FALSE(phosphorus->IsPhrasePlaying()) << "no phrase while it burns";
  EXPECT_FALSE(element->GetBool("Tap"));
  phosphorus->OnInGlass();
  phosphorus->OnCharClick();
  EXPECT_FALSE(phosphorus->IsInGlass()) << "the glass comes off instead";
  EXPECT_TRUE(glassButton->ActiveSelf());
  EXPECT_TRUE(element->GetBool("Glass"));
  Slide(burner, 0.0f);
  // Leaves room for the 1.5 s wait, the 0.2 s fall of the heat and the flame's own dying down,
  // after which a tap speaks.
  Wait(2.5f);  // cold again, the flame out
  phosphorus->OnCharClick();
  EXPECT_TRUE(phosphorus->IsPhrasePlaying());
  EXPECT_TRUE(element->GetBool("Tap"));
}

TEST_F(PhosphorusOnTheBurnerTest, OutOfFocusTheLoopStopsAndTheRatesFreeze) {
  MakePhosphorus();
  HeatTo(0.9f);
  Wait(0.5f);
  ASSERT_TRUE(phosphorus->IsBurningSoundPlaying());
  // The loop has to stop within this call, since no frame passes before the check.
  burner->StartLostFocus();
  EXPECT_FALSE(phosphorus->IsBurningSoundPlaying());
  const float burning = phosphorus->BurningRate();
  // The flame goes out while the burner is out of focus, yet the rate must not follow it. Once
  // play resumes, it starts to fall within three frames.
  Slide(burner, 0.0f);
  Wait(2.0f);
  EXPECT_FLOAT_EQ(phosphorus->BurningRate(), burning);
  burner->Play();
  Step(3);
  EXPECT_LT(phosphorus->BurningRate(), burning);
}

TEST_F(PhosphorusOnTheBurnerTest, TheLoopEndsWithTheElement) {
  MakePhosphorus();
  HeatTo(0.9f);
  Wait(0.5f);
  ASSERT_TRUE(phosphorus->IsBurningSoundPlaying());
  // Keeps a reference of its own to the clip, because the component is gone by the time the
  // sources are searched.
  const auto clip = phosphorus->_burningSound;
  burner->Hide();  // the element goes with the burner's slot
  Step();
  EXPECT_FALSE(phosphorus);
  // The argument includes inactive objects, so a loop left on a switched-off source is found too.
  for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>(true))
    EXPECT_FALSE(source->IsPlaying() && source->Clip() == clip);
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing
