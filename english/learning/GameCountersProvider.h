#pragma once
// GameCountersProvider: named integer counters per mini-game ("Market" → {"Start": 4,
// "NextItemIndex": 7}), kept as one stored map under the key given at construction
// ("WQK.GameCounters") in the English game's storage. How often a game was started, the word
// picker's position, the drawing's last level and any counter a conversation increments.
//
// Missing counters read as 0 and reading stores nothing. Setting a counter to the value it
// already has does nothing; any other value is stored, announced (CounterChanged) and saved.
// Initialize adds "GameCounters Reset" to the debug menu's "Reset" group (removed on dispose).
// A stored map that cannot be read starts empty; its text is kept under "<key>.corrupt".
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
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

class GameCountersProvider final : public Quarn::Service::ServiceBase,
                                   public std::enable_shared_from_this<GameCountersProvider> {
 public:
  using CounterMap = std::map<std::string, std::map<std::string, std::int32_t>>;

  // `storage` none: the English game's storage service, taken at the first use.
  explicit GameCountersProvider(std::string playerPrefKeyName,
                                std::shared_ptr<Quarn::Storage::IStorageService> storage = nullptr);
  ~GameCountersProvider() override;

  void Initialize() override;
  std::optional<std::string> LogName() const override { return "GameCountersProvider"; }

  std::int32_t GetCounterValue(const std::string& gameCounterName, const std::string& counterName);
  void SetCounterValue(const std::string& gameCounterName, const std::string& counterName,
                       std::int32_t newValue);
  // Every counter of every game, removed and saved.
  void Reset();

  // (game name, counter name, new value)
  Base::Event<const std::string&, const std::string&, std::int32_t>& CounterChanged() {
    return counterChanged_;
  }

 protected:
  void OnDispose() override;

 private:
  Quarn::Engine::Settings::StoredSetting<std::shared_ptr<CounterMap>>& Setting();

  std::string key_;
  std::shared_ptr<Quarn::Storage::IStorageService> storage_;
  std::unique_ptr<Quarn::Engine::Settings::StoredSetting<std::shared_ptr<CounterMap>>> setting_;
  Base::Event<const std::string&, const std::string&, std::int32_t> counterChanged_;
  std::shared_ptr<DebugMenuController> debugMenu_;
  std::shared_ptr<DebugButtonController> resetButton_;
};

}  // namespace Velmoor::App::Wordvale
