// The shipped hangar, launch and landing content (tools/rocket/hangar_content.py writes it): the
// part options with their templates and joints, the blueprints and rewards of the planets, the
// three screens' templates and windows; and the shipped hangar assembled on the real asset
// manager, its parts tapped where the child sees them.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"
#include "games/rocket/hangar/ZorbitHangarController.h"
#include "games/rocket/hangar/ZorbitHangarInformer.h"
#include "games/rocket/hangar/ZorbitHangarViewInformer.h"
#include "games/rocket/hangar/ZorbitLandingController.h"
#include "games/rocket/hangar/ZorbitLandingInformer.h"
#include "games/rocket/hangar/ZorbitLandingViewInformer.h"
#include "games/rocket/hangar/ZorbitLaunchingController.h"
#include "games/rocket/hangar/ZorbitLaunchingInformer.h"
#include "games/rocket/hangar/ZorbitLaunchingViewInformer.h"
#include "games/rocket/hangar/ZorbitRocketItem.h"
#include "games/rocket/hangar/ZorbitScrollController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/ui/ControllerFactory.h"
#include "tests/games/rocket/ShippedContentTest.h"

namespace Velmoor::App::Zorbit {
namespace {

using Platform::Ref;

// Adds one helper to the shipped-content fixture, from which `config` and the time stepping come.
// Some tests below inspect the templates as they are, without making a copy; the others
// instantiate them and drive a real controller through `StepSeconds`.
class HangarContentTest : public Testing::ShippedContentTest {
 protected:
  // Gives an empty Ref both when the object is missing and when it lacks the component, so a hole
  // in the content ends in the caller's ASSERT_TRUE and not in a null dereference.
  template <class C>
  static Ref<C> Of(const Ref<Platform::GameObject>& object) {
    return object ? object->GetComponent<C>() : Ref<C>{};
  }
};

TEST_F(HangarContentTest, EveryPartOptionNamesATemplateStandingOnItsJoints) {
  // Shared by all three lists, so a tank and an engine with the same name clash too, not just two
  // tanks.
  std::set<std::string> names;
  for (const auto* options :
       {&config->CommandCenters(), &config->FuelTanks(), &config->Engines()}) {
    ASSERT_GE(options->size(), 2u);
    // Counted afresh for each kind: three open tanks can't make up for a command centre list with
    // nothing open.
    int open = 0;
    for (const auto& option : *options) {
      ASSERT_TRUE(option);
      const auto part = Of<ZorbitRocketItem>(option->Prefab());
      ASSERT_TRUE(part) << option->Name();
      EXPECT_FALSE(part->IsItHologram());
      ASSERT_TRUE(part->TopAnchor() && part->BottomAnchor() && part->Visual());
      // Strictly greater, since joints at the same height would leave the part no length of its
      // own between its neighbours.
      EXPECT_GT(part->TopAnchor()->LocalPosition().y, part->BottomAnchor()->LocalPosition().y);
      EXPECT_TRUE(names.insert(option->PartName()).second) << "names are the parts' identity";
      open += option->IsOpenedOnStart() ? 1 : 0;
    }
    EXPECT_GE(open, 1) << "a rocket can be built on the first day";
  }
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(HangarContentTest, PlanetsHaveBlueprintsLandingPlanetsAndRewardsFromTheOptions) {
  // One pool of names for the three kinds, because a mission may reward a part of any kind.
  std::set<std::string> options;
  for (const auto* list : {&config->CommandCenters(), &config->FuelTanks(), &config->Engines()})
    for (const auto& option : *list) options.insert(option->PartName());
  // Without this an empty planet list would skip the loop and pass.
  ASSERT_FALSE(config->Levels().empty());
  for (const auto& level : config->Levels()) {
    SCOPED_TRACE(level->Name());
    ASSERT_TRUE(level->Blueprint());
    // The length counts the fuel tanks alone; the command centre and the engine come on top, so 1
    // is the shortest rocket with a tank.
    EXPECT_GE(level->Blueprint()->RocketLenght(), 1);
    EXPECT_TRUE(level->PlanetLanding());
    for (const auto& mission : level->Missions()) {
      ASSERT_TRUE(mission.Reward);
      // A part that is open from the start would be no reward, so this must be a locked one.
      EXPECT_FALSE(mission.Reward->IsOpenedOnStart());
      // Matched by part name and not by pointer, the name being what identifies a part.
      EXPECT_TRUE(options.count(mission.Reward->PartName()));
    }
  }
}

TEST_F(HangarContentTest, TheScreensTemplatesAndWindowsCarryWhatTheScreensUse) {
  const auto hangar = Of<ZorbitHangarInformer>(config->HangarInformer());
  ASSERT_TRUE(hangar);
  // The members are joined in one condition, so a failure says that some reference of the group is
  // unset; the printed expression lists the candidates.
  EXPECT_TRUE(hangar->Camera && hangar->Selection && hangar->RocketHolder && hangar->PartsHolder &&
              hangar->ObjectPoolHolder && hangar->ItemControlPrefab);
  for (const auto& hologram :
       {hangar->BlueprintCommandCenter, hangar->BlueprintFuelTank, hangar->BlueprintEngine}) {
    ASSERT_TRUE(hologram);
    EXPECT_TRUE(hologram->IsItHologram());
  }
  EXPECT_TRUE(hangar->CancelSound && hangar->LockedSound && hangar->AcceptableSound);
  EXPECT_TRUE(hangar->TutorialLetsAssembleRocket && hangar->TutorialClickAgain &&
              hangar->TutorialWellDone && hangar->TutorialWowCoolRocket);
  const auto view = Of<ZorbitHangarViewInformer>(config->HangarView());
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->GoBtn && view->CancelBtn && view->HandHelpAnimator && view->GoBtnClipSound);
  // A set, so two areas with the same action count once: turning twice and spinning never would
  // give 1 and fail.
  std::set<ZorbitScrollController::ActionType> areas;
  for (const auto& area :
       view->GameObject()->GetComponentsInChildren<ZorbitScrollController>(true)) {
    // Each area must point back at the root of its own window, the object that holds the view
    // informer.
    EXPECT_EQ(area->Target, view->GameObject());
    areas.insert(area->Action);
  }
  EXPECT_EQ(areas.size(), 2u) << "one area turns the rocket, one spins the ring";

  const auto pad = Of<ZorbitLaunchingInformer>(config->LaunchingInformer());
  ASSERT_TRUE(pad);
  EXPECT_TRUE(pad->Rocket && pad->Animator && pad->RocketAudio);
  const auto countdown = Of<ZorbitLaunchingViewInformer>(config->LaunchingViewInformer());
  ASSERT_TRUE(countdown);
  EXPECT_TRUE(countdown->text);

  const auto landing = Of<ZorbitLandingInformer>(config->LandingInformer());
  ASSERT_TRUE(landing);
  EXPECT_TRUE(landing->PlanetHolder && landing->RewardBox && landing->RewardHolder &&
              landing->RocketAudio && landing->JumpAudio && landing->FlagAudio &&
              landing->RewardAudio);
  // The template has to start with the box hidden, or the landing test further down, which expects
  // it active after two seconds, would prove nothing.
  EXPECT_FALSE(landing->RewardBox->ActiveSelf());
  const auto landingView = Of<ZorbitLandingViewInformer>(config->LandingView());
  ASSERT_TRUE(landingView);
  ASSERT_TRUE(landingView->CloseBtn);
  // Hidden for the same reason: the button may appear only once the landing has run its course.
  EXPECT_FALSE(landingView->CloseBtn->ActiveSelf());
  EXPECT_TRUE(ExpectNoErrors());
}

// The first planet's rocket, built bottom-up as the tutorial does: a tap on the ring's first
// open part brings it forward, a tap on it accepts.
TEST_F(HangarContentTest, TheShippedHangarAssemblesTheFirstPlanetsRocket) {
  // Fixes the pixel size that the bounds in `tapAt` are written for; the two must change together.
  Platform::Screen::SetResolution(720, 1280, false);
  for (const auto& level : config->Levels()) level->SetAvailable(true);
  const auto level = config->Levels().front();
  const auto hangar =
      Platform::Object::Instantiate(config->HangarInformer())->GetComponent<ZorbitHangarInformer>();
  const auto view =
      Platform::Object::Instantiate(config->HangarView())->GetComponent<ZorbitHangarViewInformer>();
  // The window is attached before `Init`, the same order as in the fixture's `Start`. The launch
  // and landing tests below do it the other way round.
  const auto controller = ControllerFactory::Create<ZorbitHangarController>(hangar);
  controller->Initialize();
  controller->InitView({}, view);
  controller->Init(config, level);
  // Stays empty until the controller reports a complete rocket, so the size check at the end also
  // proves that the callback ran.
  ZorbitRocketParts built;
  controller->OnRocketCompleteAction = [&built](ZorbitRocketParts parts) { built = parts; };
  StepSeconds(0.5f);

  Platform::PointerEventData tap(nullptr);
  // Projects a world point through the hangar's own camera and clicks the window at that pixel, so
  // camera, window and ring are tested together. A point off the screen fails the expectation, but
  // the click is still sent.
  auto tapAt = [&](const Platform::Vector3& world) {
    const Platform::Vector3 screen = hangar->Camera->WorldToScreenPoint(world);
    EXPECT_TRUE(screen.x >= 0 && screen.x <= 720 && screen.y >= 0 && screen.y <= 1280)
        << "the child can see it";
    tap.SetPosition({screen.x, screen.y});
    view->Click(tap);
  };
  const std::size_t slots = controller->EditorRocketItems().size();
  // One slot per fuel tank plus the command centre and the engine: a blueprint of length 1 gives 3
  // slots, and so three rounds of the loop below.
  ASSERT_EQ(slots, static_cast<std::size_t>(level->Blueprint()->RocketLenght()) + 2);
  for (std::size_t step = 0; step < slots; ++step) {
    SCOPED_TRACE(step);
    // Fetched anew for each slot, as the ring shows the options of the slot being edited.
    const auto& ring = hangar->CurrentRocketOpinionItems();
    Ref<ZorbitRocketItem> open;
    for (const auto& part : ring)
      if (!part->IsItHologram() && part->Unlocked()) {
        open = part;
        break;
      }
    // Stops here if the ring offers nothing the child may use, before `open` is dereferenced.
    ASSERT_TRUE(open);
    tapAt(open->Center());
    // Checked before any time passes: the first tap selects at once, and only the movement needs
    // the steps that follow.
    ASSERT_EQ(controller->CurEditItem()->Selected, open);
    // Gives the ring time to bring the part forward. The next line asks for `Center` again because
    // the part has moved since the first tap.
    StepSeconds(0.5f);
    tapAt(open->Center());
    // Lets the accepted part settle and the next slot open before the next round reads the ring.
    StepSeconds(0.5f);
  }
  ASSERT_EQ(built.size(), slots);
  for (const auto& part : built) EXPECT_TRUE(part && part->Unlocked());
}

// The shipped launch: the rocket stands on the pad, "3", "2", "1", then the launch animation
// roars and ends the screen by itself.
TEST_F(HangarContentTest, TheShippedLaunchCountsDownLiftsOffAndEndsTheScreen) {
  const auto pad = Platform::Object::Instantiate(config->LaunchingInformer())
                       ->GetComponent<ZorbitLaunchingInformer>();
  const auto countdown = Platform::Object::Instantiate(config->LaunchingViewInformer())
                             ->GetComponent<ZorbitLaunchingViewInformer>();
  const auto launching = ControllerFactory::Create<ZorbitLaunchingController>(pad);
  launching->Initialize();
  // A counter and not a flag, so a screen that ended twice would be noticed.
  int ends = 0;
  launching->OnCloseClickedAction = [&ends] { ++ends; };
  // Top to bottom: command centre, one tank, engine. The first option of each kind is enough, as
  // the launch is given the parts directly and no hangar is involved.
  const ZorbitRocketParts parts = {config->CommandCenters()[0], config->FuelTanks()[0],
                                   config->Engines()[0]};
  launching->Init(parts);
  // The rocket is already assembled by `Init`, before the countdown window is attached and before
  // any time passes.
  ASSERT_EQ(pad->Rocket->Parts().size(), 3u);
  launching->InitView({}, countdown);
  // Just short of six seconds, while the last number is still on show.
  StepSeconds(5.9f);
  EXPECT_EQ(countdown->text->Text(), "1");
  // Taken while "1" is showing, so the rise measured below is due to the lift-off alone.
  const float ground = pad->Rocket->Transform()->Position().y;
  // Now at 5.9 + 1.5 = 7.4 seconds: the rocket must be more than half a unit up, yet the screen
  // must not have ended.
  StepSeconds(1.5f);
  EXPECT_GT(pad->Rocket->Transform()->Position().y, ground + 0.5f) << "lifting off";
  EXPECT_EQ(ends, 0);
  // At 8.9 seconds the screen must have closed by itself, exactly once; nothing in the test asks
  // it to.
  StepSeconds(1.5f);
  EXPECT_EQ(ends, 1);
}

// The shipped landing: the planet is placed, the animation lands the rocket and calls for the
// landing line; the first mission's part then spins in its box and the close button follows.
TEST_F(HangarContentTest, TheShippedLandingPlacesThePlanetAndEndsWithTheRewardAndClose) {
  // The app's services (voice-overs among them), which find no line in the unloaded
  // localized bundle: the landing goes on without it.
  LoadEntry();
  const auto level = config->Levels().front();
  const auto scene = Platform::Object::Instantiate(config->LandingInformer())
                         ->GetComponent<ZorbitLandingInformer>();
  const auto window = Platform::Object::Instantiate(config->LandingView())
                          ->GetComponent<ZorbitLandingViewInformer>();
  const auto landing = ControllerFactory::Create<ZorbitLandingController>(scene);
  landing->Initialize();
  landing->Init(level);
  // The planet hangs under its holder straight after `Init`, with no window and no time step
  // needed.
  EXPECT_EQ(scene->PlanetHolder->Transform()->ChildCount(), 1);
  landing->InitView({}, window);
  // Two seconds in, the box is open with the reward in it but the close button is still hidden;
  // two more seconds must bring the button. The pair of checks pins the order as well as the
  // outcome.
  StepSeconds(2.0f);
  EXPECT_TRUE(scene->RewardBox->ActiveSelf());
  ASSERT_TRUE(scene->RewardPart());
  // The spinning object carries the part's name, which is how the test tells that it is the first
  // mission's reward.
  EXPECT_EQ(scene->RewardPart()->GameObject()->Name(),
            level->Missions().front().Reward->PartName());
  EXPECT_FALSE(window->IsCloseBtnShown());
  StepSeconds(2.0f);
  EXPECT_TRUE(window->IsCloseBtnShown());
}

}  // namespace
}  // namespace Velmoor::App::Zorbit
