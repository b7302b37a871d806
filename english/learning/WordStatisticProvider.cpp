/*
 * Keeps per-word counters in a map that is loaded from storage on first use and written back after
 * changes. The Add and Set methods get a word's entry through Entry, change it in place by
 * reference and then call Save, because the setting cannot notice a change made inside its map.
 * Plain reads go through Words and add nothing. Counters are stored under the text from ToString,
 * so that function fixes the stored format. Initialize compares the stored day with today's and
 * drops the daily counters when they differ.
 */
#include "english/learning/WordStatisticProvider.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "english/learning/detail/LearningStorage.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/StoredSetting.h"
#include "shell/app/debug/DebugControlBase.h"
#include "shell/app/debug/DebugMenuController.h"

namespace Velmoor::App::Wordvale {

using Quarn::Engine::Settings::StoredSetting;
using P = WordStatisticParameterName;

// These texts are keys in the stored map, so renaming one makes counters already saved under the
// old text read as 0. The switch has no default: a number outside the enum leaves it and is turned
// into digits, so 42 gives "42".
std::string ToString(WordStatisticParameterName name) {
  switch (name) {
    case P::TotalCount:
      return "TotalCount";
    case P::TotalCorrectPicks:
      return "TotalCorrectPicks";
    case P::ContinuousCorrectPicks:
      return "ContinuousCorrectPicks";
    case P::TotalCorrectAnswers:
      return "TotalCorrectAnswers";
    case P::ContinuousCorrectAnswers:
      return "ContinuousCorrectAnswers";
    case P::TotalErrorAnswers:
      return "TotalErrorAnswers";
    case P::ContinuousErrorAnswers:
      return "ContinuousErrorAnswers";
    case P::PlayToday:
      return "PlayToday";
    case P::SkipCount:
      return "SkipCount";
    case P::HintToday:
      return "HintToday";
  }
  return std::to_string(static_cast<std::int32_t>(name));
}

WordStatisticProvider::WordStatisticProvider(
    std::shared_ptr<Quarn::Storage::IStorageService> storage)
    : storage_(std::move(storage)) {}

WordStatisticProvider::~WordStatisticProvider() = default;

// Second 86399 is day 0 and 86400 is day 1. Before 1970, -1 gives -(86400 / 86400) = -1 and -86401
// gives -(172800 / 86400) = -2; plain division would put -1 into day 0.
std::int64_t WordStatisticProvider::TodayDayNumber() {
  const std::int64_t seconds = Base::DateTime::UtcNow().ToUnixTimeSeconds();
  // Whole days, also before 1970 (floor, not truncation).
  return seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
}

// The reference points into the map the setting holds now. Reset puts another map in its place, so
// fetch it anew instead of keeping it across calls.
WordStatisticProvider::WordMap& WordStatisticProvider::Words() {
  if (!words_) {
    if (!storage_) storage_ = detail::WordvaleStorage();
    // Must run before the setting reads the key: text that does not parse is moved away first, so
    // the setting falls back to its empty map.
    detail::KeepUnreadable<std::shared_ptr<WordMap>>(*storage_, WordStatisticsKey);
    words_ = std::make_unique<StoredSetting<std::shared_ptr<WordMap>>>(
        WordStatisticsKey, [] { return std::make_shared<WordMap>(); }, storage_);
  }
  // The stored pointer can be null even after a successful read, and the dereference below needs a
  // map.
  if (!words_->Value()) words_->SetValue(std::make_shared<WordMap>());
  return *words_->Value();
}

// With nothing stored the day is 0, which differs from today's number, so the very first start
// runs the daily reset too.
StoredSetting<std::int64_t>& WordStatisticProvider::LastStartDay() {
  if (!lastStartDay_) {
    if (!storage_) storage_ = detail::WordvaleStorage();
    detail::KeepUnreadable<std::int64_t>(*storage_, LastStartDayKey);
    lastStartDay_ =
        std::make_unique<StoredSetting<std::int64_t>>(LastStartDayKey, std::int64_t{0}, storage_);
  }
  return *lastStartDay_;
}

void WordStatisticProvider::Save() {
  // Called for its side effect: words_ is null until Words has run once.
  Words();
  words_->Save();
}

// std::map nodes do not move, so the reference stays valid while other words are inserted; it ends
// when the whole map is replaced.
std::map<std::string, std::int32_t>& WordStatisticProvider::Entry(const std::string& wordTid) {
  WordMap& words = Words();
  auto found = words.find(wordTid);
  if (found == words.end()) {
    found = words.emplace(wordTid, std::map<std::string, std::int32_t>()).first;
    Save();
  }
  return found->second;
}

void WordStatisticProvider::Initialize() {
  debugMenu_ = Quarn::Service::IService::GetOrNull<DebugMenuController>();
  if (debugMenu_) {
    // The callbacks hold a weak pointer, so a button cannot keep the provider alive and a click
    // after its end does nothing.
    const std::weak_ptr<WordStatisticProvider> weak = weak_from_this();
    resetButton_ = debugMenu_->AddButton(DebugMenuController::DebugResetGroup, "WordStats Reset",
                                         [weak](DebugButtonController&) {
                                           if (const auto self = weak.lock()) self->Reset();
                                         });
    resetTodayButton_ =
        debugMenu_->AddButton(DebugMenuController::DebugResetGroup, "WordStats ResetAllPlayToday",
                              [weak](DebugButtonController&) {
                                if (const auto self = weak.lock()) self->ResetAllPlayToday();
                              });
  }
  const std::int64_t today = TodayDayNumber();
  // The test is for a different day, not a later one, so a clock set back to an earlier day also
  // triggers the reset.
  if (LastStartDay().Value() != today) {
    LastStartDay().SetValue(today);
    ResetAllPlayToday();
  }
}

void WordStatisticProvider::OnDispose() {
  if (debugMenu_) {
    if (resetButton_) debugMenu_->RemoveButton(resetButton_);
    if (resetTodayButton_) debugMenu_->RemoveButton(resetTodayButton_);
  }
  resetButton_.reset();
  resetTodayButton_.reset();
}

std::int32_t WordStatisticProvider::GetParameter(const std::string& wordTid,
                                                 WordStatisticParameterName parameterName) {
  const WordMap& words = Words();
  const auto word = words.find(wordTid);
  if (word == words.end()) return 0;
  // find is used because operator[] would insert a zero counter, and IsNew would then answer false
  // for a word that was merely read.
  const auto value = word->second.find(ToString(parameterName));
  return value == word->second.end() ? 0 : value->second;
}

void WordStatisticProvider::SetParameter(const std::string& wordTid,
                                         WordStatisticParameterName parameterName,
                                         std::int32_t value) {
  Quarn::LogUtil::Log(Base::Format("[WordStat]SetParameter {0}.{1} = {2}", wordTid,
                                   ToString(parameterName), value));
  Entry(wordTid)[ToString(parameterName)] = value;
  Save();
}

std::int32_t WordStatisticProvider::IncreaseParameter(const std::string& wordTid,
                                                      WordStatisticParameterName parameterName) {
  Quarn::LogUtil::Log(
      Base::Format("[WordStat]IncreaseParameter {0}.{1}", wordTid, ToString(parameterName)));
  const std::int32_t value = ++Entry(wordTid)[ToString(parameterName)];
  Save();
  return value;
}

void WordStatisticProvider::ResetParameter(const std::string& wordTid,
                                           WordStatisticParameterName parameterName) {
  Quarn::LogUtil::Log(
      Base::Format("[WordStat]ResetParameter {0}.{1}", wordTid, ToString(parameterName)));
  // Erasing differs from storing 0: a word that loses its last counter this way counts as new
  // again.
  Entry(wordTid).erase(ToString(parameterName));
  Save();
}

void WordStatisticProvider::AddCorrectAnswer(const std::string& wordTid, bool hintPlayed) {
  Quarn::LogUtil::Log(Base::Format("[WordStat] AddCorrectAnswer {0} HintPlayed={1}", wordTid,
                                   hintPlayed ? "True" : "False"));
  auto& entry = Entry(wordTid);
  ++entry[ToString(P::PlayToday)];
  ++entry[ToString(P::TotalCorrectAnswers)];
  // The && stops at a hinted answer, so only unhinted ones lengthen the streak. With the streak at
  // 2, an unhinted answer makes it 3 and drops the error streak; a hinted one leaves both as they
  // are.
  if (!hintPlayed && ++entry[ToString(P::ContinuousCorrectAnswers)] >= 3)
    entry.erase(ToString(P::ContinuousErrorAnswers));
  Save();
}

void WordStatisticProvider::AddErrorAnswer(const std::string& wordTid) {
  Quarn::LogUtil::Log("[WordStat]AddErrorAnswer " + wordTid);
  auto& entry = Entry(wordTid);
  ++entry[ToString(P::PlayToday)];
  ++entry[ToString(P::TotalErrorAnswers)];
  entry.erase(ToString(P::ContinuousCorrectAnswers));
  Save();
}

void WordStatisticProvider::AddCorrectPick(const std::string& wordTid) {
  Quarn::LogUtil::Log("[WordStat]AddCorrectPick " + wordTid);
  auto& entry = Entry(wordTid);
  ++entry[ToString(P::ContinuousCorrectPicks)];
  ++entry[ToString(P::TotalCorrectPicks)];
  Save();
}

// One stored counter, even with value 0, is enough to make a word not new. An entry emptied by
// ResetStatistic is new although its key is still in the map.
bool WordStatisticProvider::IsNew(const std::string& wordTid) {
  const WordMap& words = Words();
  const auto word = words.find(wordTid);
  return word == words.end() || word->second.empty();
}

// True from the third correct answer on. Hinted answers count too, because AddCorrectAnswer raises
// the total either way.
bool WordStatisticProvider::CanAskWithoutHint(const std::string& wordTid) {
  return GetParameter(wordTid, P::TotalCorrectAnswers) > 2;
}

void WordStatisticProvider::UpdateSkipCount(const std::string& wordTid) {
  SetParameter(wordTid, P::SkipCount, CalculateSkipValue(wordTid));
}

std::int32_t WordStatisticProvider::CalculateSkipValue(const std::string& wordTid) {
  if (IsNew(wordTid)) return 0;
  const std::int32_t picks = GetParameter(wordTid, P::ContinuousCorrectPicks);
  const std::int32_t answers = GetParameter(wordTid, P::ContinuousCorrectAnswers);
  const std::int32_t errors = GetParameter(wordTid, P::ContinuousErrorAnswers);
  // The rules run from strictest to loosest and the first match wins. One pick, two answers and
  // one error give 3; the same without the error gives 2; no pick but one correct answer in total
  // gives 1.
  if (picks >= 1 && answers >= 4 && errors >= 1) return 5;
  if (picks >= 1 && answers >= 2 && errors >= 1) return 3;
  if (picks >= 1) return 2;
  if (GetParameter(wordTid, P::TotalCorrectAnswers) >= 1) return 1;
  return 0;
}

void WordStatisticProvider::ResetStatistic(const std::string& wordTid) {
  WordMap& words = Words();
  if (const auto word = words.find(wordTid); word != words.end()) word->second.clear();
  Save();
}

void WordStatisticProvider::Reset() {
  Words();
  words_->SetValue(std::make_shared<WordMap>());
  LastStartDay().SetValue(TodayDayNumber());
}

void WordStatisticProvider::ResetAllPlayToday() {
  Quarn::LogUtil::Log("[WordStat] Reset all Play&Hint Today");
  // A word that held nothing but these two counters ends up empty and so counts as new again.
  for (auto& [tid, entry] : Words()) {
    entry.erase(ToString(P::PlayToday));
    entry.erase(ToString(P::HintToday));
  }
  Save();
}

}  // namespace Velmoor::App::Wordvale
