#pragma once
// StoredSetting<T>: one typed value kept under one key of a key-value store, as JSON text.
//
//   auto language = std::make_shared<StoredSetting<std::string>>("Account.GameLanguage", "en");
//   language->SetValue("de");                 // saves and raises OnChanged(old "en", new "de")
//   auto shown = std::make_shared<StoredSetting<std::shared_ptr<std::vector<std::string>>>>(
//       "News.Shown", [] { return std::make_shared<std::vector<std::string>>(); });
//   shown->Value()->push_back("n1");          // changed in place: nothing saved yet
//   shown->Save();
//
// The value is read from the store at the first use (Value, the first SetValue, Save,
// InvokeChangedEvent) and never again: from then on the value in memory is the authority. An
// absent key gives the factory's result (a new one per call) or the default value; nothing is
// written at load time. A stored text that cannot be read as T logs one error and gives that
// default too, while the text stays stored until the value is written.
//
// SetValue: equal to the value in memory (after the first use) does nothing; otherwise it keeps
// the value, saves and then raises OnChanged (setting, {old, new}). The first write after
// construction always saves and announces. Equality is value equality, records held by pointer
// by their operator== or else identity, lists and dictionaries held by pointer by identity only,
// so a list changed in place and written back saves nothing: Save or AssignAndSave writes it.
//
// Stored forms (JSON, compact): booleans true/false, integers and enumerations as numbers, dates
// as ISO 8601 texts, texts as JSON strings, arrays and lists as JSON arrays, dictionaries as
// objects, records as objects of their registered members. None (a null pointer, an absent
// optional) deletes the key instead of storing null.
//
// Background saves (IsAsyncSaving, or Save(true)): texts, collections and records that clone
// themselves are copied (elements held by pointer are cloned, so the copy shares no element with
// the live value), turned into JSON on a new thread, and written to the store on the main thread
// through EngineMainThreadDispatcher. While one is in flight every save of the setting goes the
// same way, and only the newest save reaches the store, whatever order the threads finish in.
// Other kinds log "StoredSetting<Int32> saving unsupported!" (with their type name) and save at
// once. Main thread, except OnChanged subscriptions and IsAsyncSaving, which any thread may use.

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/SyncEvent.h"
#include "base/reflection/TypeOf.h"
#include "framework/core/events/ChangedEventArgument.h"
#include "framework/storage/IStorageService.h"
#include "framework/storage/IStoredSetting.h"
#include "framework/storage/detail/SettingValue.h"

namespace Quarn::Engine::Settings {

// Where the work of background saves runs: one new thread per save unless a starter is set.
// Tests set one to run the work when they choose; nullptr restores the threads.
struct BackgroundSaves {
  using Starter = std::function<void(std::function<void()> work)>;
  static void SetStarter(Starter starter);
};

namespace detail {

// The bookkeeping of a setting's writes, shared with the writes still in the dispatcher's queue
// (which may outlive the setting). Main thread only.
struct SaveTickets {
  std::uint64_t issued = 0;   // the newest write begun
  std::int32_t inFlight = 0;  // background saves whose write has not run yet
};

std::shared_ptr<Storage::IStorageService> RegisteredStorage();
[[noreturn]] void ThrowNoStorage(const std::string& key);
void LogUnreadable(const std::string& key, const std::string& typeName, std::string_view error);
void LogUnsupported(const std::string& typeName);
// Runs `serialize` in the background, then writes its text under the key on the main thread when
// `ticket` is still the newest write of `tickets`.
void StartBackgroundSave(std::shared_ptr<SaveTickets> tickets, std::uint64_t ticket,
                         std::shared_ptr<Storage::IStorageService> storage, std::string key,
                         std::string typeName, std::function<std::string()> serialize);
// ResetAllSettings finds settings by their constructed type; each StoredSetting<T> adds its own
// the first time one is made.
using SettingCaster = std::shared_ptr<IStoredSetting> (*)(const Base::Any& value);
void AddSettingType(const Base::Reflection::Type* type, SettingCaster caster);
// None for a type no setting was made of yet.
SettingCaster FindSettingType(const Base::Reflection::Type* type);

}  // namespace detail

template <class T>
class StoredSetting : public IStoredSetting {
 public:
  using ValueType = T;
  using Factory = std::function<T()>;
  using ChangedEvent = Base::SyncEvent<StoredSetting&, const ChangedEventArgument<T>&>;

