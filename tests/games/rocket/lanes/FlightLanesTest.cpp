// The flight's lanes, the text of pattern lines, the objects they place and their pool.
#include <gtest/gtest.h>

#include "games/rocket/ZorbitFlightObjectsPatternConfig.h"
#include "platform/engine/Random.h"
#include "platform/physics/3d/Collider.h"
#include "tests/games/rocket/lanes/FlightSceneFixture.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Platform::Ref;
using Kinds = std::map<FlightObjectType, int>;

// Every expected start index equals count / 2 in integer division: 4 lanes give 2, the lane at
// 0.5, and 5 lanes also give 2, which is the centre lane itself. The positions follow (i - (count
// - 1) / 2) * delta, so lane 0 of 4 with delta 1 lies at -1.5.
TEST_F(FlightSceneTest, LanesSitSymmetricallyAroundTheCentreAndTheRocketStartsRightOfIt) {
  struct Case {
    int count;
    float delta;
    std::vector<float> xs;
    int start;
  };
  const std::vector<Case> cases = {
      {4, 1.0f, {-1.5f, -0.5f, 0.5f, 1.5f}, 2},
      {5, 2.0f, {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}, 2},
      {1, 1.0f, {0.0f}, 0},
      {2, 3.0f, {-1.5f, 1.5f}, 1},
  };
  // All layouts are made on one flight, so each InitLines has to replace the positions of the
  // layout before it; anything left over would break the comparison of the whole vector.
  for (const Case& c : cases) {
    flight->LinesCount = c.count;
    flight->LinesDelta = c.delta;
    EXPECT_EQ(flight->InitLines(), c.start) << c.count;
    EXPECT_EQ(flight->LinesXPositions(), c.xs) << c.count;
  }
  EXPECT_EQ(flight->GetLineIndex(1.5f), 1);  // the last layout: -1.5, 1.5
  EXPECT_EQ(flight->GetLineIndex(-1.5f), 0);
  // The lookup compares x exactly and answers 0 when no lane matches, so a result of 0 can mean
  // either the first lane or no lane at all.
  EXPECT_EQ(flight->GetLineIndex(1.4999f), 0);  // not exactly a lane
}

TEST_F(FlightSceneTest, EachTokenPlacesItsKindOnItsLane) {
  PrepareLanes();
  struct Case {
    const char* text;
    bool facts;
    std::vector<FlightObjectType> lanes;  // None where the lane stays empty
  };
  using T = FlightObjectType;
  // A dash separates lanes, and a token that is empty or a single blank leaves its lane empty, so
  // "m- -f-s" and "m--f-s" place the same objects. Tokens must match exactly: "F", "ff", " m" and
  // "M" place nothing. With facts switched off, "f" leaves its lane empty too.
  const std::vector<Case> cases = {
      {"m- -f-s", true, {T::Meteor, T::None, T::Fact, T::Shield}},
      {"m--f-s", true, {T::Meteor, T::None, T::Fact, T::Shield}},
      {"r-p-W-R", true, {T::SmallRocks, T::SatelliteParts, T::SunWindBoost, T::SuperRocketBoost}},
      {"D-B", true, {T::DustCloudBoost, T::BlackHoleBoost, T::None, T::None}},
      {"f-f-f-f", false, {T::None, T::None, T::None, T::None}},
      {"F-ff- m-M", true, {T::None, T::None, T::None, T::None}},
      {"-", true, {T::None, T::None, T::None, T::None}},
      {"", true, {T::None, T::None, T::None, T::None}},
      // Past the last lane there is no lane to go on.
      {"s-s-s-s-m-m", true, {T::Shield, T::Shield, T::Shield, T::Shield}},
  };
  for (const Case& c : cases) {
    // Clearing the lines here is what lets the size check below expect exactly one line for each
    // case. The step gives the destroyed objects a frame to go before new ones are placed.
    flight->FreeSceneObjects(true);
    Step();
    flight->GenerateLine({}, c.text, c.facts, 20.0f, 3.0f);
    ASSERT_EQ(flight->GeneratedLines().size(), 1u) << c.text;  // recorded even when empty
    const GeneratedLine& line = *flight->GeneratedLines()[0];
    EXPECT_EQ(line.DistanceDelta, 3.0f);
    // Empty lanes add no entry to the line's Objects, so an object's index there is not its lane.
    // The lane is recovered from x instead, and lanes that no object claims keep None.
    std::vector<FlightObjectType> placed(4, T::None);
    for (const auto& object : line.Objects) {
      const int lane = flight->GetLineIndex(object->Transform()->Position().x);
      placed[static_cast<std::size_t>(lane)] = object->ObjectType;
      // The height is the start distance plus the delta, 20 + 3 = 23. The depth of 2 is the one
      // the fixture gives the rocket, so objects and rocket meet in one plane.
      EXPECT_EQ(object->Transform()->Position(),
                Platform::Vector3(flight->LinesXPositions()[static_cast<std::size_t>(lane)], 23.0f,
                                  2.0f));
      EXPECT_TRUE(object->GameObject()->ActiveSelf());
      // Placing a line does not play the growing animation: the objects are active and at their
      // template's size at once.
      EXPECT_EQ(object->Transform()->LocalScale(), Platform::Vector3(0.5f, 0.5f, 0.5f));
    }
    EXPECT_EQ(placed, c.lanes) << c.text;
  }
}

