#pragma once
// BalancedRandomProvider: named shuffle bags that make authored random choices rotate. A bag
// named "<label>:<n>" ("greeting:3") deals 0 … n-1 in a random order, each once per pass, and
// its new pass never starts with the number dealt last, so a choice never repeats twice in a
// row, also across a refill and across app runs: every bag is kept in one stored map under the
// key given at construction ("WQk.BalancedRandom"), saved on every change.
//
//   provider.CalculateNext("hello:3");    // 2, then 0, then 1, then a new pass not starting at 1
//   provider.Check("hello:3", 1);         // is 1 the current number? (no advance)
//
// A bag name without ":" and a positive number after it is a content error: it is logged and
// the bag deals 0 (size 1). A stored map that cannot be read starts empty; its text is kept
// under "<key>.corrupt". Draws come from the engine's random. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"

namespace Quarn::Engine::Settings {
template <class T>
class StoredSetting;
}
namespace Quarn::Storage {
class IStorageService;
}

namespace Velmoor::App::Wordvale {

class BalancedRandomProvider final : public Quarn::Service::ServiceBase,
                                     public std::enable_shared_from_this<BalancedRandomProvider> {
 public:
  // One bag. Values: the numbers still to deal in this pass, item 0 the current one.
  class BalancedRandomData {
   public:
    BalancedRandomData() = default;
    // A copy holds the numbers, not the subscribers.
    BalancedRandomData(const BalancedRandomData& other)
        : PreviousValue(other.PreviousValue), MaxValue(other.MaxValue), Values(other.Values) {}
    BalancedRandomData& operator=(const BalancedRandomData& other) {
      PreviousValue = other.PreviousValue;
      MaxValue = other.MaxValue;
      Values = other.Values;
      return *this;
    }

    Base::Event<>& Changed() { return changed_; }
    std::int32_t PreviousValue = -1;
    std::int32_t MaxValue = 0;
    std::vector<std::int32_t> Values;

    // Item 0, refilling first when the pass is used up.
    std::int32_t Current();
    // Moves one place on (refilling when needed) and returns the new current number.
    std::int32_t Next();
    void GenerateValues();
    void RaiseChanged() { changed_.Raise(); }

   private:
    Base::Event<> changed_;
  };
  using BagMap = std::map<std::string, std::shared_ptr<BalancedRandomData>>;

  // `storage` none: the English game's storage service, taken at the first use.
  explicit BalancedRandomProvider(
      std::string playerPrefsKey,
      std::shared_ptr<Quarn::Storage::IStorageService> storage = nullptr);
  ~BalancedRandomProvider() override;

  std::optional<std::string> LogName() const override { return "BalancedRandomProvider"; }

  std::int32_t CalculateNext(const std::string& randomName);
  std::int32_t GetCurrent(const std::string& randomName);
  bool Check(const std::string& randomName, std::int32_t value);
  // The named bag, made (empty, its size read from the name) and stored when missing.
  std::shared_ptr<BalancedRandomData> GetBalancedRandomData(const std::string& randomName);
  // An existing bag forgets its previous and remaining numbers; a missing one is ignored.
  void Reset(const std::string& randomName);
  void ResetAll();

  // The size in a bag name ("greeting:3" → 3); none when it holds no positive number after ":".
  static std::optional<std::int32_t> ParseSize(const std::string& randomName);

 private:
  Quarn::Engine::Settings::StoredSetting<std::shared_ptr<BagMap>>& Setting();
  BagMap& Bags();
  void Watch(const std::shared_ptr<BalancedRandomData>& bag);
  void Save();

  std::string key_;
  std::shared_ptr<Quarn::Storage::IStorageService> storage_;
  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<std::shared_ptr<BagMap>>> setting_;
  bool watched_ = false;
};

}  // namespace Velmoor::App::Wordvale
