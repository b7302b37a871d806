// The hangar: slots from the blueprint, the ring of candidate parts and its geometry, mounting,
// accepting and cancelling slot by slot, the "new" marks, the swipe and the tap, and the help
// hand.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "games/rocket/hangar/ZorbitHangarItemControlComponent.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/games/rocket/hangar/HangarFixture.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

constexpr float kHangarPi = std::numbers::pi_v<float>;

using ZorbitHangarTest = HangarFixture;

// The slot count is the blueprint's length plus two, for the command centre and the engine: 0
// gives 2, 1 gives 3, 3 gives 5.
TEST_F(ZorbitHangarTest, BlueprintLengthGivesCentreTanksAndEngineTopDown) {
  struct Case {
    int length;
    std::size_t slots;
  };
  for (const Case c : {Case{0, 2}, Case{1, 3}, Case{3, 5}}) {
    SCOPED_TRACE(c.length);
    level->_blueprint->_rocketLenght = c.length;
    // Each case makes its own controller, since the slots are built in Init from the length just
    // set.
    const auto made = ControllerFactory::Create<ZorbitHangarController>(hangar);
    made->Initialize();
    made->Init(config, level);
    const auto& slots = made->EditorRocketItems();
    ASSERT_EQ(slots.size(), c.slots);
    EXPECT_EQ(slots.front().Hologram->GameObject()->Name(), "BlueprintCentre");
    EXPECT_EQ(slots.back().Hologram->GameObject()->Name(), "BlueprintEngine");
    // Runs over the inner slots, leaving out the first and the last. With two slots there are
    // none, and the body does not run.
    for (std::size_t i = 1; i + 1 < slots.size(); ++i)
      EXPECT_EQ(slots[i].Options, config->FuelTanks());
    // Editing starts at the engine.
    EXPECT_EQ(made->EditItemIndex(), static_cast<int>(c.slots) - 1);
  }
}

TEST_F(ZorbitHangarTest, HologramsStackJointToJointFromTheHolder) {
  Start(2);
  const auto& slots = controller->EditorRocketItems();
  ASSERT_EQ(slots.size(), 4u);
  const float base = hangar->RocketHolder->Position().y;
  // Listed top down like the slots. Each part stands on the heights of those below it: the engine
  // at the holder, the lower tank one engine height up, the next one tank higher, and the centre
  // above both tanks.
  const float expected[] = {base + kEngineHeight + 2 * kTankHeight,
                            base + kEngineHeight + kTankHeight, base + kEngineHeight, base};
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_TRUE(slots[i].Selected == slots[i].Hologram) << "every slot starts empty";
    EXPECT_NEAR(slots[i].Selected->Transform()->Position().y, expected[i], 1e-4f) << i;
  }
}

// The option list is repeated whole until the ring is long enough: 3 options become 6 entries and
// 4 become 8, while 7 are enough as they are.
TEST_F(ZorbitHangarTest, RingRepeatsTheOptionsUpToTheMinimum) {
  struct Case {
    int options;
    std::size_t entries;  // without the hologram
  };
  for (const Case c : {Case{4, 8}, Case{7, 7}, Case{3, 6}, Case{0, 0}}) {
    SCOPED_TRACE(c.options);
    config->_engines =
        Options("Opt" + std::to_string(c.options) + "_", c.options, c.options, kEngineHeight);
    const auto made = ControllerFactory::Create<ZorbitHangarController>(hangar);
    made->Initialize();
    made->Init(config, level);
    // The ring is held by the hangar object, which the controllers of all cases share, so it is
    // read after Init has rebuilt it for this case.
    const auto& ring = hangar->CurrentRocketOpinionItems();
    // The empty slot's hologram is entry 0, then options 0, 1, 2, ... 0, 1, ...
    ASSERT_EQ(ring.size(), c.entries + 1);
    EXPECT_TRUE(ring[0]->IsItHologram());
    // With 3 options the entries 1 to 6 give 0, 1, 2, 0, 1, 2. With none the ring holds the
    // hologram alone, so the loop does not run and the remainder by zero is not evaluated.
    for (std::size_t i = 1; i < ring.size(); ++i)
      EXPECT_EQ(ring[i]->OptionIndex(), static_cast<int>((i - 1) % c.options));
    EXPECT_EQ(made->EditItemPartIndex(), 0);
  }
}

