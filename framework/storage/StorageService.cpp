/*
 * Maps each typed call onto one entry of the preferences store, with no cache in between. Only
 * integers use integer entries; floats and booleans travel as text, so a key has to be read with
 * the getter that matches its setter.
 */
#include "framework/storage/StorageService.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Quarn::Storage {

using Platform::PlayerPrefs;

const std::string& StorageService::LogPrefix() {
  // Built on the first call and kept for the rest of the process, so the returned reference stays
  // valid.
  static const std::string prefix =
      LogUtil::CreateLogPrefix("StorageService", Platform::Color(0.0f, 0.6f, 0.6f, 1.0f));
  return prefix;
}

void StorageService::Set(std::string_view id, std::string_view val) {
  PlayerPrefs::SetString(id, val);
}

void StorageService::SetBool(std::string_view id, bool val) {
  PlayerPrefs::SetString(id, val ? YES_BOOL : NO_BOOL);
}

void StorageService::SetInt(std::string_view id, std::int32_t val) { PlayerPrefs::SetInt(id, val); }

void StorageService::SetFloat(std::string_view id, float value) {
  PlayerPrefs::SetString(id, Base::ToString(value));
}

std::string StorageService::Get(std::string_view id) { return PlayerPrefs::GetString(id); }

std::int32_t StorageService::GetInt(std::string_view id) { return PlayerPrefs::GetInt(id); }

float StorageService::GetFloat(std::string_view id) {
  const std::string text = Get(id);
  // An absent key also arrives here as "", so it gives 0 and never reaches the parser.
  if (text.empty()) return 0.0f;
  return Base::ParseFloat(text);
}

// Any other text, such as "true", reads as false without an error.
bool StorageService::GetBool(std::string_view id) { return Get(id) == YES_BOOL; }

void StorageService::Remove(std::string_view id) { PlayerPrefs::DeleteKey(id); }

bool StorageService::Exists(std::string_view id) { return PlayerPrefs::HasKey(id); }

void StorageService::Save() { PlayerPrefs::Save(); }

void StorageService::Clear() { PlayerPrefs::DeleteAll(); }

void StorageService::Clear(std::string_view id) { PlayerPrefs::DeleteKey(id); }

}  // namespace Quarn::Storage
