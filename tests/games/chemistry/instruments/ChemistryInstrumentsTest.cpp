// The battery, the make machine and the teleport: which elements get them, the battery's needle,
// lamp and sparks, the machine's run, the teleport's replay of the experiment and its one press
// at a time; the focus events as scene events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/chemistry/flow/ChemistryMakeMachineInformer.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "games/chemistry/lab/ChemistryBattery.h"
#include "games/chemistry/lab/ChemistryBurner.h"
#include "games/chemistry/lab/ChemistryMakeMachine.h"
#include "games/chemistry/lab/ChemistryTeleport.h"
#include "games/chemistry/lab/LaboratoryInstrumentEventHook.h"
#include "platform/animation/BoneFollower.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/chemistry/instruments/InstrumentFixture.h"

namespace Velmoor::App::Chemistry::Testing {
namespace {

using Button = Velmoor::Lib::Util::SimpleDraggableBehaviour;

// Makes a child object of the parent and returns its Button component, not the object. Callers can
// store the result straight in a _startButton or _nextElement member and reach the object again
// through GameObject().
Platform::Ref<Button> AddButton(const Platform::Ref<Platform::GameObject>& parent,
                                const std::string& name) {
  const auto object = Platform::GameObject::Create(name);
  object->Transform()->SetParent(parent->Transform(), false);
  return object->AddComponent<Button>();
}

using ChemistryInstrumentsTest = InstrumentTest;

// One instance of each instrument goes through all four cases, so TryInit has to answer from the
// settings and the completed flag of the current call. The battery's expected answers run true,
// false, false, true, and a result remembered from an earlier call would fail.
TEST_F(ChemistryInstrumentsTest, EachInstrumentSaysForWhichElementsItShows) {
  Open();
  const auto battery = Make<ChemistryBattery>("Battery");
  const auto burner = Make<ChemistryBurner>("Burner");
  const auto machine = Make<ChemistryMakeMachine>("MakeMachine");
  const auto teleport = Make<ChemistryTeleport>("Teleport");
  struct Case {
    const char* what;
    bool completed;
    bool batteryEnabled;
    bool withObjects;
    bool battery, burner, machine, teleport;
  };
  // Each row changes one condition of the first. Without completion the battery and the burner
  // refuse while the machine and the teleport still show. With the battery off only the battery
  // refuses, although its element object is set.
  const std::vector<Case> cases = {
      {"completed, everything set", true, true, true, true, true, true, true},
      {"not completed", false, true, true, false, false, true, true},
      {"completed, battery off", true, false, true, false, true, true, true},
      // The battery needs only to be enabled; the burner and the machine need their objects.
      {"completed, no objects", true, true, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A reference, not a copy: TryInit gets the level itself, so the edits have to land in that
    // level's own settings.
    auto& settings = Level(Copper)->LevelSettings;
    settings.BatteryEnabled = c.batteryEnabled;
    // Each of these references is written in every round, also when it is to be empty. Otherwise
    // the fourth case would still find the objects of the third.
    settings.ElementInBatteryReference =
        c.withObjects ? TemplateReference("InBattery", "[]") : ObjectReference();
    settings.ElementInBurnerReference =
        c.withObjects ? TemplateReference("InBurner", "[]") : ObjectReference();
    settings.ElementInMakeMachineReference =
        c.withObjects ? TemplateReference("InMachine", "[]") : ObjectReference();
    // Left empty in every row, so the teleport's four true answers can't come from an element
    // object.
    settings.ElementInTeleportReference = ObjectReference();
    EXPECT_EQ(battery->TryInit(Root(), Level(Copper), c.completed), c.battery);
    EXPECT_EQ(burner->TryInit(Root(), Level(Copper), c.completed), c.burner);
    EXPECT_EQ(machine->TryInit(Root(), Level(Copper), c.completed), c.machine);
    EXPECT_EQ(teleport->TryInit(Root(), Level(Copper), c.completed), c.teleport)
        << "the teleport shows even without its element object";
  }
}

// Builds a battery with its parts wired by hand. The tests move its slider with Slide, step, then
// read the needle, the lamp layers and the spark line directly.
class BatteryTest : public InstrumentTest {
 protected:
  // The order matters: the parts are assigned and the level settings filled in before Place, and
  // one step follows so that the tests start from a battery that has already run. The function
  // returns void because ASSERT_TRUE can only be used in a function that does.
  void MakeBattery(bool lampDisabled = false) {
    Open();
    battery = Make<ChemistryBattery>("Battery");
    const auto root = battery->GameObject();
    const auto needle = Platform::GameObject::Create("Needle");
    needle->Transform()->SetParent(root->Transform(), false);
    const auto shadow = Platform::GameObject::Create("Shadow");
    shadow->Transform()->SetParent(root->Transform(), false);
    battery->_batteryArrow = needle->Transform();
    battery->_batteryArrowShadow = shadow->Transform();
    const auto lamp = Platform::GameObject::Create("Lamp");
    lamp->Transform()->SetParent(root->Transform(), false);
    battery->_lampMain = lamp->AddComponent<Platform::SpriteRenderer>();
    // The order of the layers is part of the setup. The tests expect index 0 to fill over the
    // first half of the voltage and index 1 to begin at the middle.
    for (int i = 0; i < 2; ++i) {
      const auto layer = Platform::GameObject::Create("Glow" + std::to_string(i));
      layer->Transform()->SetParent(lamp->Transform(), false);
      battery->_lamps.push_back(layer->AddComponent<Platform::SpriteRenderer>());
    }
    const auto wire = Platform::GameObject::Create("Wire");
    wire->Transform()->SetParent(root->Transform(), false);
    battery->_lampReplacementWire = wire->AddComponent<Platform::SpriteRenderer>();
    const auto sparks = Platform::GameObject::Create("Sparks");
    sparks->Transform()->SetParent(root->Transform(), false);
    sparks->AddComponent<VoltageAnimation>();
    const auto line = Platform::GameObject::Create("Line");
    // Nothing assigns the line to the VoltageAnimation. Being a child of the Sparks object is the
    // only link between the two, so the line must stay below it.
    line->Transform()->SetParent(sparks->Transform(), false);
    spark = line->AddComponent<Platform::LineRenderer>();

    auto& settings = Level(Copper)->LevelSettings;
    settings.BatteryEnabled = true;
    settings.BatteryLampDisabled = lampDisabled;
    // The parameter is looked up by name, so its spelling must stay the same here and in the
    // GetFloat check of the needle test.
    settings.ElementInBatteryReference =
        TemplateReference("CopperInBattery", R"([{"name": "ElectricStrenght", "type": "Float"}])");
    ASSERT_TRUE(Place(battery, Copper, true));
    Step();
  }
  // The layer's alpha tells how brightly it is lit, from 0 for dark to 1 for full. There are only
  // layers 0 and 1, and the index isn't checked.
  float Alpha(int layer) const {
    return battery->_lamps[static_cast<std::size_t>(layer)]->Color().a;
  }

  Platform::Ref<ChemistryBattery> battery;
  Platform::Ref<Platform::LineRenderer> spark;
};

// The needle's expected angle is 90 - 180 * voltage: 90 degrees at 0, 0 at 0.5 and -90 at 1.
// Jitter comes on top once there is voltage.
TEST_F(BatteryTest, TheNeedleAndTheLampFollowTheVoltage) {
  MakeBattery();
  Slide(battery, 0.0f);
  Step();
  EXPECT_NEAR(LocalZAngle(battery->_batteryArrow), 90.0f, 0.01f) << "no voltage, no jitter";
  EXPECT_NEAR(LocalZAngle(battery->_batteryArrowShadow), 90.0f, 0.01f);
  EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(1), 0.0f);
  // The jitter changes the angle by chance, so a single frame could pass by luck. Thirty frames
  // check that the limits hold over many draws.
  for (int frame = 0; frame < 30; ++frame) {
    Slide(battery, 1.0f);
    Step();
    const float angle = LocalZAngle(battery->_batteryArrow);
    // At full voltage the jitter goes to one side only: from -90 up to -85, never below the end of
    // the scale. The extra 0.01 leaves room for float rounding.
    EXPECT_GE(angle, -90.01f);
    EXPECT_LE(angle, -84.99f) << "up to 5 degrees of jitter";
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);
    EXPECT_GE(Alpha(1), 0.9f);
  }
  Slide(battery, 0.5f);
  Step();
  // 90 - 180 * 0.5 gives 0. Here the check accepts jitter to either side, up to 5 degrees plus
  // rounding.
  EXPECT_NEAR(LocalZAngle(battery->_batteryArrow), 0.0f, 5.01f);
  EXPECT_GE(Alpha(0), 0.9f) << "the first layer is full at half voltage";
  EXPECT_LE(Alpha(1), 0.1f) << "the second starts there";
  // The exact comparison shows that the element's animator gets the slider's own value, without
  // the needle's jitter.
  EXPECT_FLOAT_EQ(PlacedAnimator(*battery)->GetFloat("ElectricStrenght"), 0.5f);
}

// With voltage the line's width may vary between 0.3 and 1.5, so the test checks a range and no
// exact width. Without voltage the renderer itself has to be disabled; a very thin line wouldn't
// pass.
TEST_F(BatteryTest, TheSparksGoOutWithoutVoltage) {
  MakeBattery();
  Slide(battery, 0.6f);
  Step(2);
  EXPECT_TRUE(spark->Enabled());
  EXPECT_GE(spark->WidthMultiplier(), 0.3f);
  EXPECT_LE(spark->WidthMultiplier(), 1.5f);
  Slide(battery, 0.0f);
  Step();
  EXPECT_FALSE(spark->Enabled());
}

// The disabled lamp and its replacement wire swap places: the lamp's object is inactive and the
// wire's is active.
TEST_F(BatteryTest, ADisabledLampLeavesAPlainWire) {
  MakeBattery(true);
  EXPECT_FALSE(battery->_lampMain->GameObject()->ActiveSelf());
  EXPECT_TRUE(battery->_lampReplacementWire->GameObject()->ActiveSelf());
  // 0.25 serves as a marker. A working lamp would bring layer 0 to 1 at full voltage, so finding
  // 0.25 after the step proves that nothing wrote to the layer. It is set after MakeBattery so
  // that the first step can't overwrite it.
  battery->_lamps[0]->SetColor(Platform::Color(1, 1, 1, 0.25f));
  Slide(battery, 1.0f);
  Step();
  EXPECT_FLOAT_EQ(Alpha(0), 0.25f) << "an unlit lamp is left alone";
}

// Sets up a machine with its own animator and skeleton, and an element that carries a
// ChemistryMakeMachineInformer, the component through which the element answers the machine.
class MakeMachineTest : public InstrumentTest {
 protected:
  // The element template is finished, informer and icon included, before the level refers to it
  // and Place runs. Place gets false here, where the battery and the teleport pass true, since the
  // machine also shows for an element that isn't completed.
  void MakeMachine() {
    Open();
    machine = Make<ChemistryMakeMachine>("MakeMachine");
    const auto body = Platform::GameObject::Create("Machine");
    body->Transform()->SetParent(machine->GameObject()->Transform(), false);
    // AnimatorOf adds a single state without transitions when no layers are given. Nothing uses up
    // a trigger then, so it stays set and GetBool can read it until ResetTrigger clears it. The
    // trigger checks in these tests rely on that.
    machine->_makeMachineAnimator = AnimatorOf(
        body,
        R"([{"name": "Interacting", "type": "Trigger"}, {"name": "SwitchOff", "type": "Bool"}])");
    skeleton = body->AddComponent<Platform::SkeletonAnimation>();
    // The skeleton needs a bone named Monitor, since the test expects the element's icon to follow
    // the bone of that name.
    skeleton->SetSkeletonDataAsset(
        Platform::SkeletonDataAsset::FromJson(nlohmann::json::parse(R"({"bones": [{"name": "root"},
            {"name": "Monitor", "parent": "root", "x": 0, "y": 2}]})"),
                                              "Machine"));
    machine->_startButton = AddButton(machine->GameObject(), "Start");
    const auto element =
        Template("SodiumInMachine", R"([{"name": "Interacting", "type": "Trigger"}])");
    const auto informer = element->AddComponent<ChemistryMakeMachineInformer>();
    const auto icon = Platform::GameObject::Create("Icon");
    icon->Transform()->SetParent(element->Transform(), false);
    informer->IconBoneFollower = icon->AddComponent<Platform::BoneFollower>();
    // ResolvedObject is used here and not TemplateReference, because the template had to stay at
    // hand to receive its informer and icon first.
    Level(Copper)->LevelSettings.ElementInMakeMachineReference =
        ResolvedObject("Assets/Test/SodiumInMachine.prefab", element);
    ASSERT_TRUE(Place(machine, Copper, false));
    Step();
  }
  Platform::Ref<ChemistryMakeMachine> machine;
  Platform::Ref<Platform::SkeletonAnimation> skeleton;
};