// An entry is full size at the front, half size a quarter turn away and nothing at the back. Whole
// turns and the sign make no difference: 5π/2 scales like π/2, and −3π like π.
TEST_F(ZorbitHangarTest, RingGeometry) {
  struct Scale {
    float angle, scale;
  };
  for (const Scale c :
       {Scale{0, 1}, Scale{kHangarPi / 2, 0.5f}, Scale{kHangarPi, 0}, Scale{-kHangarPi / 2, 0.5f},
        Scale{2 * kHangarPi, 1}, Scale{5 * kHangarPi / 2, 0.5f}, Scale{-3 * kHangarPi, 0}})
    EXPECT_NEAR(ZorbitHangarInformer::GetItemScale(c.angle).x, c.scale, 1e-4f) << c.angle;

  // This radius is a minimum. Nine entries still fit on it, while twelve push the ring out to 7.5.
  hangar->OptionsItemsRadius = 5.0f;
  struct Radius {
    int options;
    float radius;
  };
  // With the empty slot's hologram the ring holds options + 1 entries.
  for (const Radius c : {Radius{8, 5.0f}, Radius{11, 7.5f}}) {
    config->_engines =
        Options("R" + std::to_string(c.options) + "_", c.options, c.options, kEngineHeight);
    const auto made = ControllerFactory::Create<ZorbitHangarController>(hangar);
    made->Initialize();
    made->Init(config, level);
    EXPECT_FLOAT_EQ(hangar->RingRadius(), c.radius) << c.options + 1 << " entries";
    // The front stands on the slot; the ring's centre lies R behind it.
    const Platform::Vector3 p = hangar->CurrentPartPosition();
    const Platform::Vector3 front = hangar->GetItemPosition(0.0f);
    EXPECT_NEAR(front.x, p.x, 1e-4f);
    EXPECT_NEAR(front.z, p.z, 1e-4f);
    // Half a turn from the front is the full diameter behind the slot: 15 units for a radius of
    // 7.5.
    const Platform::Vector3 opposite = hangar->GetItemPosition(kHangarPi);
    EXPECT_NEAR(opposite.z, p.z - 2 * c.radius, 1e-3f);
  }
}

// With one tank the slots are 0 for the centre, 1 for the tank and 2 for the engine, so accepting
// moves the index from 2 down to 0. A refused Accept logs its message and leaves the index where
// it was.
TEST_F(ZorbitHangarTest, AcceptRefusesTheHologramAndLockedPartsThenClimbsToTheTop) {
  Start(1);
  controller->AcceptPartHandler();
  EXPECT_TRUE(ExpectLog("Нельзя выбрать деталь!"));
  EXPECT_EQ(controller->EditItemIndex(), 2);

  Mount(2);  // locked engine: mounted, tinted and badged, but refused
  const auto locked = controller->CurEditItem()->Selected;
  EXPECT_FALSE(locked->Unlocked());
  EXPECT_TRUE(locked->Control() && locked->Control()->IsLockedShown());
  // The first refusal logged the same text. Clearing it makes the count of one below belong to the
  // locked engine.
  ClearLog();
  controller->AcceptPartHandler();
  EXPECT_EQ(CountLog("Нельзя выбрать деталь!"), 1);
  EXPECT_EQ(controller->EditItemIndex(), 2);
  EXPECT_FALSE(goButton->ActiveSelf() && controller->IsRocketComplete());

  std::vector<ZorbitRocketParts> finished;
  controller->OnRocketCompleteAction = [&finished](ZorbitRocketParts parts) {
    finished.push_back(std::move(parts));
  };
  Mount(1);
  controller->AcceptPartHandler();
  // Gives the change of slot time to finish before the next part is mounted.
  StepSeconds(0.5f);
  ASSERT_EQ(controller->EditItemIndex(), 1);
  EXPECT_TRUE(cancelButton->ActiveSelf()) << "a slot below to go back to";
  Mount(0);
  controller->AcceptPartHandler();
  StepSeconds(0.5f);
  ASSERT_EQ(controller->EditItemIndex(), 0);
  Mount(1);
  EXPECT_TRUE(controller->IsRocketComplete());
  StepSeconds(0.5f);
  EXPECT_TRUE(goButton->ActiveSelf());
  // There is no slot above the centre, so accepting there hands the finished rocket over, just as
  // Go does. Whichever comes second must do nothing, or the rocket would be reported twice.
  controller->AcceptPartHandler();
  controller->OnGoHandler();  // the rocket is handed over once
  ASSERT_EQ(finished.size(), 1u);
  // The parts are reported top down although they were mounted bottom up. The option numbers 1, 0,
  // 1 differ between neighbouring slots, so a reversed search for the wrong option would show.
  const ZorbitRocketParts expected = {config->CommandCenters()[1], config->FuelTanks()[0],
                                      config->Engines()[1]};
  EXPECT_EQ(finished[0], expected);
}

