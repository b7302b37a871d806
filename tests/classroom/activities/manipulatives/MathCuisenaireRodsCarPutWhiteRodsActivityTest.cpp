// White rods in the car: loading by taps and drags, the refusals, the regrouping and the drive on
// a right load, the shake on a wrong one, both hints and the tutorial.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "classroom/activities/kit/Button2D.h"
#include "classroom/numbers/Dice.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/assets/DocumentLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"
#include "tests/classroom/activities/manipulatives/RodShapesFixture.h"

namespace Velmoor::App::Classroom::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;

// A car with only two places, to check the wiring done by a document. Each cube's button passes
// its own index to ReturnWagonCube, so that int must match the cube's position in _wagonCubes. The
// empty refs lead to the root, and the bag's outline starts inactive.
constexpr const char* kRodCarDocument = R"({
  "name": "Car",
  "components": [{"type": "Velmoor.App.Classroom.MathCuisenaireRodsCarPutWhiteRodsActivity",
    "fields": {
      "_inventoryCube": {"ref": "Bag/BagCube",
                         "component": "Velmoor.Lib.Util.DraggableObjectForButton"},
      "_wagonCubes": [{"ref": "Cube0", "component": "Velmoor.Lib.Util.DraggableObject"},
                      {"ref": "Cube1", "component": "Velmoor.Lib.Util.DraggableObject"}],
      "_wagonCubeShadows": {"ref": "Shadows", "component": "Velmoor.App.Classroom.Dice"},
      "_bagOutline": {"ref": "Bag/Outline", "component": "Platform.SpriteRenderer"},
      "_firstFailExplanationPhrase": "Car_Mis1"}}],
  "children": [
    {"name": "Bag", "transform": {"position": [-8, -4, 0]}, "children": [
      {"name": "BagCube", "components": [
        {"type": "Platform.BoxCollider2D"}, {"type": "Velmoor.Lib.Util.DraggableObjectForButton"},
        {"type": "Velmoor.App.Classroom.Button2D", "fields": {"_onButtonClick": [
          {"target": {"ref": "", "component":
             "Velmoor.App.Classroom.MathCuisenaireRodsCarPutWhiteRodsActivity"},
           "method": "PutInventoryCube"}]}}]},
      {"name": "Outline", "active": false, "components": [{"type": "Platform.SpriteRenderer"}]}]},
    {"name": "Cube0", "components": [
      {"type": "Platform.BoxCollider2D"}, {"type": "Velmoor.Lib.Util.DraggableObject"},
      {"type": "Velmoor.App.Classroom.Button2D", "fields": {"_onButtonClick": [
        {"target": {"ref": "", "component":
           "Velmoor.App.Classroom.MathCuisenaireRodsCarPutWhiteRodsActivity"},
         "method": "ReturnWagonCube", "int": 0}]}}]},
    {"name": "Cube1", "components": [
      {"type": "Platform.BoxCollider2D"}, {"type": "Velmoor.Lib.Util.DraggableObject"},
      {"type": "Velmoor.App.Classroom.Button2D", "fields": {"_onButtonClick": [
        {"target": {"ref": "", "component":
           "Velmoor.App.Classroom.MathCuisenaireRodsCarPutWhiteRodsActivity"},
         "method": "ReturnWagonCube", "int": 1}]}}]},
    {"name": "Shadows", "components": [{"type": "Velmoor.App.Classroom.Dice", "fields": {
      "_prefab": {"ref": "Dot"}, "_spacing": 6}}]},
    {"name": "Dot", "transform": {"position": [50, 50, 0]}}
  ]
})";

