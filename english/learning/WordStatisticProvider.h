#pragma once
// WordStatisticProvider: how well the child knows each word, keyed by the word's first name tid.
// Each word holds named counters (WordStatisticParameterName, stored by name); an absent counter
// reads 0, and a word without counters is "new". The whole map lives under "WQK.WordStatistics"
// in the English game's storage and is rewritten on every change; the day of the last daily
// reset is "WQK.LastStartDay".
//
// Writers: the conversations record spoken answers (AddCorrectAnswer, AddErrorAnswer) and the
// hints the avatar spoke (HintToday); the mini-games record picks and skip counts; conditions
// and the word picker read single values. Initialize adds two buttons to the debug menu's "Reset"
// group and, when the game starts on a new UTC day, clears every PlayToday and HintToday.
// A stored map that cannot be read starts empty; its text is kept under "<key>.corrupt".
// Main thread only; saving is synchronous.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/services/ServiceBase.h"

namespace Quarn::Engine::Settings {
template <class T>
class StoredSetting;
}
namespace Quarn::Storage {
class IStorageService;
}
namespace Velmoor::App {
class DebugMenuController;
class DebugButtonController;
}  // namespace Velmoor::App

namespace Velmoor::App::Wordvale {

enum class WordStatisticParameterName : std::int32_t {
  TotalCount = 0,
  TotalCorrectPicks = 1,
  ContinuousCorrectPicks = 2,
  TotalCorrectAnswers = 3,
  ContinuousCorrectAnswers = 4,
  TotalErrorAnswers = 5,
  ContinuousErrorAnswers = 6,
  PlayToday = 7,
  SkipCount = 8,
  HintToday = 9,
};

// The value's name ("PlayToday"); its number as text for a number that is no value.
std::string ToString(WordStatisticParameterName name);

class WordStatisticProvider final : public Quarn::Service::ServiceBase,
                                    public std::enable_shared_from_this<WordStatisticProvider> {
 public:
  static constexpr const char* WordStatisticsKey = "WQK.WordStatistics";
  static constexpr const char* LastStartDayKey = "WQK.LastStartDay";

  // Word tid → parameter name → value.
  using WordMap = std::map<std::string, std::map<std::string, std::int32_t>>;

  // `storage` none: the English game's storage service, taken at the first use.
  explicit WordStatisticProvider(
      std::shared_ptr<Quarn::Storage::IStorageService> storage = nullptr);
  ~WordStatisticProvider() override;

  void Initialize() override;
  std::optional<std::string> LogName() const override { return "WordStat"; }

  // 0 for an absent word or parameter; never creates an entry.
  std::int32_t GetParameter(const std::string& wordTid, WordStatisticParameterName parameterName);
  void SetParameter(const std::string& wordTid, WordStatisticParameterName parameterName,
                    std::int32_t value);
  // The new value (an absent parameter becomes 1).
  std::int32_t IncreaseParameter(const std::string& wordTid,
                                 WordStatisticParameterName parameterName);
  void ResetParameter(const std::string& wordTid, WordStatisticParameterName parameterName);

  void AddCorrectAnswer(const std::string& wordTid, bool hintPlayed);
  void AddErrorAnswer(const std::string& wordTid);
  void AddCorrectPick(const std::string& wordTid);

  bool IsNew(const std::string& wordTid);
  bool CanAskWithoutHint(const std::string& wordTid);
  void UpdateSkipCount(const std::string& wordTid);
  std::int32_t CalculateSkipValue(const std::string& wordTid);
  // The word becomes new.
  void ResetStatistic(const std::string& wordTid);
  // Every word becomes new; today counts as the last start day.
  void Reset();
  // The daily reset: PlayToday and HintToday of every word removed.
  void ResetAllPlayToday();

  // Whole UTC days since 1970-01-01 at the clock's current time.
  static std::int64_t TodayDayNumber();

 protected:
  void OnDispose() override;

 private:
  WordMap& Words();
  // The word's entry, made (and saved) when missing.
  std::map<std::string, std::int32_t>& Entry(const std::string& wordTid);
  void Save();
  Quarn::Engine::Settings::StoredSetting<std::int64_t>& LastStartDay();

  std::shared_ptr<Quarn::Storage::IStorageService> storage_;
  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<std::shared_ptr<WordMap>>> words_;
  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<std::int64_t>> lastStartDay_;
  std::shared_ptr<DebugMenuController> debugMenu_;
  std::shared_ptr<DebugButtonController> resetButton_;
  std::shared_ptr<DebugButtonController> resetTodayButton_;
};

}  // namespace Velmoor::App::Wordvale