// The engine is the lowest slot, so Cancel has nowhere to go and its button stays hidden. From the
// tank slot it returns to the engine.
TEST_F(ZorbitHangarTest, CancelGoesDownAndIsRefusedAtTheBottom) {
  Start(1);
  controller->CancelPartHandler();
  EXPECT_EQ(controller->EditItemIndex(), 2);
  EXPECT_FALSE(cancelButton->ActiveSelf());
  Mount(0);
  controller->AcceptPartHandler();
  StepSeconds(0.5f);
  ASSERT_EQ(controller->EditItemIndex(), 1);
  controller->CancelPartHandler();
  StepSeconds(0.5f);
  EXPECT_EQ(controller->EditItemIndex(), 2);
  // Back on the engine slot its mounted part is the ring's front.
  EXPECT_EQ(controller->CurEditItem()->Selected->GameObject()->Name(), "Engine0");
  // The ring's front entry and the slot's selected part must be the same object, not two copies
  // with the same name.
  EXPECT_EQ(Ring()[static_cast<std::size_t>(controller->EditItemPartIndex())],
            controller->CurEditItem()->Selected);
}

// Start(0) gives two slots, so an engine and a centre complete the rocket and bring up Go.
TEST_F(ZorbitHangarTest, GoDoesNothingWhileTheRocketIsIncomplete) {
  Start(0);
  int finished = 0;
  controller->OnRocketCompleteAction = [&finished](const ZorbitRocketParts&) { ++finished; };
  Mount(0);
  controller->AcceptPartHandler();
  StepSeconds(0.5f);
  Mount(0);
  StepSeconds(0.5f);
  ASSERT_TRUE(goButton->ActiveSelf());
  // A locked part on the engine would make it incomplete: Go then does nothing.
  controller->CancelPartHandler();
  StepSeconds(0.5f);
  // Engine 2 is locked. The Go button stays visible all the same, so the handler has to check
  // completeness itself and cannot rely on the button being hidden.
  Mount(2);
  StepSeconds(0.5f);
  EXPECT_TRUE(goButton->ActiveSelf()) << "only a swipe hides a shown Go button";
  controller->OnGoHandler();
  EXPECT_EQ(finished, 0);
}

// The ring holds several copies of an option, and the mark belongs to the option. Mounting one
// copy therefore has to clear the others as well.
TEST_F(ZorbitHangarTest, MountingANewPartClearsItsMarkOnEveryCopy) {
  Start(1);
  // Without a game flow every part counts as new.
  for (const auto& part : Ring()) {
    if (part->IsItHologram()) continue;
    EXPECT_TRUE(part->Control()->IsNewShown());
  }
  Mount(0);
  const std::string name = controller->CurEditItem()->Selected->GameObject()->Name();
  int copies = 0;
  for (const auto& part : Ring()) {
    if (part->GameObject()->Name() != name) continue;
    ++copies;
    EXPECT_FALSE(part->Control() && part->Control()->IsNewShown());
  }
  // Makes sure the loop really met a repeated option; with a single copy the test would prove
  // little.
  EXPECT_GE(copies, 2);
  EXPECT_TRUE(RingEntryOf(1)->Control()->IsNewShown());
}

TEST_F(ZorbitHangarTest, LockedPartsAreTintedAndHologramsNever) {
  Start(1);
  for (const auto& part : Ring()) {
    const auto sprite = part->Visual()->GetComponent<Platform::SpriteRenderer>();
    const bool tinted = sprite->Color() == hangar->LockedItemColor;
    // Compares in both directions: a locked part must have the tint, and an unlocked one must not.
    EXPECT_EQ(tinted, !part->Unlocked()) << part->GameObject()->Name();
    if (part->IsItHologram()) {
      EXPECT_FALSE(tinted);
    }
  }
}