TEST_F(FlightSceneTest, TheLinesKeepThePatternTheyCameFromInPlacingOrder) {
  PrepareLanes();
  auto pattern = Platform::Object::CreateAsset<ZorbitFlightObjectsPatternConfig>();
  flight->GenerateLine(pattern, "m", true, 0.0f, 0.0f);
  flight->GenerateLine(pattern, "-s", true, 0.0f, 1.0f);
  ASSERT_EQ(flight->GeneratedLines().size(), 2u);
  EXPECT_EQ(flight->GeneratedLines()[0]->PatternConfig, pattern);
  // The text "-s" skips lane 0, so the shield stands on lane 1 but is still the first and only
  // entry in Objects.
  const Ref<ZorbitFlightObjectComponent> shield = flight->GeneratedLines()[1]->Objects.at(0);
  EXPECT_EQ(flight->GetLineForObject(shield), flight->GeneratedLines()[1].get());
  // The template itself was never placed in a line, so the search ends without a match and returns
  // null.
  EXPECT_EQ(flight->GetLineForObject(fact), nullptr);
}

TEST_F(FlightSceneTest, OneRunUsesOneMeteorStyleWhoseTemplatesVary) {
  Platform::Random::Script({1, 0, 0});  // meteor style B, then the rocks' and parts' styles
  PrepareLanes();
  flight->GenerateLine({}, "m-m-m-m", true, 0.0f, 0.0f);
  // Style B holds a single template, so one object from style A among the four would show that the
  // style was chosen per object and not once per run.
  for (const auto& object : flight->GeneratedLines()[0]->Objects)
    EXPECT_EQ(object->GameObject()->Name(), "MeteorB1");

  // Style A; then A1 (and its spin: a turn, a duration), then A2.
  Platform::Random::Script({0, 0, 0, 0, 0, 2.0f, 1, 0, 2.0f});
  // PrepareLanes draws the three styles, so the script has to be set before it. The nine values
  // are used in order: three styles, then 0, 0, 2.0 for the first meteor and 1, 0, 2.0 for the
  // second, each being template, turn and duration. An extra draw anywhere shifts all the later
  // ones.
  PrepareLanes();
  flight->GenerateLine({}, "m-m", true, 0.0f, 0.0f);
  const auto& objects = flight->GeneratedLines().back()->Objects;
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0]->GameObject()->Name(), "MeteorA1");
  EXPECT_EQ(objects[1]->GameObject()->Name(), "MeteorA2");
}

TEST_F(FlightSceneTest, AKindWithoutTemplatesPlacesNothingAndSaysSo) {
  // The lists are emptied before PrepareLanes because the styles are drawn there; this way the
  // draw has to cope with an empty style list as well.
  flight->SatellitePartsStylesPrefabs.clear();
  flight->SunWindBoost.Prefabs.clear();
  PrepareLanes();
  flight->GenerateLine({}, "p-W-s", true, 0.0f, 0.0f);
  // The shield comes last in the text, so its presence shows that a kind without a template costs
  // only its own lane and does not end the line.
  EXPECT_EQ(KindsInLines(), (Kinds{{FlightObjectType::Shield, 1}}));
  EXPECT_EQ(CountLog("No template for flight object SatelliteParts", Platform::LogType::Error), 1);
  EXPECT_EQ(CountLog("No template for flight object SunWindBoost", Platform::LogType::Error), 1);
}

TEST_F(FlightSceneTest, AFreedObjectShrinksWithItsColliderOffThenWaitsInThePoolForItsKind) {
  PrepareLanes();
  flight->GenerateLine({}, "m-s", true, 0.0f, 0.0f);
  // This is a copy of the reference, not an alias into the line, because the line drops its entry
  // once the meteor has shrunk.
  const Ref<ZorbitFlightObjectComponent> meteor = flight->GeneratedLines()[0]->Objects[0];
  const Platform::Vector3 angles = meteor->Transform()->LocalEulerAngles();
  flight->FreeObject(meteor, true);
  flight->FreeObject(meteor, true);  // a second hide is ignored
  // The collider goes off at the call and not at the end of the shrinking, so an object that is
  // still visible on its way out can no longer be hit.
  EXPECT_FALSE(meteor->Collider()->Enabled());
  StepSeconds(0.5f);
  EXPECT_TRUE(meteor->GameObject()->ActiveSelf());
  EXPECT_LT(meteor->Transform()->LocalScale().x, 0.5f);
  // The object stays in its line while it shrinks. It leaves the line, turns inactive and enters
  // the pool together when the animation ends, between 0.5 and 1.05 seconds after the call.
  EXPECT_EQ(flight->GeneratedLines()[0]->Objects.size(), 2u);
  StepSeconds(0.55f);
  EXPECT_FALSE(meteor->GameObject()->ActiveSelf());
  EXPECT_EQ(flight->GeneratedLines()[0]->Objects.size(), 1u);
  EXPECT_EQ(flight->ObjectsPool(), std::vector<Ref<ZorbitFlightObjectComponent>>{meteor});

  // A shield does not take the meteor; a meteor does, spin and all.
  flight->GenerateLine({}, "s-m", true, 5.0f, 0.0f);
  const auto& again = flight->GeneratedLines()[1]->Objects;
  // The pool holds only the meteor at this point, so the shield on lane 0 has to be a new object
  // even though it is asked for first.
  EXPECT_NE(again[0], meteor);
  EXPECT_EQ(again[1], meteor);
  EXPECT_TRUE(meteor->Collider()->Enabled());
  EXPECT_TRUE(flight->ObjectsPool().empty());
  EXPECT_TRUE(meteor->AnimationTweener().IsActive());
  EXPECT_NE(meteor->Transform()->LocalEulerAngles(), angles);
}

