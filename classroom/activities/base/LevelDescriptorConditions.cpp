/*
 * Decides whether a level-descriptor event applies its descriptors: LevelDescriptorEvent::Invoke
 * calls Check on each condition and applies the whole descriptor list once per true answer. Two
 * checks test the activity's answer, through CheckResult or the whole-number interface, and two
 * test its parameters. A check that lacks what it needs returns false, so it adds no application.
 */
#include "classroom/activities/base/LevelDescriptorConditions.h"

#include <optional>
#include <string>
#include <string_view>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Classroom {

namespace level_conditions_detail {

constexpr std::string_view kNoIntResult = " is not IHaveIntResultClassroomActivity activity!";

// Gives a view into the caller's text, so that text must outlive the result. Blank-only input
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// a `function` b.
bool Compare(CompareFunction function, std::int32_t a, std::int32_t b) {
  switch (function) {
    case CompareFunction::Less:
      return a < b;
    case CompareFunction::Equal:
      return a == b;
    case CompareFunction::LessEqual:
      return a <= b;
    case CompareFunction::Greater:
      return a > b;
    case CompareFunction::NotEqual:
      return a != b;
    case CompareFunction::GreaterEqual:
      return a >= b;
    case CompareFunction::Always:
      return true;
    // Disabled is the field's default, so a comparison nobody configured does not hold.
    case CompareFunction::Disabled:
    case CompareFunction::Never:
      return false;
  }
  // Reached for a stored number with no enumerator. With no default label above, compilers can
  // still warn about an enumerator left out of the switch.
  return false;
}

}  // namespace level_conditions_detail

using namespace level_conditions_detail;

bool IfResultClassroomLevelDescriptorCondition::Check(ClassroomActivityBase& activityBase) const {
  return activityBase.CheckResult() == _resultType;
}

bool IfResultEqualClassroomLevelDescriptorCondition::Check(
    ClassroomActivityBase& activityBase) const {
  // The interface is not a base of ClassroomActivityBase, so only the run-time type can tell
  // whether this activity has a whole-number answer.
  const auto* withResult = dynamic_cast<const IHaveIntResultClassroomActivity*>(&activityBase);
  if (withResult == nullptr) {
    Quarn::LogUtil::LogError(
        *this, Quarn::LogUtil::ClassName(typeid(activityBase)) + std::string(kNoIntResult));
    return false;
  }
  return withResult->IntResult() == _value;
}

bool ParameterCompareClassroomLevelDescriptorCondition::Check(
    ClassroomActivityBase& activityBase) const {
  const std::optional<std::int32_t> a = activityBase.GetPropertyIntNullable(_parameter1Name);
  const std::optional<std::int32_t> b = activityBase.GetPropertyIntNullable(_parameter2Name);
  // Tested before the comparison, so even Always gives false when a parameter is missing.
  if (!a || !b) return false;
  return Compare(_compareFunction, *a, *b);
}

bool TaskPropertyClassroomLevelDescriptorCondition::Check(
    ClassroomActivityBase& activityBase) const {
  if (_parameterName.empty()) {
    Quarn::LogUtil::LogError(*this, "LevelDescriptor.TaskProperty.Name can not be null!");
    return false;
  }
  std::string parameter;
  if (!activityBase.TryGetProperty(_parameterName, parameter)) return false;
  if (_parameterValue.empty()) return true;
  // With the value "3, 5,8" and the parameter "5", the first pass compares "3", the second trims "
  // 5" and returns true. A trailing comma leaves an empty last piece, which matches an empty
  // parameter text.
  std::string_view rest = _parameterValue;
  while (true) {
    const auto comma = rest.find(',');
    if (Trimmed(rest.substr(0, comma)) == parameter) return true;
    // Must come before the prefix is removed: npos + 1 wraps to 0, so nothing would be cut and the
    // loop would not end.
    if (comma == std::string_view::npos) return false;
    rest.remove_prefix(comma + 1);
  }
}

}  // namespace Velmoor::App::Classroom