// Checks the document's references and buttons by real clicks, on a car that has fewer places than
// the lesson asks for.
TEST_F(RodCarTest, TheTemplateSetsThePlacesAndTheButtonsLoadAndUnloadTheCar) {
  const auto holder =
      Platform::DocumentLoader::LoadTemplate(kRodCarDocument, "Car.prefab.json", "Car");
  ASSERT_TRUE(holder);
  const auto copy = Platform::Object::Instantiate(holder);
  ASSERT_TRUE(copy);
  const auto car = copy->GetComponent<Lesson>();
  ASSERT_TRUE(car);
  ASSERT_EQ(car->_wagonCubes.size(), 2u);
  EXPECT_EQ(car->_firstFailExplanationPhrase, "Car_Mis1");
  // The document does not set this phrase, so it must keep its default, while the phrase checked
  // just before was replaced by the document.
  EXPECT_EQ(car->_classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2,
            "Classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2");
  car->_camera = camera;
  car->Show(screen, {}, DataWith({{"number", "2"}}));
  Step();
  // Two places only: logged, and the car takes what it has.
  EXPECT_TRUE(
      ExpectLog("The car has 2 cube places; 5 are needed for 2.", Platform::LogType::Error));
  // The second click comes while the first cube is still on its way. It must take the next place
  // instead of being ignored or using the same one.
  copy->Transform()->Find("Bag/BagCube")->GetComponent<Button2D>()->CallClicked();
  copy->Transform()->Find("Bag/BagCube")->GetComponent<Button2D>()->CallClicked();
  // A flight takes 0.6 seconds, so 0.7 lets both cubes land before they are counted.
  StepSeconds(0.7f);
  EXPECT_EQ(car->ActiveWagonCubesCount(), 2);
  EXPECT_EQ(car->CheckResult(), ResultType::Completed);
  // The reset put the cubes under the dots: the button is found through the place.
  car->_wagonCubes[1]->GetComponent<Button2D>()->CallClicked();
  StepSeconds(0.7f);
  // Only the place belonging to the clicked button is freed, which shows that the int in the
  // document reached the lesson.
  EXPECT_TRUE(car->IsPlaceTaken(0));
  EXPECT_FALSE(car->IsPlaceTaken(1));
}

// Up to 5 the cubes form a symmetrical pattern in places 0 to 4. Above 5 the first five places are
// full and the remainder repeats its own pattern five places further on: 9 is 0 to 4 plus the
// pattern of 4, {0, 1, 3, 4}, moved to {5, 6, 8, 9}. Outside 1 to 10 there is no pattern and the
// result is empty.
TEST_F(RodCarTest, TheRegroupingTable) {
  EXPECT_EQ(Lesson::TargetPlaces(1), (std::vector<int>{2}));
  EXPECT_EQ(Lesson::TargetPlaces(4), (std::vector<int>{0, 1, 3, 4}));
  EXPECT_EQ(Lesson::TargetPlaces(7), (std::vector<int>{0, 1, 2, 3, 4, 5, 9}));
  EXPECT_EQ(Lesson::TargetPlaces(9), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9}));
  EXPECT_TRUE(Lesson::TargetPlaces(0).empty());
  EXPECT_TRUE(Lesson::TargetPlaces(11).empty());
}