// Follows one full run: the press sets both Interacting triggers and disables the button, a press
// during the run has no effect, and the element's CommandSwitchOn makes the machine ready again.
TEST_F(MakeMachineTest, APressRunsTheMachineUntilTheElementSwitchesItOn) {
  MakeMachine();
  ASSERT_TRUE(machine->Element());
  const auto follower = machine->Element()->IconBoneFollower;
  EXPECT_EQ(follower->SkeletonRenderer(), skeleton);
  EXPECT_EQ(follower->BoneName(), "Monitor");
  EXPECT_FLOAT_EQ(machine->Value(), 1.0f) << "shown full";

  // Set by hand so that the last check means something. SwitchOff starts as false, and without
  // this line it would read false at the end even if CommandSwitchOn never touched it.
  machine->_makeMachineAnimator->SetBool("SwitchOff", true);
  ClickThrough(machine->_startButton->GameObject());
  EXPECT_TRUE(PlacedAnimator(*machine)->GetBool("Interacting"));
  EXPECT_TRUE(machine->_makeMachineAnimator->GetBool("Interacting"));
  EXPECT_FALSE(machine->_startButton->Enabled());
  EXPECT_TRUE(ExpectLog("SodiumInMachine"));

  // The trigger of the first press is still set. Without the reset, the check below couldn't tell
  // an ignored press from an accepted one.
  machine->_makeMachineAnimator->ResetTrigger("Interacting");
  ClickThrough(machine->_startButton->GameObject());
  EXPECT_FALSE(machine->_makeMachineAnimator->GetBool("Interacting")) << "running: no press";

  // The element's animator has no state that could make this call, so the test makes it in the
  // element's place.
  machine->Element()->CommandSwitchOn();
  EXPECT_TRUE(machine->_startButton->Enabled());
  EXPECT_FALSE(machine->_makeMachineAnimator->GetBool("SwitchOff"));
}

