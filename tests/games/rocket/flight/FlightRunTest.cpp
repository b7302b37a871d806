// The flight run: when patterns come and where their lines go, which pattern is chosen, the
// tutorial's one pattern, the fragments, facts and the win, shields and hazards, closing, the
// mission it flies and the jump after a black hole.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "games/rocket/flight/ZorbitFlightViewController.h"
#include "games/rocket/flight/ZorbitFlightViewInformer.h"
#include "platform/engine/Random.h"
#include "platform/ui/text/RichTextUI.h"
#include "tests/games/rocket/flight/FlightRunFixture.h"

namespace Velmoor::App::Zorbit::Testing {
namespace {

using Kind = FlightObjectType;
using Placement = std::vector<std::pair<Kind, float>>;

// Flies a run against patterns built in code and reads back what was placed, picked and reported.
// A test sets the patterns and the mission first, starts the run, then flies to a distance, and
// reaching the run's next distance makes it place one more pattern. Picking a placed object feeds
// the counters, which lead to facts and at last to the win. The wins and closes counters hold what
// the run reported outwards, so a test can tell once from twice. Tests of a later pattern ask the
// run for its next distance instead of assuming it.
TEST_F(FlightRunTest, FirstPatternAtTenThenLinesPlacedFromTheLastUpwards) {
  // Gaps 2, 3, 1 (first to last line), 4 after the pattern.
  flight->ObjectPatterns = {Pattern("Three", {{2.0f, "m"}, {3.0f, "-r"}, {1.0f, "--p"}}, 1)};
  Start();
  FlyTo(9.9f);
  EXPECT_TRUE(flight->GeneratedLines().empty());
  // The distance is inclusive: 9.9 places nothing and exactly 10 places the pattern. The last
  // line, with gap 1, lands at y0, the middle one 1 higher, and the first 3 above that, at y0 + 4,
  // so a line's gap is the space to the line above it.
  FlyTo(10.0f);
  const float y0 = kPlanetAhead;
  EXPECT_EQ(Placed(), (Placement{{Kind::SatelliteParts, y0},
                                 {Kind::SmallRocks, y0 + 1.0f},
                                 {Kind::Meteor, y0 + 4.0f}}));
  // 10 flown, plus the gaps 1 + 3 + 2, plus the 4 after the pattern, gives 20.
  EXPECT_FLOAT_EQ(run->NextGenerateObjectsDistance(), 20.0f);
  FlyTo(19.9f);
  EXPECT_EQ(flight->GeneratedLines().size(), 3u);
  // The second copy joins the first, whose lines are still in place, hence six.
  FlyTo(20.0f);
  EXPECT_EQ(flight->GeneratedLines().size(), 6u);
}

TEST_F(FlightRunTest, PatternsAreTriedByPriorityActivationAndChance) {
  // Shields only: their placing draws nothing, so the script below holds only the chances.
  const PatternRef sceneFive = Pattern("SceneFive", {{1.0f, "s"}}, 5);
  const PatternRef missionFive = Pattern("MissionFive", {{1.0f, "s"}}, 5);
  // The highest priority of the four, but open only beyond 50, so lower ones get their turn before
  // that.
  const PatternRef farNine = Pattern("FarNine", {{1.0f, "s"}}, 9, 50);
  const PatternRef neverSeven = Pattern("NeverSeven", {{1.0f, "s"}}, 7, 0, 0.0f);
  // The empty references here and in the mission's list must be dropped when the lists are merged,
  // since the merged list is expected to hold just the four real patterns.
  flight->ObjectPatterns = {sceneFive, PatternRef()};
  level->_missions[0].ObjectsPatterns = {missionFive, farNine, PatternRef(), neverSeven};
  Start();
  // Equal priorities keep their order: the scene's before the mission's.
  EXPECT_EQ(run->ObjectPatterns(),
            (std::vector<PatternRef>{farNine, neverSeven, sceneFive, missionFive}));

  struct Case {
    float flown;
    std::vector<float> draws;
    PatternRef chosen;
  };
  const Case cases[] = {
      {10.0f, {0.5f, 1.0f}, sceneFive},  // the far one is not active; chance 0 misses 0.5
      {50.0f, {0.0f}, neverSeven},       // still not active at 50; chance 0 takes a draw of 0
      {50.5f, {0.3f}, farNine},          // active past 50
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flown);
    // Values are queued in the order the patterns are tried. An inactive pattern uses up no draw,
    // so in the first case 0.5 goes to the chance of 0 and 1.0 to the scene's pattern. A draw
    // equal to the chance still takes the pattern.
    for (const float draw : c.draws) Platform::Random::Script({draw});
    // The height set here decides which patterns are active, while the distance passed below only
    // has to reach the next placing. That lets a case test 50 and 50.5 without flying there.
    rocket->Transform()->SetPosition({0.0f, c.flown, 0.0f});
    run->OnRocketChangeDistanceHandler(run->NextGenerateObjectsDistance());
    ASSERT_FALSE(LinePatterns().empty());
    EXPECT_EQ(LinePatterns().back(), c.chosen);
  }
}

TEST_F(FlightRunTest, NoPatternTakenFallsBackToTheDefault) {
  flight->ObjectPatterns = {Pattern("Unlikely", {{1.0f, "m"}}, 1, 0, 0.5f)};
  Start();
  // 0.9 is above the chance of 0.5, so the only pattern is refused and the list runs out.
  Platform::Random::Script({0.9f});
  FlyTo(10.0f);
  EXPECT_EQ(LinePatterns(), (std::vector<PatternRef>{flight->DefaultPattern}));
}

TEST_F(FlightRunTest, TutorialFliesItsOwnPatternFirstAndEndsAtTheSecond) {
  // A priority of 99 with a sure chance would win any normal choice, so seeing the tutorial's
  // pattern first proves that the choice is skipped.
  flight->ObjectPatterns = {Pattern("Top", {{1.0f, "m"}}, 99)};
  Start(true);
  ASSERT_TRUE(run->IsTutorial());
  FlyTo(10.0f);
  EXPECT_EQ(LinePatterns(), (std::vector<PatternRef>{flight->TutorialPattern}));
  EXPECT_TRUE(run->IsTutorial());
  // The tutorial ends when the second pattern is due, not when the first has been placed, and that
  // second pattern already comes from the normal choice.
  FlyTo(run->NextGenerateObjectsDistance());
  EXPECT_FALSE(run->IsTutorial());
  EXPECT_EQ(LinePatterns().back(), flight->ObjectPatterns[0]);
}

TEST_F(FlightRunTest, TutorialTipsPlayOncePerKind) {
  Start(true);
  EXPECT_TRUE(run->CanPlayTutorialMessageForBoost(Kind::SunWindBoost));
  EXPECT_FALSE(run->CanPlayTutorialMessageForBoost(Kind::SunWindBoost));
  EXPECT_TRUE(run->CanPlayTutorialMessageForBoost(Kind::BlackHoleBoost));
  run->Destroy();
  Start(false);
  // This kind has not been asked for before, so the refusal comes from the run not being a
  // tutorial and not from a tip already played.
  EXPECT_FALSE(run->CanPlayTutorialMessageForBoost(Kind::DustCloudBoost));
}

// Picks fragments, placing default patterns (four fragments each) as needed.
void PickFragments(FlightRunTest& test, std::shared_ptr<ZorbitFlightController>& run, int count,
                   const std::function<bool(Kind)>& pick, const std::function<void(float)>& fly) {
  // The count grows only on a successful pick. When no fragment is left to pick, the flight goes
  // on to the next pattern, so the loop ends only if the patterns flown keep bringing fragments.
  for (int picked = 0; picked < count;) {
    if (pick(Kind::Fact)) {
      ++picked;
      continue;
    }
    fly(run->NextGenerateObjectsDistance());
  }
  (void)test;
}

TEST_F(FlightRunTest, TwoFactsOfTenFragmentsAreWonByTheTwentieth) {
  Start();
  // Two facts of ten fragments each.
  EXPECT_EQ(run->NeedFragmentsCount(), 20);
  FlyTo(10.0f);
  auto pick = [this](Kind kind) { return Pick(kind); };
  auto fly = [this](float d) { FlyTo(d); };
  PickFragments(*this, run, 9, pick, fly);
  EXPECT_EQ(run->CurrentFragmentsCount(), 9);
  EXPECT_EQ(run->CurrentFactCounts(), 0);
  // The tenth fragment completes a fact: the fragment count goes back to 0 in the same step as the
  // fact count rises, so it is not seen at 10.
  PickFragments(*this, run, 1, pick, fly);
  EXPECT_EQ(run->CurrentFragmentsCount(), 0);
  EXPECT_EQ(run->CurrentFactCounts(), 1);
  EXPECT_EQ(wins, 0);
  PickFragments(*this, run, 10, pick, fly);
  EXPECT_EQ(run->CurrentFactCounts(), 2);
  // The last fact clears the scene; without a clip it is told at once and the win follows.
  EXPECT_FALSE(run->IsGeneratingObjects());
  EXPECT_TRUE(flight->GeneratedLines().empty());
  EXPECT_TRUE(flight->IsRocketMoveLocked());
  EXPECT_EQ(wins, 1);
  run->WinHandler();  // the window's win control afterwards wins nothing more
  EXPECT_EQ(wins, 1);
  // Flying well past the next distance shows that placing has stopped for good, and not just that
  // the old lines were cleared.
  const float next = run->NextGenerateObjectsDistance();
  FlyTo(next + 100.0f);
  EXPECT_TRUE(flight->GeneratedLines().empty());
}

TEST_F(FlightRunTest, TheCounterShowsFactsTimesFragmentsPlusFragments) {
  const auto view = CreateWith<ZorbitFlightViewInformer>("View");
  view->Text =
      CreateObject("Counter", view->Transform(), true)->AddComponent<Platform::RichTextUI>();
  Start();
  run->InitView({}, view);
  EXPECT_EQ(view->Text->Text(), "<color=#FEFE00>0</color>/20");
  FlyTo(10.0f);
  for (int i = 0; i < 12; ++i) {
    if (!Pick(Kind::Fact)) {
      FlyTo(run->NextGenerateObjectsDistance());
      // Undoes the loop's own increment, so a try that found no fragment is not counted and twelve
      // real picks are made. They show as 1 fact x 10 + 2 fragments = 12.
      --i;
    }
  }
  EXPECT_EQ(view->Text->Text(), "<color=#FEFE00>12</color>/20");
}

TEST_F(FlightRunTest, AShieldTakesOneHitAndASecondShieldAddsNoCharge) {
  // Dashes part the lanes, so this single line offers two shields and two meteors, and the whole
  // test runs on one placing.
  flight->DefaultPattern = Pattern("Hits", {{1.0f, "s-s-m-m"}});
  Start();
  FlyTo(10.0f);
  ASSERT_TRUE(Pick(Kind::Shield));
  ASSERT_TRUE(Pick(Kind::Shield));
  EXPECT_EQ(run->ShieldSize(), 1);
  EXPECT_TRUE(rocket->IsShieldShown() || rocket->Shield == nullptr);
  ASSERT_TRUE(Pick(Kind::Meteor));
  EXPECT_EQ(run->ShieldSize(), 0);
  EXPECT_FALSE(flight->IsFlightPausedByCollision());
  // The single charge went on the first meteor, so this one reaches the rocket and pauses the
  // flight. Had the second shield added a charge, the flight would still go on here.
  ASSERT_TRUE(Pick(Kind::Meteor));
  EXPECT_TRUE(flight->IsFlightPausedByCollision());
}

TEST_F(FlightRunTest, ObjectsWithoutAFlightComponentAreIgnored) {
  Start();
  run->CommandObjectPickedUp(CreateObject("Stray"));
  // An empty reference has to be ignored just like an object without the component.
  run->CommandObjectPickedUp({});
  EXPECT_EQ(run->CurrentFragmentsCount(), 0);
  EXPECT_EQ(run->ShieldSize(), 0);
}

// A speed zone and a black hole work on the rocket's 2D shape; the rocket's 3D touch leaves them
// in their line (the collector takes them once passed).
TEST_F(FlightRunTest, TheRocketsTouchLeavesSpeedZonesAndBlackHolesInPlace) {
  // Both kinds stand in one line, so one placing serves both passes of the loop. Taking the zone
  // out of the line must leave the black hole there for the second pass.
  flight->DefaultPattern = Pattern("Default", {{2.0f, "D-B-D-B"}}, 0, 0, 1.0f, 4.0f);
  Start();
  FlyTo(10.0f);
  for (const FlightObjectType kind : {FlightObjectType::DustCloudBoost,
                                      FlightObjectType::BlackHoleBoost}) {
    Ref<ZorbitFlightObjectComponent> touched;
    for (const auto& line : flight->GeneratedLines())
      for (const auto& object : line->Objects)
        if (object->ObjectType == kind && !touched) touched = object;
    ASSERT_TRUE(touched) << static_cast<int>(kind);
    run->CommandObjectPickedUp(touched->GameObject());
    // Time passes before the check, so a removal or hiding that only starts after the touch would
    // be noticed too.
    StepSeconds(1.2f);
    EXPECT_TRUE(flight->GetLineForObject(touched)) << "still in its line";
    EXPECT_FALSE(touched->IsHiding());
    flight->ObjectCollectorPickedUpHandler(touched->Collider());
    EXPECT_FALSE(flight->GetLineForObject(touched)) << "the collector took it";
  }
}

TEST_F(FlightRunTest, ClosingStopsTheRunAndReportsOnce) {
  const auto view = CreateWith<ZorbitFlightViewInformer>("View");
  Start();
  run->InitView({}, view);
  ASSERT_TRUE(run->ViewController());
  FlyTo(10.0f);
  const auto lines = flight->GeneratedLines().size();
  view->OnCloseButtonClicked();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(run->ViewController());
  EXPECT_FLOAT_EQ(mover->Speed()->Initial(), 0.0f);
  // The rocket is moved by hand past the next distance although its speed is 0, to prove that the
  // closed run no longer answers to distance.
  FlyTo(run->NextGenerateObjectsDistance() + 10.0f);
  EXPECT_EQ(flight->GeneratedLines().size(), lines);
  EXPECT_EQ(wins, 0);
}

TEST_F(FlightRunTest, WithoutItsWindowTheFlightUncoversAndGoesBack) {
  Start();
  int uncovered = 0;
  // No window is handed over, so the run has to make its own and fails. It must still call the
  // uncover callback, or the screen would stay covered.
  run->InitView([&uncovered] { ++uncovered; });
  EXPECT_EQ(uncovered, 1);
  EXPECT_TRUE(ExpectLog("The flight window could not be made", Platform::LogType::Error));
  EXPECT_EQ(closes, 0);  // not from inside the flow's own call
  Step();
  EXPECT_EQ(closes, 1);
  EXPECT_FLOAT_EQ(mover->Speed()->Initial(), 0.0f);
}

TEST_F(FlightRunTest, MissionIndexPastTheLastFliesTheLastMission) {
  ZorbitSelectableLevel::Mission second;
  second.FactsCount = 3;
  second.FragmentsCount = 4;
  level->_missions.push_back(second);
  struct Case {
    std::int32_t index;
    std::int32_t need;
  };
  // The second mission needs 3 x 4 = 12. Index 7 is held to the last mission and -1 to the first,
  // which needs 2 x 10 = 20.
  for (const Case& c : {Case{0, 20}, Case{1, 12}, Case{7, 12}, Case{-1, 20}}) {
    SCOPED_TRACE(c.index);
    // The run of the case before is ended before a new one starts; the first case has none yet.
    if (run) run->Destroy();
    Start(false, c.index);
    EXPECT_EQ(run->NeedFragmentsCount(), c.need);
  }
}

TEST_F(FlightRunTest, BlackHoleJumpContinuesAnotherPatternFromItsLastBlackHoleLine) {
  const PatternRef entry = Pattern("Entry", {{1.0f, "f"}, {1.0f, "B"}}, 3, 0, 1.0f, 4.0f);
  const PatternRef exit =
      Pattern("Exit", {{1.0f, "--B"}, {2.0f, "m"}, {3.0f, "---B"}, {1.0f, "f"}}, 2, 0, 1.0f, 5.0f);
  // Has no black hole, so it can't be the target of a jump.
  const PatternRef plain = Pattern("Plain", {{1.0f, "m"}}, 1);
  flight->ObjectPatterns = {entry, exit, plain};
  Start();
  FlyTo(10.0f);
  ASSERT_EQ(LinePatterns(), (std::vector<PatternRef>{entry, entry}));
  const auto& blackHoleLine = *flight->GeneratedLines().front();
  // The height and the next distance are read before the jump, because the jump clears the placed
  // lines, this one among them.
  const float y0 = blackHoleLine.Objects.front()->Transform()->Position().y;
  const float next = run->NextGenerateObjectsDistance();

  Platform::Random::Script({0});
  // Exit is the only other pattern with a black hole, so the draw of 0 picks it. Its last black
  // hole line lands 1.5 below the old one and the lines before it follow upwards. The next
  // distance was 10 + 1 + 1 + 4 = 16 and grows by 4.5 for the offset and gaps and 5 for the space
  // after, to 25.5.
  run->GeneratePatternFromLine(blackHoleLine, -1.5f, true);
  // Lines 2, 1, 0 of the exit pattern (its last line, after the black hole, is left out).
  EXPECT_EQ(Placed(), (Placement{{Kind::BlackHoleBoost, y0 - 1.5f},
                                 {Kind::Meteor, y0 - 1.5f + 3.0f},
                                 {Kind::BlackHoleBoost, y0 - 1.5f + 5.0f}}));
  EXPECT_FLOAT_EQ(run->NextGenerateObjectsDistance(), next + (-1.5f + 3.0f + 2.0f + 1.0f) + 5.0f);
}

TEST_F(FlightRunTest, BlackHoleJumpWithoutAnotherBlackHolePatternPlacesNothing) {
  const PatternRef entry = Pattern("Entry", {{1.0f, "B"}}, 3);
  flight->ObjectPatterns = {entry, Pattern("Plain", {{1.0f, "m"}}, 1)};
  Start();
  FlyTo(10.0f);
  const float next = run->NextGenerateObjectsDistance();
  // The entry pattern itself is no valid target, though it has a black hole. The old lines go all
  // the same, and the next distance stays, so normal placing resumes where it was due.
  run->GeneratePatternFromLine(*flight->GeneratedLines().front(), -1.5f, true);
  EXPECT_TRUE(flight->GeneratedLines().empty());
  EXPECT_FLOAT_EQ(run->NextGenerateObjectsDistance(), next);
}

}  // namespace
}  // namespace Velmoor::App::Zorbit::Testing
