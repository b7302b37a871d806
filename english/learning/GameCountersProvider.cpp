/*
 * Reads and writes per-game counters held in one stored map of maps. Every access goes through
 * Setting, which opens the storage at the first use, so counters can be read before Initialize. A
 * changed counter is put into the map, announced, then saved; Initialize and OnDispose also add
 * and remove the debug button that leads to Reset.
 */
#include "english/learning/GameCountersProvider.h"

#include "english/learning/detail/LearningStorage.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/StoredSetting.h"
#include "shell/app/debug/DebugControlBase.h"
#include "shell/app/debug/DebugMenuController.h"

namespace Velmoor::App::Wordvale {

using Quarn::Engine::Settings::StoredSetting;

GameCountersProvider::GameCountersProvider(std::string playerPrefKeyName,
                                           std::shared_ptr<Quarn::Storage::IStorageService> storage)
    : key_(std::move(playerPrefKeyName)), storage_(std::move(storage)) {}

// Needs StoredSetting complete, which the header only declares.
GameCountersProvider::~GameCountersProvider() = default;

StoredSetting<std::shared_ptr<GameCountersProvider::CounterMap>>& GameCountersProvider::Setting() {
  if (!setting_) {
    if (!storage_) storage_ = detail::WordvaleStorage();
    // Must precede the setting, so that unreadable text is set aside before a save can overwrite
    // it.
    detail::KeepUnreadable<std::shared_ptr<CounterMap>>(*storage_, key_);
    setting_ = std::make_unique<StoredSetting<std::shared_ptr<CounterMap>>>(
        key_, [] { return std::make_shared<CounterMap>(); }, storage_);
  }
  return *setting_;
}

void GameCountersProvider::Initialize() {
  debugMenu_ = Quarn::Service::IService::GetOrNull<DebugMenuController>();
  if (debugMenu_) {
    // The weak handle keeps the menu's callback from holding the provider alive or calling one
    // that is gone. It works only if a shared_ptr already owns the provider.
    resetButton_ = debugMenu_->AddButton(DebugMenuController::DebugResetGroup, "GameCounters Reset",
                                         [weak = weak_from_this()](DebugButtonController&) {
                                           if (const auto self = weak.lock()) self->Reset();
                                         });
  }
  auto& setting = Setting();
  if (!setting.Value() || setting.Value()->empty())
    setting.SetValue(std::make_shared<CounterMap>());
}

void GameCountersProvider::OnDispose() {
  if (debugMenu_ && resetButton_) debugMenu_->RemoveButton(resetButton_);
  resetButton_.reset();
}

std::int32_t GameCountersProvider::GetCounterValue(const std::string& gameCounterName,
                                                   const std::string& counterName) {
  const auto& map = Setting().Value();
  if (!map) return 0;
  // Uses find rather than [], which would insert an entry for each unknown name read.
  const auto game = map->find(gameCounterName);
  if (game == map->end()) return 0;
  const auto counter = game->second.find(counterName);
  return counter == game->second.end() ? 0 : counter->second;
}

void GameCountersProvider::SetCounterValue(const std::string& gameCounterName,
                                           const std::string& counterName, std::int32_t newValue) {
  auto& setting = Setting();
  if (!setting.Value()) setting.SetValue(std::make_shared<CounterMap>());
  auto& counters = (*setting.Value())[gameCounterName];
  const auto found = counters.find(counterName);
  // Only a counter that exists can count as unchanged: setting a missing one to 0 stores,
  // announces and saves it, although it already read as 0.
  if (found != counters.end() && found->second == newValue) return;
  counters[counterName] = newValue;
  // The map already holds the new value, so a handler calling GetCounterValue gets it.
  counterChanged_.Raise(gameCounterName, counterName, newValue);
  setting.Save();
}

// Raises no CounterChanged, so a listener that keeps a copy of a value has to read it again.
void GameCountersProvider::Reset() {
  auto& setting = Setting();
  if (!setting.Value()) {
    setting.SetValue(std::make_shared<CounterMap>());
    return;
  }
  setting.Value()->clear();
  setting.Save();
}

}  // namespace Velmoor::App::Wordvale