// Sets up a teleport inside a shown laboratory, with a NextElement button to hide and a journal
// that starts empty.
class TeleportTest : public InstrumentTest {
 protected:
  // The laboratory is shown first because its informer is used right after, both as the parent of
  // the NextElement button and to hold it.
  void MakeTeleport() {
    Open();
    Root()->CommandShowLaboratory(Copper);
    nextElement = AddButton(Root()->LabInformer()->GameObject(), "NextElement");
    Root()->LabInformer()->_nextElement = nextElement;
    teleport = Make<ChemistryTeleport>("Teleport");
    teleport->_startButton = AddButton(teleport->GameObject(), "Start");
    teleport->_teleportAnimator =
        AnimatorOf(teleport->GameObject(), R"([{"name": "Action", "type": "Trigger"}])");
    Level(Copper)->LevelSettings.ElementInTeleportReference =
        TemplateReference("CopperInTeleport", R"([{"name": "Interacting", "type": "Trigger"},
                                {"name": "StartTeleport", "type": "Trigger"}])");
    ASSERT_TRUE(Place(teleport, Copper, true));
    Step();
    // Drops the entries written during setup. The test compares the journal with an exact list,
    // which must start at the press.
    TakeJournal();
  }
  Platform::Ref<ChemistryTeleport> teleport;
  Platform::Ref<Button> nextElement;
};

