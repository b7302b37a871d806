// The camera's taps and the screen's choices in the running game, over the city tests' small
// city: entering a placement by a tap, the mini-game buttons by the placement's record, the only
// mini-game with a view starting at once, and a change of choice sliding the panel out and in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/city/CitylifeConfig.h"
#include "games/city/building/BuildingPlacement.h"
#include "games/city/flow/CityController.h"
#include "games/city/flow/CityInformer.h"
#include "games/city/flow/CitylifeController.h"
#include "games/city/world/CityCameraBehaviour.h"
#include "games/city/world/CitylifePanelItem.h"
#include "games/city/world/CitylifeViewController.h"
#include "games/city/world/CitylifeViewInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "tests/games/city/CityFixture.h"

namespace Velmoor::App::Citylife::WorldTesting {
namespace {

using Platform::Vector2;
using Platform::Vector3;

// Handed to Prepare as the saved state by the tests below; those that need a placement with
// progress add kPitsDug.
constexpr const char* kTutorialDone = R"({"IsCityTutorialShowed":true})";
// Placement 0 has the blueprint 1 and its pits dug.
constexpr const char* kPitsDug =
    R"({"Rows":[{"LevelId":0,"Data":{"WasUsed":true,"BlueprintIndex":1,"IsExcavatorCompleted":true}}]})";

using Testing::CityTest;

// Adds a fixed screen size and a scripted pointer to the city fixture, so taps can be aimed at
// placements by projecting them through the city camera.
class CityWorldFlowTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    Platform::Screen::SetResolution(1280, 720, false);
    pointer = std::make_shared<Platform::ScriptedPointerInput>();
    Platform::Input::SetSource(pointer);
  }
  // The source is cleared before the base fixture goes, so no later test reads this pointer.
  void TearDown() override {
    Platform::Input::SetSource(nullptr);
    CityTest::TearDown();
  }

  // Used by the tests that tap the city. Call it after Prepare and before ScreenOf, which depends
  // on the camera's pose.
  void StartLookingDown() {
    Start();
    // The city camera looks down at the ground between the two placements.
    CityCamera()->Transform()->SetPosition({0, 14, -14});
    CityCamera()->Transform()->LookAt(Vector3(0, 0, 0));
    Step();
  }
  Platform::Ref<Platform::Camera> CityCamera() const { return City()->Informer()->CityCamera; }
  // Projects the centre of the placement's touch collider and drops the depth. The result holds
  // only for the camera's current pose.
  Vector2 ScreenOf(std::int32_t placement) const {
    const Vector3 point =
        CityCamera()->WorldToScreenPoint(Placement(placement)->TouchCollider->Bounds().Center());
    return {point.x, point.y};
  }
  // Inside the fixture this name means the view of the city screen; the engine's screen is reached
  // as Platform::Screen, as in SetUp.
  Platform::Ref<CitylifeViewInformer> Screen() const {
    return City()->CitylifeController()->CityViewController()->Informer();
  }

  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
};

TEST_F(CityWorldFlowTest, APressThatBeganOnAPlacementEntersItOnRelease) {
  Prepare(true, kTutorialDone);
  StartLookingDown();
  pointer->Press(ScreenOf(0));
  // Three frames with the pointer held show that the press alone selects nothing.
  Step(3);
  EXPECT_FALSE(City()->SelectedPlacement()) << "not while pressed";
  pointer->Release();
  Step(2);
  EXPECT_EQ(City()->SelectedPlacement(), Placement(0));
  // Entering a placement switches the camera's input off, so the view can't be dragged while it is
  // shown.
  EXPECT_FALSE(City()->Informer()->CameraBehaviour()->IsInputEnabled());

  // While the placement is shown, a tap on the other one is ignored.
  pointer->Tap(ScreenOf(1));
  Step(3);
  EXPECT_EQ(City()->SelectedPlacement(), Placement(0));
}

TEST_F(CityWorldFlowTest, AfterADragThePlacementIsEnteredToo) {
  Prepare(true, kTutorialDone);
  StartLookingDown();
  const Vector3 before = CityCamera()->Transform()->Position();
  // Kept in a variable because the drag moves the camera, after which ScreenOf(1) would give
  // another point.
  const Vector2 start = ScreenOf(1);
  pointer->Press(start);
  Step(2);
  pointer->MoveTo(start + Vector2(-120, 0));
  Step(2);
  EXPECT_NE(CityCamera()->Transform()->Position(), before) << "the drag moved the camera";
  pointer->Release();
  Step(3);
  // The pointer was let go 120 pixels from where it went down, yet placement 1 is entered: what
  // counts is where the press began.
  EXPECT_EQ(City()->SelectedPlacement(), Placement(1));
}

