/*
 * Forwards preference calls to the store that is current at that moment, or to a fallback made on
 * first need. Current returns a shared pointer, so a store replaced by another thread stays alive
 * until the running call ends. The mutex guards the two pointers only, not the work done inside a
 * store.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <mutex>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/prefs/PreferencesStore.h"

namespace Platform {

namespace {

struct State {
  std::mutex mutex;
  std::shared_ptr<PreferencesStore> current;
  std::shared_ptr<PreferencesStore> fallback;
};

State& Global() {
  static State state;
  return state;
}

// The old stores are released outside the lock: closing one may log.
void Replace(std::shared_ptr<PreferencesStore> store) {
  std::shared_ptr<PreferencesStore> oldCurrent;
  std::shared_ptr<PreferencesStore> oldFallback;
  {
    std::lock_guard lock(Global().mutex);
    oldCurrent = std::exchange(Global().current, std::move(store));
    // The fallback goes even when the new store is null. After Close, the next SetInt therefore
    // starts an empty fallback and warns again.
    oldFallback = std::move(Global().fallback);
  }
}

std::shared_ptr<PreferencesStore> Current() {
  std::shared_ptr<PreferencesStore> store;
  bool created = false;
  {
    std::lock_guard lock(Global().mutex);
    if (Global().current) return Global().current;
    if (!Global().fallback) {
      Global().fallback = std::make_shared<PreferencesStore>(":memory:");
      created = true;
    }
    store = Global().fallback;
  }
  // Logged after the lock is released, because a log handler that reads a preference would lock
  // the same non-recursive mutex again. Only the call that made the fallback warns.
  if (created) {
    Debug::LogWarning("PlayerPrefs: no preferences store is open; keeping values in memory only");
  }
  return store;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
  Current()->SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) { Current()->SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Current()->SetString(key, value);
}
std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
  return Current()->GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return Current()->GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Current()->GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(std::string_view key) { return Current()->HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Current()->DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Current()->DeleteAll(); }
void PlayerPrefs::Save() { Current()->Save(); }

std::shared_ptr<PreferencesStore> PlayerPrefs::Open(const std::filesystem::path& file) {
  Replace(nullptr);
  // If this throws, the previous store is already released and the exception reaches the caller;
  // later calls then use the fallback.
  auto store = std::make_shared<PreferencesStore>(file);
  Replace(store);
  return store;
}

void PlayerPrefs::Close() { Replace(nullptr); }

void PlayerPrefs::SetStore(std::shared_ptr<PreferencesStore> store) { Replace(std::move(store)); }

std::shared_ptr<PreferencesStore> PlayerPrefs::Store() {
  std::lock_guard lock(Global().mutex);
  return Global().current;
}

}  // namespace Platform
