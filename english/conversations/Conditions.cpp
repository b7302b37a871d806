/*
 * Evaluates authored conditions and picks the first conversation whose conditions pass. A carrier
 * runs its conditions in stored order and stops at the first failure; a set walks its carriers the
 * same way and remembers the winner until it is read once. The conditions take live values from
 * the clock, the localizator or the game state's services, and most compare them with authored
 * ones. Checking is not always free of effects: a balanced random condition advances its bag when
 * it passes.
 */
#include "english/conversations/Conditions.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/DateTime.h"
#include "base/Format.h"
#include "english/conversations/ConversationDescription.h"
#include "english/learning/BalancedRandomProvider.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/state/WordvaleDebugFlags.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"

namespace Velmoor::App::Wordvale {

namespace {

using Quarn::LogUtil;
using Localizator = Quarn::Engine::Localization::Localizator;

// The flag silences the output only; callers have already built the text when it is tested.
void Detailed(const std::string& text) {
  if (WordvaleDebugFlags::DetailedLogs) LogUtil::Log(text);
}

std::string CurrentLanguageName() {
  const auto language = Localizator::CurrentLanguage();
  return language ? language->Name() : std::string();
}

}  // namespace

// The names stand in the order of the enum's values, which serve as the index. A value outside the
// table, negative ones included (they turn into huge indexes), is printed as its number.
std::string ToString(CompareOperation operation) {
  static constexpr std::array<const char*, 6> names{"NotEqual",    "Equal",   "Less",
                                                    "LessOrEqual", "Greater", "GreaterOrEqual"};
  const auto index = static_cast<std::size_t>(operation);
  return index < names.size() ? names[index] : std::to_string(static_cast<int>(operation));
}

std::string ToString(TimeOfDay timeOfDay) {
  static constexpr std::array<const char*, 5> names{"All", "Morning", "Day", "Evening", "Night"};
  const auto index = static_cast<std::size_t>(timeOfDay);
  return index < names.size() ? names[index] : std::to_string(static_cast<int>(timeOfDay));
}

std::string ToString(VariantOperations operation) {
  static constexpr std::array<const char*, 3> names{"All", "NotInList", "InList"};
  const auto index = static_cast<std::size_t>(operation);
  return index < names.size() ? names[index] : std::to_string(static_cast<int>(operation));
}

bool ConditionCompareOperationChecker::Check(std::int32_t valueA, std::int32_t valueB,
                                             CompareOperation operation) {
  // The operation is a bit mask, one bit for each possible outcome. LessOrEqual is 3 = 1 + 2: 4
  // against 5 passes through bit 2, 5 against 5 through bit 1, and 6 against 5 fails because bit 4
  // is clear. NotEqual has no bits, so it needs the separate last test.
  const auto bits = static_cast<std::int32_t>(operation);
  return (valueA == valueB && (bits & 1) != 0) || (valueA < valueB && (bits & 2) != 0) ||
         (valueA > valueB && (bits & 4) != 0) || (bits == 0 && valueA != valueB);
}

// ---- the conditions -----------------------------------------------------------------------------

bool TimeOfDayCondition::IsTimeOfDay(TimeOfDay timeOfDay, int hour) {
  // The ranges are half-open so that they meet without overlapping: hour 11 is Morning, hour 12 is
  // Day, and hour 18 is already Evening. Night, and a number that is no value, take the default
  // branch.
  switch (timeOfDay) {
    case TimeOfDay::All:
      return true;
    case TimeOfDay::Morning:
      return hour >= 6 && hour < 12;
    case TimeOfDay::Day:
      return hour >= 12 && hour < 18;
    case TimeOfDay::Evening:
      return hour >= 18 && hour < 24;
    default:
      return hour < 6;
  }
}

bool TimeOfDayCondition::Check() {
  const int hour = Base::DateTime::Now().Hour();
  const bool result = IsTimeOfDay(_timeOfDay, hour);
  Detailed(Base::Format("CheckConditions. {0} {1} // {2}h is {3}", Name(), result, hour,
                        ToString(_timeOfDay)));
  return result;
}

bool LanguageCondition::Check() {
  const std::string language = CurrentLanguageName();
  const bool listed = std::find(_languages.begin(), _languages.end(), language) != _languages.end();
  // With an empty list InList always fails and NotInList always passes. All, like an unknown
  // operation, passes whatever the language.
  const bool result = _languageOperation == VariantOperations::InList      ? listed
                      : _languageOperation == VariantOperations::NotInList ? !listed
                                                                           : true;
  // The joined list serves the log line alone and has no part in the result.
  std::string languages;
  for (const std::string& name : _languages) languages += (languages.empty() ? "" : ",") + name;
  Detailed(Base::Format("CheckConditions. {0} {1} // Language[{2}] {3} {4}", Name(), result,
                        language, ToString(_languageOperation),
                        _languages.empty() ? std::string("Empty") : languages));
  return result;
}

bool GameCounterCondition::Check() {
  const std::int32_t value = WordvaleGameState::GetService<GameCountersProvider>()->GetCounterValue(
      _gameName, _counterName);
  const bool result = ConditionCompareOperationChecker::Check(value, _value, _compareOperation);
  Detailed(Base::Format("CheckConditions. {0} {1} // {2}[{3}] = {4} {5} {6}", Name(), result,
                        _gameName, _counterName, value, ToString(_compareOperation), _value));
  return result;
}

// The header merely forward-declares the enum, so its enumerators are not visible there; the
// parameter starts at value 0.
WordStatisticCondition::WordStatisticCondition()
    : _parameter(static_cast<WordStatisticParameterName>(0)) {}

bool WordStatisticCondition::Check() {
  // A condition without a word still asks the provider, with an empty tid.
  const std::string tid = _word ? _word->FirstNameTid() : std::string();
  const std::int32_t value =
      WordvaleGameState::GetService<WordStatisticProvider>()->GetParameter(tid, _parameter);
  const bool result = ConditionCompareOperationChecker::Check(value, _value, _compareOperation);
  Detailed(Base::Format("CheckConditions. {0} {1} // {2}[{3}] = {4} {5} {6}", Name(), result, tid,
                        ToString(_parameter), value, ToString(_compareOperation), _value));
  return result;
}

// Passing consumes the draw. In a carrier with several conditions this one is best read together
// with those after it: if a later one fails, the bag has advanced all the same.
bool BalancedRandomCondition::Check() {
  const auto random = WordvaleGameState::GetService<BalancedRandomProvider>();
  // The bag counts from 0 and the authored value from 1, so an expected 1 matches a current 0. A
  // mismatch leaves the bag where it is.
  if (random->GetCurrent(_randomName) != _expectedValue - 1) return false;
  random->CalculateNext(_randomName);
  return true;
}

// ---- carriers -----------------------------------------------------------------------------------

bool BaseWithConditionDescription::CheckConditions() const {
  const auto& stored = static_cast<const Quarn::Engine::ChildAssetProperty<>&>(_conditions).Items();
  // No stored list is a failure, whereas a stored but empty list skips the loop and passes.
  if (!stored) {
    Detailed("CheckConditions. No conditions in " + Name());
    return false;
  }
  for (const auto& item : *stored) {
    // An empty slot, or an asset that is not an ICondition, fails the whole carrier instead of
    // being skipped.
    ICondition* condition = item ? dynamic_cast<ICondition*>(item.Get()) : nullptr;
    if (!condition || !condition->Check()) {
      Detailed("CheckConditions. Failed " + Name() + "." +
               (condition ? condition->Name() : std::string("None")));
      return false;
    }
  }
  Detailed("CheckConditions. All conditions checked in " + Name());
  return true;
}

// Stops at the first passing carrier, so the random bags of later carriers are not touched.
bool ConversationWithConditionSet::CheckConditions() {
  for (const auto& description : _conversations) {
    if (description && description->CheckConditions()) {
      _lastChecked = description->Conversation();
      return true;
    }
  }
  return false;
}

Platform::Ref<ConversationDescription> ConversationWithConditionSet::Conversation() {
  // Reading clears the memory, so a caller must keep the returned reference if it needs the
  // conversation again.
  return std::exchange(_lastChecked, nullptr);
}

Platform::Ref<ConversationDescription> CheckConditionHelper::GetWithCorrectCondition(
    const std::vector<Platform::Ref<ConversationWithConditionSet>>& sets) {
  // The read follows the successful check directly, while the set still remembers its winner. If
  // the passing carrier holds no conversation, the result is null and later sets are not tried.
  for (const auto& set : sets)
    if (set && set->CheckConditions()) return set->Conversation();
  return nullptr;
}

}  // namespace Velmoor::App::Wordvale