TEST_F(ZorbitHangarTest, SwipeDropsTheHologramTurnsTheRingAndMountsTheNearest) {
  Start(1);
  const std::size_t before = Ring().size();
  const auto hologram = controller->CurEditItem()->Hologram;
  controller->OnPartsScrollingStartedHandler();
  // The hologram leaves the ring as soon as the swipe starts, though it is still shrinking on
  // screen. The step angle is worked out from the smaller ring.
  EXPECT_EQ(Ring().size(), before - 1);
  StepSeconds(0.5f);
  EXPECT_FALSE(hologram->GameObject()->ActiveSelf()) << "shrunk away into the pool";
  // A little less than one step of the ring: the next entry comes nearly to the front.
  const float step = 2 * kHangarPi / static_cast<float>(Ring().size());
  // After 0.8 of a step entry 1 is 0.2 of a step from the front and entry 0 is 0.8 away, so entry
  // 1 is mounted. A positive swipe lowers the ring's angle.
  controller->OnPartsScrollingHandler(step * 0.8f);
  EXPECT_NEAR(hangar->DeltaAngle(), -step * 0.8f, 1e-5f);
  controller->OnPartsScrollingEndedHandler();
  EXPECT_EQ(controller->EditItemPartIndex(), 1);
  EXPECT_EQ(controller->CurEditItem()->Selected, Ring()[1]);
  EXPECT_TRUE(controller->CurEditItem()->Hologram == hologram) << "kept until a part is mounted";
}

// The ring holds just the hologram, and the swipe's start removes it. Moving and ending then work
// on zero entries, where a step of 2π / size has no meaning.
TEST_F(ZorbitHangarTest, SwipesOnAnEmptyRingMountNothing) {
  config->_engines.clear();
  Start(0);
  ASSERT_EQ(Ring().size(), 1u);
  controller->OnPartsScrollingStartedHandler();
  controller->OnPartsScrollingHandler(0.3f);
  controller->OnPartsScrollingEndedHandler();
  EXPECT_TRUE(Ring().empty());
  // The slot still has its hologram as the selected part, although the ring no longer contains it.
  EXPECT_TRUE(controller->CurEditItem()->Selected->IsItHologram());
  controller->AcceptPartHandler();
  EXPECT_EQ(controller->EditItemIndex(), 1) << "only Cancel leaves such a slot";
}

TEST_F(ZorbitHangarTest, TapsBringRingPartsForwardAndAcceptOtherwise) {
  // Fixes the screen size that the camera projects world points onto.
  Platform::Screen::SetResolution(720, 1280, false);
  Start(1);
  StepSeconds(0.5f);
  Platform::PointerEventData tap(nullptr);
  auto tapAt = [&](const Platform::Vector3& world) {
    // Turns a world point into the screen point a finger would touch, then goes in through the
    // view's click, so picking the part is tested along with the reaction to it.
    const Platform::Vector3 screen = hangar->Camera->WorldToScreenPoint(world);
    tap.SetPosition({screen.x, screen.y});
    view->Click(tap);
  };
  // A part beside the front comes to the front.
  const auto side = Ring()[1];
  tapAt(side->Center());
  EXPECT_EQ(controller->CurEditItem()->Selected, side);
  StepSeconds(0.5f);
  // The front part accepts.
  tapAt(controller->CurEditItem()->Selected->Center());
  StepSeconds(0.5f);
  ASSERT_EQ(controller->EditItemIndex(), 1);
  // The engine, mounted in another slot, is ignored.
  const auto engine = controller->EditorRocketItems().back().Selected;
  tapAt(engine->Center());
  EXPECT_EQ(controller->EditItemIndex(), 1);
  // Empty space accepts: refused here, the tank slot is still empty.
  ClearLog();
  tapAt({3.0f, 3.0f, 0.0f});
  EXPECT_TRUE(ExpectLog("Нельзя выбрать деталь!"));
}

