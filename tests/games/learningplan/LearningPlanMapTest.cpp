/*
 * Checks the map's calculations as plain functions, without a scene or a state: sampling the path,
 * walk times, button states, step progress, the help hand's target and the cat's jump from off
 * screen. Most tests run a table of cases through one function. The path and the random draw are
 * passed in as callables, so the tests can record what they are asked for.
 */
#include <gtest/gtest.h>

#include "games/learningplan/LearningPlanMap.h"

namespace Velmoor::App::LearningPlan {
namespace {

TEST(LearningPlanMap, ThePathIsSampledAt501PointsEndingJustBelowOne) {
  // Records each parameter the sampler asks for, so the test can check the range and not just the
  // number of points.
  std::vector<float> parameters;
  const auto samples = LearningPlanMap::SamplePath([&](float t) {
    parameters.push_back(t);
    return Platform::Vector3(t, 0, 0);
  });
  EXPECT_EQ(samples.size(), 501u);
  EXPECT_EQ(parameters.front(), 0.0f);
  EXPECT_LT(parameters.back(), 1.0f);
  EXPECT_GT(parameters.back(), 0.99f);
}

TEST(LearningPlanMap, TheNearestSampleIsTheFirstOfEquals) {
  const std::vector<Platform::Vector3> samples{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {2, 0, 0}};
  // Samples 1 and 3 are the same point, 0.2 away, and the lower index wins. A path that crosses
  // itself thus gives its earlier passage.
  EXPECT_EQ(LearningPlanMap::NearestSample(samples, {2.2f, 0, 0}), 1u);
  EXPECT_EQ(LearningPlanMap::NearestSample(samples, {3, 0, 0}), 1u) << "1 and 2 tie: the first";
  EXPECT_EQ(LearningPlanMap::NearestSample(samples, {0, 0, 5}), 0u) << "z counts too";
  // The offset is the index divided by 500, the number of intervals between 501 samples.
  EXPECT_FLOAT_EQ(LearningPlanMap::PathPointOffset(250), 0.5f);
}

TEST(LearningPlanMap, AWalkLastsItsShareOfTheCurveButHalfASecondAtLeast) {
  struct Case {
    float length, from, to, seconds;
  };
  // The time is length × |to − from| × 0.25 s, with a floor of 0.5 s. 100 × 0.4 × 0.25 gives 10 s,
  // walking backwards too, while 10 × 0.1 × 0.25 = 0.25 s is raised to 0.5 s.
  for (const Case& c : {Case{100, 0.0f, 0.1f, 2.5f}, Case{100, 0.5f, 0.1f, 10.0f},
                        Case{10, 0.0f, 0.1f, 0.5f}, Case{40, 0.3f, 0.3f, 0.5f}})
    EXPECT_FLOAT_EQ(LearningPlanMap::WalkDuration(c.length, c.from, c.to), c.seconds)
        << c.length << " " << c.from << " " << c.to;
}

TEST(LearningPlanMap, ButtonStatesFollowTheSavedLevelClampedToThePlan) {
  using S = ButtonState;
  struct Case {
    std::int64_t level;
    bool openAll;
    std::vector<S> states;
  };
  // The level is first clamped to 0 … 3: 9 becomes 3, which leaves the last button available, and
  // −1 becomes 0. With openAll the saved level does not matter, and even a finished level shows as
  // available.
  for (const Case& c :
       std::vector<Case>{{0, false, {S::Available, S::Locked, S::Locked, S::Locked}},
                         {2, false, {S::Completed, S::Completed, S::Available, S::Locked}},
                         {9, false, {S::Completed, S::Completed, S::Completed, S::Available}},
                         {-1, false, {S::Available, S::Locked, S::Locked, S::Locked}},
                         {1, true, {S::Available, S::Available, S::Available, S::Available}}}) {
    std::vector<S> states;
    for (std::size_t i = 0; i < 4; ++i)
      states.push_back(LearningPlanMap::StateOf(i, c.level, 4, c.openAll));
    EXPECT_EQ(states, c.states) << "level " << c.level;
  }
}

TEST(LearningPlanMap, AStepsProgressCountsItsLevels) {
  struct Case {
    std::size_t first, end;
    std::int64_t level;
    StepProgress expected;
  };
  // A step covers the levels from first up to but not including end, and its done count is level −
  // first, kept within 0 and its size. For 4 to 8, level 2 gives 0 and level 30 gives 4.
  for (const Case& c :
       {Case{0, 5, 0, {5, 0, 0.0f}}, Case{0, 5, 2, {5, 2, 0.4f}}, Case{4, 8, 2, {4, 0, 0.0f}},
        Case{4, 8, 8, {4, 4, 1.0f}}, Case{4, 8, 30, {4, 4, 1.0f}}})
    EXPECT_EQ(LearningPlanMap::ProgressOf(c.first, c.end, c.level), c.expected) << c.level;
}

TEST(LearningPlanMap, TheHelpHandGoesToTheLevelOrBeyondThePlanToTheDrawnOffScreenButton) {
  std::vector<int> asked;
  // Stands in for the random draw: it notes how many candidates it was offered and picks the last
  // one.
  const auto pick = [&](int n) {
    asked.push_back(n);
    return n - 1;
  };
  EXPECT_EQ(LearningPlanMap::HelpHandButton(3, 8, {0, 1}, pick), 3u);
  EXPECT_TRUE(asked.empty()) << "no draw for a level of the plan";
  // Level 8 of an 8-level plan is already beyond it, as the indices end at 7. The two candidates
  // are drawn from, and index 1 gives button 6.
  EXPECT_EQ(LearningPlanMap::HelpHandButton(8, 8, {5, 6}, pick), 6u);
  EXPECT_EQ(asked, std::vector<int>{2});
  // Without candidates there is no button and the draw is not called, so it is never asked to pick
  // from zero.
  EXPECT_FALSE(LearningPlanMap::HelpHandButton(12, 8, {}, pick).has_value());
  EXPECT_EQ(asked.size(), 1u) << "nothing to draw from";
}

// Buttons at viewport x −1.0, −0.5, −0.05, 0.3, 0.7, 1.05, 1.5, 2.0 (0.1 of margin either side).
TEST(LearningPlanMap, ACatOffScreenJumpsToTheLevelJustBeyondTheEdgeOnItsSide) {
  const std::vector<float> x{-1.0f, -0.5f, -0.05f, 0.3f, 0.7f, 1.05f, 1.5f, 2.0f};
  struct Case {
    float catX;
    std::size_t catLevel;
    std::size_t levels;
    std::optional<std::size_t> jump;
  };
  // The visible range is −0.1 to 1.1, which holds buttons 2 to 5. From the cat's level the search
  // goes towards the screen to the first visible button, then one step back: from 0 it finds 2 and
  // gives 1, from 7 it finds 5 and gives 6.
  for (const Case& c : std::vector<Case>{
           {0.5f, 3, 8, std::nullopt},   // on screen: no jump
           {1.09f, 7, 8, std::nullopt},  // within the margin counts as on screen
           {-1.0f, 0, 8, 1u},            // left: moves right to button 2, one step back
           {2.0f, 7, 8, 6u},             // right: moves left to button 5, one step back
           {-0.5f, 1, 8, 1u},
           {2.0f, 7, 6, std::nullopt},  // the cat's level has no button
           {-3.0f, 2, 8, 1u},           // its own button on screen: one step back from it
       }) {
    EXPECT_EQ(LearningPlanMap::OffScreenJump(c.catX, c.catLevel, x, c.levels), c.jump)
        << c.catX << " at " << c.catLevel;
  }
  EXPECT_EQ(LearningPlanMap::OffScreenJump(-2.0f, 2, {-2.0f, -1.5f, -1.0f}, 3), std::nullopt)
      << "no button on screen";
  // Button 0 is visible itself, so one step back would be −1, and there is no jump.
  EXPECT_EQ(LearningPlanMap::OffScreenJump(-2.0f, 0, {0.5f, 2.0f}, 2), std::nullopt)
      << "the step back leaves the levels";
}

}  // namespace
}  // namespace Velmoor::App::LearningPlan
