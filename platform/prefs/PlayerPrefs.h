#pragma once
// The preferences calls (PlayerPrefs::SetInt(key, v) …) over the current store. The engine's
// "Preferences" extension (PreferencesExtension.h) opens the app's store when the engine starts
// (Open) and closes it when the engine ends (Close). Calls made while no store is open go to an
// in-memory store, with one warning when it is created; opening or setting a store drops it, so
// its values never reach a file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class PreferencesStore;

class PlayerPrefs {
 public:
  PlayerPrefs() = delete;

  static void SetInt(std::string_view key, std::int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();

  // Releases the current store first, so reopening the same file never holds it twice.
  static std::shared_ptr<PreferencesStore> Open(const std::filesystem::path& file);
  // Releases the current store; its writes are durable already.
  static void Close();
  // nullptr is the same as Close.
  static void SetStore(std::shared_ptr<PreferencesStore> store);
  // The store set or opened; nullptr when the calls go to the in-memory fallback.
  static std::shared_ptr<PreferencesStore> Store();
};

}  // namespace Platform