// The sequence is press, InvokeStartTeleport, InvokeEndActivation, mini-game, finish. The test
// calls the two Invoke steps itself, as the stub animators have no animation that could.
TEST_F(TeleportTest, APressBeamsTheElementAwayAndReplaysItsExperimentOverTheLaboratory) {
  MakeTeleport();
  const auto element = PlacedAnimator(*teleport);
  ClickThrough(teleport->_startButton->GameObject());
  EXPECT_FALSE(nextElement->GameObject()->ActiveSelf());
  EXPECT_TRUE(element->GetBool("Interacting"));
  EXPECT_TRUE(teleport->_teleportAnimator->GetBool("Action"));
  EXPECT_FALSE(teleport->_startButton->Enabled());

  // Cleared so that a second Action trigger would show up as true again.
  teleport->_teleportAnimator->ResetTrigger("Action");
  ClickThrough(teleport->_startButton->GameObject());
  EXPECT_FALSE(teleport->_teleportAnimator->GetBool("Action")) << "a second press does nothing";

  teleport->InvokeStartTeleport();
  EXPECT_TRUE(element->GetBool("StartTeleport"));
  teleport->InvokeEndActivation();
  // Fatal on failure, because MiniGame() is dereferenced further down.
  ASSERT_TRUE(MiniGame());
  // Both content and order count: the table hides and the story stops before the mini-game starts.
  EXPECT_EQ(TakeJournal(),
            (std::vector<std::string>{"Table Hide", "Lab StopStoryPlay", "MinigameStarted 29"}));
  EXPECT_TRUE(Root()->LabInformer()->GameObject()->ActiveSelf()) << "the laboratory stays below";

  MiniGame()->CommandFinish();
  Wait(2.0f);
  EXPECT_TRUE(teleport->_startButton->Enabled()) << "ready again once the replay is over";
  EXPECT_TRUE(teleport->GameObject()->ActiveSelf());
  const auto journal = TakeJournal();
  // The replay must not complete the level a second time. Only this entry is counted, so others
  // written while the replay ends are allowed.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "LevelCompleted 29"), 0);
}

