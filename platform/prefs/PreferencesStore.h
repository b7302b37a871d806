#pragma once
// The preferences store: int, float and text values under text keys, kept in a SQLite database
// file. Each Set and Delete is its own transaction and is durable when it returns.
//
// Failures never reach game code. A file that is corrupt or not a preferences database is moved
// aside to "<name>.corrupt-<yyyyMMddHHmmss>" (never deleted) and a fresh store takes its place.
// When the file cannot be opened, or a write fails later (disk full, read-only), the store logs
// one error and keeps working in memory: reads see the newest values until the process ends,
// and the file keeps what it held before the failure.
//
// One store per file at a time: the store reads the file when it opens and does not see what
// others write to it afterwards. Safe to call from several threads.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class PreferencesStore {
 public:
  // ":memory:" gives a store that keeps its values in memory only.
  explicit PreferencesStore(std::filesystem::path file);
  ~PreferencesStore();
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  // A Set replaces the key's value and its kind.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // An absent key, or one holding another kind, gives the default.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes are durable already; this folds the write-ahead journal into the database file.
  void Save();
  // Every key, in byte order.
  std::vector<std::string> Keys() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
