#pragma once
// Secrets of the signed-in account (the backend's refresh token) kept apart from the
// preferences: one JSON object of texts in "credentials.json" in the persistent data folder,
// readable and writable by the user only (0600). Every change rewrites the whole file through a
// temporary file and a rename, so a crash leaves the old file or the new one, never a mix.
//
// Values never reach the log: a failure is logged with the key and the reason only. A file that
// cannot be read (not JSON, not an object of texts) is kept aside as "credentials.json.bad" and the
// store starts empty; a failed write is logged, the value stays in memory for the run and the file
// keeps what it held. Main thread only.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Device {

class CredentialStore {
 public:
  static constexpr std::string_view FileName = "credentials.json";

  explicit CredentialStore(std::filesystem::path file);

  std::optional<std::string> Get(std::string_view key);
  bool Contains(std::string_view key);
  // True when the file holds the change.
  bool Set(std::string_view key, std::string_view value);
  bool Remove(std::string_view key);

  const std::filesystem::path& File() const noexcept { return file_; }

 private:
  void Load();
  bool Write();

  std::filesystem::path file_;
  bool loaded_ = false;
  std::map<std::string, std::string, std::less<>> values_;
};

// The store of the current persistent data folder (Application::PersistentDataPath()), made again
// when that folder changes.
CredentialStore& Credentials();

}  // namespace Platform::Device