TEST_F(CityWorldFlowTest, APressOnTheGroundEntersNothing) {
  Prepare(true, kTutorialDone);
  StartLookingDown();
  pointer->Tap({640, 700});
  Step(4);
  EXPECT_FALSE(City()->SelectedPlacement());
  // Input stays on, so the player can go on moving the camera after a missed tap.
  EXPECT_TRUE(City()->Informer()->CameraBehaviour()->IsInputEnabled());
}

TEST_F(CityWorldFlowTest, DugPitsGreyTheExcavatorAndOfferTheMixerWithTheHandAfterFourSeconds) {
  Prepare(true, kTutorialDone, kPitsDug);
  Start();
  City()->CommandEnterPlacement(Placement(0));
  const auto items = Screen()->Items();
  ASSERT_EQ(items.size(), 3u);
  // The first and last buttons are grey for different reasons: one is finished, the other waits
  // because only the first unfinished mini-game is active.
  EXPECT_FALSE(items[0]->IsEnabled()) << "excavator done";
  EXPECT_TRUE(items[1]->IsEnabled()) << "the mixer next";
  EXPECT_FALSE(items[2]->IsEnabled()) << "the crane after it";
  StepSeconds(3.8f);
  EXPECT_FALSE(Screen()->TutorHand());
  // 3.8 s and 0.4 s lie on either side of the four-second wait.
  StepSeconds(0.4f);
  ASSERT_TRUE(Screen()->TutorHand());
  EXPECT_EQ(Screen()->TutorHand()->Transform()->Position(), items[1]->Transform()->Position());

  // The mixer's button starts the mixer; the panel slides out.
  TakeJournal();
  // The journal was emptied just before, so the entries compared next come from this click.
  items[1]->OnClicked();
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Initialize 0", "Start 1"}));
  EXPECT_FALSE(Screen()->TutorHand());
  EXPECT_EQ(Screen()->State(), BarState::Hiding);
}

TEST_F(CityWorldFlowTest, TheOnlyMinigameWithAViewStartsAtOnce) {
  Prepare(true, kTutorialDone, kPitsDug);
  Start();
  auto config = City()->Config();
  ASSERT_TRUE(config);
  // Changed after Start but before the placement is entered, since entering it is what reads the
  // views. Entries 0 and 2 lose theirs, which leaves entry 1.
  config->MiniGames[0].MiniGameInformer = {};
  config->MiniGames[2].MiniGameInformer = {};
  TakeJournal();
  City()->CommandEnterPlacement(Placement(0));
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Initialize 0", "Start 1"}));
  // The journal matches the one after a click on the mixer, but here no buttons were made at all.
  EXPECT_TRUE(Screen()->Items().empty());
}

TEST_F(CityWorldFlowTest, ChangingTheChoiceSlidesThePanelOutAndInHalfASecondEach) {
  Prepare(true, kTutorialDone, kPitsDug);
  Start();
  City()->CommandEnterPlacement(Placement(0));
  StepSeconds(0.6f);
  ASSERT_EQ(Screen()->State(), BarState::Showed);
  ASSERT_EQ(Screen()->Items().size(), 3u);
  // Called on a panel that is fully in, so the old buttons have to slide out first.
  Screen()->SetBlueprintsMode(Placement(0));
  EXPECT_EQ(Screen()->State(), BarState::Hiding);
  EXPECT_EQ(Screen()->Items().size(), 3u) << "the buttons change out of sight";
  StepSeconds(0.55f);
  // Just past half a second the way out is over and the way in has begun, already with the new
  // button.
  EXPECT_EQ(Screen()->State(), BarState::Showing);
  const auto items = Screen()->Items();
  ASSERT_EQ(items.size(), 1u) << "the placement's one blueprint";
  EXPECT_EQ(items[0]->Kind(), CitylifePanelItem::ContentKind::Blueprint);
  EXPECT_EQ(items[0]->Blueprint(), content->GetLevelById(1));
  StepSeconds(0.55f);
  EXPECT_EQ(Screen()->State(), BarState::Showed);
}

}  // namespace
}  // namespace Velmoor::App::Citylife::WorldTesting