// The hook sits on a child of the instrument and is added before Place. It has to find the
// teleport without being given it.
TEST_F(ChemistryInstrumentsTest, TheEventHookTurnsTheFocusEventsIntoSceneEvents) {
  Open();
  const auto teleport = Make<ChemistryTeleport>("Teleport");
  const auto child = Platform::GameObject::Create("Hook");
  child->Transform()->SetParent(teleport->GameObject()->Transform(), false);
  const auto hook = child->AddComponent<LaboratoryInstrumentEventHook>();
  std::vector<std::string> events;
  hook->_onStartFocusing.AddListener([&events] { events.push_back("focusing"); });
  hook->_onUnfocused.AddListener([&events] { events.push_back("unfocused"); });
  hook->_onShowed.AddListener([&events] { events.push_back("showed"); });
  ASSERT_TRUE(Place(teleport, Copper, true));
  Step();
  EXPECT_EQ(hook->Instrument().Get(), teleport.Get());
  teleport->Play();
  teleport->OnFocused();
  teleport->StartLostFocus();
  teleport->Pause();
  // Four calls give three events, and the list fixes their order as well as their number: a
  // repeated event would fail the test too.
  EXPECT_EQ(events, (std::vector<std::string>{"focusing", "showed", "unfocused"}));
}

}  // namespace
}  // namespace Velmoor::App::Chemistry::Testing
