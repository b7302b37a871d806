/*
 * Deals numbers from named shuffled bags and keeps all the bags in one stored map. A request looks
 * its bag up by name, making it when missing; the bag shuffles itself when it runs empty and
 * raises Changed, which Watch turns into a save of the whole map. The stored setting is opened at
 * the first use, and the bags loaded with it are subscribed once, before one is handed out.
 */
#include "english/learning/BalancedRandomProvider.h"

#include <charconv>

#include "english/learning/detail/LearningStorage.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/StoredSetting.h"
#include "platform/engine/Random.h"

namespace Velmoor::App::Wordvale {

using Quarn::Engine::Settings::StoredSetting;
using Bag = BalancedRandomProvider::BalancedRandomData;

// ---- one bag --------------------------------------------------------------------------------

void Bag::GenerateValues() {
  Values.clear();
  for (std::int32_t i = 0; i < MaxValue; ++i) {
    // Each number goes to a random place among those already there, the end included: 0 has one
    // place, 1 has two, 2 has three, so every order can come up.
    const int at = Platform::Random::Range(0, static_cast<int>(Values.size()) + 1);
    Values.insert(Values.begin() + at, i);
  }
  // Keeps the last number of the old pass from opening the new one. With PreviousValue 1 and
  // Values 1;2;0, a draw of index 2 gives 0;2;1. A bag of size 1 has nothing to swap with and
  // repeats 0.
  if (MaxValue > 1 && Values.front() == PreviousValue)
    std::swap(Values[0], Values[static_cast<std::size_t>(Platform::Random::Range(1, MaxValue))]);
  std::string text = "GenerateValues ";
  for (std::size_t i = 0; i < Values.size(); ++i) {
    if (i > 0) text += ';';
    text += std::to_string(Values[i]);
  }
  Quarn::LogUtil::Log(text);
  changed_.Raise();
}

// Not a pure read: an empty bag is filled here, which raises Changed and so saves a watched bag.
std::int32_t Bag::Current() {
  if (Values.empty()) GenerateValues();
  // A bag of no size deals nothing but 0.
  return Values.empty() ? 0 : Values.front();
}

std::int32_t Bag::Next() {
  // A bag with no numbers has no current one to give up, so its first Next deals the first number
  // of the new pass rather than skipping it. PreviousValue is set before the erase because the
  // refill in Current compares against it: Values {2} becomes PreviousValue 2, then a pass that
  // does not start with 2.
  if (!Values.empty()) {
    PreviousValue = Values.front();
    Values.erase(Values.begin());
  }
  const std::int32_t current = Current();
  changed_.Raise();
  return current;
}

// ---- the provider ---------------------------------------------------------------------------

BalancedRandomProvider::BalancedRandomProvider(
    std::string playerPrefsKey, std::shared_ptr<Quarn::Storage::IStorageService> storage)
    : key_(std::move(playerPrefsKey)), storage_(std::move(storage)) {}

// Defined here because the header only declares StoredSetting, and destroying the unique_ptr needs
// the complete type.
BalancedRandomProvider::~BalancedRandomProvider() = default;

std::optional<std::int32_t> BalancedRandomProvider::ParseSize(const std::string& randomName) {
  const std::size_t colon = randomName.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const char* first = randomName.data() + colon + 1;
  const char* last = randomName.data() + randomName.size();
  std::int32_t size = 0;
  const auto [end, error] = std::from_chars(first, last, size);
  // Digits are read from just after the first colon and text behind them is ignored: "a:3x" gives
  // 3, while "a:", "a:0", "a:b:3" and a number too large for 32 bits give none.
  if (error != std::errc() || end == first || size <= 0) return std::nullopt;
  return size;
}

StoredSetting<std::shared_ptr<BalancedRandomProvider::BagMap>>& BalancedRandomProvider::Setting() {
  if (!setting_) {
    if (!storage_) storage_ = detail::WordvaleStorage();
    // Comes before the setting is made, so unreadable text is put aside before a save under the
    // same key can replace it.
    detail::KeepUnreadable<std::shared_ptr<BagMap>>(*storage_, key_);
    setting_ = std::make_unique<StoredSetting<std::shared_ptr<BagMap>>>(
        key_, [] { return std::make_shared<BagMap>(); }, storage_);
  }
  return *setting_;
}

BalancedRandomProvider::BagMap& BalancedRandomProvider::Bags() {
  auto& setting = Setting();
  if (!setting.Value()) setting.SetValue(std::make_shared<BagMap>());
  // Subscriptions are not part of the stored data, so loaded bags are subscribed on the first
  // call. The flag stops later calls from subscribing them again, which would save several times
  // per change.
  if (!watched_) {
    watched_ = true;
    for (auto it = setting.Value()->begin(); it != setting.Value()->end();) {
      // A stored entry without a bag (null) is dropped rather than dealt from.
      if (!it->second) {
        it = setting.Value()->erase(it);
        continue;
      }
      Watch(it->second);
      ++it;
    }
  }
  return *setting.Value();
}

// The provider must be owned by a shared_ptr; otherwise the weak handle is empty and a bag's
// change saves nothing.
void BalancedRandomProvider::Watch(const std::shared_ptr<BalancedRandomData>& bag) {
  // Callers may keep a bag past the provider: the save goes through its weak handle.
  bag->Changed().Subscribe([weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->Save();
  });
}

void BalancedRandomProvider::Save() { Setting().Save(); }

std::shared_ptr<Bag> BalancedRandomProvider::GetBalancedRandomData(const std::string& randomName) {
  BagMap& bags = Bags();
  if (const auto found = bags.find(randomName); found != bags.end()) return found->second;
  auto bag = std::make_shared<BalancedRandomData>();
  const std::optional<std::int32_t> size = ParseSize(randomName);
  if (!size)
    Quarn::LogUtil::LogError(
        *this, "Random name \"" + randomName + "\" holds no size after \":\"; it deals 0");
  // Size 1 makes a badly named bag hold the single number 0. With size 0 it would stay empty and
  // refill, raising Changed, on every read.
  bag->MaxValue = size.value_or(1);
  bags.emplace(randomName, bag);
  Watch(bag);
  Save();
  return bag;
}

std::int32_t BalancedRandomProvider::CalculateNext(const std::string& randomName) {
  const auto bag = GetBalancedRandomData(randomName);
  const std::int32_t value = bag->Next();
  Save();
  return value;
}

std::int32_t BalancedRandomProvider::GetCurrent(const std::string& randomName) {
  return GetBalancedRandomData(randomName)->Current();
}

// Goes through GetCurrent, so checking an unknown name also creates, fills and stores its bag.
bool BalancedRandomProvider::Check(const std::string& randomName, std::int32_t value) {
  return GetCurrent(randomName) == value;
}

void BalancedRandomProvider::Reset(const std::string& randomName) {
  BagMap& bags = Bags();
  const auto found = bags.find(randomName);
  if (found == bags.end()) return;
  // -1 equals no dealt number, so the next pass, shuffled at the next read, may start with any
  // number.
  found->second->PreviousValue = -1;
  found->second->Values.clear();
}

void BalancedRandomProvider::ResetAll() {
  // A bag that a caller still holds is cut off from the map; the next request for its name makes a
  // new one.
  Bags().clear();
  Save();
}

}  // namespace Velmoor::App::Wordvale
