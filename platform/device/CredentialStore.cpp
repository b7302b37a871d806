#include "platform/device/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Platform::Device {

namespace {

constexpr mode_t kPrivate = S_IRUSR | S_IWUSR;

void LogFailure(std::string_view what, const std::filesystem::path& file, std::string_view why) {
  Debug::LogError("[CredentialStore] " + std::string(what) + " " + file.string() + ": " +
                  std::string(why));
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

CredentialStore::CredentialStore(std::filesystem::path file) : file_(std::move(file)) {}

void CredentialStore::Load() {
  if (loaded_) return;
  loaded_ = true;
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;
  // Tighten a file that someone made readable by others.
  struct stat info {};
  if (::stat(file_.c_str(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    ::chmod(file_.c_str(), kPrivate);
  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  bool readable = json.is_object();
  if (readable) {
    for (const auto& [key, value] : json.items()) readable = readable && value.is_string();
  }
  if (!readable) {
    std::filesystem::path aside = file_;
    aside += ".bad";
    std::filesystem::rename(file_, aside, error);
    LogFailure("cannot read", file_,
               error ? "not an object of texts (and it could not be moved aside)"
                     : "not an object of texts; kept as " + aside.filename().string());
    return;
  }
  for (const auto& [key, value] : json.items()) values_[key] = value.get<std::string>();
}

std::optional<std::string> CredentialStore::Get(std::string_view key) {
  Load();
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

bool CredentialStore::Contains(std::string_view key) {
  Load();
  return values_.find(key) != values_.end();
}

bool CredentialStore::Set(std::string_view key, std::string_view value) {
  Load();
  if (const auto found = values_.find(key); found != values_.end() && found->second == value)
    return true;
  values_[std::string(key)] = std::string(value);
  if (Write()) return true;
  Debug::LogError("[CredentialStore] the value of " + std::string(key) +
                  " is kept for this run only");
  return false;
}

bool CredentialStore::Remove(std::string_view key) {
  Load();
  const auto found = values_.find(key);
  if (found == values_.end()) return true;
  values_.erase(found);
  return Write();
}

bool CredentialStore::Write() {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values_) json[key] = value;
  const std::string text = json.dump(2);
  std::filesystem::path temporary = file_;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivate);
  if (fd < 0) {
    LogFailure("cannot write", temporary, std::strerror(errno));
    return false;
  }
  // O_CREAT's mode does not apply to a leftover temporary file.
  const bool written = ::fchmod(fd, kPrivate) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  const int writeError = errno;
  ::close(fd);
  if (!written) {
    LogFailure("cannot write", temporary, std::strerror(writeError));
    std::filesystem::remove(temporary, error);
    return false;
  }
  if (::rename(temporary.c_str(), file_.c_str()) != 0) {
    LogFailure("cannot replace", file_, std::strerror(errno));
    std::filesystem::remove(temporary, error);
    return false;
  }
  // The rename itself is durable once the folder is synced.
  if (const int folder = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

CredentialStore& Credentials() {
  static std::unique_ptr<CredentialStore> store;
  const std::filesystem::path file =
      Application::PersistentDataPath() / std::string(CredentialStore::FileName);
  if (!store || store->File() != file) store = std::make_unique<CredentialStore>(file);
  return *store;
}

}  // namespace Platform::Device
