#pragma once
// Authored conditions: small assets that test the time of day, the interface language, a game
// counter, a word's statistic or draw from a balanced random bag. An asset that carries
// conditions passes when all of them pass; screens keep ordered lists of such assets and take
// the first that passes. Detailed logs only (WordvaleDebugFlags). Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "english/content/GeneralDescription.h"
#include "framework/engine/assets/ChildAssetProperty.h"
#include "framework/engine/assets/ParentAsset.h"
#include "platform/assets/ScriptableObject.h"

namespace Velmoor::App::Wordvale {

class ConversationDescription;
enum class WordStatisticParameterName : std::int32_t;

class ICondition {
 public:
  virtual ~ICondition() = default;
  virtual std::string Name() const = 0;
  virtual bool Check() = 0;
};

// Bits: 1 equal, 2 less, 4 greater; 0 is "different".
enum class CompareOperation : std::int32_t {
  NotEqual = 0,
  Equal = 1,
  Less = 2,
  LessOrEqual = 3,
  Greater = 4,
  GreaterOrEqual = 5,
};
std::string ToString(CompareOperation operation);

struct ConditionCompareOperationChecker {
  static bool Check(std::int32_t valueA, std::int32_t valueB, CompareOperation operation);
};

enum class TimeOfDay : std::int32_t { All = 0, Morning = 1, Day = 2, Evening = 3, Night = 4 };
std::string ToString(TimeOfDay timeOfDay);

enum class VariantOperations : std::int32_t { All = 0, NotInList = 1, InList = 2 };
std::string ToString(VariantOperations operation);

class ConditionBase : public Platform::ScriptableObject, public ICondition {
 public:
  std::string Name() const override { return Platform::Object::Name(); }

 protected:
  ConditionBase() = default;
};

// By the device's local hour: morning 6–11, day 12–17, evening 18–23, night before 6.
class TimeOfDayCondition final : public ConditionBase {
 public:
  TimeOfDayCondition() = default;
  bool Check() override;
  static bool IsTimeOfDay(TimeOfDay timeOfDay, int hour);

  TimeOfDay _timeOfDay = TimeOfDay::All;
};

class LanguageCondition final : public ConditionBase {
 public:
  LanguageCondition() = default;
  bool Check() override;

  VariantOperations _languageOperation = VariantOperations::All;
  std::vector<std::string> _languages;
};

// A game counter (0 when absent) against the authored value.
class GameCounterCondition final : public ConditionBase {
 public:
  GameCounterCondition() = default;
  bool Check() override;

  std::string _gameName;
  std::string _counterName;
  CompareOperation _compareOperation = CompareOperation::NotEqual;
  std::int32_t _value = 0;
};

// A statistic of the word (0 when absent) against the authored value.
class WordStatisticCondition final : public ConditionBase {
 public:
  WordStatisticCondition();
  bool Check() override;

  Platform::Ref<WordDescription> _word;
  WordStatisticParameterName _parameter;
  CompareOperation _compareOperation = CompareOperation::NotEqual;
  std::int32_t _value = 0;
};

// Passes when the named bag's current number is _expectedValue - 1, and then advances the bag.
class BalancedRandomCondition final : public ConditionBase {
 public:
  BalancedRandomCondition() = default;
  bool Check() override;

  std::string _randomName;
  std::int32_t _expectedValue = 0;  // counted from 1
};

class BaseWithConditionDescription : public Quarn::Engine::ScriptableObjectWithChildren {
 public:
  // All conditions pass (also an empty list); none stored fails. Stops at the first failing one.
  bool CheckConditions() const;

  Quarn::Engine::ChildAssetProperty<ICondition> _conditions;

 protected:
  BaseWithConditionDescription() = default;
};

class ConversationWithConditionDescription final : public BaseWithConditionDescription {
 public:
  ConversationWithConditionDescription() = default;
  const Platform::Ref<ConversationDescription>& Conversation() const noexcept {
    return _conversation;
  }

  Platform::Ref<ConversationDescription> _conversation;
};

class ConversationWithConditionSet final : public Platform::ScriptableObject {
 public:
  ConversationWithConditionSet() = default;
  // Remembers the conversation of the first description that passes.
  bool CheckConditions();
  // The remembered conversation, once: a second read gives none.
  Platform::Ref<ConversationDescription> Conversation();

  std::vector<Platform::Ref<ConversationWithConditionDescription>> _conversations;
  Platform::Ref<ConversationDescription> _lastChecked;
};

struct CheckConditionHelper {
  static Platform::Ref<ConversationDescription> GetWithCorrectCondition(
      const std::vector<Platform::Ref<ConversationWithConditionSet>>& sets);

  // The first element whose conditions pass; none when none does.
  template <class Range>
  static auto GetWithCorrectCondition(const Range& descriptions)
      -> std::remove_cvref_t<decltype(*std::begin(descriptions))> {
    for (const auto& description : descriptions)
      if (description && description->CheckConditions()) return description;
    return {};
  }
};

}  // namespace Velmoor::App::Wordvale
