#pragma once
// The placement test's judges: one new analyzer per accepted activity of a placement level. The
// runner picks it by the activity's class, calls Analyze, then reads NextActivities (indexes to
// add to the playable list), Goals (a goals text: mode, "|", ids joined by ";"), Level (the
// level the child is placed at; empty for no change) and EndLevel (only the last activity is
// still played). They read the activity's parameters and its result's details.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmoor::App::Classroom {

class IClassroomLevelActivity;

class PreassesmentActivityAnalyzerBase {
 public:
  virtual ~PreassesmentActivityAnalyzerBase() = default;

  std::optional<std::vector<std::int32_t>> NextActivities;
  std::optional<std::string> Goals;
  std::optional<std::string> Level;
  bool EndLevel = false;

  // Success: "winLevel", "winGoals"; otherwise "failLevel", "failGoals" and the test ends.
  virtual void Analyze(IClassroomLevelActivity& activity);

  // "2,3" → {1, 2} (numbers count from 1); empty or missing text gives an empty list. A piece
  // that is not a number from 1 up is logged and left out.
  static std::vector<std::int32_t> FillNextActivitiesFromString(
      const std::optional<std::string>& text);

  // The analyzer for the activity's class (the base for every class without its own).
  static std::unique_ptr<PreassesmentActivityAnalyzerBase> Create(
      IClassroomLevelActivity& activity);
};

// The number wall: success while the "mistakes" detail stays within "winMistakesCount".
class MathPreassesmentMistakesAnalyzer : public PreassesmentActivityAnalyzerBase {
 public:
  void Analyze(IClassroomLevelActivity& activity) override;
};

// Colouring: the first wrongly coloured number of the lists "result1".."resultN" decides the
// fail goals and that list's level.
class MathPreassesmentColoringAnalyzer : public PreassesmentActivityAnalyzerBase {
 public:
  void Analyze(IClassroomLevelActivity& activity) override;
};

// Search for numbers: the first list whose numbers were all found gives the next activities and
// goals; none ends the test.
class MathPreassesmentSearchForNumbersAnalyzer : public PreassesmentActivityAnalyzerBase {
 public:
  void Analyze(IClassroomLevelActivity& activity) override;
};

}  // namespace Velmoor::App::Classroom
