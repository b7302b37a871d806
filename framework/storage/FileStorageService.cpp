/*
 * Holds the entries as JSON values in a sorted map, loaded once by the constructor and written out
 * by Save. Setters and removals touch only the map, and typed getters check the stored JSON kind
 * before converting. Both Read and Save get their path from FilePath, and an empty result turns
 * them into no-ops. File errors caught while loading or saving are logged, whereas a kind mismatch
 * in a getter is thrown to the caller.
 */
#include "framework/storage/FileStorageService.h"

#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/File.h"
#include "base/Json.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/AtomicFile.h"
#include "framework/storage/detail/DataPaths.h"
#include "platform/engine/Application.h"

namespace Code::Lib::Quarn::Storage {

using nlohmann::json;
using ::Quarn::LogUtil;

struct FileStorageService::Entries {
  // std::less<> lets find take a string_view without building a std::string for each lookup.
  std::map<std::string, json, std::less<>> values;

  // The pointer leads into the map and is valid only until that entry is erased.
  const json* Find(std::string_view id) const {
    auto it = values.find(id);
    return it == values.end() ? nullptr : &it->second;
  }
};

namespace {

// Being noreturn, it lets GetInt end with this call and no return statement.
[[noreturn]] void ThrowKind(std::string_view id, const char* kind) {
  throw Base::InvalidCastException("The entry '" + std::string(id) + "' is not " + kind + ".");
}

}  // namespace

FileStorageService::FileStorageService(std::string fileName)
    : data_(std::make_unique<Entries>()), fileName_(std::move(fileName)) {
  // Runs in the body, once data_ and fileName_ are both set, as it needs them.
  Read();
}

// Defined here, where Entries is complete, because unique_ptr cannot delete an incomplete type.
FileStorageService::~FileStorageService() = default;

std::optional<std::filesystem::path> FileStorageService::FilePath(bool toWrite) const {
  if (fileName_.empty()) {
    LogUtil::LogError(*this, "A file store needs a file name; nothing is read or written.");
    return std::nullopt;
  }
  const auto folder = Platform::Application::PersistentDataPath();
  const std::string sender = LogUtil::MessengerName(*this);
  return toWrite ? ::Quarn::Storage::detail::JoinInsideToWrite(folder, fileName_, sender)
                 : ::Quarn::Storage::detail::JoinInside(folder, fileName_, sender);
}

void FileStorageService::Read() {
  const std::optional<std::filesystem::path> path = FilePath();
  std::error_code error;
  // Covers a refused name and a first run without a file; in both the map stays empty.
  if (!path || !std::filesystem::exists(*path, error)) return;
  try {
    std::optional<std::string> text = Base::File::ReadAllText(*path);
    if (!text) throw Base::IOException("The file cannot be read.");
    const json document = Base::Json::Parse(*text);
    if (document.is_null()) return;
    if (!document.is_object()) {
      throw Base::FormatException(std::string("Expected a JSON object of entries, found ") +
                                  document.type_name() + ".");
    }
    // Values are taken whatever their kind, even nested objects; a mismatch shows only when a
    // typed getter asks for the entry.
    for (const auto& [key, value] : document.items()) data_->values.emplace(key, value);
  } catch (const std::exception&) {
    // Drops entries copied before the failure, so the store starts empty rather than half filled.
    data_->values.clear();
    LogUtil::LogError(*this,
                      "Error reading FileStorageService file " + fileName_ +
                          ". Exception: " + LogUtil::ToFullErrorMessage(std::current_exception()));
    ::Quarn::Storage::AtomicFile::KeepCorrupt(*path);
  }
}

void FileStorageService::Set(std::string_view id, std::string_view val) {
  // Replaces an existing entry even when it was of another kind, so SetInt followed by Set on one
  // id leaves a text.
  data_->values.insert_or_assign(std::string(id), json(std::string(val)));
}

void FileStorageService::SetBool(std::string_view id, bool val) {
  data_->values.insert_or_assign(std::string(id), json(val));
}

void FileStorageService::SetInt(std::string_view id, std::int32_t val) {
  data_->values.insert_or_assign(std::string(id), json(val));
}

void FileStorageService::SetFloat(std::string_view id, float value) {
  data_->values.insert_or_assign(std::string(id), Base::Json::ToJson(value));
}

std::string FileStorageService::Get(std::string_view id) {
  const json* value = data_->Find(id);
  if (value == nullptr) return {};
  if (!value->is_string()) ThrowKind(id, "a text");
  return value->get<std::string>();
}

std::int32_t FileStorageService::GetInt(std::string_view id) {
  const json* value = data_->Find(id);
  if (value == nullptr) return 0;
  if (value->is_number_integer()) {
    const auto number = value->get<std::int64_t>();
    // The range test alone is not enough for unsigned values above the int64 range:
    // 18446744073709551615 converts to -1 and would pass. The extra unsigned comparison rejects
    // it. A number stored as floating point, such as 1.5, never gets here and ends in ThrowKind.
    if (number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max() &&
        !(value->is_number_unsigned() && value->get<std::uint64_t>() > INT32_MAX)) {
      return static_cast<std::int32_t>(number);
    }
  }
  ThrowKind(id, "a 32-bit integer");
}

float FileStorageService::GetFloat(std::string_view id) {
  const json* value = data_->Find(id);
  if (value == nullptr) return 0.0f;
  // Integers pass as well, so an entry made with SetInt(id, 3) reads as 3.0.
  if (!value->is_number()) ThrowKind(id, "a number");
  return value->get<float>();
}

bool FileStorageService::GetBool(std::string_view id) {
  const json* value = data_->Find(id);
  if (value == nullptr) return false;
  if (!value->is_boolean()) ThrowKind(id, "a boolean");
  return value->get<bool>();
}

void FileStorageService::Remove(std::string_view id) {
  // Looked up first because map::erase takes no string_view key before C++23; an absent id is
  // ignored.
  auto it = data_->values.find(id);
  if (it != data_->values.end()) data_->values.erase(it);
}

bool FileStorageService::Exists(std::string_view id) { return data_->Find(id) != nullptr; }

void FileStorageService::Save() {
  std::optional<std::filesystem::path> path;
  try {
    // Inside a try because getting the path for writing may have to create the data folder; a
    // failure is logged and Save returns without throwing.
    path = FilePath(true);
  } catch (const std::exception& e) {
    LogUtil::LogError(*this, std::string("Cannot save the file ") + fileName_ + ": " + e.what());
    return;
  }
  if (!path) return;
  // Starts as an object so that an empty map is saved as an empty object and not as null.
  json document = json::object();
  for (const auto& [key, value] : data_->values) document[key] = value;
  try {
    ::Quarn::Storage::AtomicFile::WriteAllText(*path, Base::Json::Dump(document, 2));
  } catch (const std::exception& e) {
    // The entries stay in memory; the next Save tries again.
    LogUtil::LogError(*this, std::string("Cannot save the file ") + fileName_ + ": " + e.what());
  }
}

void FileStorageService::Clear() { data_->values.clear(); }

void FileStorageService::Clear(std::string_view id) { Remove(id); }

}  // namespace Code::Lib::Quarn::Storage
