#include <gtest/gtest.h>

#include "games/learningplan/LearningPlanMap.h"

namespace Velmoor::App::LearningPlan {
namespace {

TEST(LearningPlanMap, ThePathIsSampledAt501PointsEndingJustBelowOne) {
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
  EXPECT_EQ(LearningPlanMap::NearestSample(samples, {2.2f, 0, 0}), 1u);
  EXPECT_EQ(LearningPlanMap::NearestSample(samples, {3, 0, 0}), 1u) << "1 and 2 tie: the first";
  EXPECT_EQ(LearningPlanMap::NearestSample(samples, {0, 0, 5}), 0u) << "z counts too";
  EXPECT_FLOAT_EQ(LearningPlanMap::PathPointOffset(250), 0.5f);
}

TEST(LearningPlanMap, AWalkLastsItsShareOfTheCurveButHalfASecondAtLeast) {
  struct Case {
    float length, from, to, seconds;
  };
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
  for (const Case& c :
       {Case{0, 5, 0, {5, 0, 0.0f}}, Case{0, 5, 2, {5, 2, 0.4f}}, Case{4, 8, 2, {4, 0, 0.0f}},
        Case{4, 8, 8, {4, 4, 1.0f}}, Case{4, 8, 30, {4, 4, 1.0f}}})
    EXPECT_EQ(LearningPlanMap::ProgressOf(c.first, c.end, c.level), c.expected) << c.level;
}

TEST(LearningPlanMap, TheHelpHandGoesToTheLevelOrBeyondThePlanToAnOffScreenButton) {
  std::mt19937 random(7);
  EXPECT_EQ(LearningPlanMap::HelpHandButton(3, 8, {0, 1}, random), 3u);
  for (int i = 0; i < 20; ++i) {
    const auto button = LearningPlanMap::HelpHandButton(8, 8, {5, 6}, random);
    ASSERT_TRUE(button.has_value());
    EXPECT_TRUE(*button == 5u || *button == 6u);
  }
  EXPECT_FALSE(LearningPlanMap::HelpHandButton(12, 8, {}, random).has_value());
}

}  // namespace
}  // namespace Velmoor::App::LearningPlan