TEST_F(FlightSceneTest, AnObjectThatReachesTheCollectorIsPooledInTheSameFrame) {
  PrepareLanes();
  flight->GenerateLine({}, "f", true, 0.0f, 0.0f);
  const Ref<ZorbitFlightObjectComponent> fragment = flight->GeneratedLines()[0]->Objects[0];
  // The handler is called directly, and no frame passes before the checks. An animated hide would
  // leave the fragment active and in its line here, so this path has to free it at once.
  flight->ObjectCollectorPickedUpHandler(fragment->Collider());
  EXPECT_FALSE(fragment->GameObject()->ActiveSelf());
  EXPECT_TRUE(flight->GeneratedLines()[0]->Objects.empty());
  EXPECT_EQ(flight->ObjectsPool().size(), 1u);
  // A collider of something else is no flight object.
  Ref<Platform::BoxCollider> other = CreateObject("Other")->AddComponent<Platform::BoxCollider>();
  flight->ObjectCollectorPickedUpHandler(other);
  EXPECT_EQ(flight->ObjectsPool().size(), 1u);
}

TEST_F(FlightSceneTest, ShowingGrowsFromAlmostNothingToTheFirstShownSize) {
  PrepareLanes();
  // GetObject hands out an inactive object that belongs to no line; it becomes visible only
  // through Show.
  Ref<ZorbitFlightObjectComponent> shield = flight->GetObject(FlightObjectType::Shield);
  EXPECT_FALSE(shield->GameObject()->ActiveSelf());
  int completed = 0;
  shield->Show(true, [&](Ref<ZorbitFlightObjectComponent>) { ++completed; });
  EXPECT_TRUE(shield->GameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(shield->Transform()->LocalScale().x, 0.01f);
  StepSeconds(0.32f);
  // The target is the template's scale of 0.5, not 1, so growing must remember the size the object
  // had before it was set to 0.01.
  EXPECT_FLOAT_EQ(shield->Transform()->LocalScale().x, 0.5f);
  EXPECT_EQ(completed, 1);
  // Hidden without animation: at once, completion first, then off.
  bool activeInCompletion = false;
  shield->Hide(false, [&](Ref<ZorbitFlightObjectComponent> hidden) {
    activeInCompletion = hidden->GameObject()->ActiveSelf();
  });
  EXPECT_TRUE(activeInCompletion);
  EXPECT_FALSE(shield->GameObject()->ActiveSelf());
  EXPECT_FALSE(shield->IsHiding());
}

TEST_F(FlightSceneTest, ClearingTheSceneFreesOrDestroysEveryPlacedObject) {
  PrepareLanes();
  flight->GenerateLine({}, "m-s", true, 0.0f, 0.0f);
  flight->GenerateLine({}, "f", true, 0.0f, 1.0f);
  flight->FreeSceneObjects(false);
  // Unlike FreeObject, which keeps an object in its line until it has shrunk, clearing the scene
  // drops the lines at once while the three objects are still on their way to the pool.
  EXPECT_TRUE(flight->GeneratedLines().empty());
  StepSeconds(1.05f);
  EXPECT_EQ(flight->ObjectsPool().size(), 3u);

  flight->GenerateLine({}, "m-s-f-W", true, 0.0f, 0.0f);
  EXPECT_TRUE(flight->ObjectsPool().empty());  // three reused
  // The vector is copied because freeing the scene removes the lines, and with them the Objects
  // list it comes from.
  std::vector<Ref<ZorbitFlightObjectComponent>> placed = flight->GeneratedLines()[0]->Objects;
  flight->FreeSceneObjects(true);
  Step();
  // A reference to a destroyed object tests as false, although the copy above still holds it.
  for (const auto& object : placed) EXPECT_FALSE(object);
  // The wait is as long as the one that filled the pool above, so a late return to the pool would
  // show.
  StepSeconds(1.05f);
  EXPECT_TRUE(flight->ObjectsPool().empty());  // destroyed objects never come back
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
