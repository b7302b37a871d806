/*
 * Turns the outcome of one placement activity into what follows it: more activities, goals, a
 * level and whether the test ends. Create picks the analyzer from the activity's class, and its
 * Analyze reads the activity's parameters and result details through the helpers here. The answers
 * are left in the analyzer's public fields for the caller. Not every Analyze writes every field;
 * the colouring one, for example, leaves NextActivities and EndLevel alone, so a used analyzer
 * should not be taken for another activity.
 */
#include "classroom/level/PreassesmentActivityAnalyzerBase.h"

#include <cstdint>
#include <string_view>

#include "base/Format.h"
#include "base/Parse.h"
#include "classroom/level/ClassroomLevelNeighbours.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Classroom {

namespace preassesment_detail {

using Details = std::map<std::string, Base::Any>;

// Gives null both when the result has no details and when the key is absent. The pointer leads
// into the map, so it must not be kept past a change of the details.
const Base::Any* FindDetail(IClassroomLevelActivity& activity, const std::string& key) {
  const auto& details = activity.Result().Details;
  if (!details) return nullptr;
  const auto found = details->find(key);
  return found == details->end() ? nullptr : &found->second;
}

// A detail as a bool: none when the details lack it or it is no bool.
std::optional<bool> BoolDetail(IClassroomLevelActivity& activity, const std::string& key) {
  const Base::Any* value = FindDetail(activity, key);
  if (!value || !value->HasValue()) return std::nullopt;
  if (const bool* flag = value->TryGet<bool>()) return *flag;
  return std::nullopt;
}

std::optional<std::int64_t> IntDetail(IClassroomLevelActivity& activity, const std::string& key) {
  const Base::Any* value = FindDetail(activity, key);
  if (!value || !value->HasValue()) return std::nullopt;
  // The number may be stored in either width, and both come out as 64 bits. Any other stored type
  // gives none.
  if (const auto* v = value->TryGet<std::int32_t>()) return *v;
  if (const auto* v = value->TryGet<std::int64_t>()) return *v;
  return std::nullopt;
}

// The keys of the list "result{k}", split at "," with blanks trimmed; empty pieces dropped.
std::vector<std::string> ResultList(const IClassroomLevelActivity& activity, std::int32_t k) {
  std::vector<std::string> keys;
  const auto text = activity.GetProperty(Base::Format("result{0}", k));
  if (!text) return keys;
  std::string_view rest = *text;
  while (true) {
    const auto comma = rest.find(',');
    // Without a comma the piece is the whole rest, and the loop ends after it. "4, 7,,9" gives
    // "4", "7" and "9".
    std::string_view piece = rest.substr(0, comma);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    if (!piece.empty()) keys.emplace_back(piece);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return keys;
}

bool IsCompleted(IClassroomLevelActivity& activity) {
  return activity.Result().Result == ClassroomActivityResult::ResultType::Completed;
}

}  // namespace preassesment_detail

using namespace preassesment_detail;

void PreassesmentActivityAnalyzerBase::Analyze(IClassroomLevelActivity& activity) {
  if (IsCompleted(activity)) {
    Level = activity.GetProperty("winLevel");
    Goals = activity.GetProperty("winGoals");
  } else {
    Level = activity.GetProperty("failLevel");
    Goals = activity.GetProperty("failGoals");
    // Only failure writes EndLevel; success leaves it at its default, false.
    EndLevel = true;
  }
}

std::vector<std::int32_t> PreassesmentActivityAnalyzerBase::FillNextActivitiesFromString(
    const std::optional<std::string>& text) {
  std::vector<std::int32_t> result;
  if (!text || text->empty()) return result;
  std::string_view rest = *text;
  while (true) {
    const auto comma = rest.find(',');
    const std::string_view piece = rest.substr(0, comma);
    std::int32_t number = 0;
    // Activity numbers count from 1 and the indexes from 0, so "3,0,x" gives {2} and two log
    // entries. Pieces are not trimmed here, unlike in ResultList.
    if (Base::TryParseInt32(piece, number) && number >= 1) {
      result.push_back(number - 1);
    } else {
      Quarn::LogUtil::LogError("Next activities: \"" + std::string(piece) + "\" in \"" + *text +
                               "\" is not an activity number; left out");
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return result;
}

std::unique_ptr<PreassesmentActivityAnalyzerBase> PreassesmentActivityAnalyzerBase::Create(
    IClassroomLevelActivity& activity) {
  // The classes are matched by name. If an activity class is renamed and its string here is not,
  // Create falls through to the base analyzer without any log.
  if (activity.IsOfClass("Velmoor.App.Classroom.MathPreassesmentColoringActivity"))
    return std::make_unique<MathPreassesmentColoringAnalyzer>();
  if (activity.IsOfClass("Velmoor.App.Classroom.MathPreassesmentSearchForNumbersActivity"))
    return std::make_unique<MathPreassesmentSearchForNumbersAnalyzer>();
  if (activity.IsOfClass("Velmoor.App.Classroom.MathPreassesmentMakeNumberWallActivity"))
    return std::make_unique<MathPreassesmentMistakesAnalyzer>();
  return std::make_unique<PreassesmentActivityAnalyzerBase>();
}

void MathPreassesmentMistakesAnalyzer::Analyze(IClassroomLevelActivity& activity) {
  // Without this parameter the limit is 0, so a single mistake already leads to the fail branch.
  const std::int32_t limit = activity.GetPropertyInt("winMistakesCount", 0);
  const auto mistakes = IntDetail(activity, "mistakes");
  // The test goes on after either branch, unlike in the base, where failure ends it.
  EndLevel = false;
  // Without a count there is no evidence of success: the child is placed by the fail branch.
  if (!mistakes)
    Quarn::LogUtil::LogError("Placement number wall: the result holds no \"mistakes\"");
  // With a limit of 2, two mistakes still win and three fail.
  if (!mistakes || *mistakes > limit) {
    Goals = activity.GetProperty("failGoals");
    Level = activity.GetProperty("failLevel");
    NextActivities = FillNextActivitiesFromString(activity.GetProperty("failActivities"));
  } else {
    NextActivities = FillNextActivitiesFromString(activity.GetProperty("winActivities"));
    Goals = activity.GetProperty("winGoals");
    Level = activity.GetProperty("winLevel");
  }
}

void MathPreassesmentColoringAnalyzer::Analyze(IClassroomLevelActivity& activity) {
  const std::int32_t count = activity.GetPropertyInt("resultsCount", 0);
  for (std::int32_t k = 1; k <= count; ++k) {
    for (const std::string& key : ResultList(activity, k)) {
      const auto coloured = BoolDetail(activity, key);
      // Only an explicit false decides. A key that is missing or holds no bool is passed over, in
      // contrast to the search for numbers below.
      if (!coloured || *coloured) continue;
      Goals = activity.GetProperty("failGoals");
      // The list number picks the level: if the first false key is in "result2", "result2level" is
      // read and later lists are not looked at.
      Level = activity.GetProperty(Base::Format("result{0}level", k));
      return;
    }
  }
  // Reached when no listed key was false, which includes a "resultsCount" of 0.
  Goals = activity.GetProperty("winGoals");
  Level = activity.GetProperty("winLevel");
}

// Tries the lists in order and takes the first complete one. With "result1" as "3,5", "result2" as
// "4", and details where 3 and 4 are true but 5 is false, list 2 supplies the activities and
// goals. The order of the lists is therefore their priority.
void MathPreassesmentSearchForNumbersAnalyzer::Analyze(IClassroomLevelActivity& activity) {
  const std::int32_t count = activity.GetPropertyInt("resultsCount", 0);
  for (std::int32_t k = 1; k <= count; ++k) {
    const auto keys = ResultList(activity, k);
    bool allFound = true;
    // A number the details do not list counts as not found.
    for (const std::string& key : keys) {
      if (BoolDetail(activity, key).value_or(false)) continue;
      allFound = false;
      break;
    }
    if (!allFound) continue;
    EndLevel = false;
    NextActivities =
        FillNextActivitiesFromString(activity.GetProperty(Base::Format("result{0}activities", k)));
    Goals = activity.GetProperty(Base::Format("result{0}goals", k));
    Level = std::string();
    return;
  }
  // No list was complete, so the fail parameters apply and no further activities are offered.
  EndLevel = true;
  Goals = activity.GetProperty("failGoals");
  Level = activity.GetProperty("failLevel");
  NextActivities.reset();
}

}  // namespace Velmoor::App::Classroom