// The hand comes 3 s after a slot opens, hence the checks at 2.9 s and 3.1 s. Mounting hides it,
// and once it has been seen a further mount does not bring it back; opening the next slot starts a
// new wait.
TEST_F(ZorbitHangarTest, HelpHandPointsAtTheRingThenOnceAfterMounting) {
  Start(1);
  EXPECT_FALSE(hand->ActiveSelf());
  StepSeconds(2.9f);
  EXPECT_FALSE(hand->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(hand->ActiveSelf()) << "3 s after the slot opened";
  EXPECT_TRUE(controller->IsHelpShown());
  Mount(0);
  EXPECT_FALSE(hand->ActiveSelf()) << "mounting hides it";
  StepSeconds(3.0f);
  EXPECT_FALSE(hand->ActiveSelf()) << "once shown, mounting no longer schedules it";
  controller->AcceptPartHandler();
  StepSeconds(3.2f);
  EXPECT_TRUE(hand->ActiveSelf()) << "a new slot still does";
}

TEST_F(ZorbitHangarTest, HelpHandAfterAMountHidesAfterFiveSeconds) {
  Start(1);
  Mount(0);  // before the slot's 3 s: the mount replaces that timer with its own 2 s
  StepSeconds(2.1f);
  ASSERT_TRUE(hand->ActiveSelf());
  // The hand appeared about 2 s after the mount, and 5.1 s more takes it past its five seconds on
  // screen.
  StepSeconds(5.1f);
  EXPECT_FALSE(hand->ActiveSelf());
}

// The turns add up on the holder, 30 + 15 = 45, while the log gives the latest turn alone.
TEST_F(ZorbitHangarTest, RotatingTheRocketTurnsItsHolder) {
  Start(1);
  controller->OnRotateRocketHandler(30.0f);
  controller->OnRotateRocketHandler(15.0f);
  EXPECT_NEAR(hangar->RocketHolder->LocalEulerAngles().y, 45.0f, 1e-3f);
  EXPECT_TRUE(ExpectLog("RotateRocket: 15"));
}

TEST_F(ZorbitHangarTest, TheBadgeTurnsAgainstTheRocketOnlyWhenMounted) {
  Start(1);
  Mount(0);
  StepSeconds(0.5f);
  const auto mounted = controller->CurEditItem()->Selected;
  const auto onRing = RingEntryOf(1);
  controller->OnRotateRocketHandler(40.0f);
  Step();
  // The badge turns by −40 degrees to cancel the rocket's 40, and Euler angles read that as 320. A
  // part on the ring does not turn with the rocket, so its badge stays at 0.
  EXPECT_NEAR(mounted->Control()->Transform()->LocalEulerAngles().y, 320.0f, 1e-2f);
  EXPECT_NEAR(onRing->Control()->Transform()->LocalEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(ZorbitHangarTest, BrokenConfigurationIsLoggedAndLeavesWhatCanBeBuilt) {
  // No blueprint: no fuel tanks. An option without its template: left off the ring.
  level->_blueprint = nullptr;
  // Both gaps are made before Init, which is where the slots and the ring are built.
  config->_engines[1]->_prefab = nullptr;
  controller = ControllerFactory::Create<ZorbitHangarController>(hangar);
  controller->Initialize();
  controller->Init(config, level);
  EXPECT_EQ(controller->EditorRocketItems().size(), 2u);
  EXPECT_TRUE(ExpectLog("The level has no rocket blueprint: no fuel tanks"));
  EXPECT_TRUE(ExpectLog("A rocket part option without its ZorbitRocketItem template"));
  // The remaining options keep their places in the configuration: leaving out number 1 makes a gap
  // in the numbers, and option 2 is not renumbered to fill it.
  for (const auto& part : Ring()) EXPECT_NE(part->OptionIndex(), 1);
  // No configuration at all: no slots, and the hangar does nothing.
  const auto empty = ControllerFactory::Create<ZorbitHangarController>(hangar);
  empty->Initialize();
  empty->Init(nullptr, level);
  EXPECT_TRUE(empty->EditorRocketItems().empty());
  // Without slots there is no current one, so each handler has to return before it looks for it.
  empty->AcceptPartHandler();
  empty->CancelPartHandler();
  empty->OnGoHandler();
  EXPECT_TRUE(ExpectLog("The hangar has no configuration"));
}

TEST_F(ZorbitHangarTest, DestroyClosesTheWindowAndRemovesTheHangar) {
  Start(1);
  bool closed = false;
  controller->ViewController()->Closed().Subscribe(
      [&closed](IWindowController&) { closed = true; });
  controller->Destroy();
  // Destroyed objects are gone after the frame, so the checks need one step. A Ref to a destroyed
  // object then tests as false.
  Step();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(hangar);
  EXPECT_FALSE(view);
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