  // `storageService` none: the IStorageService of the "Permanent" layer, taken now.
  explicit StoredSetting(std::string playerPrefsKey, T defaultValue = T{},
                         std::shared_ptr<Storage::IStorageService> storageService = nullptr)
      : playerPrefsKey_(std::move(playerPrefsKey)),
        defaultValue_(std::move(defaultValue)),
        storageService_(storageService ? std::move(storageService) : detail::RegisteredStorage()) {
    AddType();
  }
  template <class F>
  requires(std::is_invocable_r_v<T, F&> && !std::is_convertible_v<F, T>)
      StoredSetting(std::string playerPrefsKey, F createDefaultValue,
                    std::shared_ptr<Storage::IStorageService> storageService = nullptr)
      : playerPrefsKey_(std::move(playerPrefsKey)),
        storageService_(storageService ? std::move(storageService) : detail::RegisteredStorage()),
        createDefaultValue_(std::move(createDefaultValue)) {
    AddType();
  }
  StoredSetting(const StoredSetting&) = delete;
  StoredSetting& operator=(const StoredSetting&) = delete;

  const std::string& PlayerPrefsKey() const noexcept { return playerPrefsKey_; }

  // Loads at the first use. A list, dictionary or record held by pointer may be changed in place
  // and then saved with Save.
  const T& Value() {
    Load();
    return cachedValue_;
  }
  operator const T&() { return Value(); }  // NOLINT: implicit, as the setting's value
  void SetValue(T value) {
    if (isCached_ && detail::SameValue(value, cachedValue_)) return;
    Load();
    ChangedEventArgument<T> change(cachedValue_, value);
    cachedValue_ = std::move(value);
    Save(false);
    onChanged_.Raise(*this, change);
  }

  // Writes the value in memory (loading it first when the setting was never used).
  void Save(bool async = false) {
    Load();
    if (detail::IsNone(cachedValue_)) {
      ++tickets_->issued;  // writes still queued are older than this deletion
      if (storageService_->Exists(playerPrefsKey_)) {
        storageService_->Clear(playerPrefsKey_);
        storageService_->Save();
      }
      return;
    }
    if (!async && !IsAsyncSaving() && tickets_->inFlight == 0) {
      SaveNow();
      return;
    }
    if constexpr (detail::CanSaveInBackground<T>()) {
      SaveInBackground();
    } else {
      detail::LogUnsupported(detail::SimpleTypeName<T>());
      SaveNow();
    }
  }
  // SetValue, then Save once more: writes a value changed in place and assigned again.
  void AssignAndSave(T value) {
    SetValue(std::move(value));
    Save(false);
  }
  // SetValue with the factory's result, or the default value.
  void Reset() override { SetValue(MakeDefault()); }
  // Loads when needed and raises OnChanged with the current value as old and new value.
  void InvokeChangedEvent() {
    Load();
    onChanged_.Raise(*this, ChangedEventArgument<T>(cachedValue_, cachedValue_));
  }

  ChangedEvent& OnChanged() { return onChanged_; }
  bool IsAsyncSaving() const noexcept { return isAsyncSaving_.load(std::memory_order_relaxed); }
  void SetIsAsyncSaving(bool value) noexcept {
    isAsyncSaving_.store(value, std::memory_order_relaxed);
  }

 private:
  static void AddType() {
    static const bool added = [] {
      detail::AddSettingType(Base::Reflection::TypeOf<StoredSetting>(),
                             [](const Base::Any& value) -> std::shared_ptr<IStoredSetting> {
                               return value.Cast<std::shared_ptr<StoredSetting>>();
                             });
      return true;
    }();
    (void)added;
  }

  T MakeDefault() const { return createDefaultValue_ ? createDefaultValue_() : defaultValue_; }

  void Load() {
    if (isCached_) return;
    if (!storageService_) detail::ThrowNoStorage(playerPrefsKey_);
    isCached_ = true;
    if (!storageService_->Exists(playerPrefsKey_)) {
      cachedValue_ = MakeDefault();
      return;
    }
    const std::string text = storageService_->Get(playerPrefsKey_);
    try {
      cachedValue_ = detail::FromText<T>(text);
    } catch (const std::exception& e) {
      detail::LogUnreadable(playerPrefsKey_, detail::SimpleTypeName<T>(), e.what());
      cachedValue_ = MakeDefault();
    }
  }

  void SaveNow() {
    ++tickets_->issued;
    storageService_->Set(playerPrefsKey_, detail::ToText(cachedValue_));
    storageService_->Save();
  }

  void SaveInBackground() {
    const std::uint64_t ticket = ++tickets_->issued;
    ++tickets_->inFlight;
    auto snapshot = std::make_shared<const T>(detail::DeepCopy(cachedValue_));
    detail::StartBackgroundSave(tickets_, ticket, storageService_, playerPrefsKey_,
                                detail::SimpleTypeName<T>(),
                                [snapshot] { return detail::ToText(*snapshot); });
  }

  std::string playerPrefsKey_;
  bool isCached_ = false;
  T cachedValue_{};
  T defaultValue_{};
  std::shared_ptr<Storage::IStorageService> storageService_;
  Factory createDefaultValue_;
  ChangedEvent onChanged_;
  std::atomic<bool> isAsyncSaving_{false};
  std::shared_ptr<detail::SaveTickets> tickets_ = std::make_shared<detail::SaveTickets>();
};

}  // namespace Quarn::Engine::Settings
