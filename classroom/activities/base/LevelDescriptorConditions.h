#pragma once
// The level-descriptor conditions: tests on the activity's answer or parameters. Parameters are
// looked up as the activity's getters do (the name, then its upper-case form; text values only).
// Immutable at run time; main thread only.

#include <cstdint>
#include <string>

#include "classroom/activities/base/ClassroomActivityData.h"
#include "classroom/activities/base/LevelDescriptorEvent.h"

namespace Velmoor::App::Classroom {

// Stored as its number; a number outside the kinds compares false.
enum class CompareFunction : std::int32_t {
  Disabled = 0,
  Never = 1,
  Less = 2,
  Equal = 3,
  LessEqual = 4,
  Greater = 5,
  NotEqual = 6,
  GreaterEqual = 7,
  Always = 8,
};

// The activity's answer as CheckResult gives it now (at Show a fresh scene is not yet solved).
class IfResultClassroomLevelDescriptorCondition : public Platform::ScriptableObject,
                                                  public IClassroomLevelDescriptorCondition {
 public:
  IfResultClassroomLevelDescriptorCondition() = default;
  bool Check(ClassroomActivityBase& activityBase) const override;

  ClassroomActivityResult::ResultType _resultType = ClassroomActivityResult::ResultType::Passed;
};

// The whole-number answer equals the value; an activity without one is logged and gives false.
class IfResultEqualClassroomLevelDescriptorCondition : public Platform::ScriptableObject,
                                                       public IClassroomLevelDescriptorCondition {
 public:
  IfResultEqualClassroomLevelDescriptorCondition() = default;
  bool Check(ClassroomActivityBase& activityBase) const override;

  std::int32_t _value = 0;
};

// Both parameters present and whole numbers, compared; false whenever one is missing or no
// number.
class ParameterCompareClassroomLevelDescriptorCondition
    : public Platform::ScriptableObject,
      public IClassroomLevelDescriptorCondition {
 public:
  ParameterCompareClassroomLevelDescriptorCondition() = default;
  bool Check(ClassroomActivityBase& activityBase) const override;

  std::string _parameter1Name;
  std::string _parameter2Name;
  CompareFunction _compareFunction = CompareFunction::Disabled;
};

// The parameter exists and, when a value is given, its text is one of the value's
// comma-separated pieces (pieces are trimmed, the parameter's text is not; case counts). An
// empty name is an authoring error: logged, false.
class TaskPropertyClassroomLevelDescriptorCondition : public Platform::ScriptableObject,
                                                      public IClassroomLevelDescriptorCondition {
 public:
  TaskPropertyClassroomLevelDescriptorCondition() = default;
  bool Check(ClassroomActivityBase& activityBase) const override;

  const std::string& ParameterName() const noexcept { return _parameterName; }
  const std::string& ParameterValue() const noexcept { return _parameterValue; }

  std::string _parameterName;
  std::string _parameterValue;
};

}  // namespace Velmoor::App::Classroom