TEST_F(RodCarTest, ARightLoadRegroupsIntoThePatternOfTheNumberAndTheCarDrivesOff) {
  // Taps fill the lowest free places first, so before is always a run from 0; after is the pattern
  // for the number. For 5 the two are equal and nothing has to move.
  struct Case {
    int number;
    std::string before;  // the places filled by taps
    std::string after;
  };
  const std::vector<Case> cases = {
      {3, "0,1,2", "0,2,4"},
      {7, "0,1,2,3,4,5,6", "0,1,2,3,4,5,9"},
      {5, "0,1,2,3,4", "0,1,2,3,4"},
      {1, "0", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // Each case gets a newly built scene, so the car position and cubes of the previous number
    // cannot influence it.
    Build();
    Show(c.number);
    EXPECT_EQ(text->Text(), std::to_string(c.number));
    EXPECT_FLOAT_EQ(battery->GetFloat("Battery_type"), static_cast<float>(c.number));
    // Numbers below 6 use five places, larger ones ten, and the shadows must show the same amount.
    EXPECT_EQ(lesson->MaxActiveWagonCubesCount(), c.number < 6 ? 5 : 10);
    EXPECT_EQ(lesson->_wagonCubeShadows->CurrentNumber(), c.number < 6 ? 5 : 10);
    for (int i = 0; i < c.number; ++i) lesson->PutInventoryCube();
    StepSeconds(0.7f);
    EXPECT_EQ(Taken(), c.before);
    EXPECT_EQ(lesson->CheckResult(), ResultType::Completed);
    EXPECT_EQ(Accept(), ResultType::Completed);
    EXPECT_EQ(Taken(), c.after);
    // Every cube sits on its own place again.
    for (int i = 0; i < lesson->MaxActiveWagonCubesCount(); ++i) {
      // Cubes belong to places and are not exchanged. After the regrouping each one must be back
      // at local zero, or a later load would show it beside its place.
      EXPECT_LT(cubes[static_cast<std::size_t>(i)]->Transform()->LocalPosition().Magnitude(),
                0.01f);
    }
    EXPECT_EQ(lesson->_wagonCubeOutlines->CurrentNumber(), c.number);
    // The level goes on 1 s into the 4 s drive.
    EXPECT_LT(car->LocalPosition().x, -1.0f);
    // Together with the second already driven this completes the 4 seconds, so the car must stand
    // at its end point, x -35.
    StepSeconds(3.0f);
    EXPECT_NEAR(car->LocalPosition().x, -35.0f, 0.01f);
    lesson->ResetState(ResultType::Passed);
    // The comparison is exact because the reset has to set the start position itself and not come
    // close to it by moving back.
    EXPECT_EQ(car->LocalPosition().x, 0.0f);
    EXPECT_EQ(Taken(), "");
    EXPECT_EQ(lesson->_wagonCubeOutlines->CurrentNumber(), 0);
  }
}

TEST_F(RodCarTest, TheCubeFliesWhileItIsCountedAndTheRegroupingMovesOnePairEvery04Seconds) {
  Build();
  Show(3);
  lesson->PutInventoryCube();
  // The cube counts from the tap on, before it has flown, so quick taps see the place as used.
  EXPECT_EQ(lesson->ActiveWagonCubesCount(), 1);
  Step();
  // It starts at the bag and lands on place 0 in 0.6 s.
  EXPECT_LT(Vector3::Distance(cubes[0]->Transform()->Position(), bag->Position()), 0.5f);
  StepSeconds(0.65f);
  EXPECT_LT(cubes[0]->Transform()->LocalPosition().Magnitude(), 0.01f);
  TapBag();
  TapBag();
  ASSERT_EQ(Taken(), "0,1,2");
  bool ended = false;
  // From here on the order matters: the cubes regroup first, then the car moves, and the end is
  // reported only after the drive has begun.
  lesson->UpdateResult([&] { ended = true; });
  Step();
  // Place 1 empties into place 4 at once, flying from where cube 1 stood.
  EXPECT_EQ(Taken(), "0,2,4");
  EXPECT_LT(Vector3::Distance(cubes[4]->Transform()->Position(),
                              lesson->_wagonCubeShadows->Items()[1]->Position()),
            0.5f);
  // The car must not start while cubes are still being regrouped.
  EXPECT_EQ(car->LocalPosition().x, 0.0f);
  ASSERT_TRUE(StepUntil([&] { return car->LocalPosition().x < -0.01f; }, 2.0f));
  EXPECT_FALSE(ended);
  ASSERT_TRUE(StepUntil([&] { return ended; }, 10.0f));
}

TEST_F(RodCarTest, TapsAndDragsLoadAndUnloadTheCar) {
  Build();
  Show(4);
  TapBag();
  DragBagCubeTo(3);
  EXPECT_EQ(Taken(), "0,3");
  // The bag's cube returns to the bag after the drop; the cube seen in place 3 is the car's own.
  EXPECT_LT(lesson->_inventoryCube->Transform()->LocalPosition().Magnitude(), 0.01f);
  // A car cube moves to a free place; dropped on the bag it leaves the car.
  DragCube(3, 1);
  EXPECT_EQ(Taken(), "0,1");
  // In these helpers a target of -1 means the bag.
  DragCube(0, -1);
  EXPECT_EQ(Taken(), "1");
  EXPECT_EQ(lesson->ActiveWagonCubesCount(), 1);
  // A tap sends a car cube back to the bag; it is uncounted as it leaves.
  lesson->ReturnWagonCube(1);
  EXPECT_EQ(lesson->ActiveWagonCubesCount(), 0);
  // The count and the place change at different times: the count drops at the tap, while the place
  // stays taken until the cube has reached the bag.
  EXPECT_EQ(Taken(), "1");
  StepSeconds(0.7f);
  EXPECT_EQ(Taken(), "");
  // Although the cube flew to the bag, it ends at its own place again, ready for the next load.
  EXPECT_LT(cubes[1]->Transform()->LocalPosition().Magnitude(), 0.01f);
}

TEST_F(RodCarTest, DropsOnTakenPlacesOrPlacesOutOfUseAreRefused) {
  // A refused drop. As a target, -1 means the bag and -2 means neither the bag nor a place. Two
  // taps come first, so places 0 and 1 are taken in every case.
  struct Case {
    const char* what;
    int number;
    int from;  // −1: the bag's cube, else a car cube
    int to;
    std::string taken;
  };
  const std::vector<Case> cases = {
      {"bag cube on a taken place", 3, -1, 0, "0,1"},
      {"bag cube beyond the places in use", 5, -1, 7, "0,1"},
      {"bag cube on the bag", 3, -1, -1, "0,1"},
      {"bag cube nowhere", 3, -1, -2, "0,1"},
      {"car cube on its own place", 3, 1, 1, "0,1"},
      {"car cube on a taken place", 3, 1, 0, "0,1"},
      {"car cube beyond the places in use", 5, 1, 6, "0,1"},
      {"car cube nowhere", 3, 1, -2, "0,1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    // With 5 only places 0 to 4 are in use, which makes targets 6 and 7 refusals even though
    // nothing occupies them.
    Show(c.number);
    TapBag();
    TapBag();
    if (c.from < 0) {
      DragBagCubeTo(c.to);
      // A refusal has to send the dragged cube home as well as leave the places and the count
      // alone.
      EXPECT_LT(lesson->_inventoryCube->Transform()->LocalPosition().Magnitude(), 0.01f);
    } else {
      DragCube(c.from, c.to);
      EXPECT_LT(cubes[static_cast<std::size_t>(c.from)]->Transform()->LocalPosition().Magnitude(),
                0.01f);
    }
    EXPECT_EQ(Taken(), c.taken);
    EXPECT_EQ(lesson->ActiveWagonCubesCount(), 2);
  }
}

TEST_F(RodCarTest, ACarCubeCannotGoOntoTheBagWhileTheBagCubeIsHeld) {
  Build();
  Show(3);
  TapBag();
  // While the bag's cube is held the bag cannot receive another one, so the car cube has to return
  // to place 0.
  lesson->_inventoryCube->CallBeginDrag(::Base::DateTime::Now());
  DragCube(0, -1);
  EXPECT_EQ(Taken(), "0");
  lesson->_inventoryCube->CallEndDrag(::Base::DateTime::Now());
  StepSeconds(1.0f);
  // Letting go of the held cube adds nothing: the count is still the one cube loaded by the tap.
  EXPECT_EQ(lesson->ActiveWagonCubesCount(), 1);
}

TEST_F(RodCarTest, ThePlacesInUseBoundTheLoadAndAFullCarIgnoresTheBag) {
  Build();
  Show(5);
  // Seven taps on five places: the last two have to be ignored without raising the count.
  for (int i = 0; i < 7; ++i) lesson->PutInventoryCube();
  StepSeconds(0.7f);
  EXPECT_EQ(Taken(), "0,1,2,3,4");
  EXPECT_EQ(lesson->ActiveWagonCubesCount(), 5);
  // Nothing either while the bag's cube is away from the bag.
  TapCube(4);
  // Place 4 was just freed, so the car has room again. The refusal that follows can only come from
  // the bag's cube being one unit away from its home.
  lesson->_inventoryCube->Transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
  lesson->PutInventoryCube();
  EXPECT_EQ(lesson->ActiveWagonCubesCount(), 4);
}

// Mended: a tap during a cube's flight (its first frames stay near the place) is ignored.
TEST_F(RodCarTest, ASecondQuickTapOnACarCubeIsIgnoredWhileItFlies) {
  Build();
  Show(3);
  TapBag();
  TapBag();
  lesson->ReturnWagonCube(0);
  Step();
  // Confirms that the cube is still closer than the away distance. Distance alone would accept the
  // second tap, so the refusal must come from the flight.
  ASSERT_LT(cubes[0]->Transform()->LocalPosition().SqrMagnitude(), Lesson::AwayDistanceSquared);
  lesson->ReturnWagonCube(0);
  // Two cubes minus one; a second subtraction would give 0.
  EXPECT_EQ(lesson->ActiveWagonCubesCount(), 1);
  StepSeconds(0.7f);
  EXPECT_EQ(Taken(), "1");
  EXPECT_EQ(lesson->ActiveWagonCubesCount(), 1);
}

// Mended: of two cubes let go over the same free place, the second to land goes home.
TEST_F(RodCarTest, TwoCubesReleasedOverOneFreePlaceLeaveTheCountRight) {
  for (const bool bagFirst : {true, false}) {
    SCOPED_TRACE(bagFirst ? "bag cube first" : "car cube first");
    Build();
    Show(4);
    TapBag();
    // The bag's cube has a different draggable class from the car cubes, so both are handled
    // through their common base and one lambda can release either.
    const Ref<Velmoor::Lib::Util::BaseDraggableObject> bagCube = lesson->_inventoryCube;
    const auto release = [&](const Ref<Velmoor::Lib::Util::BaseDraggableObject>& cube) {
      cube->CallBeginDrag(::Base::DateTime::Now());
      cube->Transform()->SetPosition(PlacePoint(3));
      cube->CallEndDrag(::Base::DateTime::Now());
    };
    release(bagFirst ? bagCube : cubes[0]);
    // One step between the releases leaves the first cube in flight, with place 3 not yet reached,
    // when the second is let go.
    Step();
    release(bagFirst ? cubes[0] : bagCube);
    StepSeconds(1.5f);
    // If the bag cube lands first, car cube 0 goes home and two cubes are loaded. If the car cube
    // lands first, it has moved from 0 to 3 and the bag cube returns uncounted, which leaves one.
    EXPECT_EQ(Taken(), bagFirst ? "0,3" : "3");
    EXPECT_EQ(lesson->ActiveWagonCubesCount(), bagFirst ? 2 : 1);
  }
}

// Mended: the accept stops the flights; a cube on its way back to the bag still leaves the car.
TEST_F(RodCarTest, ACubeTappedBackJustBeforeTheAcceptIsNotRegrouped) {
  Build();
  Show(2);
  TapBag();
  TapBag();
  TapBag();
  // Three cubes are loaded for the number 2 and the third is sent away, so the count is right
  // although that cube is still in the air at the accept.
  lesson->ReturnWagonCube(2);
  Step();
  EXPECT_EQ(Accept(), ResultType::Completed);
  // The pattern of 2 is places 0 and 4. Had the leaving cube still been treated as loaded, place 2
  // would take part in the regrouping.
  EXPECT_EQ(Taken(), "0,4");
}

// Mended: a cube caught on its way back to the bag counts again.
TEST_F(RodCarTest, ACubeCaughtOnItsWayBackToTheBagCountsAgain) {
  Build();
  Show(3);
  TapBag();
  lesson->ReturnWagonCube(0);
  // This is a third of the 0.6 second flight, so the cube is caught on its way and is no longer
  // counted.
  StepSeconds(0.2f);
  ASSERT_EQ(lesson->ActiveWagonCubesCount(), 0);
  DragCube(0, 2);
  // The cube ends in place 2 and place 0 is free, so the broken-off return must not leave its old
  // place marked.
  EXPECT_EQ(Taken(), "2");
  EXPECT_EQ(lesson->ActiveWagonCubesCount(), 1);
}

TEST_F(RodCarTest, AWrongLoadShakesTheCarAndSwitchesTheBattery) {
  Build();
  Show(3);
  TapBag();
  TapBag();
  bool ended = false;
  lesson->UpdateResult([&] { ended = true; });
  Step();
  EXPECT_TRUE(monkey->GetBool("Sad"));
  EXPECT_TRUE(battery->GetBool("Switcher"));
  // The shake is sampled in the middle; by one second after the callback the car must rest at its
  // start again.
  StepSeconds(0.2f);
  EXPECT_NE(car->LocalPosition(), Vector3::Zero());
  ASSERT_TRUE(StepUntil([&] { return ended; }, 5.0f));
  EXPECT_EQ(lesson->Result().Result, ResultType::Failed);
  StepSeconds(1.0f);
  EXPECT_LT(car->LocalPosition().Magnitude(), 0.01f);
}

// The scripted child of both hints.
TEST_F(RodCarTest, TheHintsExplainThenCountAndWaitWithTheBagGlowingForTheRightLoad) {
  Build();
  Show(2);
  TapBag();
  EXPECT_EQ(Accept(), ResultType::Failed);
  StepSeconds(0.1f);
  EXPECT_EQ(Speaking(), lesson->_firstFailExplanationPhrase);
  // After the first failure the explanation plays while the child may already load again, and the
  // car has been emptied for that.
  EXPECT_FALSE(ScreenLocked());
  EXPECT_EQ(Taken(), "");

  TapBag();
  TapBag();
  TapBag();
  EXPECT_EQ(Accept(), ResultType::Failed);
  // The second failure locks the screen for the counting, so the child cannot change the load
  // until all four phrases are heard.
  EXPECT_TRUE(ScreenLocked());
  const std::vector<std::string> heard = Listen(10.0f, [&] { return !ScreenLocked(); });
  EXPECT_EQ(heard, (std::vector<std::string>{
                       lesson->_classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2,
                       "classroom_number_2",
                       lesson->_classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2_1,
                       "classroom_number_2"}));
  EXPECT_FALSE(ScreenLocked());
  EXPECT_TRUE(bagOutline->GameObject()->ActiveSelf());
  // One cube of two: the hint keeps waiting, with the screen open and the bag glowing.
  TapBag();
  EXPECT_FALSE(ScreenLocked());
  TapBag();
  StepSeconds(0.1f);
  // The second cube makes the load right, and the hint notices this without an accept.
  EXPECT_TRUE(ScreenLocked());
  ASSERT_TRUE(StepUntil([&] { return Speaking() == "classroom_nowTryToSolveItYourself"; }, 2.0f));
  EXPECT_FALSE(bagOutline->GameObject()->ActiveSelf());
  ASSERT_TRUE(StepUntil([&] { return !lesson->IsWorkingOnMistakes; }, 10.0f));
  // The cubes of the guided round are removed, so the child has to solve the task again alone.
  EXPECT_EQ(Taken(), "");
  TapBag();
  TapBag();
  EXPECT_EQ(Accept(), ResultType::Completed);
}

// The scripted child who does nothing, then loads.
TEST_F(RodCarTest, TheTutorialMovesTheHandFromTheBagToThePlacesUntilACubeIsIn) {
  Build();
  Show(2);
  // With no action from the child the hand appears within 12 seconds, first at the bag and then,
  // within 4 more, at the middle of the places.
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(MovingHand()); }, 12.0f));
  EXPECT_LT(Vector3::Distance(MovingHand()->Transform()->Position(), bag->Position()), 0.5f);
  ASSERT_TRUE(StepUntil(
      [&] {
        return MovingHand() &&
               Vector3::Distance(MovingHand()->Transform()->Position(),
                                 lesson->_wagonCubeShadows->Transform()->Position()) < 0.5f;
      },
      4.0f));
  TapBag();
  // A single loaded cube ends the demonstration at once.
  EXPECT_FALSE(MovingHand());
  // The accept-button hand follows instead, after 10 s without an action.
  bool movingHandSeen = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        // The value is collected over all frames of the wait, so a moving hand that appeared only
        // briefly would also be noticed.
        movingHandSeen = movingHandSeen || static_cast<bool>(MovingHand());
        return NextHandShown();
      },
      11.0f));
  EXPECT_FALSE(movingHandSeen);
}

TEST_F(RodCarTest, ACarWithTooFewPlacesIsLoggedAndLoadsWhatItHas) {
  // Five places are built, but 7 needs ten, so the shortage must be logged and the limit lowered
  // to what exists.
  Build(5);
  Show(7);
  EXPECT_TRUE(
      ExpectLog("The car has 5 cube places; 10 are needed for 7.", Platform::LogType::Error));
  EXPECT_EQ(lesson->MaxActiveWagonCubesCount(), 5);
  for (int i = 0; i < 7; ++i) lesson->PutInventoryCube();
  StepSeconds(0.7f);
  EXPECT_EQ(Taken(), "0,1,2,3,4");
  // Five cubes are not seven, so the answer is judged as wrong in the usual way and the lesson
  // still comes to an end.
  EXPECT_EQ(Accept(), ResultType::Failed);
}

}  // namespace
}  // namespace Velmoor::App::Classroom::Testing
